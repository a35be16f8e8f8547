// SPDX-License-Identifier: MIT
// The main menu: artwork, the start button into the carousel and the settings panel (sound switch,
// share). The panel items always sit in the settings menu; closed, they hide under the settings
// button.
#pragma once

#include <cstdint>

#include "app/screen.h"
#include "app/screen_factory.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

class HelloWorld : public Screen {
 public:
  static HelloWorld* create();
  // A new scene holding a new main menu; null when the menu cannot be built.
  static tarnix::Scene* scene();

  bool init() override;
  void touches_began(const tarnix::TouchSet& touches) override;
  void key_back_clicked() override;

  // Start button: fade to the carousel.
  void startgame();
  void create_SettingPanel();
  // The settings button (1000), the panel sound button (1002) and the share button (1003).
  void ActionOnSettingPanel(tarnix::MenuItem* item);

  // Scheduled callbacks and the helpers called directly.
  void EnabledPanel();
  void DisabledPanel();
  void More_delay();
  void TouchEnable();
  void ShowSettingPanel();
  void HideSettingPanel();

  static constexpr int kSettingsTag = 1000;
  static constexpr int kSoundTag = 1002;
  static constexpr int kShareTag = 1003;

 protected:
  HelloWorld() = default;
  template <typename T>
  friend T* create_screen();

 private:
  void build_artwork();
  void build_start_button();
  void toggle_panel();
  void open_panel();
  void close_panel();
  void toggle_sound();
  void share();
  void play_click();
  void set_sound_button_image(bool sound_on);

  tarnix::Sprite* background = nullptr;
  tarnix::Sprite* princess = nullptr;
  tarnix::Sprite* princess_ring = nullptr;
  tarnix::Sprite* start_ring = nullptr;
  tarnix::Menu* start_menu = nullptr;
  tarnix::MenuItemImage* start_item = nullptr;
  tarnix::MenuItemImage* settings_button = nullptr;
  tarnix::MenuItemImage* panel_sound_button = nullptr;
  tarnix::MenuItemImage* share_button = nullptr;
  tarnix::Menu* settings_menu = nullptr;
  int panel_open = 0;
  std::uint32_t click_effect_id = 0;
  tarnix::Vec2 touch_point;
};
