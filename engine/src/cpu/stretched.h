// SPDX-License-Identifier: MIT
// Axis-aligned scaling: bilinear in two passes into the pixels of a clip.
#pragma once

#include <vector>

#include "bilinear.h"
#include "compositor.h"

namespace tarnix::detail {

// Draws the stretched quad `p` of texture `t` into the pixels of `clip`; surface pixel (x, y) is
// plan pixel (x - ox, y - oy). Pixels that read only zero texels (by the rows' `spans`) are left
// alone, as blending zero would.
void stretch_rows(Surface& s, const TexelSource& t, const StretchPlan& p, std::int64_t ox,
                  std::int64_t oy, const PixelBox& clip, bool opaque, std::uint32_t opacity,
                  const std::vector<RowSpan>& spans, DrawScratch& scratch);

}  // namespace tarnix::detail
