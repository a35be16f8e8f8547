// SPDX-License-Identifier: MIT
// The bars' colours: each edge's strip averaged, never pure black, and the tracker that reads only
// the changed rows always agreeing with a whole reading of the frame.
#include "host/driver/edge_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Pixels are packed row by row from the top with no padding, four bytes each in the order R, G, B,
// A, so 0x102030 is stored as 0x10, 0x20, 0x30, 255.
tarnix::Image frame_of(int w, int h, std::uint32_t rgb) {
  tarnix::Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) {
    image.rgba.insert(image.rgba.end(),
                      {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
  }
  return image;
}

// Paints x0 up to but not including x1 and leaves alpha alone. Nothing checks the range, so the
// caller keeps y and both ends inside the image.
void paint_row(tarnix::Image& image, int y, int x0, int x1, std::uint32_t rgb) {
  for (int x = x0; x < x1; ++x) {
    std::uint8_t* p = &image.rgba[(y * image.width + x) * 4];
    p[0] = std::uint8_t(rgb >> 16), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb);
  }
}

TEST(EdgeColours, EachEdgeIsTheMeanOfItsStripAndNoneIsBlack) {
  tarnix::Image image = frame_of(40, 60, 0x102030);
  for (int y = 0; y < driver::kEdgeDepth; ++y) paint_row(image, y, 0, 40, 0xFF0000);
  // Half of the bottom strip white, half black: mid grey.
  for (int y = 60 - driver::kEdgeDepth; y < 60; ++y) {
    paint_row(image, y, 0, 20, 0xFFFFFF);
    paint_row(image, y, 20, 40, 0x000000);
  }
  const driver::EdgeColours edges = driver::edge_colours(image);
  EXPECT_EQ(edges.top, 0xFF0404u);  // the red strip, its zero channels lifted off black
  // The halves are equal, so each channel averages (255 + 0) / 2 = 127.5, which has to round up to
  // 128, 0x80.
  EXPECT_EQ(edges.bottom, 0x808080u);
  EXPECT_EQ(driver::edge_colours(frame_of(8, 8, 0)).left, 0x040404u);
}

TEST(EdgeColours, TheTrackerReadingChangedRowsAgreesWithAWholeReading) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 rng(7);
  driver::EdgeTracker tracker;
  tarnix::Image image = frame_of(30, 50, 0x336699);
  EXPECT_TRUE(tracker.update(image, {0, 50}));
  EXPECT_EQ(tracker.colours(), driver::edge_colours(image));
  for (int step = 0; step < 200; ++step) {
    // The range is half-open and never empty: first is 0 to 49 and end is at most 50, so first =
    // 49 can only give end = 50.
    const int first = int(rng() % 50), end = first + 1 + int(rng() % (50 - first));
    for (int y = first; y < end; ++y) {
      const int x0 = int(rng() % 30);
      paint_row(image, y, x0, x0 + 1 + int(rng() % (30 - x0)), rng() & 0xFFFFFF);
    }
    // The range must cover every row painted since the last update. The result is ignored because
    // a repaint need not change any edge's mean.
    tracker.update(image, {first, end});
    ASSERT_EQ(tracker.colours(), driver::edge_colours(image)) << "step " << step;
  }
  tarnix::Image other = frame_of(20, 10, 0xFFFFFF);
  EXPECT_TRUE(tracker.update(other, {3, 4})) << "a new size is read whole";
  EXPECT_EQ(tracker.colours(), driver::edge_colours(other));
  // The return value tells whether the colours changed, not whether rows were read.
  EXPECT_FALSE(tracker.update(other, {0, 10})) << "the same colours again";
}

// A strip of `image` as an image of its own, as the GPU's frames are read back.
tarnix::Image cut(const tarnix::Image& image, int x0, int y0, int w, int h) {
  tarnix::Image strip{w, h, {}};
  for (int y = y0; y < y0 + h; ++y) {
    // Widened before multiplying, so the byte offset is not computed in int.
    const auto row = image.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + x0) * 4;
    strip.rgba.insert(strip.rgba.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
  }
  return strip;
}

TEST(EdgeColours, TheFourStripsReadApartGiveTheFramesColours) {
  std::mt19937 rng(11);
  const struct { int w, h; } sizes[] = {{40, 60}, {3, 2}, {1, 1}};
  for (const auto& size : sizes) {
    tarnix::Image image = frame_of(size.w, size.h, 0x202020);
    for (int y = 0; y < size.h; ++y) {
      const int x0 = int(rng() % size.w);
      paint_row(image, y, x0, x0 + 1 + int(rng() % (size.w - x0)), rng() & 0xFFFFFF);
    }
    // Clamped so that a frame smaller than the strip depth gives its whole side and the offsets
    // below never go negative.
    const int rows = std::min(driver::kEdgeDepth, size.h);
    const int columns = std::min(driver::kEdgeDepth, size.w);
    // Strips go in as top, bottom, left, right. Corner pixels belong to two strips, so each is cut
    // at the frame's full width or height.
    EXPECT_EQ(driver::edge_colours(cut(image, 0, 0, size.w, rows),
                                   cut(image, 0, size.h - rows, size.w, rows),
                                   cut(image, 0, 0, columns, size.h),
                                   cut(image, size.w - columns, 0, columns, size.h)),
              driver::edge_colours(image))
        << size.w << " x " << size.h;
  }
  const tarnix::Image none;
  EXPECT_EQ(driver::edge_colours(none, none, none, none).top, 0x040404u)
      << "a strip that could not be read gives the darkest bar, no fault";
}

}  // namespace
