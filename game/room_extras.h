// SPDX-License-Identifier: MIT
// The dressing room extras as the hosts see them (undo, start over, surprise me, saved looks, the
// photo of the princess), on the screen the host shows. Nothing of the rooms' own types leaks: a
// look is a list of plain steps, and every call on a screen that is no dressing room does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarnix/image.h"
#include "tarnix/layer.h"

namespace extras {

// One step of a look: `what` is "view" (value 1 = close-up, 2 = full length) or a category's name
// (value = its item, 1-based), as the looks file stores it.
struct LookStep {
  std::string what;
  int value = 0;
  bool operator==(const LookStep&) const = default;
};
using Look = std::vector<LookStep>;
inline constexpr const char* kViewStep = "view";

// The princess (1 .. kPrincessCount) whose dressing room `screen` is, else 0.
int room_princess(const tarnix::Layer* screen);
// Steps of this visit that undo can take back (0 outside a room).
std::size_t undoable(const tarnix::Layer* screen);
// False when there was nothing to undo, or no room.
bool undo(tarnix::Layer* screen);
bool start_over(tarnix::Layer* screen);
bool surprise(tarnix::Layer* screen, std::uint32_t seed);
// The look on show, as few steps as reproduce it; nothing outside a room.
std::optional<Look> current_look(const tarnix::Layer* screen);
// Wears a saved look (one step to undo); false when it is not one of this room's looks.
bool wear(tarnix::Layer* screen, const Look& look);

// The room's scene drawn w x h by the renderer with the room's controls (buttons, menus, panel,
// thumbnails) left out: the princess and her background. Straight alpha, row 0 at the top.
std::optional<tarnix::Image> draw_princess(tarnix::Layer* screen, int width, int height);
// The same of `look`, worn for the drawing only: the room and its history are as before after.
std::optional<tarnix::Image> draw_look(tarnix::Layer* screen, const Look& look, int width,
                                       int height);

}  // namespace extras
