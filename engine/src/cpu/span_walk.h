// SPDX-License-Identifier: MIT
// The walk every instruction set's blend_span shares: blocks of eight pixels are classified by
// their alpha alone (a premultiplied pixel of alpha 0 is all zero); clear blocks are skipped,
// opaque ones copied, runs of mixed blocks blended together.
#pragma once

#include <cstring>

#include "pixel_math.h"

namespace tarnix::detail {

constexpr int kBlock = 8;

enum class BlockKind { Transparent, Opaque, Mixed };

inline BlockKind classify_scalar(const std::uint8_t* src) {
  std::uint32_t all = ~0u, any = 0;
  for (int k = 0; k < kBlock; ++k) {
    const std::uint32_t p = load(src + k * 4);
    all &= p;
    any |= p;
  }
  if ((any >> 24) == 0) return BlockKind::Transparent;
  return (all >> 24) == 0xFFu ? BlockKind::Opaque : BlockKind::Mixed;
}

#if TARNIX_SSE2
inline BlockKind classify_sse2(const std::uint8_t* src) {
  const __m128i a = load4(src), b = load4(src + 16);
  const __m128i any = _mm_or_si128(a, b), all = _mm_and_si128(a, b);
  const int none = _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) & 0x8888;
  if (none == 0x8888) return BlockKind::Transparent;
  const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & 0x8888;
  return full == 0x8888 ? BlockKind::Opaque : BlockKind::Mixed;
}
#endif

template <BlockKind (*classify)(const std::uint8_t*),
          void (*blend_run)(std::uint8_t*, const std::uint8_t*, int)>
void walk_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  while (i + kBlock <= n) {
    const BlockKind kind = classify(src + i * 4);
    if (kind == BlockKind::Mixed) {
      int end = i + kBlock;
      while (end + kBlock <= n && classify(src + end * 4) == BlockKind::Mixed) end += kBlock;
      blend_run(dst + i * 4, src + i * 4, end - i);
      i = end;
      continue;
    }
    if (kind == BlockKind::Opaque) std::memcpy(dst + i * 4, src + i * 4, kBlock * 4);
    i += kBlock;
  }
  blend_run(dst + i * 4, src + i * 4, n - i);
}

}  // namespace tarnix::detail
