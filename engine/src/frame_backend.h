// SPDX-License-Identifier: MIT
// What draws the renderer's kept frames: the software compositor into their pixels, or the GPU
// into render textures. Either way a frame shows exactly what drawing its display list whole gives,
// and a frame whose list did not change is not drawn again.
#pragma once

#include <cstdint>
#include <span>

namespace tarnix {
class Presenter;
struct FrameRows;
}  // namespace tarnix

namespace tarnix::detail {

class KeptFrame;

class FrameBackend {
 public:
  virtual ~FrameBackend() = default;
  // Brings `frame` to show frame.next(); returns the pixels redrawn (0: the frame did not change).
  // A transition's screen list names the scene frames it shows by their texture ids: those frames
  // were brought up to date earlier in the same render.
  virtual std::int64_t update(KeptFrame& frame) = 0;
  // The end of one render; `frames` are the renderer's kept frames, and what the backend keeps
  // for frames not among them can go.
  virtual void end_frame(std::span<KeptFrame* const> frames) = 0;
  // Hands the screen's frame to `presenter`; false when it would not take it (a presenter of pixels
  // given a GPU frame), and the renderer hands it the frame's pixels instead.
  // `changed`: the rows that differ from the last frame `presenter` was handed.
  virtual bool present(KeptFrame& screen, Presenter& presenter, FrameRows changed) = 0;

  // After the drawing context was recreated: what was drawn from the textures is forgotten; the
  // programs, then the buffers and render targets are made again.
  virtual void forget_textures() = 0;
  virtual void reload_programs() = 0;
  virtual void reinit_buffers() = 0;
};

}  // namespace tarnix::detail
