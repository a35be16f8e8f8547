// SPDX-License-Identifier: MIT
// The software compositor as the renderer's backend: kept frames are drawn into their own pixels,
// damaged rectangles only, large frames in bands, with the resampled sprites kept between frames.
#pragma once

#include <memory>

#include "frame_backend.h"

namespace tarnix::detail {

struct DrawScratch;
class Bands;
class ResampleCache;

class CpuBackend final : public FrameBackend {
 public:
  CpuBackend();
  ~CpuBackend() override;

  std::int64_t update(KeptFrame& frame) override;
  void end_frame(std::span<KeptFrame* const> frames) override;
  bool present(KeptFrame& screen, Presenter& presenter, FrameRows changed) override;
  void forget_textures() override;
  void reload_programs() override;
  void reinit_buffers() override;

  // A frame of this many pixels: the resampled sprites may take a few frames' worth of memory.
  void set_frame_size(int width, int height);
  // Bands on `threads` threads (0: a few, by the machine); see Renderer::set_threads.
  void set_threads(int threads, bool small_frames_too);
  // Scratch for drawing a frame whole outside update() (exact captures of the GPU's frames).
  DrawScratch& scratch() { return *scratch_; }

 private:
  // The compositor's sampling state, kept from frame to frame: row buffers, resampled sprites.
  std::unique_ptr<DrawScratch> scratch_;
  std::unique_ptr<ResampleCache> resampled_;
  // The worker threads of band drawing, started at the first frame.
  std::unique_ptr<Bands> bands_;
  int threads_ = 0;
  bool small_frames_in_bands_ = false;
};

}  // namespace tarnix::detail
