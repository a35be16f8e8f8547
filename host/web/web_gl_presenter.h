// SPDX-License-Identifier: MIT
// Shows the game on the page's canvas through WebGL2: the GPU's frames straight from their render
// texture (software frames, where the renderer could not move to the GPU, from a texture of their
// own). The canvas takes the frame's size; the browser shows what was drawn when the call returns.
#pragma once

#include <emscripten/html5.h>

#include <memory>

#include "host/driver/edge_colours.h"
#include "tarnix/gl_screen.h"
#include "tarnix/renderer.h"

namespace wardrova::web {

class WebGlPresenter final : public tarnix::Presenter {
 public:
  // A WebGL2 context on the canvas `selector`, current from now on; null (and one log line) where
  // the browser has no WebGL2 or refuses the context.
  static std::unique_ptr<WebGlPresenter> create(const char* selector);
  ~WebGlPresenter() override;
  WebGlPresenter(const WebGlPresenter&) = delete;
  WebGlPresenter& operator=(const WebGlPresenter&) = delete;

  void present(const tarnix::Image& frame, tarnix::FrameRows changed) override;
  bool present_gl(const tarnix::GlFrame& frame) override;
  void rebuild_device_objects() override;
  std::uint64_t frames_presented() const { return frames_presented_; }
  // The frame shown last (the browser test reads it back).
  const tarnix::GlFrame& last_frame() const { return last_; }

 private:
  WebGlPresenter(const char* selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context,
                 std::unique_ptr<tarnix::GlScreen> screen)
      : selector_(selector), context_(context), screen_(std::move(screen)) {}
  void show(const tarnix::GlFrame& frame);
  // The page's bars take `now` when it differs from what they show.
  void send_edges(const driver::EdgeColours& now);

  const char* selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  std::unique_ptr<tarnix::GlScreen> screen_;
  int width_ = 0, height_ = 0;  // the canvas's drawing buffer
  tarnix::GlFrame last_;
  std::uint64_t frames_presented_ = 0;
  // Software frames' edges come from their changed rows; a GPU frame's from strips read back.
  driver::EdgeTracker tracker_;
  driver::EdgeColours edges_;  // what the page's bars show (none black: the first frame differs)
};

}  // namespace wardrova::web
