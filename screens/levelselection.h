// The princess carousel: one card at a time in the middle, arrows to step through the six, a home
// button. The current princess stays within 1..6 because each arrow parks itself at its end.
#pragma once

#include <array>

#include "screens/screen_factory.h"
#include "tarnix/layer.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

class levelselection : public tarnix::Layer {
 public:
  static levelselection* create();
  // A new scene holding a new carousel; null when the carousel cannot be built.
  static tarnix::Scene* scene();

  bool init() override;
  void touches_began(const tarnix::TouchSet& touches) override;
  void touches_moved(const tarnix::TouchSet& touches) override;
  void touches_ended(const tarnix::TouchSet& touches) override;
  void key_back_clicked() override;

  void out_of_screen();
  void set_image_on_screen();
  void move_next();
  void move_previous();
  void start_princess1();
  void start_princess2();
  void start_princess3();
  void start_princess4();
  void start_princess5();
  void start_princess6();
  // Home button: fade to the main menu and drop the textures nothing holds.
  void goback();
  void setkey_back_enable();

  int current_princess() const { return current_princess_; }

  static constexpr int kPrincessCount = 6;
  // Princess n's card; a host that loads rooms late looks for these under a touch.
  static constexpr const char* kCardImages[kPrincessCount] = {
      "dressup1.png", "dressup2.png", "dressup3.png", "dressup4.png", "dressup5.png", "dressup6.png"};

 protected:
  levelselection() = default;
  template <typename T>
  friend T* create_screen();

 private:
  void build_home();
  void build_cards();
  void build_arrows();
  void start_princess(int n);
  // A design-space point in window units.
  tarnix::Vec2 design_point(tarnix::Vec2 p) const;

  float W = 0.0f, H = 0.0f;
  float scaleX = 0.0f, scaleY = 0.0f;
  int current_princess_ = 0;
  std::array<tarnix::Menu*, kPrincessCount> cards{};
  tarnix::Menu* next_arrow = nullptr;
  tarnix::Menu* previous_arrow = nullptr;
  tarnix::MenuItemImage* previous_arrow_item = nullptr;
  tarnix::Sprite* next_ring = nullptr;
  tarnix::Sprite* previous_ring = nullptr;
  tarnix::Sprite* home_ring = nullptr;
  tarnix::Menu* home_button = nullptr;
  tarnix::Vec2 touch_point;
};
