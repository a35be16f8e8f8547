// SPDX-License-Identifier: MIT
// Window creation and the full-screen switch.
#include "desktop_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tarnix/log.h"

namespace wardrova::desktop {

// Creates, measures and switches the SDL window. A size the caller gives wins; otherwise the
// display's bounds go through the 3 : 4 fit here. Later calls ask SDL for the window's state
// instead of keeping a copy.
WindowSize portrait_window_size(int usable_width, int usable_height) {
  double height = std::max(usable_height, 1) * 0.9;
  double width = height * 3.0 / 4.0;
  const double max_width = std::max(usable_width, 1) * 0.95;
  // Height leads unless the width runs out: 1920 x 1040 gives 702 x 936, while 600 x 1000 would
  // need 675 across, so width stops at 570 and height becomes 760.
  if (width > max_width) {
    width = max_width;
    height = width * 4.0 / 3.0;
  }
  return {std::max(1, static_cast<int>(std::lround(width))),
          std::max(1, static_cast<int>(std::lround(height)))};
}

std::unique_ptr<DesktopWindow> DesktopWindow::create(std::optional<WindowSize> size, bool opengl) {
  if (!size) {
    SDL_Rect usable{0, 0, 768, 1024};
    // Usable bounds leave out taskbars and docks; the display's full bounds are the fallback.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    size = portrait_window_size(usable.w, usable.h);
  }
  SDL_Window* window = SDL_CreateWindow("Wardrova", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size->width, size->height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            SDL_WINDOW_SHOWN | (opengl ? SDL_WINDOW_OPENGL : 0));
  if (window == nullptr) {
    tarnix::log(std::string("window: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // The smallest size is 3 : 4 as well.
  SDL_SetWindowMinimumSize(window, 192, 256);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window));
}

DesktopWindow::~DesktopWindow() {
  SDL_DestroyWindow(window_);
}

bool DesktopWindow::fullscreen() const {
  // The desktop mode's flag includes the plain full-screen bit, so either kind of full screen
  // counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggle_fullscreen() {
  const Uint32 mode = fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, mode) != 0)
    tarnix::log(std::string("window: cannot switch full screen: ") + SDL_GetError());
}

WindowSize DesktopWindow::size_in_points() const {
  WindowSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

}  // namespace wardrova::desktop
