// SPDX-License-Identifier: MIT
// SDL events to what the game and the host understand: the mouse is one touch, each finger another
// (ids stay stable for a gesture), keys become the back key and host shortcuts, window events the
// background / foreground lifecycle (reported once per change).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "tarnix/touch.h"

namespace wardrova::desktop {

struct HostEvent {
  enum class Kind {
    Touch,
    BackKey,
    Confirm,
    Background,
    Foreground,
    ToggleFullscreen,
    AdAvailable,  // pretend an ad video became available
    VideoShown,   // pretend an ad video was watched
    Photo,        // a photo of the princess
    Resized,
    Expose,
    DeviceReset,
    Quit,
  };
  Kind kind = Kind::Quit;
  tarnix::TouchPhase phase = tarnix::TouchPhase::Began;
  tarnix::Touch touch;  // view coordinates: drawable pixels, origin top left
};

class InputMapper {
 public:
  // The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
  void set_window_geometry(int window_w, int window_h, int pixel_w, int pixel_h);

  std::vector<HostEvent> translate(const SDL_Event& event);

  bool in_background() const { return background_; }
  // The touches now down (mouse id 0, fingers from 1).
  std::size_t active_touches() const;

 private:
  void mouse(const SDL_Event& e, std::vector<HostEvent>& out);
  void finger(const SDL_Event& e, std::vector<HostEvent>& out);
  void key(const SDL_KeyboardEvent& e, std::vector<HostEvent>& out);
  void window(const SDL_WindowEvent& e, std::vector<HostEvent>& out);
  void lifecycle(bool background, std::vector<HostEvent>& out);
  // Every touch still down ends as cancelled (the window lost the pointer).
  void cancel_touches(std::vector<HostEvent>& out);
  tarnix::Vec2 from_points(int x, int y) const;

  struct Finger {
    SDL_FingerID sdl_id;
    int id;
    tarnix::Vec2 at;
  };
  float scale_x_ = 1.0f, scale_y_ = 1.0f;
  float pixel_w_ = 0.0f, pixel_h_ = 0.0f;
  bool mouse_down_ = false;
  tarnix::Vec2 mouse_at_;
  std::vector<Finger> fingers_;
  bool background_ = false;
};

}  // namespace wardrova::desktop
