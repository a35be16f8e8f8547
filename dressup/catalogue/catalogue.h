// SPDX-License-Identifier: MIT
// Each princess's wardrobe as data: categories, items, thumbnail and layer texture names, none
// items, initial outfit. Item k of a category is items[k - 1]; names are used letter for letter.
#pragma once

#include <span>
#include <string_view>

#include "dressup/category.h"

namespace dressup {

// What one item puts on. A null name means the category has no layer in that view, or this item has
// no texture there (switching views then keeps the layer's texture).
struct Item {
  const char* thumbnail;  // thumbnail image ("no images.png" for the none item)
  const char* half;  // half-view layer texture (skin colour: half character; background: picture)
  const char* full;  // full-view layer texture (skin colour: full character; background: picture)
};

struct CategoryCatalogue {
  Category category;
  TouchView touch;
  bool has_selected_index;  // false for the background, and the skirt of level4 and level6
  // Every thumbnail sprite the room creates for this category, in creation order (may hold more
  // than the panel ever shows: level1 dress 9, level6 eyeshadow 7-9). The none thumbnail is not in
  // here.
  std::span<const char* const> thumbnails;
  // Thumbnails 1..tested are tested by touch, in order (the none thumbnail, if any, after them).
  int tested;
  // Item number selected by thumbnail k (1-based) as thumbnail_item[k - 1]; empty means thumbnail k
  // is item k.
  std::span<const int> thumbnail_item;
  // 0 when the category has no none item; else which of the room's three "no images.png" sprites
  // (1, 2 or 3) stands for it. The none item is always the last item.
  int none_thumbnail;
  std::span<const Item> items;
  const char* initial_half;  // texture the half-view layer starts with (null: no half-view layer)
  const char* initial_full;  // texture the full-view layer starts with (null: no full-view layer)

  constexpr int item_count() const { return static_cast<int>(items.size()); }
  // Item selected by thumbnail k (1-based, k <= tested).
  constexpr int item_for_thumbnail(int k) const {
    return thumbnail_item.empty() ? k : thumbnail_item[static_cast<std::size_t>(k - 1)];
  }
  // Item k (1-based); the caller keeps 1 <= k <= item_count().
  constexpr const Item& item(int k) const { return items[static_cast<std::size_t>(k - 1)]; }
};

struct Catalogue {
  int level;                   // her number in the registry (dressup/princesses.h)
  const char* half_character;  // initial texture of the half character sprite
  const char* full_character;  // initial texture of the full character sprite
  const char* background;      // initial texture of the background sprite
  std::span<const CategoryCatalogue>
      categories;  // in the order eye colour, lipstick, ... background

  // The category's entry, or nullptr when the room does not have it.
  constexpr const CategoryCatalogue* find(Category c) const {
    for (const auto& entry : categories)
      if (entry.category == c) return &entry;
    return nullptr;
  }
};

// The catalogue of princess `level` (1 .. kPrincessCount of dressup/princesses.h).
const Catalogue& catalogue(int level);

// The blank texture of a none item, and the thumbnail that stands for it.
inline constexpr const char* kBlankTexture = "png.png";
inline constexpr const char* kNoneThumbnail = "no images.png";

}  // namespace dressup
