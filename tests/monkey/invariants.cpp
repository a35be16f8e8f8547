// SPDX-License-Identifier: MIT
// The monkey's rules. Sections: [table quirks] [screens] [rooms] [settings] [volumes].
// Every check reads the game's state as the player would leave it after an event; none changes it.
#include "tests/monkey/invariants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "app/process_state.h"
#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "host/driver/game_runner.h"
#include "screens/hello_world.h"
#include "screens/levelselection.h"
#include "screens/splash_activity.h"
#include "tarnix/audio.h"
#include "tarnix/engine.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/settings.h"
#include "tests/monkey/scene_probe.h"

namespace monkey {
namespace {

// [table quirks] ------------------------------------------------------------------------------

// None found so far: every panel of every room parks all other thumbnails.
constexpr std::array<std::string_view, 0> kKnownTableQuirks{};

// The separator depends on what has been written so far, so empty parts at the front get none.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += separator;
    out += p;
  }
  return out;
}

// [screens] -----------------------------------------------------------------------------------

constexpr float kSoundOnVolume = 10.0f;
// The carousel's arrow (mirrored for next); its cards are the registry's.
constexpr const char* kArrowImage = "levelselection_back.png";

struct ScreenClass {
  std::string_view name;
  bool (*is)(const tarnix::Layer*);
};

// A plain function per class, so that its address can sit in the table below. A null layer gives
// false.
template <typename T>
bool is_a(const tarnix::Layer* layer) {
  return dynamic_cast<const T*>(layer) != nullptr;
}

// The front screens by class; a dressing room is known by the registry instead (its layer is
// princess n's room, named after her room's class).
constexpr std::array<ScreenClass, 3> kScreens{{
    {"SplashActivity", &is_a<SplashActivity>},
    {"HelloWorld", &is_a<HelloWorld>},
    {"levelselection", &is_a<levelselection>},
}};

// A name alone is not enough: the layer's class must match it too, and a room's level must be the
// princess its name belongs to. The layer must not be null, which check_screen makes sure of.
bool known_screen(const tarnix::Layer* layer) {
  if (const int n = dressup::princess_of_room(layer->name()); n != 0) {
    const auto* room = dynamic_cast<const dressup::DressupRoom*>(layer);
    return room != nullptr && room->level() == n;
  }
  const auto known = std::find_if(kScreens.begin(), kScreens.end(),
                                  [&](const ScreenClass& s) { return s.name == layer->name(); });
  // The end test has to come first, since an unlisted name leaves nothing to call.
  return known != kScreens.end() && known->is(layer);
}

Violation violation(std::string invariant, std::string detail) {
  return {std::move(invariant), std::move(detail)};
}

}  // namespace

// The text must match exactly what check_thumbnails builds, level first and then the sorted
// groups. While the list is empty this is false for every input.
bool is_known_table_quirk(const std::string& where) {
  return std::find(kKnownTableQuirks.begin(), kKnownTableQuirks.end(), where) !=
         kKnownTableQuirks.end();
}

// Sets are united and event counts added, so merging the same run twice leaves the sets alone but
// doubles its counts.
void Coverage::merge(const Coverage& other) {
  screens.insert(other.screens.begin(), other.screens.end());
  views.insert(other.views.begin(), other.views.end());
  panels.insert(other.panels.begin(), other.panels.end());
  selections.insert(other.selections.begin(), other.selections.end());
  for (const auto& [screen, n] : other.events_on) events_on[screen] += n;
}

// Runs after each event and stops at the first broken rule, so later checks, and the coverage they
// would note, are skipped for that event. The order matters: check_screen may set menu_seen_,
// which check_volumes then relies on.
std::optional<Violation> Checker::check(driver::GameRunner& runner, const Event& last) {
  // Recorded before any check can return, so the flag stays right even when this event breaks a
  // rule.
  if (last.kind == EventKind::Background) background_ = true;
  if (last.kind == EventKind::Foreground) background_ = false;
  if (auto v = check_screen(runner)) return v;
  if (const dressup::DressupRoom* room = running_room(runner)) {
    if (auto v = check_room(*room)) return v;
  } else {
    // Forgetting the room means the next one sets its own node count, even if it is allocated at
    // the same address.
    room_ = nullptr;
  }
  if (auto v = check_settings(runner)) return v;
  return check_volumes(runner);
}

