// SPDX-License-Identifier: MIT
// The registry of the princesses against a table typed from the game's design: each row's card,
// start, photo name, pack, room class and analytics name, and her tables all for her number.
#include "dressup/princesses.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace dressup {
namespace {

struct Expected {
  std::string_view card;
  const char* start_log;  // null: the card logs nothing
  CardEntry entry;
  std::string_view photo_name;
  std::string_view pack;
  std::string_view room_class;
  std::string_view screen_view;
};

constexpr CardEntry kIn = CardEntry::MoveInFromRight;
constexpr Expected kExpected[] = {
    {"dressup1.png", "in level1", kIn, "Princess1", "room1", "level1", "Wardrova_level1"},
    {"dressup2.png", nullptr, kIn, "Princess2", "room2", "level2", "Wardrova_level2"},
    {"dressup3.png", nullptr, kIn, "Princess3", "room3", "level3", "Wardrova_level3"},
    {"dressup4.png", "hello", kIn, "Princess4", "room4", "level4", "Wardrova_level4"},
    {"dressup5.png", nullptr, CardEntry::Fade, "Princess5", "room5", "level5", "Wardrova_level5"},
    {"dressup6.png", nullptr, CardEntry::Fade, "Princess6", "room6", "level6", "Wardrova_level6"},
};

TEST(Princesses, EveryRowIsAsTheGameWasDesigned) {
  ASSERT_EQ(std::size(kExpected), kPrincesses.size()) << "a new princess needs her row here too";
  for (int n = 1; n <= kPrincessCount; ++n) {
    SCOPED_TRACE("princess " + std::to_string(n));
    const Princess& row = princess(n);
    const Expected& e = kExpected[n - 1];
    EXPECT_EQ(row.card_image, e.card);
    if (e.start_log == nullptr)
      EXPECT_EQ(row.start_log, nullptr);
    else
      EXPECT_STREQ(row.start_log, e.start_log);
    EXPECT_EQ(row.entry, e.entry);
    EXPECT_EQ(row.photo_name, e.photo_name);
    EXPECT_EQ(row.pack, e.pack);
    EXPECT_EQ(row.layout->name, e.room_class);
    EXPECT_EQ(row.layout->screen_name, e.screen_view);
    // Her catalogue is hers (the layout's and panels' numbers are checked as the table compiles).
    EXPECT_EQ(row.catalogue->level, n);
    EXPECT_EQ(&catalogue(n), row.catalogue);
  }
}

TEST(Princesses, ARoomClassNamesItsPrincessAndNothingElseDoes) {
  constexpr struct {
    std::string_view name;
    int princess;
  } kCases[] = {{"level1", 1}, {"level6", 6}, {"level0", 0},         {"level7", 0},
                {"Level1", 0}, {"", 0},       {"levelselection", 0}, {"level1 ", 0}};
  for (const auto& c : kCases) EXPECT_EQ(princess_of_room(c.name), c.princess) << c.name;
  for (int n = 1; n <= kPrincessCount; ++n)
    EXPECT_EQ(princess_of_room(princess(n).layout->name), n);
}

}  // namespace
}  // namespace dressup
