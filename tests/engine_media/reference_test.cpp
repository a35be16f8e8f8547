// SPDX-License-Identifier: MIT
// The compositor's resampling against a reference drawn in double precision: for every pixel whose
// centre maps inside the texture, the bilinear sample of the premultiplied texels (clamped to the
// edge, texel centres at i + 0.5) times the opacity, then source-over onto the background. On a
// table of scales, turns, edges, clear and opaque runs and odd sizes, every channel of every pixel
// must be within 2 / 255 of the reference and the mean difference at most 0.5 / 255, drawn
// directly and from the resampling cache alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "cpu/compositor.h"
#include "cpu/resample_cache.h"
#include "media_test_support.h"
#include "tarnix/texture.h"

namespace media_test {
namespace {

using tarnix::detail::Xform;

enum class Art { Noise, Soft, Clear, Opaque, Stripes };

// Straight-alpha pictures: noise with every alpha, a soft-edged blob, all clear, all opaque, and
// one-texel stripes of clear and opaque (the sharpest edges there are).
tarnix::Image art(Art kind, int w, int h) {
  std::mt19937 rng(static_cast<unsigned>(w * 131 + h));
  std::uniform_int_distribution<int> byte(0, 255);
  return make_image(w, h, [&](int x, int y) {
    const auto b = [&] { return static_cast<std::uint8_t>(byte(rng)); };
    switch (kind) {
      case Art::Noise:
        return Rgba{b(), b(), b(), b()};
      case Art::Soft: {
        const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
        const double a = std::clamp(1.6 - 4 * std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
        return Rgba{static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                    180, static_cast<std::uint8_t>(std::lround(a * 255))};
      }
      case Art::Clear:
        return Rgba{};
      case Art::Opaque:
        return Rgba{b(), b(), b(), 255};
      case Art::Stripes:
        return (x + y) % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    }
    return Rgba{};
  });
}

struct Case {
  const char* name;
  Art art;
  int tw, th;              // texture size
  double sx, sy, degrees;  // scale, then clockwise turn
  double cx, cy;           // where the texture's centre lands (surface pixels)
  std::uint8_t opacity;
};

constexpr int kSurfaceW = 61, kSurfaceH = 47;

constexpr Case kCases[] = {
    {"quarter", Art::Noise, 64, 48, 0.25, 0.25, 0, 30.3, 23.7, 255},
    {"half", Art::Soft, 37, 29, 0.5, 0.5, 0, 20.1, 20.6, 255},
    {"shrunk unevenly", Art::Noise, 33, 31, 0.7, 0.45, 0, 30.5, 23.5, 255},
    {"slightly shrunk", Art::Stripes, 41, 35, 0.9, 0.93, 0, 29.9, 22.2, 255},
    {"sub-pixel placement", Art::Noise, 23, 17, 1.0, 1.0, 0, 31.37, 22.81, 255},
    {"grown", Art::Soft, 21, 15, 1.6, 1.3, 0, 30.2, 24.4, 255},
    {"doubled", Art::Noise, 19, 13, 2.0, 2.0, 0, 30.25, 23.75, 255},
    {"faded", Art::Noise, 27, 21, 1.3, 0.8, 0, 30.4, 23.1, 128},
    {"mirrored", Art::Soft, 25, 19, -1.4, 1.1, 0, 30.6, 22.9, 255},
    {"over the edges", Art::Opaque, 45, 37, 1.7, 1.5, 0, 5.3, 44.1, 255},
    {"opaque run", Art::Opaque, 31, 11, 1.9, 1.2, 0, 30.1, 23.3, 255},
    {"clear", Art::Clear, 16, 16, 1.5, 1.5, 0, 30.5, 23.5, 255},
    {"turned", Art::Noise, 29, 23, 1.0, 1.0, 25, 30.2, 23.9, 255},
    {"turned and shrunk", Art::Soft, 47, 41, 0.6, 0.7, -40, 30.7, 23.2, 255},
    {"turned and grown", Art::Stripes, 13, 11, 2.0, 1.6, 63, 30.1, 23.4, 255},
    {"turned, faded", Art::Noise, 21, 17, 1.2, 1.2, 110, 29.6, 24.1, 200},
    {"turned over the edges", Art::Opaque, 39, 35, 1.4, 1.4, 200, 55.2, 4.7, 255},
    {"odd width, turned a little", Art::Soft, 35, 9, 1.3, 2.1, 3, 30.3, 23.6, 255},
};

struct Difference {
  double max = 0, sum = 0;
  std::int64_t channels = 0;
  double mean() const { return channels ? sum / channels : 0; }
};

// The reference picture's channel c (0..1) at pixel (x, y), or false where the pixel is on the
// quad's edge and either answer is right.
bool reference(const tarnix::Texture& t, const Xform& texel_of, const Case& c, int x, int y,
               const std::uint8_t* background, double out[4]) {
  const double px = x + 0.5, py = y + 0.5;
  const double u = texel_of.a * px + texel_of.c * py + texel_of.tx;
  const double v = texel_of.b * px + texel_of.d * py + texel_of.ty;
  constexpr double kEdge = 1e-3;
  const double margin = std::min({u, t.width() - u, v, t.height() - v});
  if (std::abs(margin) < kEdge) return false;
  for (int k = 0; k < 4; ++k) out[k] = background[k] / 255.0;
  if (margin < 0) return true;
  const double su = u - 0.5, sv = v - 0.5;
  const double fu = su - std::floor(su), fv = sv - std::floor(sv);
  const auto index = [](double p, int offset, int size) {
    return std::clamp(static_cast<int>(std::floor(p)) + offset, 0, size - 1);
  };
  const int x0 = index(su, 0, t.width()), x1 = index(su, 1, t.width());
  const int y0 = index(sv, 0, t.height()), y1 = index(sv, 1, t.height());
  const auto texel = [&](int tx, int ty, int k) {
    return t.pixels()[(static_cast<std::size_t>(ty) * t.width() + tx) * 4 + k] / 255.0;
  };
  double s[4];
  for (int k = 0; k < 4; ++k) {
    s[k] = (texel(x0, y0, k) * (1 - fu) + texel(x1, y0, k) * fu) * (1 - fv) +
           (texel(x0, y1, k) * (1 - fu) + texel(x1, y1, k) * fu) * fv;
    s[k] *= c.opacity / 255.0;
  }
  for (int k = 0; k < 4; ++k) out[k] = s[k] + out[k] * (1 - s[3]);
  return true;
}

// The local rectangle (0,0)-(tw,th), y up, onto surface pixels: scaled, turned clockwise on
// screen, its centre at (cx, cy).
Xform placement(const Case& c) {
  const double r = c.degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
  const Xform centre{1, 0, 0, 1, -c.tw / 2.0, -c.th / 2.0};
  const Xform flip{1, 0, 0, -1, 0, 0};  // y up -> rows down
  const Xform scale{c.sx, 0, 0, c.sy, 0, 0};
  const Xform turn{cs, sn, -sn, cs, 0, 0};
  const Xform at{1, 0, 0, 1, c.cx, c.cy};
  return at * turn * scale * flip * centre;
}

// Surface pixel -> texel (texel space y down): the inverse of placement, then v = th - y.
Xform texel_map(const Xform& m, int th) {
  const double det = m.a * m.d - m.b * m.c;
  const Xform inverse{m.d / det,
                      -m.b / det,
                      -m.c / det,
                      m.a / det,
                      (m.c * m.ty - m.d * m.tx) / det,
                      (m.b * m.tx - m.a * m.ty) / det};
  return Xform{1, 0, 0, -1, 0, static_cast<double>(th)} * inverse;
}

Difference compare(const tarnix::Image& drawn, const tarnix::Image& background,
                   const tarnix::Texture& texture, const Case& c) {
  const Xform texel_of = texel_map(placement(c), c.th);
  Difference d;
  for (int y = 0; y < kSurfaceH; ++y) {
    for (int x = 0; x < kSurfaceW; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * kSurfaceW + x) * 4;
      double want[4];
      if (!reference(texture, texel_of, c, x, y, background.rgba.data() + at, want)) continue;
      for (int k = 0; k < 4; ++k) {
        const double diff = std::abs(drawn.rgba[at + k] - want[k] * 255);
        d.max = std::max(d.max, diff);
        d.sum += diff;
        ++d.channels;
      }
    }
  }
  return d;
}

class ReferenceTest : public EngineTest {};

TEST_F(ReferenceTest, ResamplingStaysCloseToTheReference) {
  // A background with every channel varying, opaque.
  const tarnix::Image background = make_image(kSurfaceW, kSurfaceH, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                static_cast<std::uint8_t>(90 + x + y), 255};
  });
  for (const Case& c : kCases) {
    tarnix::Texture* texture = tarnix::Texture::create(art(c.art, c.tw, c.th), "");
    tarnix::detail::ResampleCache cache;
    tarnix::detail::DrawScratch scratch;
    // Frame 0 draws directly; frame 1 resamples into the cache and blends from it.
    for (int frame = 0; frame < 2; ++frame) {
      tarnix::Image target = background;
      tarnix::detail::Surface surface{target.rgba.data(), kSurfaceW, kSurfaceH};
      const tarnix::detail::PreparedQuad quad = tarnix::detail::prepare_quad(
          surface, tarnix::detail::TexelImage::of(*texture), c.tw, c.th, placement(c), c.opacity);
      tarnix::detail::draw_textured_quad(surface, quad, tarnix::detail::whole(surface), scratch,
                                         &cache);
      cache.end_frame();
      const Difference d = compare(target, background, *texture, c);
      const std::string what = std::string(c.name) + (frame ? ", from the cache" : "");
      EXPECT_LE(d.max, 2.0) << what;
      EXPECT_LE(d.mean(), 0.5) << what;
      std::printf("reference: %-28s frame %d  max %.2f  mean %.3f (of 255)\n", c.name, frame, d.max,
                  d.mean());
    }
  }
}

}  // namespace
}  // namespace media_test
