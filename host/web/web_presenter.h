// SPDX-License-Identifier: MIT
// Hands each new game frame to the page's canvas in straight alpha, as a canvas's image data wants
// it and as the headless driver's screenshots are: a canvas capture equals a screenshot.
#pragma once

#include <cstdint>

#include "host/driver/edge_colours.h"
#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace wardrova::web {

class WebPresenter : public tarnix::Presenter {
 public:
  void present(const tarnix::Image& frame, tarnix::FrameRows changed) override;
  std::uint64_t frames_presented() const { return frames_presented_; }

 private:
  // Straight copies of the bands that were not opaque; its other rows are stale.
  tarnix::Image straight_;
  // The frame's edge colours, which the page's bars beside the game continue.
  driver::EdgeTracker edges_;
  std::uint64_t frames_presented_ = 0;
};

}  // namespace wardrova::web
