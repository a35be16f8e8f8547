// SPDX-License-Identifier: MIT
// Types of the per-room tables that drive the dress-up pattern: the top menus, the frame of levels
// 2-6, the wardrobe set-up, the two view switches, the top/skirt coupling and the touch walk.
// Engine-free constexpr data, one levelN_layout.h per room; image names of the wardrobe come from
// the catalogue, everything else from these tables.
//
// Sections: [places] [frame] [wardrobe] [views] [coupling] [room]
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dressup/category.h"
#include "dressup/panel_layout.h"

namespace dressup::layout {

// [places] ----------------------------------------------------------------------------------------

using panels::design;
using panels::Move;
using panels::NodeRef;
using panels::parked;
using panels::Place;

// The parks, named and explained once in panel_layout.h; kPark is where hidden nodes go unless a
// table says otherwise.
using panels::kPark;
using panels::kParkFar;
using panels::kParkFarX;
using panels::kParkFarY;
using panels::kParkNear;
using panels::kParkNearX;
using panels::kParkNearY;
// Far away for good: the hidden top menu (its sound button is never to be seen nor touched).
inline constexpr Place kHiddenMenuPark = parked(100000000, 100000000);
// Both view switch buttons stand here; only one of them is visible and enabled.
inline constexpr Place kViewButtonPlace = design(430, 980);

enum class View : std::uint8_t { Half, Full };

// [frame] -----------------------------------------------------------------------------------------

// One button of a category menu (levels 2-6), in menu order.
struct MenuButton {
  Category category;
  const char* image;
};

// level1: every category button stands in a one-item menu of its own.
struct OwnMenuButton {
  Category category;
  const char* image;
  Place place;
  int z;
};

// The face menu spacing: `exact` on a window of exactly 768 × 1024, `other` on every other window.
struct FaceMenuSpacing {
  float exact;
  float other;
  constexpr float at(float w, float h) const {
    return (w == kDesignWidth && h == kDesignHeight) ? exact : other;
  }
};

// Where the home button stands: in the top menu before or after the menu button (with zero size,
// so it is never seen nor touched), or beside the sound button in the hidden top menu (level1).
enum class HomeButton : std::uint8_t { BeforeMenu, AfterMenu, InHiddenMenu };

// The top menu (the menu button, on show) and the hidden top menu (the sound button, far away).
// Level1 adds the hidden menu first and aligns both; levels 2-6 add the top menu first.
struct TopMenus {
  const char* home_image;
  const char* sound_image;
  const char* menu_image;
  HomeButton home;
  Place place;  // of the top menu
  float spacing;
  bool small_realign;  // aligned again with spacing 8 on a window of exactly 320 × 480
  int z;               // both menus
};

// The frame of levels 2-6, built in this order (the close button after the face menu in level5).
struct Frame {
  TopMenus top_menus;
  const char* half_view_image;
  const char* full_view_image;
  int view_buttons_z;
  const char* close_image;
  int close_z;
  bool close_after_face_menu;
  const char* strip_image;
  float strip_x;  // at design y 520
  int strip_z;
  const char* panel_image;
  int panel_z;
  std::span<const MenuButton> face_buttons;  // top to bottom
  Place face_menu_place;
  FaceMenuSpacing face_spacing;
  int face_menu_z;
  std::span<const MenuButton> body_buttons;  // top to bottom; the menu starts parked
  float body_spacing;
  int body_menu_z;
};

// Where the body category menu starts, and where entering the half view parks it.
inline constexpr Place kBodyMenuPark = kParkFar;

// [wardrobe] --------------------------------------------------------------------------------------

// A layer sprite (or, in the view tables, any node of a category's layer) at a place; z only counts
// while building.
struct LayerPlace {
  Category category;
  Place place;
  int z = 0;
};

// What allsprite creates after the half-view layers, step by step.
enum class Make : std::uint8_t {
  Thumbnails,      // every thumbnail of `category`, in catalogue order
  FullLayer,       // the full-view layer sprite of `category`, with `z`
  NoneThumbnails,  // the three "no images.png" sprites: necklace, earring, third
};
struct MakeStep {
  Make what;
  Category category = Category::EyeColour;
  int z = 0;
};
constexpr MakeStep thumbnails_of(Category c) {
  return {Make::Thumbnails, c};
}
constexpr MakeStep full_layer(Category c, int z) {
  return {Make::FullLayer, c, z};
}
inline constexpr MakeStep kNoneThumbnails{Make::NoneThumbnails};

struct Wardrobe {
  Place half_character;
  int half_character_z;
  std::span<const LayerPlace> half_layers;  // created first, in this order, at their places
  std::span<const MakeStep> rest;           // then these, every sprite parked
  int thumbnail_z;                          // shared by every thumbnail and none thumbnail
  // Thumbnail groups that start parked at `far_park` instead of kPark (level1 shoes and dress).
  std::span<const Category> far_thumbnails;
  Place far_park = kParkFar;
};

// [views] -----------------------------------------------------------------------------------------

// Thumbnails 1..n of a category, n the number a touch tests, parked at `to`.
struct ThumbnailPark {
  Category category;
  Place to = kPark;
};

// Entering one view, in this order: view mode, log line, the view switch buttons swapped, side
// panel and close button parked, the button strip placed; the leaving view's character and layer
// sprites parked; the leaving view's category buttons (or menu) parked and the entering view's
// placed; the entering character and layer sprites placed; none thumbnails and the leaving view's
// thumbnails parked; the carried-over categories re-textured from their selected index.
struct ViewEntry {
  const char* log_line;  // null: nothing logged
  Place strip;
  Place leaving_character;
  std::span<const LayerPlace> leaving_layer_parks;  // leaving layers not parked at kPark
  std::span<const Move> buttons_out;                // category buttons (level1) or menu
  std::span<const Move> buttons_in;
  Place character;
  std::span<const LayerPlace> layers;  // every layer sprite of the entering view
  std::array<Place, 3> none_parks;
  std::span<const ThumbnailPark> thumbnail_parks;
  std::span<const Category> carry;  // skin colour goes to the character sprite
};

// [coupling] --------------------------------------------------------------------------------------

// level2 and level4 dress a top and a skirt, coupled so that a full-length ("long") top hides the
// skirt. The room's top choice is 1 while the top chosen last stands, 0 once a skirt chosen over a
// long top put the short top on in its place (the top's selected index stays as it was).
//  - Choosing top k: its index stored, top choice 1; the skirt to kPark under a long top, else to
//    `skirt_under_top`.
//  - Choosing skirt k: over a long top (by index alone) top choice 0 and `short_top_full` on the
//    full-view top, else top choice 1; skirts 1..last_placed_skirt go to `skirt_place`.
//  - Entering the full view: under a standing long top the skirt shows `skirt_under_long_top`;
//    otherwise it goes to `skirt_place` (logging `skirt_place_log`).
//  - Entering the half view the top follows the top choice: `short_top_half` after choice 0
//    (logging `short_top_log`), else the top chosen last (logging `top_log`, with its number).
//  - Opening the top panel (`top_panel_moves_skirt`): the skirt goes to kPark under a standing
//    long top (logging `top_panel_log`), else to `skirt_place`.
struct TopSkirtCoupling {
  int first_long_top;
  int last_long_top;
  Place skirt_under_top;
  Place skirt_place;
  int last_placed_skirt;
  bool skirt_shown_when_chosen;  // a chosen skirt is made visible again
  const char* short_top_full;
  const char* short_top_half;
  const char* skirt_under_long_top;
  const char* skirt_place_log = nullptr;
  const char* short_top_log = nullptr;
  const char* top_log = nullptr;  // a printf format taking the top's number
  bool top_panel_moves_skirt = false;
  const char* top_panel_log = nullptr;

  constexpr bool is_long_top(int k) const { return k >= first_long_top && k <= last_long_top; }
};

// [room] ------------------------------------------------------------------------------------------

struct RoomLayout {
  int level;
  const char* name;         // class name, also the layer's node name
  const char* screen_name;  // analytics screen view
  bool screen_before_init;  // level1 sends it before the layer base is initialised
  const Frame* frame;       // levels 2-6; level1 builds its own
  Wardrobe wardrobe;
  ViewEntry full;                              // gofullcharacter
  ViewEntry half;                              // gohalfcharacter
  std::span<const Category> walk;              // categories in the order a touch tests them
  const TopSkirtCoupling* coupling = nullptr;  // level2 and level4
};

}  // namespace dressup::layout
