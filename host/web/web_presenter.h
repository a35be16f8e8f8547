// SPDX-License-Identifier: MIT
// Hands each new game frame to the page's canvas in straight alpha, as a canvas's image data wants
// it and as the headless driver's screenshots are: a canvas capture equals a screenshot.
#pragma once

#include <cstdint>

#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace wardrova::web {

class WebPresenter : public tarnix::Presenter {
 public:
  void present(const tarnix::Image& frame) override;
  std::uint64_t frames_presented() const { return frames_presented_; }

 private:
  tarnix::Image last_;      // the last frame as drawn (premultiplied), to find what changed
  tarnix::Image straight_;  // the last frame as handed over
  std::uint64_t frames_presented_ = 0;
};

}  // namespace wardrova::web
