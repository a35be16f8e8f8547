// SPDX-License-Identifier: MIT
// The host's side of the GPU path: GPU frames shown in the default framebuffer of the context
// current on this thread (which every call needs), the host's overlay on top.
#pragma once

#include <memory>

#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace tarnix {

// Shows GPU frames in the context's default framebuffer, the host's overlay (straight alpha) on
// top.
class GlScreen {
 public:
  // Null (and one log line) when the context cannot build the program.
  static std::unique_ptr<GlScreen> create();
  ~GlScreen();
  GlScreen(const GlScreen&) = delete;
  GlScreen& operator=(const GlScreen&) = delete;

  // A software frame (premultiplied, row 0 at the top) in a texture of the screen's own, laid out
  // as the GPU's frames are; valid until the next call or rebuild(). Only the rows `changed` are
  // uploaded when the last frame had the same size.
  GlFrame upload_frame(const Image& premultiplied, FrameRows changed);
  // The overlay at the window's pixel size (empty: none); uploaded at the next draw.
  void set_overlay(const Image& straight_rgba);
  // The default framebuffer (`width` × `height` pixels) filled with `frame` stretched over it the
  // right way up, then the overlay blended over it. The caller swaps buffers.
  void draw(const GlFrame& frame, int width, int height);
  // After a lost context: the program, buffers and overlay texture are made again.
  void rebuild();

 private:
  struct State;
  explicit GlScreen(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tarnix
