// SPDX-License-Identifier: MIT
// Large frames drawn in horizontal bands on the renderer's worker pool. Every pixel's value depends
// on the quads alone, never on the clip, and the resampling cache is brought up to date on the
// calling thread first (the bands only read it), so a frame drawn in bands is bit for bit the frame
// drawn on one thread. Frames whose work is too small to pay for waking the workers stay on one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "compositor.h"
#include "display_list.h"
#include "worker_pool.h"

namespace tarnix::detail {

class Bands {
 public:
  // `threads` counting the caller (1: never in bands); with `small_frames_too`, every frame is
  // drawn in bands (tests compare them with frames drawn on one thread).
  explicit Bands(int threads, bool small_frames_too = false);
  ~Bands();

  int threads() const { return pool_ ? pool_->threads() : 1; }
  // Whether drawing `boxes` of `list` is worth splitting.
  bool worth(const DisplayList& list, const std::vector<PixelBox>& boxes) const;
  // Draws the boxes of `list` in bands; `scratch` is the caller's.
  void draw(Surface& target, const DisplayList& list, const std::vector<PixelBox>& boxes,
            DrawScratch& scratch, ResampleCache* cache);
  // Ends a frame for every worker's scratch.
  void end_frame();

 private:
  std::unique_ptr<WorkerPool> pool_;
  std::vector<std::unique_ptr<DrawScratch>> scratch_;  // one per worker thread
  bool small_frames_too_;
};

}  // namespace tarnix::detail
