// SPDX-License-Identifier: MIT
// Undo, start over, surprise me and saved looks for a dressing room. Each one changes the room
// only by replaying actions through its own paths (a thumbnail's tap, a view button), so every
// rule of the room (couplings, panels, pictures of both views) holds as if tapped by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "dressup/dressup_room.h"
#include "dressup/room_history.h"

namespace dressup {

// Takes back the last step of this visit; false (and nothing changes) when there is none.
bool undo(DressupRoom& room);
// The room as it opened: every category at its opening item, the opening view. One step to undo.
void start_over(DressupRoom& room);

// The look `seed` gives in `room`: from the opening, every category whose button is in the
// close-up, then the full view and every category of its own, back to the close-up when
// `end_view` is 1. Each
// category gets one of the items its open panel offers (never its none).
LookActions surprise_look(const DressupRoom& room, std::uint32_t seed, int end_view);
// Replays a look from the opening as one step to undo: a surprise or a saved look.
void wear(DressupRoom& room, const LookActions& look);
// A look made only of the room's own categories, items and views; false for anything else.
bool is_valid_look(const DressupRoom& room, const LookActions& look);

// The room's own controls: every menu (buttons, category menus, view buttons, close button), the
// button strip, the side panel and every thumbnail. A photo of the princess leaves them out.
std::vector<tarnix::Node*> room_controls(DressupRoom& room);

}  // namespace dressup
