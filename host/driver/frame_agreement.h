// SPDX-License-Identifier: MIT
// How far a GPU frame is from the software frame of the same step: per-channel mean absolute
// difference, the 99.9th percentile and the maximum over every channel of every pixel, in 1/255.
// The native GL test and the browser's (through the web module) hold the GPU to the same bounds.
#pragma once

#include <string>

#include "tarnix/image.h"

namespace driver {

struct Agreement {
  double mean[4] = {0, 0, 0, 0};  // R, G, B, A
  int p999 = 0;
  int max = 0;
  bool same_size = true;
  // Within the GPU's tolerance: every mean ≤ 0.5, the 99.9th percentile ≤ 3.
  bool within() const;
  std::string describe() const;
};

Agreement compare(const tarnix::Image& gpu, const tarnix::Image& cpu);

// Writes expected, actual and a difference picture (x16) next to `stem` for a failed case.
void write_failure_images(const std::string& stem, const tarnix::Image& gpu,
                          const tarnix::Image& cpu);

}  // namespace driver
