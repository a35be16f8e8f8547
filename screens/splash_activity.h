// SPDX-License-Identifier: MIT
// The splash screen, the first scene of every launch: a picture and a play button, no timer.
// Only the point where a touch ends counts: released on the play button it opens the main menu.
#pragma once

#include "app/screen.h"
#include "app/screen_factory.h"
#include "tarnix/sprite.h"

class SplashActivity : public Screen {
 public:
  static SplashActivity* create();
  static tarnix::Scene* scene();

  bool init() override;
  void touches_began(const tarnix::TouchSet& touches) override;
  void touches_moved(const tarnix::TouchSet& touches) override;
  void touches_ended(const tarnix::TouchSet& touches) override;
  void key_back_clicked() override;

 protected:
  SplashActivity() = default;
  template <typename T>
  friend T* create_screen();

 private:
  void update_touch_point(const tarnix::TouchSet& touches);

  tarnix::Sprite* splash_picture = nullptr;
  tarnix::Sprite* play_button = nullptr;
  tarnix::Vec2 touch_point;
};
