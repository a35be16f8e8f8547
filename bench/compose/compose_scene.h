// SPDX-License-Identifier: MIT
// The scene every compositor in the side-by-side draws: a 768 x 1024 frame, an opaque background,
// a 500 x 800 soft-edged figure, 20 small alpha sprites moving by sub-pixel steps (so no drawer can
// reuse last frame's resampling) and 100 parked sprites. Placements are centres in design space
// (y up), rotations clockwise, exactly as the game places its sprites.
#pragma once

#include <vector>

#include "tarnix/image.h"

namespace compose {

inline constexpr int kWidth = 768;
inline constexpr int kHeight = 1024;
inline constexpr int kSmallCount = 20;
inline constexpr int kParkedCount = 100;

struct Draw {
  const tarnix::Image* image;  // straight alpha
  double x, y;                 // centre, design space, y up
  double scale;
  double degrees;  // clockwise
  bool opaque;     // every pixel of the image is opaque
};

class Scene {
 public:
  Scene();
  // Frame `frame`'s draws, back to front: background, figure, small sprites, parked sprites.
  std::vector<Draw> draws(int frame) const;
  const tarnix::Image& background() const { return background_; }

 private:
  tarnix::Image background_, figure_, small_;
};

// Mean absolute difference per colour channel of two opaque RGBA frames of the same size.
double mean_difference(const tarnix::Image& a, const tarnix::Image& b);

}  // namespace compose
