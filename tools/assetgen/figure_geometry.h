// SPDX-License-Identifier: MIT
// Where each part of every princess's body lies in design space (768 × 1024, y up), per view. The
// generator draws the bodies and every layer on these parts; tests/art checks the pack against
// them.
//
// Sections: [types] points and boxes; [specs] the numbers each figure is drawn from; [figure] the
// derived parts; [boxes] where each kind of layer belongs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "dressup/princesses.h"

namespace assetgen {

// [types] -----------------------------------------------------------------------------------------

enum class View : std::uint8_t { Half, Full };

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// An axis-aligned box in design units: left, bottom, right, top.
struct Box {
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;

  constexpr double width() const { return x1 - x0; }
  constexpr double height() const { return y1 - y0; }
  constexpr bool contains(Point p) const {
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  }
  constexpr Box grown(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
  constexpr Box united(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

constexpr Box box_around(Point c, double rx, double ry) {
  return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

// The full view's arm poses.
enum class Pose : std::uint8_t { ArmsDown, HandsOnHips, ArmsOut };

// [specs] -----------------------------------------------------------------------------------------

// The numbers a princess's figure is drawn from, in one view. Everything else follows from them.
struct FigureSpec {
  double cx;           // the figure's upright axis
  double eye_y;        // eye line
  double face_rx;      // half the face's width
  double eye_rx;       // half of one eye's width
  double brow_up;      // brow line above the eye line
  double mouth_down;   // mouth below the eye line
  double shoulder_dx;  // shoulder points either side of the axis
  double floor_y;      // full view: the soles of her feet (the half view ends below the window)
  Pose pose;           // full view only
};

// Rows: a princess each, in the registry's order (dressup/princesses.h). The half view is a
// close-up (head about 325 units tall), the full view the whole figure (head about 118 units, feet
// on the floor).
inline constexpr FigureSpec kHalfSpecs[] = {
    {255, 525, 122, 33, 50, 125, 190, 0, Pose::ArmsDown},
    {312, 472, 118, 32, 60, 125, 195, 0, Pose::ArmsDown},
    {258, 582, 120, 35, 64, 118, 178, 0, Pose::ArmsDown},
    {352, 578, 126, 36, 54, 126, 188, 0, Pose::ArmsDown},
    {330, 552, 116, 31, 60, 126, 185, 0, Pose::ArmsDown},
    {262, 557, 124, 34, 66, 130, 192, 0, Pose::ArmsDown},
};
inline constexpr FigureSpec kFullSpecs[] = {
    {343, 888, 49, 13, 17, 33, 70, 22, Pose::ArmsDown},
    {376, 871, 48, 13, 15, 33, 72, 70, Pose::HandsOnHips},
    {378, 842, 48, 14, 19, 31, 68, 52, Pose::ArmsDown},
    {357, 871, 50, 14, 16, 32, 70, 56, Pose::HandsOnHips},
    {352, 872, 47, 12.5, 18, 30, 68, 84, Pose::ArmsOut},
    {380, 870, 49, 13.5, 20, 31, 72, 63, Pose::ArmsOut},
};

static_assert(std::size(kHalfSpecs) == dressup::kPrincesses.size() &&
                  std::size(kFullSpecs) == dressup::kPrincesses.size(),
              "figure_geometry: a figure per princess in each view");

// [figure] ----------------------------------------------------------------------------------------

struct Limb {
  Point top;     // shoulder or hip joint
  Point middle;  // elbow or knee
  Point end;     // wrist or ankle
};

struct Figure {
  int princess = 1;
  View view = View::Half;
  double s = 1.0;  // scale of the parts against the half view
  double cx = 0.0;
  Pose pose = Pose::ArmsDown;
  // Head: an egg whose widest line is a little above the centre.
  double crown_y, chin_y, head_cy, face_rx, face_ry;
  double eye_y, eye_dx, eye_rx, eye_ry;  // eyes centred at (cx ± eye_dx, eye_y)
  double brow_y, brow_rx;
  double nose_y;
  double mouth_y, mouth_rx, mouth_ry;
  double ear_y, ear_dx, ear_rx, ear_ry;  // ears centred at (cx ± ear_dx, ear_y)
  double lobe_y;                         // earrings hang from (cx ± ear_dx, lobe_y)
  // Neck and torso.
  double neck_rx, neck_base_y;
  double shoulder_y, shoulder_dx;
  double arm_r;  // half an upper arm's thickness
  double bust_y, waist_y, waist_rx, hip_y, hip_rx;
  // Full view only.
  double crotch_y, knee_y, ankle_y, floor_y;
  double thigh_r, calf_r, ankle_r, forearm_r;
  std::array<Limb, 2> arms;  // left (smaller x) first
  std::array<Limb, 2> legs;
  double hand_len;
  // Feet point outwards from under the ankles, soles on floor_y: foot_len from heel to toe.
  double foot_len, foot_h;
};

constexpr double side_sign(int side) {
  return side == 0 ? -1.0 : 1.0;
}

constexpr Figure make_figure(int princess, View view) {
  const bool half = view == View::Half;
  const FigureSpec& sp = (half ? kHalfSpecs : kFullSpecs)[static_cast<std::size_t>(princess - 1)];
  Figure f{};
  f.princess = princess;
  f.view = view;
  f.s = half ? 1.0 : 0.37;
  f.cx = sp.cx;
  f.pose = sp.pose;
  f.eye_y = sp.eye_y;
  f.crown_y = sp.eye_y + (half ? 150 : 60);
  f.chin_y = sp.eye_y - (half ? 175 : 62);
  f.head_cy = (f.crown_y + f.chin_y) / 2;
  f.face_ry = (f.crown_y - f.chin_y) / 2;
  f.face_rx = sp.face_rx;
  f.eye_rx = sp.eye_rx;
  f.eye_ry = sp.eye_rx * 0.7;
  f.eye_dx = sp.face_rx * 0.44;
  f.brow_y = sp.eye_y + sp.brow_up;
  f.brow_rx = sp.eye_rx * 1.15;
  f.mouth_y = sp.eye_y - sp.mouth_down;
  f.mouth_rx = sp.face_rx * 0.3;
  f.mouth_ry = f.mouth_rx * 0.45;
  f.nose_y = (sp.eye_y + f.mouth_y) / 2 - sp.mouth_down * 0.04;
  f.ear_y = sp.eye_y - sp.mouth_down * 0.3;
  f.ear_rx = sp.face_rx * 0.15;
  f.ear_ry = sp.mouth_down * 0.26;
  f.ear_dx = sp.face_rx * 0.97;
  f.lobe_y = f.ear_y - f.ear_ry * 0.8;
  f.neck_rx = sp.face_rx * (half ? 0.34 : 0.3);
  f.shoulder_dx = sp.shoulder_dx;
  f.arm_r = sp.shoulder_dx * (half ? 0.14 : 0.17);
  if (half) {
    f.neck_base_y = f.chin_y - 45;
    f.shoulder_y = f.chin_y - 72;
    f.bust_y = f.chin_y - 235;
    f.waist_y = f.chin_y - 420;
    f.waist_rx = sp.shoulder_dx * 0.62;
    f.hip_y = f.waist_y - 150;
    f.hip_rx = sp.shoulder_dx * 0.8;
    return f;
  }
  const double l = f.chin_y - sp.floor_y;  // chin to floor
  f.floor_y = sp.floor_y;
  f.neck_base_y = f.chin_y - 0.026 * l;
  f.shoulder_y = f.chin_y - 0.047 * l;
  f.bust_y = f.chin_y - 0.15 * l;
  f.waist_y = f.chin_y - 0.265 * l;
  f.hip_y = f.chin_y - 0.35 * l;
  f.crotch_y = f.chin_y - 0.42 * l;
  f.knee_y = f.chin_y - 0.69 * l;
  f.ankle_y = sp.floor_y + 0.04 * l;
  f.waist_rx = sp.shoulder_dx * 0.5;
  f.hip_rx = sp.shoulder_dx * 0.72;
  f.thigh_r = f.hip_rx * 0.44;
  f.calf_r = f.hip_rx * 0.3;
  f.ankle_r = f.hip_rx * 0.17;
  f.forearm_r = f.arm_r * 0.78;
  f.hand_len = 0.055 * l;
  f.foot_len = f.hip_rx * 0.78;
  f.foot_h = 0.024 * l;
  const double upper = 0.19 * l, fore = 0.165 * l;
  for (int side = 0; side < 2; ++side) {
    const double d = side_sign(side);
    const Point shoulder{sp.cx + d * (sp.shoulder_dx - f.arm_r), f.shoulder_y - f.arm_r * 0.6};
    Point elbow{}, wrist{};
    switch (sp.pose) {
      case Pose::ArmsDown:
        elbow = {shoulder.x + d * f.arm_r * 0.5, shoulder.y - upper};
        wrist = {elbow.x + d * f.arm_r * 0.6, elbow.y - fore};
        break;
      case Pose::HandsOnHips:
        elbow = {shoulder.x + d * upper * 0.45, shoulder.y - upper * 0.88};
        wrist = {sp.cx + d * (f.hip_rx + f.forearm_r * 0.6), f.hip_y + 0.02 * l};
        break;
      case Pose::ArmsOut:
        elbow = {shoulder.x + d * upper * 0.16, shoulder.y - upper * 0.98};
        wrist = {elbow.x + d * fore * 0.3, elbow.y - fore * 0.95};
        break;
    }
    f.arms[static_cast<std::size_t>(side)] = {shoulder, elbow, wrist};
    const double hip_x = sp.cx + d * f.hip_rx * 0.5;
    f.legs[static_cast<std::size_t>(side)] = {{hip_x, f.crotch_y + 0.05 * l},
                                              {sp.cx + d * f.hip_rx * 0.4, f.knee_y},
                                              {sp.cx + d * f.hip_rx * 0.38, f.ankle_y}};
  }
  return f;
}

// [boxes] -----------------------------------------------------------------------------------------

constexpr Box face_box(const Figure& f) {
  return {f.cx - f.face_rx, f.chin_y, f.cx + f.face_rx, f.crown_y};
}
// Both eyes.
constexpr Box eyes_box(const Figure& f) {
  return {f.cx - f.eye_dx - f.eye_rx, f.eye_y - f.eye_ry, f.cx + f.eye_dx + f.eye_rx,
          f.eye_y + f.eye_ry};
}
// The lids and lashes: the eyes and a little above and beside them.
constexpr Box lids_box(const Figure& f) {
  const Box e = eyes_box(f);
  return {e.x0 - f.eye_rx * 0.7, f.eye_y - f.eye_ry * 1.6, e.x1 + f.eye_rx * 0.7,
          f.eye_y + f.eye_ry * 2.4};
}
// The band the brows lie in, above the eyes.
constexpr Box brows_box(const Figure& f) {
  return {f.cx - f.eye_dx - f.brow_rx * 1.15, f.brow_y - f.eye_ry * 0.5,
          f.cx + f.eye_dx + f.brow_rx * 1.15, f.brow_y + f.eye_ry * 0.85};
}
constexpr Box mouth_box(const Figure& f) {
  return box_around({f.cx, f.mouth_y}, f.mouth_rx * 1.3, f.mouth_ry * 1.4);
}
// One ear, side 0 left, with the room an earring takes below its lobe.
constexpr Box ear_box(const Figure& f, int side) {
  const double x = f.cx + side_sign(side) * f.ear_dx;
  return {x - f.ear_rx * 3.2, f.lobe_y - f.ear_ry * 3.2, x + f.ear_rx * 3.2, f.ear_y + f.ear_ry};
}
// Around the neck and down the chest to where a pendant hangs.
constexpr Box neck_box(const Figure& f) {
  return {f.cx - f.neck_rx * 2.6, f.neck_base_y - (f.chin_y - f.neck_base_y) * 2.6,
          f.cx + f.neck_rx * 2.6, f.chin_y};
}
// Shoulders to hips (the half view: shoulders to below the window).
constexpr Box torso_box(const Figure& f) {
  const double bottom = f.view == View::Half ? -20.0 : f.hip_y;
  return {f.cx - f.shoulder_dx, bottom, f.cx + f.shoulder_dx, f.neck_base_y};
}
// Waist to knees.
constexpr Box skirt_box(const Figure& f) {
  return {f.cx - f.hip_rx * 1.6, f.knee_y, f.cx + f.hip_rx * 1.6, f.waist_y};
}
constexpr Box wrist_box(const Figure& f, int side) {
  return box_around(f.arms[static_cast<std::size_t>(side)].end, f.forearm_r * 2.6,
                    f.forearm_r * 2.6);
}
// Both feet, toes pointing outwards, from the floor to just above the ankles.
constexpr Box feet_box(const Figure& f) {
  const Limb& l = f.legs[0];
  const Limb& r = f.legs[1];
  return {l.end.x - f.foot_len * 1.15, f.floor_y - f.foot_h * 0.3, r.end.x + f.foot_len * 1.15,
          f.ankle_y + f.calf_r * 1.5};
}
// The lower legs and feet, where boots reach.
constexpr Box shins_box(const Figure& f) {
  const Box feet = feet_box(f);
  return {feet.x0, feet.y0, feet.x1, f.knee_y};
}
// The top of the head: hair always covers the crown.
constexpr Box crown_box(const Figure& f) {
  return {f.cx - f.face_rx * 0.6, f.crown_y - f.face_ry * 0.25, f.cx + f.face_rx * 0.6, f.crown_y};
}

}  // namespace assetgen
