// SPDX-License-Identifier: MIT
// The geometry of a quad shared by the drawing kinds: clipping pixel centres to a texel range,
// and recognising axis-aligned maps and exact integer translations.
#pragma once

#include "compositor.h"

namespace tarnix::detail {

// For pixel centres x + 0.5 on one row, the range where lo <= k*x + off < hi, intersected with
// [first, last).
void narrow(double k, double off, double lo, double hi, double& first, double& last);

bool axis_aligned(const TexelMap& m);
bool exact_translation(const TexelMap& m);

}  // namespace tarnix::detail