std::optional<Violation> Checker::check_screen(driver::GameRunner& runner) {
  const tarnix::Scene* scene = runner.running_scene();
  if (scene == nullptr) return violation("screen", "no scene is running");
  // A transition has no settled screen to judge, so it is only counted. The null result lets check
  // go on to the settings and volumes.
  if (scene->is_transition()) {
    ++coverage_.events_on["transition"];
    return std::nullopt;
  }
  const tarnix::Layer* layer = runner.screen();
  if (layer == nullptr) return violation("screen", "the running scene holds no screen layer");
  if (!known_screen(layer)) return violation("screen", "unknown screen \"" + layer->name() + "\"");
  coverage_.screens.insert(layer->name());
  ++coverage_.events_on[layer->name()];
  // Set once and not cleared here, so the volume rule keeps applying on later screens.
  if (layer->name() == "HelloWorld") menu_seen_ = true;
  if (const auto* carousel = dynamic_cast<const levelselection*>(layer)) {
    return check_carousel(*carousel);
  }
  return std::nullopt;
}

// The card in the middle is the current princess's and no other; each arrow is there unless its
// end is reached.
std::optional<Violation> Checker::check_carousel(const levelselection& carousel) {
  const int n = carousel.current_princess();
  // Checked first because the comparisons below only make sense for a number in the registry's
  // range.
  if (n < 1 || n > dressup::kPrincessCount) {
    return violation("carousel", "current princess " + std::to_string(n));
  }
  std::vector<int> cards;
  bool next = false, previous = false;
  for (const tarnix::Node* child : carousel.children()) {
    const auto* menu = dynamic_cast<const tarnix::Menu*>(child);
    // Cards and arrows each sit alone in a menu of their own, so fuller menus are passed over, and
    // so are those parked outside the window.
    if (menu == nullptr || menu->children().size() != 1 || !in_window(*menu)) continue;
    const auto* item = dynamic_cast<const tarnix::MenuItemImage*>(menu->children().front());
    if (item == nullptr) continue;
    const std::string& image = item->normal_image_name();
    // Both arrows use one image; a negative horizontal scale marks the mirrored one, next.
    if (image == kArrowImage) {
      (item->scale_x() < 0.0f ? next : previous) = true;
    } else {
      // An image that belongs to no card adds nothing, so other single buttons do not disturb the
      // check.
      for (int card = 1; card <= dressup::kPrincessCount; ++card)
        if (image == dressup::princess(card).card_image) cards.push_back(card);
    }
  }
  // Comparing whole lists rejects no card, a wrong card and the right card shown twice alike. With
  // princess 2 of 3, for example, the list must be exactly {2} and both arrows must be in.
  if (cards != std::vector<int>{n} || next != (n < dressup::kPrincessCount) ||
      previous != (n > 1)) {
    std::string shown;
    for (const int c : cards) shown += " " + std::to_string(c);
    return violation("carousel", "princess " + std::to_string(n) + " with cards" + shown +
                                     " shown, next arrow " + (next ? "in" : "out") +
                                     ", previous arrow " + (previous ? "in" : "out"));
  }
  return std::nullopt;
}

// [rooms] -------------------------------------------------------------------------------------

