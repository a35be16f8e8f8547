// SPDX-License-Identifier: MIT
// The rooms' own layout tables, read the way the rooms build their views: where each layer sprite
// stands in each view, its z-order and the order it was added in. Nothing here is a copy of a
// number; every place comes from dressup/levelN_layout.h through the registry
// (dressup/princesses.h).
#pragma once

#include <array>
#include <cassert>
#include <optional>
#include <span>

#include "dressup/princesses.h"
#include "tools/assetgen/figure_geometry.h"

namespace assetgen {

// Room `level`'s layout, from her row of the registry.
constexpr const dressup::layout::RoomLayout& room_layout(int level) {
  return *dressup::princess(level).layout;
}

// A layer sprite as its view shows it: its design point, z-order and the place in the order in
// which the room added the view's sprites (the character sprite is 0; equal z draws in this order).
struct LayerSlot {
  Point place;
  int z = 0;
  int order = 0;
};

constexpr Point point_of(dressup::panels::Place p) {
  return {p.x, p.y};
}

// Where the view's character sprite stands; in the half view that is also where it is built.
constexpr Point character_place(int level, View v) {
  const dressup::layout::RoomLayout& r = room_layout(level);
  return point_of(v == View::Half ? r.wardrobe.half_character : r.full.character);
}
constexpr int character_z(int level, View v) {
  return v == View::Half ? room_layout(level).wardrobe.half_character_z : 0;
}

// The layer of category `c` in view `v`: the half view as the wardrobe set-up builds it, the full
// view as entering it places it (full-view layers are built parked). nullopt: no such layer.
constexpr std::optional<LayerSlot> layer_slot(int level, dressup::Category c, View v) {
  const dressup::layout::RoomLayout& r = room_layout(level);
  if (v == View::Half) {
    int order = 1;
    for (const dressup::layout::LayerPlace& l : r.wardrobe.half_layers) {
      if (l.category == c) return LayerSlot{point_of(l.place), l.z, order};
      ++order;
    }
    return std::nullopt;
  }
  std::optional<LayerSlot> slot;
  for (const dressup::layout::LayerPlace& l : r.full.layers)
    if (l.category == c) slot = LayerSlot{point_of(l.place), 0, 0};
  if (!slot) return std::nullopt;
  int order = 1;
  for (const dressup::layout::MakeStep& step : r.wardrobe.rest) {
    if (step.what != dressup::layout::Make::FullLayer) continue;
    if (step.category == c) {
      slot->z = step.z;
      slot->order = order;
      return slot;
    }
    ++order;
  }
  return std::nullopt;
}

// The place entering view `v` again puts the layer at (a few units from where it was built in
// `level2` and `level3`).
constexpr std::optional<Point> switch_place(int level, dressup::Category c, View v) {
  const dressup::layout::RoomLayout& r = room_layout(level);
  for (const dressup::layout::LayerPlace& l : (v == View::Half ? r.half : r.full).layers)
    if (l.category == c) return point_of(l.place);
  return std::nullopt;
}

// A top of room `level` long enough to be worn without a skirt: the rooms' own coupling rule.
constexpr bool full_length_top(int level, int item) {
  const dressup::layout::TopSkirtCoupling* coupling = room_layout(level).coupling;
  return coupling != nullptr && coupling->is_long_top(item);
}

// True when the layer of `over` is drawn above the layer of `under` in view `v`.
constexpr bool drawn_above(int level, View v, dressup::Category over, dressup::Category under) {
  const std::optional<LayerSlot> a = layer_slot(level, over, v), b = layer_slot(level, under, v);
  if (!a || !b) return false;
  return a->z != b->z ? a->z > b->z : a->order > b->order;
}

}  // namespace assetgen
