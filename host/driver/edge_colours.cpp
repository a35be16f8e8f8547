// SPDX-License-Identifier: MIT
// Sums of thin strips at the frame's edges, unpremultiplied by their alpha sums. The tracker keeps
// the side strips' sums row by row, so a frame's cost is its changed rows' few edge pixels.
#include "edge_colours.h"

#include <algorithm>

namespace driver {
namespace {

using Sum = std::array<std::uint64_t, 4>;

// The darkest a bar is drawn: a few steps above black in each channel.
constexpr std::uint32_t kFloor = 4;

// Each row in 32-bit sums (a row of at most 8192 pixels cannot overflow them), added to the total.
void add(const tarnix::Image& frame, int x0, int x1, int y0, int y1, Sum& sum) {
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x0) * 4];
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int x = x0; x < x1; ++x, p += 4) {
      r += p[0];
      g += p[1];
      b += p[2];
      a += p[3];
    }
    sum[0] += r;
    sum[1] += g;
    sum[2] += b;
    sum[3] += a;
  }
}

Sum strip(const tarnix::Image& frame, int x0, int x1, int y0, int y1) {
  Sum sum{};
  add(frame, x0, x1, y0, y1, sum);
  return sum;
}

// Premultiplied sums over the alpha sum: the straight mean of what the strip shows.
std::uint32_t colour(const Sum& sum) {
  if (sum[3] == 0) return kFloor << 16 | kFloor << 8 | kFloor;
  std::uint32_t rgb = 0;
  for (int c = 0; c < 3; ++c) {
    const auto v = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(255, (sum[c] * 255 + sum[3] / 2) / sum[3]));
    rgb |= std::max(v, kFloor) << (16 - 8 * c);
  }
  return rgb;
}

Sum plus(Sum a, const Sum& b, int sign) {
  for (int c = 0; c < 4; ++c) a[c] = sign > 0 ? a[c] + b[c] : a[c] - b[c];
  return a;
}

}  // namespace

EdgeColours edge_colours(const tarnix::Image& frame) {
  const int w = frame.width, h = frame.height;
  if (w <= 0 || h <= 0 || frame.rgba.size() < static_cast<std::size_t>(w) * h * 4) return {};
  const int rows = std::min(kEdgeDepth, h), columns = std::min(kEdgeDepth, w);
  return {colour(strip(frame, 0, w, 0, rows)), colour(strip(frame, 0, w, h - rows, h)),
          colour(strip(frame, 0, columns, 0, h)), colour(strip(frame, w - columns, w, 0, h))};
}

EdgeColours edge_colours(const tarnix::Image& top, const tarnix::Image& bottom,
                         const tarnix::Image& left, const tarnix::Image& right) {
  const auto whole = [](const tarnix::Image& s) {
    if (s.width <= 0 || s.height <= 0 ||
        s.rgba.size() < static_cast<std::size_t>(s.width) * s.height * 4) {
      return Sum{};
    }
    return strip(s, 0, s.width, 0, s.height);
  };
  return {colour(whole(top)), colour(whole(bottom)), colour(whole(left)), colour(whole(right))};
}

bool EdgeTracker::update(const tarnix::Image& frame, tarnix::FrameRows changed) {
  const int w = frame.width, h = frame.height;
  if (w <= 0 || h <= 0 || frame.rgba.size() < static_cast<std::size_t>(w) * h * 4) return false;
  if (w != width_ || h != height_) {
    width_ = w;
    height_ = h;
    left_rows_.assign(h, Sum{});
    right_rows_.assign(h, Sum{});
    left_ = right_ = Sum{};
    changed = {0, h};
  }
  const int rows = std::min(kEdgeDepth, h), columns = std::min(kEdgeDepth, w);
  const int first = std::clamp(changed.first, 0, h), end = std::clamp(changed.end, 0, h);
  if (first >= end) return false;
  if (first < rows) top_ = strip(frame, 0, w, 0, rows);
  if (end > h - rows) bottom_ = strip(frame, 0, w, h - rows, h);
  for (int y = first; y < end; ++y) {
    const Sum l = strip(frame, 0, columns, y, y + 1), r = strip(frame, w - columns, w, y, y + 1);
    left_ = plus(plus(left_, left_rows_[y], -1), l, 1);
    right_ = plus(plus(right_, right_rows_[y], -1), r, 1);
    left_rows_[y] = l;
    right_rows_[y] = r;
  }
  const EdgeColours now{colour(top_), colour(bottom_), colour(left_), colour(right_)};
  if (now == colours_) return false;
  colours_ = now;
  return true;
}

}  // namespace driver
