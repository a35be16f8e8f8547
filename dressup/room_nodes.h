// SPDX-License-Identifier: MIT
// Every node a dressing room keeps, by role. The room creates all of them during construction and
// removes none while it lives; these are non-owning references into its scene layer.
#pragma once

#include <array>
#include <vector>

#include "dressup/category.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

namespace dressup {

template <typename T>
using PerCategory = std::array<T, kCategoryCount>;

struct RoomNodes {
  tarnix::Sprite* background = nullptr;
  tarnix::Sprite* button_strip = nullptr;
  tarnix::Sprite* side_panel = nullptr;
  tarnix::Menu* close_button = nullptr;  // one-item menu running closepanel

  // level1: one one-item menu per category button (null for categories the room lacks).
  PerCategory<tarnix::Menu*> category_button_menus{};
  // Every room: the button items themselves (null for categories the room lacks).
  PerCategory<tarnix::MenuItemImage*> category_buttons{};
  // levels 2-6: the two vertical menus of category buttons (null in level1).
  tarnix::Menu* face_menu = nullptr;
  tarnix::Menu* body_menu = nullptr;

  tarnix::Menu* half_view_button = nullptr;  // runs gohalfcharacter
  tarnix::Menu* full_view_button = nullptr;  // runs gofullcharacter
  tarnix::Menu* top_menu = nullptr;          // menu button (and the zero-scale home button)
  tarnix::Menu* hidden_top_menu = nullptr;   // sound button (and level1's home button), parked
  tarnix::MenuItemImage* menu_button = nullptr;
  tarnix::MenuItemImage* home_button = nullptr;
  tarnix::MenuItemImage* sound_button = nullptr;

  tarnix::Sprite* half_character = nullptr;
  tarnix::Sprite* full_character = nullptr;
  // Layer sprites per category and view (null where the category has no layer in that view).
  PerCategory<tarnix::Sprite*> half_layers{};
  PerCategory<tarnix::Sprite*> full_layers{};
  // Thumbnail k (1-based) of a category is thumbnails[c][k - 1].
  PerCategory<std::vector<tarnix::Sprite*>> thumbnails{};
  // The three "no images.png" sprites: [0] necklace, [1] earring, [2] bracelet/sweater or unused.
  std::array<tarnix::Sprite*, 3> none_thumbnails{};
};

}  // namespace dressup
