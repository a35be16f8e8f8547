// SPDX-License-Identifier: MIT
// The splash screen. The layout follows the window's shape (portrait, landscape, or nothing for a
// square window); the design resolution makes it portrait on every device.
#include "screens/splash_activity.h"

#include <string>

#include "app/demo_class.h"
#include "app/navigation.h"
#include "app/outside_names.h"
#include "screens/screen_parts.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"

namespace {

constexpr float kSplashMusicVolume = 0.2f;
// The landscape splash is laid out in a frame of its own, the design frame turned on its side.
constexpr float kLandscapeWidth = 1024.0f;
constexpr float kLandscapeHeight = 768.0f;

}  // namespace

SplashActivity* SplashActivity::create() {
  return create_screen<SplashActivity>();
}

tarnix::Scene* SplashActivity::scene() {
  return scene_with_screen<SplashActivity>();
}

bool SplashActivity::init() {
  if (!Layer::init()) return false;
  set_name(std::string(outside_names::kSplashNode));
  set_keypad_enabled(true);
  set_touch_enabled(true);
  read_window();
  demoClass::AISPromotion_HideMoreButton();

  const char* picture = nullptr;
  tarnix::Vec2 button_place;
  if (H > W) {
    picture = "splash_orvelle_portarit.png";
    button_place = window_point({398.0f, 236.0f});
  } else if (W > H) {
    scaleX = W / kLandscapeWidth;
    scaleY = H / kLandscapeHeight;
    picture = "splash_orvelle_landscape.png";
    button_place = {W / kLandscapeWidth * 538.0f, H / kLandscapeHeight * 203.0f};
  } else {
    return true;  // a square window gets an empty splash
  }

  splash_picture = add_sprite(picture, {W / 2.0f, H / 2.0f});
  play_button = add_sprite("play_portrait.png", button_place);
  return true;
}

// Any one touch of the set, from view coordinates through world space into the layer's space.
void SplashActivity::update_touch_point(const tarnix::TouchSet& touches) {
  const tarnix::Vec2 world =
      tarnix::engine().director().convert_to_gl(touches.front().location_in_view);
  touch_point = convert_to_node_space(world);
}

void SplashActivity::touches_began(const tarnix::TouchSet& touches) {
  update_touch_point(touches);
}

void SplashActivity::touches_moved(const tarnix::TouchSet& touches) {
  update_touch_point(touches);
}

void SplashActivity::touches_ended(const tarnix::TouchSet& touches) {
  update_touch_point(touches);
  if (play_button != nullptr && play_button->bounding_box().contains(touch_point)) {
    tarnix::Engine& e = tarnix::engine();
    e.audio().play_background_music("BG.mp3", true);
    e.audio().set_background_music_volume(kSplashMusicVolume);
    navigation().show_main_menu(ScreenTransition::None);
    tarnix::log("method called");
  }
  tarnix::logf("ccp(POSX*%2.0f,POSY*%2.0f)", touch_point.x, touch_point.y);
}

void SplashActivity::key_back_clicked() {
  demoClass::getInstance();
}
