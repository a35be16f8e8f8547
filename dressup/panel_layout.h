// SPDX-License-Identifier: MIT
// Types of the category panel tables: what a category handler and `closepanel` move, where, and
// at what scale. Engine-free constexpr data, so the rooms and the resource generator agree.
//
// Sections: [places] design points and parking positions; [nodes] what a move addresses;
// [scale] thumbnail scale rules; [open] one category panel; [close] the close table; [room].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "app/design_space.h"
#include "dressup/category.h"

namespace dressup::panels {

// [places] ----------------------------------------------------------------------------------------

// A coordinate is either a design coordinate (scaled by W / 768 or H / 1024) or a window coordinate
// (used as it stands). Each axis carries its own flag: a few far-away points mix the two.
enum class Units : std::uint8_t { Design, Window };

struct Place {
  float x = 0.0f;
  float y = 0.0f;
  Units x_units = Units::Design;
  Units y_units = Units::Design;

  friend constexpr bool operator==(const Place&, const Place&) = default;
};

// A design point, placed at (x · W / 768, y · H / 1024).
constexpr Place design(float x, float y) {
  return {x, y, Units::Design, Units::Design};
}
// A parking position in window units, never scaled.
constexpr Place parked(float x, float y) {
  return {x, y, Units::Window, Units::Window};
}
// x in window units, y a design coordinate.
constexpr Place window_x_design_y(float x, float y) {
  return {x, y, Units::Window, Units::Design};
}

// The parking places, in window units. Each is well outside the window every room is built on
// (768 × 1024 units: the game's exact fit keeps it so on every screen), so the distance never
// shows: a node goes to its park and back at once (no action moves it there, so no frame holds it
// on the way), and a transition draws its scenes as their windows showed them. Yet which park a
// node goes to is part of the room: it is the node's position, which a dump and the rooms' tests
// read. So the rooms keep these several places, each named here once.
inline constexpr Place kPark = parked(20000, 20000);       // where most hidden nodes go
inline constexpr Place kParkFar = parked(200000, 200000);  // ten times as far on both axes
inline constexpr Place kParkFarX = parked(200000, 20000);  // ten times as far to the right
inline constexpr Place kParkFarY = parked(20000, 200000);  // ten times as far up
inline constexpr Place kParkNear = parked(2000, 2000);     // a tenth as far on both axes
inline constexpr Place kParkNearX = parked(2000, 20000);   // a tenth as far to the right
inline constexpr Place kParkNearY = parked(20000, 2000);   // a tenth as far up

struct WindowPoint {
  float x = 0.0f;
  float y = 0.0f;
  friend constexpr bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

// Where `p` lands on a window of w × h units.
constexpr WindowPoint resolve(Place p, float w, float h) {
  return {p.x_units == Units::Design ? p.x * w / kDesignWidth : p.x,
          p.y_units == Units::Design ? p.y * h / kDesignHeight : p.y};
}

// One design column: the same x for every y, top thumbnail first.
template <std::size_t N>
constexpr std::array<Place, N> column(float x, const float (&ys)[N]) {
  std::array<Place, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = design(x, ys[i]);
  return out;
}

// Design points written as (x, y) pairs, in thumbnail order.
template <std::size_t N>
constexpr std::array<Place, N> points(const float (&xy)[N][2]) {
  std::array<Place, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = design(xy[i][0], xy[i][1]);
  return out;
}

// [nodes] -----------------------------------------------------------------------------------------

enum class Role : std::uint8_t {
  ButtonStrip,
  SidePanel,
  CloseButton,
  CategoryButton,  // level1 only: the one-item menu of `category`
  FaceMenu,        // levels 2-6
  BodyMenu,        // levels 2-6
  NoneThumbnail,   // `first` is 1, 2 or 3
  Thumbnails,      // thumbnails `first`..`last` (1-based, inclusive) of `category`
};

struct NodeRef {
  Role role = Role::ButtonStrip;
  Category category = Category::EyeColour;  // CategoryButton and Thumbnails only
  std::uint8_t first = 0;
  std::uint8_t last = 0;

