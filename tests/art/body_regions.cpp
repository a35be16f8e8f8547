// SPDX-License-Identifier: MIT
// Boxes are generous where a garment's cut varies (a ball gown flares, a crop top stops at the
// waist) and tight where the face leaves no room (eyes, brows, lips).
#include "body_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art_test {
namespace {

using dressup::Category;

bool half(const Figure& f) {
  return f.view == assetgen::View::Half;
}

// Shoulders to the hem of the longest gown, as wide as a flared skirt or a puffed sleeve.
Box garment_box(const Figure& f) {
  // The wider of shoulders and skirt counts. With shoulder_dx 60 and hip_rx 40 that is max(81,
  // 118) = 118; the half view passes 0 for the hips and gets 81.
  const double w = std::max(f.shoulder_dx * 1.35, half(f) ? 0.0 : f.hip_rx * 2.95);
  // Edges run left, bottom, right, top, with y growing upwards.
  return {f.cx - w, half(f) ? -40.0 : f.ankle_y, f.cx + w, f.chin_y};
}

// The middle of the chest, which every upper garment covers.
Point chest(const Figure& f) {
  // In the full view, 40% of the way down from bust to waist: bust 600 and waist 500 give 560.
  return {f.cx, half(f) ? f.shoulder_y - 150 : f.bust_y - (f.bust_y - f.waist_y) * 0.4};
}

}  // namespace

// False for an empty list, so a region with no keep_clear boxes forbids nothing.
bool in_any(const std::vector<Box>& boxes, Point p) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.contains(p); });
}

// Each result lists the boxes the drawing must stay within, the points it must cover and the boxes
// it must leave free, in that order. misfit() checks them.
Region region_of(const Figure& f, Category c) {
  using assetgen::side_sign;
  const Point left_eye{f.cx - f.eye_dx, f.eye_y}, right_eye{f.cx + f.eye_dx, f.eye_y};
  switch (c) {
    case Category::EyeColour:
      return {{assetgen::eyes_box(f)}, {left_eye, right_eye}, {}};
    case Category::Eyelash:
      return {{assetgen::lids_box(f)}, {}, {}};
    case Category::Eyeshadow:
      return {{assetgen::lids_box(f)}, {}, {}};
    case Category::Eyebrow:
      return {{assetgen::brows_box(f)}, {}, {assetgen::eyes_box(f)}};
    case Category::Lipstick:
      return {{assetgen::mouth_box(f)}, {{f.cx, f.mouth_y}}, {}};
    case Category::Earring:
      // A pixel may lie in either box, but both lobes must be covered, so a single earring fails.
      return {{assetgen::ear_box(f, 0), assetgen::ear_box(f, 1)},
              {{f.cx - f.ear_dx, f.lobe_y}, {f.cx + f.ear_dx, f.lobe_y}},
              {}};
    case Category::Necklace:
      return {{assetgen::neck_box(f)}, {}, {assetgen::mouth_box(f)}};
    case Category::Hair: {
      const double w = std::max(f.face_rx * 2.1, f.shoulder_dx * 1.05);
      // Top edge for crown_y 900 and face_ry 50: 900 + 37.5 = 937.5, which leaves room for
      // piled-up hair.
      const Box around{f.cx - w, half(f) ? -40.0 : f.hip_y, f.cx + w, f.crown_y + f.face_ry * 0.75};
      return {{around},
              {{f.cx, f.crown_y - f.face_ry * 0.08}},
              {assetgen::eyes_box(f), assetgen::mouth_box(f)}};
    }
    case Category::Dress:
    case Category::Top:
      return {{garment_box(f)}, {chest(f)}, {assetgen::mouth_box(f)}};
    case Category::Sweater: {
      // Sweaters are checked at both shoulders and not at the chest, so one that is open down the
      // front can pass.
      const double y = half(f) ? f.shoulder_y - 40 : f.shoulder_y - f.arm_r;
      return {{garment_box(f)},
              {{f.cx - f.shoulder_dx * 0.7, y}, {f.cx + f.shoulder_dx * 0.7, y}},
              {assetgen::mouth_box(f)}};
    }
    case Category::Skirt:
      return {{{f.cx - f.hip_rx * 2.95, f.ankle_y, f.cx + f.hip_rx * 2.95, f.bust_y}},
              {{f.cx, f.hip_y}},
              {}};
    case Category::Shoes: {
      std::vector<Point> feet;
      for (int side = 0; side < 2; ++side)
        feet.push_back(
            {f.legs[static_cast<std::size_t>(side)].end.x + side_sign(side) * f.foot_len * 0.3,
             f.floor_y + f.foot_h * 0.3});
      return {{assetgen::shins_box(f)}, feet, {}};
    }
    case Category::Bracelet:
      return {{assetgen::wrist_box(f, 0), assetgen::wrist_box(f, 1)},
              {f.arms[0].end, f.arms[1].end},
              {}};
    case Category::SkinColour:
    case Category::Background:
      break;
  }
  // No boxes at all: misfit() would call every point of such a drawing outside.
  return {};
}

// Returns the first complaint found, or an empty string when the drawing fits. Slack widens the
// allowed boxes and the reach around cover points, but not the keep_clear boxes.
std::string misfit(const std::vector<Point>& points, const Region& region, double slack) {
  if (points.empty()) return "draws nothing";
  std::vector<Box> within;
  for (const Box& b : region.within) within.push_back(b.grown(slack));
  std::size_t outside = 0, clear_hits = 0;
  Point first_out{};
  for (const Point& p : points) {
    // The count goes up only for points outside, and the first of them is kept as the example in
    // the message.
    if (!in_any(within, p) && outside++ == 0) first_out = p;
    clear_hits += in_any(region.keep_clear, p);
  }
  char buf[160];
  if (outside > 0) {
    std::snprintf(buf, sizeof buf, "%zu of %zu pixels outside where it belongs, e.g. (%.1f, %.1f)",
                  outside, points.size(), first_out.x, first_out.y);
    return buf;
  }
  if (clear_hits > 0) {
    std::snprintf(buf, sizeof buf, "%zu pixels over a part it must leave free", clear_hits);
    return buf;
  }
  // With slack 2 the reach is 5 each way, a square: a pixel 4 across and 5 up covers the point,
  // one 6 across does not.
  const double reach = 3.0 + slack;
  for (const Point& c : region.cover) {
    const bool near = std::any_of(points.begin(), points.end(), [&](const Point& p) {
      return std::abs(p.x - c.x) <= reach && std::abs(p.y - c.y) <= reach;
    });
    if (!near) {
      std::snprintf(buf, sizeof buf, "leaves (%.1f, %.1f) uncovered", c.x, c.y);
      return buf;
    }
  }
  return "";
}

}  // namespace art_test
