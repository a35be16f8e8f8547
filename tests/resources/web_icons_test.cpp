// SPDX-License-Identifier: MIT
// The web app's icons: square at their sizes; the maskable one opaque to its edges with nothing but
// its smooth background outside the central safe circle, the plain ones clear in their rounded
// corners and opaque in the middle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "file_probe.h"

namespace resources_test {
namespace {

struct IconCase {
  const char* name;
  int size;
  bool maskable;
};

// A launcher's mask may cut anything outside this circle (a radius, in icon sizes).
constexpr double kSafeRadius = 0.4;
// Neighbouring background pixels differ by less than this in every channel: a gradient, no edges.
constexpr int kSmoothStep = 4;

constexpr IconCase kIcons[] = {
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
};

// Pixels outside the safe circle whose right or lower neighbour differs by kSmoothStep or more.
int edges_outside_safe_zone(const Image& image) {
  const int n = image.width;
  const double limit = kSafeRadius * n + 1;
  const auto at = [&](int x, int y, int c) {
    return static_cast<int>(image.rgba[(static_cast<std::size_t>(y) * n + x) * 4 + c]);
  };
  int edges = 0;
  for (int y = 0; y + 1 < n; ++y)
    for (int x = 0; x + 1 < n; ++x) {
      const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
      if (dx * dx + dy * dy <= limit * limit) continue;
      for (int c = 0; c < 3; ++c)
        if (std::abs(at(x, y, c) - at(x + 1, y, c)) >= kSmoothStep ||
            std::abs(at(x, y, c) - at(x, y + 1, c)) >= kSmoothStep) {
          ++edges;
          break;
        }
    }
  return edges;
}

TEST(WebIcons, SquareAtTheirSizesAndTheMaskableOneOpaque) {
  for (const IconCase& c : kIcons) {
    SCOPED_TRACE(c.name);
    const std::optional<Image> image = decode_png(std::string(WARDROVA_WEB_ICONS) + "/" + c.name);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, c.size);
    ASSERT_EQ(image->height, c.size);
    const auto alpha = [&](int x, int y) {
      return image->rgba[(static_cast<std::size_t>(y) * c.size + x) * 4 + 3];
    };
    EXPECT_EQ(alpha(c.size / 2, c.size / 2), 255);
    if (c.maskable) {
      int clear = 0;
      for (std::size_t i = 3; i < image->rgba.size(); i += 4) clear += image->rgba[i] != 255;
      EXPECT_EQ(clear, 0) << "pixels not fully opaque";
      EXPECT_EQ(edges_outside_safe_zone(*image), 0) << "drawing outside the safe circle";
    } else {
      EXPECT_EQ(alpha(0, 0), 0) << "rounded corner";
      EXPECT_EQ(alpha(c.size - 1, c.size - 1), 0) << "rounded corner";
      EXPECT_EQ(alpha(c.size / 2, 0), 255) << "the background reaches the edge between corners";
    }
  }
}

}  // namespace
}  // namespace resources_test
