// SPDX-License-Identifier: MIT
// Writing spans of pixels and filling rectangles: the one place a row of samples or texels reaches
// the surface (copied when nothing shows through, blended otherwise).
#include "blend.h"

#include <cstring>

#include "kernels.h"
#include "span_walk.h"

namespace tarnix::detail {

// Row copies in fixed 32-byte moves: a row is short, and libc's string copy of a few kilobytes
// falls back to `rep movsb`, which is many times slower than this on some CPUs.
void copy_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) std::memcpy(dst + i * 4, src + i * 4, kBlock * 4);
  for (; i < n; ++i) std::memcpy(dst + i * 4, src + i * 4, 4);
}

// The one place spans are written: copy when nothing shows through, else blend.
void write_span(std::uint8_t* dst, const std::uint8_t* src, int n, bool opaque,
                std::uint32_t opacity) {
  if (opacity == 255 && opaque) {
    copy_span(dst, src, n);
  } else if (opacity == 255) {
    blend_span(dst, src, n);
  } else {
    blend_span_faded(dst, src, n, opacity);
  }
}

void blend_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  kernels().blend_span(dst, src, n);
}

void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  kernels().blend_span_faded(dst, src, n, opacity);
}

void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip) {
  const PixelBox box = clip.intersect(whole(surface));
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint8_t* p = surface.pixels + (static_cast<std::size_t>(y) * surface.width + box.x0) * 4;
    kernels().blend_colour(p, premultiplied_rgba, box.x1 - box.x0);
  }
}

void fill(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip) {
  const PixelBox box = clip.intersect(whole(surface));
  std::uint8_t block[kBlock * 4];
  for (int k = 0; k < kBlock; ++k) store(block + k * 4, premultiplied_rgba);
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint8_t* p = surface.pixels + (static_cast<std::size_t>(y) * surface.width + box.x0) * 4;
    const int n = box.x1 - box.x0;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) std::memcpy(p + i * 4, block, sizeof block);
    for (; i < n; ++i) store(p + i * 4, premultiplied_rgba);
  }
}

}  // namespace tarnix::detail
