// SPDX-License-Identifier: MIT
// The names the game uses, gathered from the catalogue tables and the frame table the generator
// reads, and where the generated pack lives.
#pragma once

#include <set>
#include <string>

namespace resources_test {

// The directory the build generated the pack into.
std::string pack_dir();
std::string pack_path(const std::string& name);

// Every name room `level`'s catalogue gives.
std::set<std::string> room_catalogue_names(int level);

// Every image and sound name of the six catalogues and of the frame table.
std::set<std::string> names_the_game_uses();

// The catalogues' background pictures (initial and selectable) of all six rooms.
std::set<std::string> room_backgrounds();

}  // namespace resources_test
