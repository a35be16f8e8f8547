// SPDX-License-Identifier: MIT
// The panel tables of all six rooms, looked up by level, and the thumbnail sizing the resource
// generator reads. Header-only and engine-free: including it needs no link to the game or engine.
#pragma once

#include <cassert>
#include <optional>
#include <span>

#include "dressup/category.h"
#include "dressup/level1_panels.h"
#include "dressup/level2_panels.h"
#include "dressup/level3_panels.h"
#include "dressup/level4_panels.h"
#include "dressup/level5_panels.h"
#include "dressup/level6_panels.h"
#include "dressup/panel_layout.h"

namespace dressup::panels {

// The panels of princess `level` (1..6).
constexpr const RoomPanels& room_panels(int level) {
  assert(level >= 1 && level <= 6 && "room_panels: level must be 1..6");
  switch (level) {
    case 1:
      return room1::kRoom;
    case 2:
      return room2::kRoom;
    case 3:
      return room3::kRoom;
    case 4:
      return room4::kRoom;
    case 5:
      return room5::kRoom;
    default:
      return room6::kRoom;
  }
}

// What a category's panel does to its thumbnails on the 768 × 1024 window the game runs on.
struct ThumbnailSizing {
  std::span<const Place> points{};  // design points of the shown thumbnails, thumbnail 1 first
  float scale = 1.0f;  // the panel's scale there; the creation scale 1.0 where none is set
};

// nullopt when the room has no panel for `c`. Walks the panels rather than testing find()'s
// pointer, which GCC will not compare in a constant expression under -fsanitize=undefined.
constexpr std::optional<ThumbnailSizing> thumbnail_sizing(int level, Category c) {
  for (const CategoryPanel& p : room_panels(level).panels)
    if (p.category == c)
      return ThumbnailSizing{p.thumbnails, p.scale.at(kDesignWidth, kDesignHeight).value_or(1.0f)};
  return std::nullopt;
}

}  // namespace dressup::panels
