// SPDX-License-Identifier: MIT
// What the fault tests share: a damaged copy of the resource pack, and a tour that drives every
// screen of the game through its own handlers, so that it goes on whatever pictures are missing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/driver/temp_dir.h"
#include "tests/monkey/invariants.h"

namespace driver {
class GameRunner;
}

namespace faults {

// The build's resource pack copied into a temporary directory of its own.
class PackCopy {
 public:
  PackCopy();
  const std::string& dir() const { return dir_; }
  // Image file names (PNG and JPEG) in name order.
  std::vector<std::string> images() const;
  std::string path(std::string_view name) const { return dir_ + "/" + std::string(name); }

 private:
  driver::TempDir temp_;
  std::string dir_;
};

enum class Damage { Deleted, Emptied, Truncated, Garbage, WrongHeader };

struct Damaged {
  std::string name;
  Damage how;
};

// Damages one image in ten (every tenth in name order, from `first`), the five kinds in turn.
std::vector<Damaged> damage_a_tenth(const PackCopy& pack, std::size_t first);

// One screen as the tour met it.
struct Stop {
  std::string screen;
  std::size_t nodes;  // the screen layer's nodes when it was first shown
  bool operator==(const Stop&) const = default;
};

// Splash; main menu (settings panel, both sound presses, share); carousel (arrows to the end and
// back); every room (every category's panel opened in its own view, every thumbnail on it
// touched, closed; both views); back to the main menu. Screens are changed through their
// handlers, touches go through the director. The rules are checked after every step; a broken
// one fails the calling test.
std::vector<Stop> tour(driver::GameRunner& runner, monkey::Checker& checker);
// The tour got round: the main menu, the carousel before and after each of the six rooms, the
// main menu again.
bool every_screen(const std::vector<Stop>& stops);

}  // namespace faults
