// SPDX-License-Identifier: MIT
// The game's window: portrait 3 : 4, about 90 % of the display's height, resizable and high-DPI
// aware. Its drawable size in pixels is the game's frame size.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "options.h"

namespace wardrova::desktop {

// The largest 3 : 4 portrait size at 90 % of the usable height that also fits 95 % of its width.
WindowSize portrait_window_size(int usable_width, int usable_height);

class DesktopWindow {
 public:
  // Null (and a log line) when SDL cannot open a window. `size` overrides the display-fitted one;
  // with `opengl` the window can hold a GL context.
  static std::unique_ptr<DesktopWindow> create(std::optional<WindowSize> size, bool opengl = false);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  // F11: full screen at the desktop's resolution and back.
  void toggle_fullscreen();
  bool fullscreen() const;
  // The size in points (mouse coordinates) and in drawable pixels.
  WindowSize size_in_points() const;

 private:
  explicit DesktopWindow(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace wardrova::desktop
