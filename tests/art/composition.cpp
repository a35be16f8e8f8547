// SPDX-License-Identifier: MIT
// Pixel (i, j) of an image w × h centred on (px, py) covers the design point
// (px - w / 2 + i + 0.5, py + h / 2 - j - 0.5); window pixel (c, r) is the design point
// (c + 0.5, 1024 - r - 0.5).
#include "composition.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "pack_names.h"

namespace art_test {
namespace {

// Alpha from which a pixel counts as drawn: 128 is in, 127 is out, so fainter antialiased edges
// own no window pixel.
constexpr std::uint8_t kOpaque = 128;

// Alpha is the last of a pixel's four bytes: in an image 10 wide, pixel (2, 1) reads byte (1 * 10
// + 2) * 4 + 3 = 51. Nothing is checked here, so callers keep i and j in range.
std::uint8_t alpha(const resources_test::Image& im, int i, int j) {
  return im.rgba[(static_cast<std::size_t>(j) * im.width + i) * 4 + 3];
}

// The window pixel holding design point p, or -1 outside the window.
int window_index(Point p) {
  // floor matters below zero: a plain cast would turn -0.5 into 0 and let a point outside the
  // window land in its first column.
  const int c = static_cast<int>(std::floor(p.x));
  const int r = static_cast<int>(std::floor(Composition::kHeight - p.y));
  if (c < 0 || r < 0 || c >= Composition::kWidth || r >= Composition::kHeight) return -1;
  return r * Composition::kWidth + c;
}

}  // namespace

std::vector<Point> Placed::opaque_points() const {
  std::vector<Point> out;
  const double left = place.x - image.width / 2.0, top = place.y + image.height / 2.0;
  for (int j = 0; j < image.height; ++j)
    for (int i = 0; i < image.width; ++i)
      if (alpha(image, i, j) >= kOpaque) out.push_back({left + i + 0.5, top - j - 0.5});
  return out;
}

// Inverts the mapping of opaque_points, so a point from that list finds its own pixel again.
bool Placed::opaque_at(Point p) const {
  const int i = static_cast<int>(std::floor(p.x - (place.x - image.width / 2.0)));
  const int j = static_cast<int>(std::floor(place.y + image.height / 2.0 - p.y));
  if (i < 0 || j < 0 || i >= image.width || j >= image.height) return false;
  return alpha(image, i, j) >= kOpaque;
}

std::optional<Placed> place_image(const std::string& name, Point place) {
  std::optional<resources_test::Image> im =
      resources_test::decode_png(resources_test::pack_path(name));
  if (!im) return std::nullopt;
  return Placed{std::move(*im), place};
}

int Composition::add(Placed sprite, int z) {
  sprites_.push_back({std::move(sprite), z});
  return static_cast<int>(sprites_.size()) - 1;
}

void Composition::compose() {
  // Clears earlier results, so compose can run again after another add. The queries that read
  // owner_ need a compose first.
  owner_.assign(static_cast<std::size_t>(kWidth) * kHeight, -1);
  std::vector<int> order(sprites_.size());
  std::iota(order.begin(), order.end(), 0);
  // Ids start ascending and the sort is stable, so equal z keeps the order of adding: z values 5,
  // 3, 5 draw as ids 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return sprites_[a].z < sprites_[b].z; });
  for (int id : order)
    for (const Point& p : sprites_[id].sprite.opaque_points())
      if (const int w = window_index(p); w >= 0) owner_[static_cast<std::size_t>(w)] = id;
}

int Composition::visible(int id) const {
  return static_cast<int>(std::count(owner_.begin(), owner_.end(), id));
}

int Composition::drawn(int id) const {
  int n = 0;
  // Pixels lie one unit apart, so no two share a window pixel and visible(id) never exceeds this
  // count.
  for (const Point& p : sprites_[id].sprite.opaque_points()) n += window_index(p) >= 0;
  return n;
}

int Composition::visible_over(int id, int under) const {
  int n = 0;
  for (int w = 0; w < kWidth * kHeight; ++w) {
    if (owner_[static_cast<std::size_t>(w)] != id) continue;
    // Back to the pixel's centre: w = 769 is column 1, row 1, the point (1.5, 1022.5).
    const Point p{w % kWidth + 0.5, kHeight - w / kWidth - 0.5};
    n += sprites_[under].sprite.opaque_at(p);
  }
  return n;
}

double Composition::shown_fraction_in(int id, const Box& box) const {
  int inside = 0, shown = 0;
  for (const Point& p : sprites_[id].sprite.opaque_points()) {
    if (!box.contains(p)) continue;
    const int w = window_index(p);
    if (w < 0) continue;
    ++inside;
    shown += owner_[static_cast<std::size_t>(w)] == id;
  }
  // 0 can mean fully covered or nothing inside the box.
  return inside == 0 ? 0.0 : static_cast<double>(shown) / inside;
}

int Composition::top_at(Point p) const {
  const int w = window_index(p);
  return w < 0 ? -1 : owner_[static_cast<std::size_t>(w)];
}

}  // namespace art_test
