// SPDX-License-Identifier: MIT
// Reaching the game's screens as a player does, through the driver: taps at design points, frames
// of 1/60 s. Every helper leaves the game settled on the screen it names (transitions done).
#pragma once

#include <memory>

#include "dressup/category.h"
#include "dressup/dressup_room.h"
#include "host/driver/game_runner.h"

namespace play {

// The renderer's band threads of the games launch() makes (0: its default; 1: one thread).
void set_band_threads(int threads);

// A fresh game launched on its splash, with the process-wide state as a new process has it.
std::unique_ptr<driver::GameRunner> launch();

// Centre of a node's box in design space.
tarnix::Vec2 centre(const tarnix::Node& node);

void to_main_menu(driver::GameRunner& r);           // from the splash
void to_carousel(driver::GameRunner& r);            // from the main menu
void to_room(driver::GameRunner& r, int princess);  // from the carousel at princess 1

// The running dressing room; null elsewhere.
dressup::DressupRoom* room(driver::GameRunner& r);

// The first category whose button shows in the current view, and its panel opened by a tap.
dressup::Category open_first_panel(driver::GameRunner& r);
// Switches the room to the full (or half) view by its view button.
void switch_view(driver::GameRunner& r, bool full);

// The number of frames drawn so far.
std::uint64_t frames_drawn(driver::GameRunner& r);

}  // namespace play
