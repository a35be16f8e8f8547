// SPDX-License-Identifier: MIT
// What the compositor learns about a texture the first time it draws it: where each row is clear
// and opaque, and (drawn turned) which 8 x 8 tiles are clear. Facts of textures not drawn for a
// while are forgotten.
#include "texture_facts.h"

#include <algorithm>

#include "compositor.h"
#include "pixel_math.h"

namespace tarnix::detail {

// Facts of textures not drawn for this many frames are forgotten.
constexpr std::uint64_t kFactFrames = 120;

void DrawScratch::end_frame() {
  ++frame;
  std::erase_if(facts, [&](const auto& e) { return e.second.last_frame + kFactFrames < frame; });
}

TextureFacts& facts_of(const TexelImage& texture, DrawScratch& scratch) {
  TextureFacts& facts = scratch.facts[texture.id];
  facts.last_frame = scratch.frame;
  if (facts.rows.empty()) {
    facts.rows = texture.opaque ? opaque_spans(texture.width, texture.height)
                                : row_spans(texture.pixels, texture.width, texture.height);
  }
  return facts;
}

// The pixels of surface row y that `cover` copies from its row's opaque run, within `box`.
std::pair<int, int> covered(const PreparedQuad& cover, const std::vector<RowSpan>& spans,
                            const PixelBox& box, int y) {
  if (y < cover.bounds.y0 || y >= cover.bounds.y1) return {0, 0};
  const RowSpan& span = spans[static_cast<std::size_t>(y + cover.oy)];
  const PixelBox within = cover.bounds.intersect(box);
  return {std::max(span.solid_left - cover.ox, within.x0),
          std::min(span.solid_right - cover.ox, within.x1)};
}

// The clear tiles of a texture, made the first time it is drawn turned. A texel is read by the
// samples whose first texel is itself or the one to the left or above, so it clears the tiles of
// both.
const ClearTiles& clear_tiles(const TexelImage& texture, TextureFacts& facts) {
  ClearTiles& tiles = facts.tiles;
  if (tiles.columns != 0) return tiles;
  const int w = texture.width, h = texture.height, shift = ClearTiles::kShift;
  tiles.columns = ((w - 1) >> shift) + 1;
  // An opaque texture has no clear tile (nor clear block).
  tiles.clear.assign(static_cast<std::size_t>(tiles.columns) * (((h - 1) >> shift) + 1),
                     texture.opaque ? 0 : 1);
  std::vector<std::uint8_t> read(tiles.columns);
  for (int y = 0; y < h && !texture.opaque; ++y) {
    std::fill(read.begin(), read.end(), 0);
    const std::uint8_t* row = texture.pixels + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      if (load(row + x * 4) == 0) continue;
      read[x >> shift] = 1;
      read[std::max(0, x - 1) >> shift] = 1;
    }
    for (int ty = std::max(0, y - 1) >> shift; ty <= y >> shift; ++ty) {
      std::uint8_t* clear = tiles.clear.data() + static_cast<std::size_t>(ty) * tiles.columns;
      for (int tx = 0; tx < tiles.columns; ++tx) clear[tx] &= static_cast<std::uint8_t>(!read[tx]);
    }
  }
  // Tiles past the last row or column hold no first texel: they count as clear.
  const int columns = tiles.columns, rows = static_cast<int>(tiles.clear.size()) / columns;
  auto clear_at = [&](int tx, int ty) {
    return tx >= columns || ty >= rows || tiles.clear[static_cast<std::size_t>(ty) * columns + tx];
  };
  tiles.clear_blocks.resize(tiles.clear.size());
  for (int ty = 0; ty < rows; ++ty) {
    for (int tx = 0; tx < columns; ++tx) {
      const bool clear = clear_at(tx, ty) && clear_at(tx + 1, ty) && clear_at(tx, ty + 1) &&
                         clear_at(tx + 1, ty + 1);
      tiles.clear_blocks[static_cast<std::size_t>(ty) * columns + tx] = clear;
      tiles.any_clear_block = tiles.any_clear_block || clear;
    }
  }
  return tiles;
}

}  // namespace tarnix::detail
