// Still stretched and turned quads drawn from the resampling cache.
#pragma once

#include "bilinear.h"
#include "compositor.h"

namespace tarnix::detail {

// Draws the quad's pixels of `box` from the cache when it was drawn the same way in the frame
// before (resampling it into the cache now if needed), bit for bit what drawing it directly gives;
// false when it must be drawn directly.
bool draw_cached(Surface& s, const PreparedQuad& q, const TexelSource& t, const PixelBox& box,
                 TextureFacts& facts, DrawScratch& scratch, ResampleCache& cache);

}  // namespace tarnix::detail
