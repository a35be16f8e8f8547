// SPDX-License-Identifier: MIT
// Points, sizes, rectangles and 2D affine transforms. Engine coordinates have their origin at the
// bottom left with y up; view (touch) coordinates have it at the top left with y down.
#pragma once

#include <cmath>

namespace tarnix {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
  constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr float min_x() const { return origin.x; }
  constexpr float min_y() const { return origin.y; }
  constexpr float max_x() const { return origin.x + size.width; }
  constexpr float max_y() const { return origin.y + size.height; }
  // An empty rectangle (zero width or height) contains nothing.
  constexpr bool contains(Vec2 p) const {
    return size.width > 0.0f && size.height > 0.0f && p.x >= min_x() && p.x <= max_x() &&
           p.y >= min_y() && p.y <= max_y();
  }
  constexpr bool intersects(const Rect& o) const {
    return !(max_x() < o.min_x() || o.max_x() < min_x() || max_y() < o.min_y() ||
             o.max_y() < min_y());
  }
  constexpr bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static constexpr Affine identity() { return {}; }
  static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o) applies o first, then this.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse; a singular transform (zero scale) gives the identity.
  Affine inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) return identity();
    const float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // Axis-aligned bounds of a rectangle after this transform.
  Rect apply(const Rect& r) const {
    const Vec2 p[4] = {apply(r.origin), apply(Vec2{r.max_x(), r.min_y()}),
                       apply(Vec2{r.min_x(), r.max_y()}), apply(Vec2{r.max_x(), r.max_y()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::fmin(x0, q.x), x1 = std::fmax(x1, q.x);
      y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

}  // namespace tarnix
