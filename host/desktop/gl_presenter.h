// SPDX-License-Identifier: MIT
// Shows the game through a GL ES 3 context of the window: the GPU's frames straight from their
// render texture, software frames uploaded to a texture, the overlay on top, then a buffer swap.
// The context stays current on the main thread for the presenter's whole life.
#pragma once

#include <SDL.h>

#include <memory>

#include "tarnix/gl_screen.h"
#include "window_presenter.h"

namespace wardrova::desktop {

class GlPresenter final : public WindowPresenter {
 public:
  // Asks SDL for OpenGL ES 3.0; call before the window is made.
  static void request_context();
  // A GL ES 3 context for `window` (made with SDL_WINDOW_OPENGL), current from now on, with vsync;
  // null (and one log line with SDL's reason) when none can be made.
  static std::unique_ptr<GlPresenter> create(SDL_Window* window);
  ~GlPresenter() override;
  GlPresenter(const GlPresenter&) = delete;
  GlPresenter& operator=(const GlPresenter&) = delete;

  void present(const tarnix::Image& frame, tarnix::FrameRows changed) override;
  bool present_gl(const tarnix::GlFrame& frame) override;
  void set_overlay(const tarnix::Image& overlay) override;
  // The context's objects are made again (the frame shown is the renderer's, redrawn whole).
  void rebuild_device_objects() override;
  void invalidate() override { dirty_ = true; }
  bool flush() override;
  SDL_Point output_size() const override;
  std::uint64_t frames_shown() const override { return frames_shown_; }

 private:
  GlPresenter(SDL_Window* window, SDL_GLContext context, std::unique_ptr<tarnix::GlScreen> screen)
      : window_(window), context_(context), screen_(std::move(screen)) {}
  SDL_Window* window_;
  SDL_GLContext context_;
  std::unique_ptr<tarnix::GlScreen> screen_;
  tarnix::GlFrame frame_;  // what flush() shows
  bool dirty_ = true;
  std::uint64_t frames_shown_ = 0;
};

}  // namespace wardrova::desktop
