// SPDX-License-Identifier: MIT
// The damaged pack and the tour. Sections: [pack] [tour steps] [rooms] [tour].
#include "tests/faults/fault_support.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "host/driver/game_runner.h"
#include "screens/hello_world.h"
#include "screens/levelselection.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/menu.h"
#include "tests/monkey/event.h"
#include "tests/monkey/scene_probe.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// [pack] ----------------------------------------------------------------------------------------

void write_bytes(const std::string& path, const std::string& bytes) {
  // Trunc replaces whatever stood at the path, so a shorter result leaves no tail of the old file
  // behind.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened comes back as an empty string, with no error raised.
std::string read_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Overwrites four bytes in place, highest first: 100000 is 0x000186A0 and becomes 00 01 86 A0. The
// string must already reach at + 4, since nothing here grows it.
void put_big_endian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>(value >> (24 - 8 * b));
}

// A PNG keeps its signature and a well-formed first chunk whose size fields claim 100000 x 100000
// pixels (no decoder should try to allocate that); a JPEG loses its first marker.
void claim_a_huge_picture(std::string& bytes) {
  // A PNG opens with an 8-byte signature and a 4-byte chunk length, so the chunk's type starts at
  // 12, its data at 16 and, 13 data bytes later, its checksum at 29.
  constexpr std::size_t kChunkAt = 12, kWidthAt = 16, kHeightAt = 20, kCrcAt = 29;
  // The size test must come first: it keeps compare and the fixed offsets inside the string. A PNG
  // of 33 bytes or fewer therefore takes the JPEG way out.
  if (bytes.size() <= kCrcAt + 4 || bytes.compare(1, 3, "PNG") != 0) {
    if (bytes.size() > 3) bytes[2] = bytes[3] = '\0';
    return;
  }
  put_big_endian(bytes, kWidthAt, 100000);
  put_big_endian(bytes, kHeightAt, 100000);
  const auto* chunk = reinterpret_cast<const Bytef*>(bytes.data() + kChunkAt);
  // The checksum covers type and data, 17 bytes from 12 to 28, so it is computed after both sizes
  // are in. With a stale one a decoder could refuse the file for its checksum and never get to
  // judge the size.
  put_big_endian(bytes, kCrcAt, static_cast<std::uint32_t>(::crc32(0L, chunk, kCrcAt - kChunkAt)));
}

// Reads the whole file before choosing, because cutting it, filling it and forging its header all
// start from the original bytes or their length.
void damage(const PackCopy& pack, const Damaged& d) {
  const std::string path = pack.path(d.name);
  std::string bytes = read_bytes(path);
  switch (d.how) {
    case Damage::Deleted:
      fs::remove(path);
      // Returns rather than breaks, as the write at the end would create the file again.
      return;
    case Damage::Emptied:
      bytes.clear();
      break;
    case Damage::Truncated:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::Garbage:
      // Keeps the length and replaces the content with a fixed pattern, the same on every run: 7,
      // 138, then 269 cut to 13. It begins like neither a PNG (137) nor a JPEG (255).
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
      break;
    case Damage::WrongHeader:
      claim_a_huge_picture(bytes);
      break;
  }
  write_bytes(path, bytes);
}

// [tour steps] ----------------------------------------------------------------------------------

monkey::Event frame_event() {
  monkey::Event e;
  e.kind = monkey::EventKind::Frames;
  e.count = 1;
  return e;
}

// Every check is reported to the checker as a single frame, whatever step led to it. A broken rule
// fails the test without stopping the tour; v is dereferenced only in the failure message, where
// it holds a value.
void check(driver::GameRunner& runner, monkey::Checker& checker) {
  const std::optional<monkey::Violation> v = checker.check(runner, frame_event());
  EXPECT_FALSE(v.has_value()) << runner.screen_name() << ": " << v->invariant << ": " << v->detail;
}

void settle(driver::GameRunner& runner, monkey::Checker& checker, double seconds) {
  runner.wait(seconds);
  check(runner, checker);
}

