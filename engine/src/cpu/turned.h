// SPDX-License-Identifier: MIT
// Turned quads: sampled row by row along lines through the texture.
#pragma once

#include <vector>

#include "compositor.h"

namespace tarnix::detail {

// Draws the turned quad `q` into the pixels of `clip`; where `cover` copies opaque texels later,
// nothing is sampled.
void draw_turned(Surface& s, const PreparedQuad& q, const PixelBox& clip, TextureFacts& facts,
                 DrawScratch& scratch, const PreparedQuad* cover,
                 const std::vector<RowSpan>* cover_spans);

// The quad's samples, unblended, into `image` (zeroed, of the key's size, placed at its origin).
void resample_turned(Resampled& image, const ResampleKey& key, const PreparedQuad& q,
                     TextureFacts& facts, DrawScratch& scratch);

}  // namespace tarnix::detail
