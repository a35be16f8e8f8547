// SPDX-License-Identifier: MIT
// The registry of the princesses: one row each, in carousel order, and their number is the table's
// size. Engine-free: the carousel, the rooms, the photo names, the art generator and the tests all
// read these rows, so a new princess is one row here (and her tables, class and art).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dressup/catalogue/catalogue.h"
#include "dressup/catalogue/levels.h"
#include "dressup/level1_layout.h"
#include "dressup/level1_panels.h"
#include "dressup/level2_layout.h"
#include "dressup/level2_panels.h"
#include "dressup/level3_layout.h"
#include "dressup/level3_panels.h"
#include "dressup/level4_layout.h"
#include "dressup/level4_panels.h"
#include "dressup/level5_layout.h"
#include "dressup/level5_panels.h"
#include "dressup/level6_layout.h"
#include "dressup/level6_panels.h"
#include "dressup/panel_layout.h"
#include "dressup/room_layout.h"

namespace dressup {

// How the carousel's card brings her room in.
enum class CardEntry : std::uint8_t {
  MoveInFromRight,  // the room's scene moves in from the right
  Fade,             // through black
};

struct Princess {
  const Catalogue* catalogue;        // her wardrobe
  const layout::RoomLayout* layout;  // her room's frame, views and touch walk; its level is her
                                     // number and its name her room's class (`levelN`)
  const panels::RoomPanels* panels;  // her category panels and close table
  const char* card_image;            // her carousel card
  const char* start_log;             // logged as the card starts her room; null: nothing
  CardEntry entry;                   // how the card's transition brings her room in
  const char* photo_name;            // her name in a photo's file name
  // Her room's opening web pack; her panels' packs are named after it ("room1-eye-colour",
  // "room1-rest"), and the page counts the princesses by these.
  const char* pack;
};

// Carousel order: princess n is kPrincesses[n - 1].
inline constexpr std::array kPrincesses = {
    Princess{&kLevel1Catalogue, &layout::room1::kLayout, &panels::room1::kRoom, "dressup1.png",
             "in level1", CardEntry::MoveInFromRight, "Princess1", "room1"},
    Princess{&kLevel2Catalogue, &layout::room2::kLayout, &panels::room2::kRoom, "dressup2.png",
             nullptr, CardEntry::MoveInFromRight, "Princess2", "room2"},
    Princess{&kLevel3Catalogue, &layout::room3::kLayout, &panels::room3::kRoom, "dressup3.png",
             nullptr, CardEntry::MoveInFromRight, "Princess3", "room3"},
    Princess{&kLevel4Catalogue, &layout::room4::kLayout, &panels::room4::kRoom, "dressup4.png",
             "hello", CardEntry::MoveInFromRight, "Princess4", "room4"},
    Princess{&kLevel5Catalogue, &layout::room5::kLayout, &panels::room5::kRoom, "dressup5.png",
             nullptr, CardEntry::Fade, "Princess5", "room5"},
    Princess{&kLevel6Catalogue, &layout::room6::kLayout, &panels::room6::kRoom, "dressup6.png",
             nullptr, CardEntry::Fade, "Princess6", "room6"},
};

inline constexpr int kPrincessCount = static_cast<int>(kPrincesses.size());

// Row n's tables are princess n's: a row put in the wrong place does not compile.
constexpr bool rows_in_order() {
  for (int n = 1; n <= kPrincessCount; ++n) {
    const Princess& p = kPrincesses[static_cast<std::size_t>(n - 1)];
    if (p.layout->level != n || p.panels->level != n) return false;
  }
  return true;
}
static_assert(rows_in_order(), "princesses: row n must hold princess n's layout and panels");

// Princess n (1 <= n <= kPrincessCount; anything else is a programmer error).
constexpr const Princess& princess(int n) {
  assert(n >= 1 && n <= kPrincessCount && "princesses: no such princess");
  return kPrincesses[static_cast<std::size_t>(n - 1)];
}

// The princess whose room's class is `room_class` ("level3" gives 3); 0 for any other name.
constexpr int princess_of_room(std::string_view room_class) {
  for (int n = 1; n <= kPrincessCount; ++n)
    if (room_class == kPrincesses[static_cast<std::size_t>(n - 1)].layout->name) return n;
  return 0;
}

}  // namespace dressup
