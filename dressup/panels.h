// SPDX-License-Identifier: MIT
// The one open-panel and one close-panel routine behind every category handler and `closepanel` of
// the six dressing rooms. They only move and scale the room's nodes, as its panel tables say.
#pragma once

#include <span>

#include "dressup/category.h"
#include "dressup/panel_layout.h"
#include "dressup/room_layout.h"
#include "dressup/room_nodes.h"
#include "tarnix/geometry.h"

namespace dressup {

// Where `p` lands on a `window`-sized window: design coordinates scaled by W / 768 and H / 1024,
// window coordinates (parking positions) as they stand.
tarnix::Vec2 to_window(panels::Place p, tarnix::Size window);

// Moves the node, or the range of thumbnails, that `m` addresses. The room must have that node.
void apply_move(RoomNodes& nodes, const panels::Move& m, tarnix::Size window);
void apply_moves(RoomNodes& nodes, std::span<const panels::Move> moves, tarnix::Size window);

// Opens category c's side panel: clears the right edge, brings in the frame (and the panel's none
// thumbnail), lays out and scales c's thumbnails. Returns false, having changed nothing, when the
// room has no panel for c (level2's skin colour handler, or a handler of a category the room
// lacks).
bool open_panel(const panels::RoomPanels& room, RoomNodes& nodes, Category c, tarnix::Size window);

// Level2's top panel, once open: the full-view skirt goes to kPark under a long top (`top_index`,
// the top that stands: 0 when none does) and logs the coupling's line, else to its own place.
void place_skirt_for_top_panel(RoomNodes& nodes, const layout::TopSkirtCoupling& coupling,
                               tarnix::Size window, int top_index);

// Closes whatever panel is open, deciding from `view_mode` alone (1 half view, 2 full view) what to
// bring back; any other mode only parks the frame.
void close_panel(const panels::RoomPanels& room, RoomNodes& nodes, int view_mode,
                 tarnix::Size window);

}  // namespace dressup