void touch(driver::GameRunner& runner, monkey::Checker& checker, const tarnix::Node& node) {
  const std::optional<tarnix::Rect> box = monkey::part_on_screen(node);
  if (!box) return;  // a picture that did not load has no size: nothing to touch
  // Taps the middle of the visible part: a box from x = 100 with width 40 is touched at 120.
  runner.tap({box->min_x() + box->size.width / 2.0f, box->min_y() + box->size.height / 2.0f});
  check(runner, checker);
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// A node that has the tag but is no MenuItem is passed over, though its children are still
// searched.
tarnix::MenuItem* item_with_tag(tarnix::Node& node, int tag) {
  if (auto* item = dynamic_cast<tarnix::MenuItem*>(&node); item && item->tag() == tag) return item;
  for (tarnix::Node* child : node.children()) {
    if (tarnix::MenuItem* found = item_with_tag(*child, tag)) return found;
  }
  return nullptr;
}

template <typename T>
T& screen_as(driver::GameRunner& runner) {
  T* screen = dynamic_cast<T*>(runner.screen());
  EXPECT_NE(screen, nullptr) << "on " << runner.screen_name();
  // The expectation above only records the failure; there is no screen to return a reference to,
  // so the tour ends here.
  if (screen == nullptr) throw std::runtime_error("the tour lost its way");
  return *screen;
}

Stop stop_here(driver::GameRunner& runner) {
  return {runner.screen_name(), monkey::subtree_size(*runner.screen())};
}

// [rooms] ---------------------------------------------------------------------------------------

using Handler = void (dressup::DressupRoom::*)();
// Category button handlers, by Category.
constexpr dressup::PerCategory<Handler> kHandlers = {
    &dressup::DressupRoom::change_eye,        &dressup::DressupRoom::change_lipcolor,
    &dressup::DressupRoom::change_eyelash,    &dressup::DressupRoom::change_eyebrow,
    &dressup::DressupRoom::change_eyeshadow,  &dressup::DressupRoom::change_earring,
    &dressup::DressupRoom::change_nackless,   &dressup::DressupRoom::change_hair,
    &dressup::DressupRoom::change_char_color, &dressup::DressupRoom::change_dress,
    &dressup::DressupRoom::changetop,         &dressup::DressupRoom::changescurt,
    &dressup::DressupRoom::change_sweter,     &dressup::DressupRoom::change_beslet,
    &dressup::DressupRoom::change_shoues,     &dressup::DressupRoom::change_bg,
};

// Opens each of the view's panels, touches every thumbnail standing on it, closes it.
void play_view(driver::GameRunner& runner, monkey::Checker& checker, dressup::DressupRoom& room,
               bool half) {
  for (const dressup::CategoryCatalogue& c : room.wardrobe().categories) {
    // Skips the categories of the other view. With half true only those marked Half remain; with
    // half false, all the others.
    if ((c.touch == dressup::TouchView::Half) != half) continue;
    (room.*kHandlers[dressup::index_of(c.category)])();
    runner.step();
    check(runner, checker);
    for (const tarnix::Sprite* t : room.nodes().thumbnails[dressup::index_of(c.category)]) {
      touch(runner, checker, *t);
    }
    // These are tried for every category; touch ignores the ones with no part on screen.
    for (const tarnix::Sprite* none : room.nodes().none_thumbnails) touch(runner, checker, *none);
    room.closepanel();
    runner.step();
    check(runner, checker);
  }
}

// Expects a room showing the half view, since those categories are played before any switch, and
// leaves it in that view again.
void play_room(driver::GameRunner& runner, monkey::Checker& checker, dressup::DressupRoom& room) {
  play_view(runner, checker, room, true);
  room.gofullcharacter();
  play_view(runner, checker, room, false);
  room.gohalfcharacter();
  runner.step();
  check(runner, checker);
}

// The carousel's named entry points (princesses 1 to 6).
constexpr std::array<void (levelselection::*)(), 6> kStarts = {
    &levelselection::start_princess1, &levelselection::start_princess2,
    &levelselection::start_princess3, &levelselection::start_princess4,
    &levelselection::start_princess5, &levelselection::start_princess6};
// The tour counts through kPrincesses, so a start beyond its end would never be called. Fewer
// starts are fine: the remaining rows go through start_princess.
static_assert(kStarts.size() <= dressup::kPrincesses.size(), "a named start per princess at most");

}  // namespace

// [pack] ----------------------------------------------------------------------------------------

PackCopy::PackCopy() : dir_(temp_.path() + "/pack") {
  // Relies on temp_ being declared before dir_, so that the directory exists when its path is
  // read.
  fs::copy(driver::resolve_resource_dir(""), dir_, fs::copy_options::recursive);
}

