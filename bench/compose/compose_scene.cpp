// SPDX-License-Identifier: MIT
// The side-by-side scene: images painted in code, placements as a table.
#include "compose_scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace compose {
namespace {

struct Rgba8 {
  std::uint8_t r, g, b, a;
};

// Calls colour(x, y) once per pixel, row by row, and packs the result as R, G, B, A with no
// padding between rows.
tarnix::Image paint(int w, int h, auto colour) {
  tarnix::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba8 c = colour(x, y);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

// An ellipse filling the image with a soft rim `rim` pixels wide, transparent around it.
tarnix::Image soft_ellipse(int w, int h, double rim, std::uint8_t blue) {
  return paint(w, h, [=](int x, int y) {
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    // Depth inside the ellipse in units of the rim: the 160-pixel sprite with rim 10 reaches 1 at
    // 10 pixels in ((1 - 0.875) * 80 / 10) and goes negative outside, clamped to 0. The shorter
    // side sets the measure, so the 500 x 800 figure's 6-pixel rim stretches to 9.6 at top and
    // bottom.
    const double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) / 2.0 / rim;
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(edge, 0.0, 1.0) * 255));
    return Rgba8{static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                 blue, a};
  });
}

constexpr double kColumns[2] = {560, 690};
constexpr double kFirstRow = 70, kRowStep = 98;
constexpr double kSmallestScale = 0.35, kLargestScale = 0.85;
// Small sprites 4 and 13 are turned.
constexpr struct {
  int index;
  double degrees;
} kTurned[] = {{4, 25.0}, {13, -40.0}};
// Sub-pixel steps of the moving sprites, one per frame, cycling.
constexpr double kStep = 0.137;
constexpr int kStepsPerCycle = 8;

}  // namespace

Scene::Scene()
    : background_(paint(kWidth, kHeight,
                        [](int x, int y) {
                          // Both ramps just fit a byte: 767 / 3 and 1023 / 4 are 255.
                          return Rgba8{static_cast<std::uint8_t>(x / 3),
                                       static_cast<std::uint8_t>(y / 4), 90, 255};
                        })),
      figure_(soft_ellipse(500, 800, 6, 180)),
      small_(soft_ellipse(160, 160, 10, 40)) {}

// The draws point at this scene's own images, so the scene must outlive the list.
std::vector<Draw> Scene::draws(int frame) const {
  std::vector<Draw> out;
  out.push_back({&background_, kWidth / 2.0, kHeight / 2.0, 1, 0, true});
  out.push_back({&figure_, 300, 480, 1, 0, false});
  // At most 7 * 0.137 = 0.959 pixels; frame 8 repeats frame 0.
  const double offset = kStep * (frame % kStepsPerCycle);
  // 7 and 20 share no factor, so (i * 7) % 20 takes each value from 0 to 19 once; sprite 1 gets
  // 0.35 + 0.5 * 7 / 19, about 0.534.
  for (int i = 0; i < kSmallCount; ++i) {
    // Scales spread over both columns rather than growing down one of them.
    const double scale =
        kSmallestScale + (kLargestScale - kSmallestScale) * ((i * 7) % kSmallCount) / 19.0;
    double degrees = 0;
    for (const auto& t : kTurned) degrees = t.index == i ? t.degrees : degrees;
    out.push_back({&small_, kColumns[i / 10] + offset, kFirstRow + kRowStep * (i % 10) + offset,
                   scale, degrees, false});
  }
  for (int i = 0; i < kParkedCount; ++i) out.push_back({&small_, 20000, 20000, 1, 0, false});
  return out;
}

// Alpha is left out of both the sum and the divisor.
double mean_difference(const tarnix::Image& a, const tarnix::Image& b) {
  assert(a.width == b.width && a.height == b.height);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) sum += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
  }
  return static_cast<double>(sum) / (a.rgba.size() / 4 * 3);
}

}  // namespace compose
