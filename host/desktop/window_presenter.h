// SPDX-License-Identifier: MIT
// What shows the game in the desktop window, the host's overlay on top: SDL's renderer fed the
// software compositor's frames (sdl_presenter.h), or a GL ES 3 context showing the GPU's frames
// (gl_presenter.h). Either draws the window only when something new arrived.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace wardrova::desktop {

class WindowPresenter : public tarnix::Presenter {
 public:
  // The host's overlay at window pixel size, straight-alpha RGBA8; an empty image removes it.
  virtual void set_overlay(const tarnix::Image& overlay) = 0;
  // The window's contents were lost (exposed, resized): draw again at the next flush().
  virtual void invalidate() = 0;
  // Draws and shows the window when something changed; true when it did.
  virtual bool flush() = 0;
  // The drawable size in pixels (differs from the window size on high-DPI displays).
  virtual SDL_Point output_size() const = 0;
  virtual std::uint64_t frames_shown() const = 0;
};

}  // namespace wardrova::desktop
