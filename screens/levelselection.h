// SPDX-License-Identifier: MIT
// The princess carousel: one card at a time in the middle, arrows to step through the princesses
// of the registry (dressup/princesses.h), a home button. The current princess stays within
// 1 .. kPrincessCount because each arrow parks itself at its end.
#pragma once

#include <array>

#include "app/screen.h"
#include "app/screen_factory.h"
#include "dressup/princesses.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

class levelselection : public Screen {
 public:
  static levelselection* create();
  // A new scene holding a new carousel; null when the carousel cannot be built.
  static tarnix::Scene* scene();

  bool init() override;
  void touches_began(const tarnix::TouchSet& touches) override;
  void key_back_clicked() override;

  void out_of_screen();
  void set_image_on_screen();
  void move_next();
  void move_previous();
  // Card n starts princess n: the entry points below are one-line forwards to start_princess.
  void start_princess1();
  void start_princess2();
  void start_princess3();
  void start_princess4();
  void start_princess5();
  void start_princess6();
  // Home button: fade to the main menu and drop the textures nothing holds.
  void goback();

  // Starts `row`'s room: her log line, then her room through her card's transition.
  void start_princess(const dressup::Princess& row);

  int current_princess() const { return current_princess_; }

 protected:
  levelselection() = default;
  template <typename T>
  friend T* create_screen();

 private:
  void build_home();
  void build_cards();
  void build_arrows();
  // A ring turning for ever at a point, added at default z.
  tarnix::Sprite* add_ring(tarnix::Vec2 place, float seconds, float degrees);
  // A one-item menu at a point; the item shows one image in both states.
  tarnix::Menu* add_button(const char* image, tarnix::Vec2 place, tarnix::Vec2 scale, int z,
                           tarnix::MenuCallback callback);

  int current_princess_ = 0;
  std::array<tarnix::Menu*, dressup::kPrincessCount> cards{};
  tarnix::Menu* next_arrow = nullptr;
  tarnix::Menu* previous_arrow = nullptr;
  tarnix::MenuItemImage* previous_arrow_item = nullptr;
  tarnix::Sprite* next_ring = nullptr;
  tarnix::Sprite* previous_ring = nullptr;
  tarnix::Sprite* home_ring = nullptr;
  tarnix::Menu* home_button = nullptr;
  tarnix::Vec2 touch_point;
};