std::optional<Violation> Checker::check_room(const dressup::DressupRoom& room) {
  // The first sight of a room sets its node count, and every later event must leave the count the
  // same. Only the number is compared, so one node swapped for another goes unnoticed.
  const std::size_t nodes = subtree_size(room);
  if (&room != room_) {
    room_ = &room;
    room_nodes_ = nodes;
  } else if (nodes != room_nodes_) {
    return violation("node-count", "level" + std::to_string(room.level()) + " had " +
                                       std::to_string(room_nodes_) + " nodes, now " +
                                       std::to_string(nodes));
  }
  const tarnix::Menu* half = room.nodes().half_view_button;
  const tarnix::Menu* full = room.nodes().full_view_button;
  const auto offered = [](const tarnix::Menu* m) { return m->visible() && m->enabled(); };
  // Shown but dead, or live but hidden: either is a button the player is misled by.
  const auto mixed = [](const tarnix::Menu* m) { return m->visible() != m->enabled(); };
  // Equal means both buttons are offered or neither is; exactly one must be.
  if (offered(half) == offered(full) || mixed(half) || mixed(full)) {
    return violation("view-buttons", "half view button visible " + std::to_string(half->visible()) +
                                         " enabled " + std::to_string(half->enabled()) +
                                         ", full view button visible " +
                                         std::to_string(full->visible()) + " enabled " +
                                         std::to_string(full->enabled()));
  }
  const int mode = room.view_mode();
  // Mode 1 is the half view, so it must offer the full view button. Since exactly one button is
  // offered by now, mode 2 is thereby held to the half view button.
  if ((mode != 1 && mode != 2) || (mode == 1) != offered(full)) {
    return violation("view-mode", "view mode " + std::to_string(mode) + " with the " +
                                      (offered(full) ? "full" : "half") + " view button offered");
  }
  // Noted only once the buttons and the mode agree, so a view in a broken state does not count as
  // covered.
  note_coverage(room);
  return check_thumbnails(room);
}

// A panel is its side panel, its close button and its thumbnails, in the window together or
// parked together; of the two characters only the one of the view mode stands in the window.
std::optional<Violation> Checker::check_frame(const dressup::DressupRoom& room, bool panel_open) {
  const std::string level = "level" + std::to_string(room.level());
  const bool side_panel = in_window(*room.nodes().side_panel);
  const bool close_button = in_window(*room.nodes().close_button);
  // panel_open comes from the thumbnails alone, so they decide what the side panel and the close
  // button must do.
  if (side_panel != panel_open || close_button != panel_open) {
    return violation("panel", level + ": side panel " + (side_panel ? "in" : "out of") +
                                  " the window, close button " + (close_button ? "in" : "out of") +
                                  ", thumbnails " + (panel_open ? "in" : "out of"));
  }
  const bool half = in_window(*room.nodes().half_character);
  const bool full = in_window(*room.nodes().full_character);
  // check_room has already limited the mode to 1 or 2, so these two tests together demand exactly
  // one character in the window.
  if (half != (room.view_mode() == 1) || full != (room.view_mode() == 2)) {
    return violation("character", level + " view mode " + std::to_string(room.view_mode()) +
                                      ": half character " + (half ? "in" : "out of") +
                                      " the window, full character " + (full ? "in" : "out of"));
  }
  return std::nullopt;
}

std::optional<Violation> Checker::check_thumbnails(const dressup::DressupRoom& room) {
  std::vector<std::string> groups = thumbnail_groups_in_window(room);
  // Noted before the checks below, so a group counts as seen even when its panel turns out broken.
  for (const std::string& g : groups) {
    coverage_.panels.insert("level" + std::to_string(room.level()) + " " + g);
  }
  // No group in the window means the panel is closed, and then its frame must be parked as well.
  if (auto v = check_frame(room, !groups.empty())) return v;
  if (groups.size() <= 1) return std::nullopt;
  // Sorting gives one text for each combination whatever order the groups were found in, so a
  // quirk needs listing only once.
  std::sort(groups.begin(), groups.end());
  const std::string where = "level" + std::to_string(room.level()) + ": " + joined(groups, " + ");
  if (!is_known_table_quirk(where)) {
    return violation("thumbnails", "thumbnails of several categories on screen: " + where);
  }
  // A listed quirk is counted instead of failing the run.
  ++quirks_[where];
  return std::nullopt;
}