std::vector<std::string> PackCopy::images() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".jpg") names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; damage_a_tenth picks by index and needs the same order each
  // time.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<Damaged> damage_a_tenth(const PackCopy& pack, std::size_t first) {
  constexpr std::array<Damage, 5> kKinds = {Damage::Deleted, Damage::Emptied, Damage::Truncated,
                                            Damage::Garbage, Damage::WrongHeader};
  // Listed once before any damage, so deleting a file does not shift the later indices.
  const std::vector<std::string> names = pack.images();
  std::vector<Damaged> damaged;
  // Only the last digit of first counts: 13 picks indices 3, 13, 23, which are deleted, emptied
  // and truncated in that order. Starts 0 to 9 together reach every image once.
  for (std::size_t i = first % 10; i < names.size(); i += 10) {
    damaged.push_back({names[i], kKinds[damaged.size() % kKinds.size()]});
    damage(pack, damaged.back());
  }
  return damaged;
}

// [tour] ----------------------------------------------------------------------------------------

std::vector<Stop> tour(driver::GameRunner& runner, monkey::Checker& checker) {
  std::vector<Stop> stops;
  tarnix::Director& director = runner.engine().director();
  // Records the screen the caller left showing, which every_screen later skips.
  stops.push_back(stop_here(runner));

  director.replace_scene(HelloWorld::scene());
  settle(runner, checker, 0.1);
  stops.push_back(stop_here(runner));
  HelloWorld& menu = screen_as<HelloWorld>(runner);
  constexpr std::pair<int, double> kPanelPresses[] = {{HelloWorld::kSettingsTag, 1.1},
                                                      {HelloWorld::kSoundTag, 0.1},
                                                      {HelloWorld::kSoundTag, 0.1},
                                                      {HelloWorld::kShareTag, 2.1},
                                                      {HelloWorld::kSettingsTag, 1.1}};
  for (const auto& [tag, seconds] : kPanelPresses) {
    tarnix::MenuItem* item = item_with_tag(menu, tag);
    EXPECT_NE(item, nullptr) << tag;
    if (item != nullptr) item->activate();
    settle(runner, checker, seconds);
  }
  menu.startgame();
  settle(runner, checker, 0.6);

  for (std::size_t n = 0; n < dressup::kPrincesses.size(); ++n) {
    // Each pass must begin on the carousel. The screen is looked up again each time because the
    // handlers change screens, and a reference from an earlier pass may no longer be valid.
    stops.push_back(stop_here(runner));
    levelselection& carousel = screen_as<levelselection>(runner);
    if (n == 0) {
      // Starting from 1, one move fewer than there are princesses reaches the last: five moves for
      // six. Only the first visit does this.
      for (int i = 1; i < dressup::kPrincessCount; ++i) carousel.move_next();
      EXPECT_EQ(carousel.current_princess(), dressup::kPrincessCount);
      for (int i = 1; i < dressup::kPrincessCount; ++i) carousel.move_previous();
      EXPECT_EQ(carousel.current_princess(), 1);
    }
    // The named entry point where the carousel has one, else her row's start.
    if (n < kStarts.size())
      (carousel.*kStarts[n])();
    else
      carousel.start_princess(dressup::kPrincesses[n]);
    // Lets the change of screen finish; the stop and the cast below need the room to be current.
    settle(runner, checker, 0.6);
    stops.push_back(stop_here(runner));
    dressup::DressupRoom& room = screen_as<dressup::DressupRoom>(runner);
    play_room(runner, checker, room);
    room.gomenu();
    settle(runner, checker, 0.6);
  }
  stops.push_back(stop_here(runner));
  screen_as<levelselection>(runner).goback();
  settle(runner, checker, 0.6);
  stops.push_back(stop_here(runner));
  return stops;
}

}  // namespace faults

namespace faults {

bool every_screen(const std::vector<Stop>& stops) {
  std::vector<std::string> wanted = {"HelloWorld"};
  for (const dressup::Princess& row : dressup::kPrincesses) {
    wanted.push_back("levelselection");
    wanted.push_back(row.layout->name);
  }
  wanted.push_back("levelselection");
  wanted.push_back("HelloWorld");
  std::vector<std::string> got;
  // Starts at 1 to leave out the opening screen. With six princesses 16 stops give 15 names, which
  // must match in order and number; node counts play no part, and an empty list gives false.
  for (std::size_t i = 1; i < stops.size(); ++i) got.push_back(stops[i].screen);
  return got == wanted;
}

}  // namespace faults
