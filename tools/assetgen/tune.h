// SPDX-License-Identifier: MIT
// The game's three sounds synthesised from note tables: a calm looping tune, a gentler one and a
// button click. The tunes wrap their note tails round to the start, so they loop without a seam.
#pragma once

#include <vector>

#include "tools/assetgen/frame_table.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] at kSampleRate.
std::vector<float> synthesise(Tune tune);

}  // namespace assetgen
