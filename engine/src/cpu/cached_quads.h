// SPDX-License-Identifier: MIT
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

// Brings the cache entry of a stretched or turned quad to what draw_cached would leave it at;
// null when the quad is drawn directly.
const Resampled* cached_image(const Surface& s, const PreparedQuad& q, const TexelSource& t,
                              TextureFacts& facts, DrawScratch& scratch, ResampleCache& cache);

// Draws the quad's pixels of `box` from an entry the cache already holds, reading the cache only
// (so that several threads may draw at once); false when it holds none.
bool draw_from_cache(Surface& s, const PreparedQuad& q, const PixelBox& box,
                     const ResampleCache& cache);

}  // namespace tarnix::detail