void Checker::note_coverage(const dressup::DressupRoom& room) {
  const std::string level = "level" + std::to_string(room.level());
  coverage_.views.insert(level + " view " + std::to_string(room.view_mode()));
  // The cast and the name lookup both need categories numbered from 0 in the order of
  // kCategoryNames. A selection of 0 counts as nothing chosen.
  for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
    if (room.selected(static_cast<dressup::Category>(c)) != 0) {
      coverage_.selections.insert(level + " " + std::string(dressup::kCategoryNames[c]));
    }
  }
}

// [settings] ----------------------------------------------------------------------------------

// The file must parse as the store's own format (an object of bools and numbers) and, while the
// data directory works, say what the store holds; a flush never leaves its temporary file behind.
std::optional<Violation> Checker::check_settings(driver::GameRunner& runner) {
  const tarnix::Settings& settings = runner.engine().settings();
  const std::filesystem::path path(settings.path());
  std::error_code ec;
  // The trailing dot tells leftovers from the file itself: for "a.json" the stem is "a.json.",
  // which "a.json.tmp" starts with and "a.json" does not.
  const std::string stem = path.filename().string() + ".";
  // With the error code, a directory that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    if (entry.path().filename().string().starts_with(stem)) {
      return violation("settings", "a flush left " + entry.path().string());
    }
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // With saving not expected to work, a missing file is no violation.
    if (!settings_saved_) return std::nullopt;
    return violation("settings", "no settings file at " + settings.path());
  }
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The last argument turns exceptions off, so bad text comes back as a discarded value, which the
  // next test rejects.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  // The order guards the walk over the values, which is only reached for an object. An empty
  // object passes.
  const bool typed = !doc.is_discarded() && doc.is_object() &&
                     std::all_of(doc.begin(), doc.end(), [](const nlohmann::json& v) {
                       return v.is_boolean() || v.is_number();
                     });
  if (!typed) return violation("settings", "the settings file does not parse: " + text);
  // The format is judged in either case, but the contents only while saves are expected to reach
  // the disk.
  if (!settings_saved_) return std::nullopt;
  for (const auto& [key, stored] : settings.values()) {
    const auto it = doc.find(key);
    if (it == doc.end()) return violation("settings", "\"" + key + "\" is not in the file");
    const bool same = std::visit(
        [&](auto v) {
          // The JSON type must match the stored one: a bool written as 1 is a difference, and so
          // is a number written as true.
          if constexpr (std::is_same_v<decltype(v), bool>) {
            return it->is_boolean() && it->get<bool>() == v;
          } else {
            // JSON numbers are read as double, so the value is narrowed before comparing.
            // Otherwise a stored 0.1f would differ from a file that says 0.1.
            return it->is_number() && static_cast<float>(it->get<double>()) == v;
          }
        },
        stored);
    if (!same) return violation("settings", "\"" + key + "\" differs in the file: " + text);
  }
  // Every stored key was found above, so equal sizes leave no room for a key that only the file
  // has.
  if (settings.values().size() != doc.size()) {
    return violation("settings", "the file holds extra keys: " + text);
  }
  return std::nullopt;
}

// [volumes] -----------------------------------------------------------------------------------

// Muted in the background; in the foreground, once the main menu applied the sound switch, both
// volumes follow it.
std::optional<Violation> Checker::check_volumes(driver::GameRunner& runner) {
  const tarnix::AudioEngine& audio = runner.engine().audio();
  const float music = audio.background_music_volume();
  const float effects = audio.effects_volume();
  float expected = 0.0f;
  // In the background silence is expected at once, even if the menu was never seen.
  if (!background_) {
    if (!menu_seen_) return std::nullopt;
    // Only the value 1 counts as on; any other value expects silence.
    expected = sound_On_Off == 1 ? kSoundOnVolume : 0.0f;
  }
  // The comparison is exact, with no tolerance, so a volume of 9.99 with the sound on is a
  // violation.
  if (music == expected && effects == expected) return std::nullopt;
  return violation("volumes", std::string(background_ ? "in the background" : "in the foreground") +
                                  " with sound " + std::to_string(sound_On_Off) + ": music " +
                                  std::to_string(music) + ", effects " + std::to_string(effects));
}

}  // namespace monkey
