// SPDX-License-Identifier: MIT
// The web packs: every file of the resource directory in exactly one pack, and a room's pack
// holding nothing a front screen or another room can ask for.
#include "pack_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "dressup/princesses.h"
#include "pack_names.h"

namespace resources_test {
namespace {

namespace fs = std::filesystem;

// The generator's overview of its pictures is for developers; no pack carries it.
constexpr const char* kContactSheet = "contact-sheet.png";

TEST(ResourcePacks, EveryGeneratedFileIsListedOnceInAPack) {
  std::map<std::string, int> listed;
  for (const PackEntry& e : read_pack_list()) {
    EXPECT_TRUE(is_pack(e.pack)) << "\"" << e.name << "\" in \"" << e.pack << "\"";
    ++listed[e.name];
  }
  ASSERT_GT(listed.size(), 600u) << WARDROVA_PACK_LIST;
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(pack_dir()))
    if (e.is_regular_file() && e.path().filename() != kContactSheet)
      files.insert(e.path().filename().string());
  for (const auto& [name, times] : listed) {
    EXPECT_EQ(times, 1) << "\"" << name << "\" is listed " << times << " times";
    EXPECT_TRUE(files.contains(name)) << "\"" << name << "\" is listed but not generated";
  }
  for (const std::string& name : files)
    EXPECT_TRUE(listed.contains(name)) << "\"" << name << "\" is generated but in no pack";
  for (const std::string& name : names_the_game_uses())
    EXPECT_TRUE(listed.contains(name)) << "\"" << name << "\" is named by the game but in no pack";
}

TEST(ResourcePacks, PackNamesAreKnown) {
  const std::pair<const char*, bool> kCases[] = {
      {"splash", true},
      {"front", true},
      {"room1", true},
      {"room6-rest", true},
      {"room2-lipstick", true},
      {"room1-eye-colour", true},
      {"room7", false},
      {"room0-rest", false},
      {"room1-", false},
      {"room1-Eye colour", false},
      {"room1--eye", false},
      {"room1-eye-", false},
      {"", false},
      {"rooms", false},
  };
  for (const auto& [name, known] : kCases) EXPECT_EQ(is_pack(name), known) << "\"" << name << "\"";
}

struct Membership {
  const char* name;
  const char* pack;
};

constexpr Membership kMemberships[] = {
    // What the splash draws in a portrait window, alone before the first frame.
    {"splash_orvelle_portarit.png", "splash"},
    {"play_portrait.png", "splash"},
    // The front screens' other pictures and every sound.
    {"splash_orvelle_landscape.png", "front"},
    {"mainscreenbg.png", "front"},
    {"princess.png", "front"},
    {"BG.mp3", "front"},
    {"MAIN1.mp3", "front"},
    {"other button.mp3", "front"},
    // The carousel's cards wear their princess's colours but belong to the carousel.
    {"dressup1.png", "front"},
    {"dressup6.png", "front"},
    // Room pieces that the carousel or several rooms show.
    {"l6_home.png", "front"},
    {"demo_baground.png", "front"},
    {"png.png", "front"},
    {"no images.png", "front"},
    // A frame piece that one room alone shows opens with it; each panel's thumbnails and the
    // outfits they put on come behind, in that panel's own pack.
    {"l2_top.png", "room2"},
    {"citrus_hued_fashion_sideview_lips3.png", "room2-lipstick"},
    {"citrus_hued_fashion_lips3.png", "room2-lipstick"},
    {"l5_beslet.png", "room5"},
    {"keep_it_simple_sideview_shoues2.png", "room5-shoes"},
    {"keep_it_simple_fullshoues2.png", "room5-shoes"},
    // The princess as she starts.
    {"cello_performer_halfcharacter1.png", "room1"},
    // The background a room opens on, and one it can change to.
    {"l1_bg1.jpg", "room1"},
    {"l1_bg2.jpg", "room1-background"},
};

TEST(ResourcePacks, FilesAreInThePackOfEveryoneWhoLoadsThem) {
  const std::map<std::string, std::string> packs = packs_by_name();
  for (const Membership& m : kMemberships) {
    const auto it = packs.find(m.name);
    ASSERT_NE(it, packs.end()) << m.name;
    EXPECT_EQ(it->second, m.pack) << m.name;
  }
}

TEST(ResourcePacks, NamesOfSeveralRoomsAreFront) {
  const std::map<std::string, std::string> packs = packs_by_name();
  std::map<std::string, int> rooms;
  for (int level = 1; level <= dressup::kPrincessCount; ++level)
    for (const std::string& name : room_catalogue_names(level)) ++rooms[name];
  int shared = 0;
  for (const auto& [name, count] : rooms) {
    if (count < 2) continue;
    ++shared;
    EXPECT_EQ(packs.at(name), "front") << "\"" << name << "\" is named by " << count << " rooms";
  }
  EXPECT_GE(shared, 3) << "the blank texture, the none thumbnail and the plain room";
}

}  // namespace
}  // namespace resources_test
