// SPDX-License-Identifier: MIT
// What the compositor learns about a texture the first time it draws it, kept by texture id in the
// pass's scratch: the clear ends and opaque run of every row, and for turned drawing which tiles of
// texels are all zero.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "row_span.h"

namespace tarnix::detail {

struct DrawScratch;
struct PixelBox;
struct PreparedQuad;
struct TexelImage;

// Which texels of a texture are all zero, in tiles of 2^kShift texels square: a sample whose first
// texel lies in a clear tile is exactly zero (the tile counts the texel to its right and below,
// the second texel a bilinear sample reads).
struct ClearTiles {
  static constexpr int kShift = 3;
  int columns = 0;
  std::vector<std::uint8_t> clear;  // row-major, 1 = every texel zero
  std::vector<std::uint8_t>
      clear_blocks;  // 1 = the tile and its right, lower and corner ones clear
  bool any_clear_block = false;
};

struct TextureFacts {
  std::vector<RowSpan> rows;  // one per texel row
  ClearTiles tiles;           // made the first time the texture is drawn turned
  std::uint64_t last_frame = 0;
};

// The facts of `texture`, learnt now if this pass has not drawn it before.
TextureFacts& facts_of(const TexelImage& texture, DrawScratch& scratch);

// The clear tiles of a texture, made the first time it is drawn turned.
const ClearTiles& clear_tiles(const TexelImage& texture, TextureFacts& facts);

// The pixels of surface row y that `cover` (an exactly placed quad) copies from its row's opaque
// run, within `box`.
std::pair<int, int> covered(const PreparedQuad& cover, const std::vector<RowSpan>& spans,
                            const PixelBox& box, int y);

}  // namespace tarnix::detail
