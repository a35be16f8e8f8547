// SPDX-License-Identifier: MIT
// The close expectations of the six rooms. Every value is typed from the room designs, not taken
// from the game's own tables.
#include "tests/support/close_expectations.h"

namespace test_support {

using enum dressup::Category;

namespace {

// Places on the screen go through design() and parking places through parked(), so the letter in a
// row tells which kind of coordinates its numbers are.
constexpr dressup::panels::Place D(float x, float y) {
  return dressup::panels::design(x, y);
}
constexpr dressup::panels::Place P(float x, float y) {
  return dressup::panels::parked(x, y);
}
// This is the commonest parking place. Others differ from it by a single zero, such as P(20000,
// 2000) or P(200000, 20000), and are expected values in their own right, so do not fold them into
// this one.
constexpr dressup::panels::Place k20k = P(20000, 20000);

}  // namespace

// The values are positional and follow the struct: close button, three none thumbnails, strip,
// half view, full view; within a view come buttons, menu, parked thumbnails and an optional log
// line. Several neighbouring fields share the type Place, so reordering the struct would still
// compile while shifting the values.
CloseExpectation close_expectation(int level) {
  switch (level) {
    // Room 1 has no category menu, so each view lists its buttons one by one and leaves the menu
    // empty. Both views park the thumbnails of exactly the categories whose buttons they bring
    // back. Ranges include both ends: {EyeColour, 1, 8} is eight thumbnails.
    case 1:
      // The earring button returns at y 220, two units above where it was built.
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(685, 520),
              {{{EyeColour, D(688, 800)},
                {Lipstick, D(688, 718)},
                {Eyelash, D(688, 635)},
                {Eyebrow, D(688, 553)},
                {Hair, D(688, 470)},
                {Necklace, D(688, 388)},
                {Eyeshadow, D(688, 303)},
                {Earring, D(688, 220)}},
               std::nullopt,
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Hair, 1, 5, k20k},
                {Necklace, 1, 4, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k}}},
              {{{Dress, D(688, 620)},
                {Shoes, D(688, 535)},
                {SkinColour, D(688, 455)},
                {Background, D(688, 370)}},
               std::nullopt,
               {{Shoes, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Dress, 1, 8, k20k}}}};
    // From here on the button list is empty and one menu place per view takes its part. Hair
    // belongs to the full view here, while in room 1 it belongs to the half view. Background,
    // Skirt and Top park at 200000 on both axes, unlike the other thumbnails of this room.
    case 2:
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(650, 520),
              {{},
               D(660, 520),
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, P(200000, 200000)},
                {Skirt, 1, 7, P(200000, 200000)},
                {Top, 1, 9, P(200000, 200000)}}}};
    // The second none thumbnail parks at (2000, 2000), apart from the other two. Background is the
    // only category here whose thumbnails do not go to k20k.
    case 3:
      // The strip comes back at x 650, not the construction's 672; the face menu at (660, 520),
      // not the construction's (663, 520).
      return {P(20000, 2000),
              {k20k, P(2000, 2000), k20k},
              D(650, 520),
              {{},
               D(660, 520),
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Dress, 1, 8, k20k},
                {Background, 1, 5, P(20000, 2000)}}}};
    // Hair is in the half view, as in room 1. EyeColour, Lipstick, Eyelash and Eyeshadow park nine
    // thumbnails, although the opening rows for this room in panel_expectations.cpp place eight of
    // each.
    case 4:
      // The strip comes back at x 650, not the construction's 660; the ninth thumbnails are
      // parked with the rest.
      return {P(20000, 2000),
              {k20k, P(2000, 2000), k20k},
              D(650, 520),
              {{},
               D(660, 470),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, k20k},
                {Eyelash, 1, 9, k20k},
                {Eyebrow, 1, 7, k20k},
                {Eyeshadow, 1, 9, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k},
                {Hair, 1, 5, k20k}}},
              {{},
               D(660, 470),
               {{Shoes, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Background, 1, 5, k20k},
                {Top, 1, 9, k20k},
                {Skirt, 1, 9, k20k}}}};
    // Lipstick alone parks at x 200000. Only the full view has a log line, and the half view's
    // stays null. The text is an expected value, so keep its spelling as it stands.
    case 5:
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(685, 520),
              {{},
               D(680, 520),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, P(200000, 20000)},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(680, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {Bracelet, 1, 3, k20k},
                {Dress, 1, 9, k20k},
                {SkinColour, 1, 4, k20k}},
               "in closefalg2"}};
    // Any level outside 1 to 5 lands here, 0 and 7 included, without an error. The close button
    // parks at k20k, where the other five rooms use (20000, 2000).
    default:  // level6, the last room written (kRoomsWritten in rooms.h)
      return {k20k,
              {k20k, k20k, k20k},
              D(650, 520),
              {{},
               D(660, 490),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, k20k},
                {Eyelash, 1, 9, k20k},
                {Eyebrow, 1, 9, k20k},
                {Eyeshadow, 1, 9, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 490),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Sweater, 1, 11, k20k},
                {Top, 1, 8, P(200000, 20000)},
                {Skirt, 1, 8, P(200000, 20000)}},
               "in closefalg2"}};
  }
}

}  // namespace test_support