  friend constexpr bool operator==(const NodeRef&, const NodeRef&) = default;
};

inline constexpr NodeRef kButtonStrip{Role::ButtonStrip};
inline constexpr NodeRef kSidePanel{Role::SidePanel};
inline constexpr NodeRef kCloseButton{Role::CloseButton};
inline constexpr NodeRef kFaceMenu{Role::FaceMenu};
inline constexpr NodeRef kBodyMenu{Role::BodyMenu};

constexpr NodeRef button(Category c) {
  return {Role::CategoryButton, c};
}
constexpr NodeRef none_thumbnail(int k) {
  return {Role::NoneThumbnail, Category::EyeColour, static_cast<std::uint8_t>(k),
          static_cast<std::uint8_t>(k)};
}
constexpr NodeRef thumbnails(Category c, int first, int last) {
  return {Role::Thumbnails, c, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last)};
}

// One immediate position change.
struct Move {
  NodeRef node{};
  Place to{};
};

// The place `node` is moved to in `moves`, if it is moved there.
constexpr std::optional<Place> find_move(std::span<const Move> moves, NodeRef node) {
  for (const Move& m : moves)
    if (m.node == node) return m.to;
  return std::nullopt;
}

// [scale] -----------------------------------------------------------------------------------------

enum class ScaleRule : std::uint8_t {
  Keep,         // thumbnails keep their creation scale (the axis scale)
  One,          // `exact` on every window
  ExactWindow,  // `exact` when W == 768 && H == 1024 exactly, `other` on every other window
};

struct ThumbnailScale {
  ScaleRule rule = ScaleRule::Keep;
  float exact = 0.0f;
  float other = 0.0f;

  // The uniform scale set on a w × h window; nullopt when the scale is left alone.
  constexpr std::optional<float> at(float w, float h) const {
    switch (rule) {
      case ScaleRule::Keep:
        return std::nullopt;
      case ScaleRule::One:
        return exact;
      case ScaleRule::ExactWindow:
        return (w == kDesignWidth && h == kDesignHeight) ? exact : other;
    }
    return std::nullopt;
  }
};

constexpr ThumbnailScale keep_scale() {
  return {};
}
constexpr ThumbnailScale scale(float v) {
  return {ScaleRule::One, v, v};
}
constexpr ThumbnailScale scale(float exact, float other) {
  return {ScaleRule::ExactWindow, exact, other};
}

// [open] ------------------------------------------------------------------------------------------

struct PanelFrame {
  Place side_panel{};
  Place close_button{};
};

// The none thumbnail a panel shows; index 0 when it shows none.
struct NoneShown {
  int index = 0;
  Place at{};
};

// One category handler, in the order it runs: park `right_edge` and `hidden_nones`; place the frame
// and `none`; lay out thumbnails 1..n at `thumbnails` (any further thumbnail stays where it is) and
// run `extra`; give thumbnails 1..scaled() `scale`. (Level2's top panel then moves the skirt: the
// room's top/skirt coupling, room_layout.h.)
struct CategoryPanel {
  Category category = Category::EyeColour;
  PanelFrame frame{};
  NoneShown none{};
  std::span<const Place> thumbnails{};  // design points of thumbnails 1..n, n = number shown
  ThumbnailScale scale{};
  std::span<const Move> right_edge{};    // button strip, then category buttons (level1) or menus
  std::span<const Move> hidden_nones{};  // the none thumbnails this panel does not show
  // level4 only: ninth thumbnails sent far off, other body thumbnails parked.
  std::span<const Move> extra{};
  // Thumbnails 1..scale_count take the scale when that is more than are shown (level4's ninth
  // thumbnails, level6's eyeshadow 7-9); 0 means the shown ones.
  int scale_count = 0;

  constexpr int shown() const { return static_cast<int>(thumbnails.size()); }
  constexpr int scaled() const { return scale_count > shown() ? scale_count : shown(); }
};

// [close] -----------------------------------------------------------------------------------------

// What `closepanel` does for one view mode, in order: log `log_line` (when set), bring `returns`
// back, then run `parking` (the thumbnails of every category of the view).
struct ViewClose {
  const char* log_line = nullptr;
  std::span<const Move> returns{};
  std::span<const Move> parking{};
};

struct ClosePanel {
  // Side panel, close button, button strip and the three none thumbnails, in every view mode.
  std::span<const Move> common{};
  ViewClose half{};  // view mode 1
  ViewClose full{};  // view mode 2

  // The branch for `view_mode`; any other mode runs only `common`.
  constexpr const ViewClose* for_view(int view_mode) const {
    if (view_mode == 1) return &half;
    if (view_mode == 2) return &full;
    return nullptr;
  }
};

// [room] ------------------------------------------------------------------------------------------

struct RoomPanels {
  int level = 0;
  std::span<const CategoryPanel> panels{};  // one per category of the room, in category order
  // Handlers that exist without a category behind them and change nothing (level2 skin colour).
  std::span<const Category> inert{};
  ClosePanel close{};

  constexpr const CategoryPanel* find(Category c) const {
    for (const CategoryPanel& p : panels)
      if (p.category == c) return &p;
    return nullptr;
  }
  constexpr bool is_inert(Category c) const {
    for (Category i : inert)
      if (i == c) return true;
    return false;
  }
};

}  // namespace dressup::panels
