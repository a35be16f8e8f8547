// SPDX-License-Identifier: MIT
// The rules the game must keep after every event of a monkey run, and what the run has seen.
// A rule that breaks is a Violation; a room table that puts two categories' thumbnails on screen
// at once is looked up among the known table quirks and recorded instead.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "tests/monkey/event.h"

namespace driver {
class GameRunner;
}
namespace dressup {
class DressupRoom;
}
class levelselection;

namespace monkey {

struct Violation {
  std::string invariant;  // "screen", "carousel", "view-buttons", "view-mode", "node-count",
                          // "thumbnails", "panel", "character", "settings", "volumes";
                          // "exception"; in a child also "crash", "hang", "leak"
  std::string detail;
};

// Places where the rooms' own tables leave two categories' thumbnails inside the window at once,
// found by the monkey: "level<N>: <group> + <group>", groups sorted.
bool is_known_table_quirk(const std::string& where);

// What a run reached: screens, rooms by view, panels seen open, categories dressed.
struct Coverage {
  std::set<std::string> screens;
  std::set<std::string> views;                   // "level3 view 2"
  std::set<std::string> panels;                  // "level3 dress"
  std::set<std::string> selections;              // "level3 dress" once a selected index left 0
  std::map<std::string, std::size_t> events_on;  // events that ended on each screen
  void merge(const Coverage& other);
};

class Checker {
 public:
  // `settings_saved`: the data directory works, so the settings file must match memory; otherwise
  // it only has to parse wherever it exists.
  explicit Checker(bool settings_saved = true) : settings_saved_(settings_saved) {}

  // Call after every event (once launched); the first rule that no longer holds.
  std::optional<Violation> check(driver::GameRunner& runner, const Event& last);

  const Coverage& coverage() const { return coverage_; }
  // Known table quirks met, with how many events ended in them.
  const std::map<std::string, std::size_t>& quirks() const { return quirks_; }

 private:
  std::optional<Violation> check_screen(driver::GameRunner& runner);
  std::optional<Violation> check_carousel(const levelselection& carousel);
  std::optional<Violation> check_room(const dressup::DressupRoom& room);
  std::optional<Violation> check_thumbnails(const dressup::DressupRoom& room);
  std::optional<Violation> check_frame(const dressup::DressupRoom& room, bool panel_open);
  std::optional<Violation> check_settings(driver::GameRunner& runner);
  std::optional<Violation> check_volumes(driver::GameRunner& runner);
  void note_coverage(const dressup::DressupRoom& room);

  bool settings_saved_;
  bool background_ = false;
  bool menu_seen_ = false;
  const dressup::DressupRoom* room_ = nullptr;  // compared only
  std::size_t room_nodes_ = 0;
  Coverage coverage_;
  std::map<std::string, std::size_t> quirks_;
};

}  // namespace monkey
