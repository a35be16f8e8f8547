// SPDX-License-Identifier: MIT
// The panel tables of every room, looked up by level in the registry of the princesses, and the
// thumbnail sizing the resource generator reads. Engine-free: it needs only wardrova_tables.
#pragma once

#include <optional>
#include <span>

#include "dressup/category.h"
#include "dressup/panel_layout.h"
#include "dressup/princesses.h"

namespace dressup::panels {

// The panels of princess `level` (1 .. kPrincessCount).
constexpr const RoomPanels& room_panels(int level) {
  return *princess(level).panels;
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
