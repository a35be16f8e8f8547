// SPDX-License-Identifier: MIT
// The open-panel expectations of the six rooms. Every value is typed from the room designs, not
// taken from the game's own tables.
#include "tests/support/panel_expectations.h"

#include <algorithm>

namespace test_support {

using enum dressup::Category;

namespace {

// D is for places on the screen and P for parking places. They go through different functions, so
// the letter matters as much as the numbers.
constexpr Place D(float x, float y) {
  return dressup::panels::design(x, y);
}
constexpr Place P(float x, float y) {
  return dressup::panels::parked(x, y);
}
// Parking places that differ from this one by a zero are typed out below with P. They are separate
// expectations, not variants of k20k to be tidied up.
constexpr Place k20k = P(20000, 20000);

// True when c is one of the listed categories, and false for an empty list. It lets the tables
// below name a group in place, as in any_of(c, {Top, Skirt, Sweater}).
bool any_of(Category c, std::initializer_list<Category> set) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

// One row stands for one category panel of one room: level, category, thumbnail places, scale. col
// gives one x and a list of y values, while pts spells out both coordinates where the thumbnails
// do not share a column. The order of the places is part of the expectation and is not always
// regular: Top and Skirt in level 6 end with x 690 before x 550, and Sweater does not run row by
// row, so do not sort them. Rooms differ in their categories: level 2 has no SkinColour row, and
// only level 5 has Bracelet.
std::vector<PanelCase> panel_cases() {
  return {
      // level1
      {1, EyeColour, col(645, {870, 770, 670, 560, 450, 330, 235, 145}), one(0.5f)},
      {1, Lipstick, col(645, {870, 770, 660, 550, 440, 330, 220, 120}), one(0.6f)},
      {1, Eyelash, pts({{660, 810}, {660, 700}, {660, 580}, {662, 460}, {662, 300}, {662, 160}}),
       one(0.45f)},
      {1, Eyebrow, col(662, {850, 730, 580, 410, 290, 150}), kNoScale},
      {1, Eyeshadow, col(660, {830, 710, 560, 430, 270, 160}), split(0.7f, 0.35f)},
      {1, Earring, col(662, {810, 660, 460, 280}), kNoScale},
      {1, Necklace, col(662, {810, 660, 460, 280}), kNoScale},
      {1, Hair, col(662, {810, 630, 490, 310, 130}), split(0.8f, 0.4f)},
      {1, SkinColour, col(648, {810, 600, 400, 170}), one(0.85f)},
      {1, Dress,
       pts({{565, 790},
            {710, 790},
            {565, 590},
            {710, 590},
            {565, 390},
            {710, 390},
            {565, 165},
            {710, 165}}),
       one(0.35f)},
      {1, Shoes, col(662, {820, 650, 480, 300, 135}), split(0.85f, 0.41f)},
      {1, Background, col(662, {810, 670, 520, 370, 230}), split(0.8f, 0.4f)},
      // level2
      {2, EyeColour, col(645, {845, 770, 670, 565, 445, 325, 235, 125}), one(0.4f)},
      {2, Lipstick, col(645, {855, 760, 670, 570, 450, 330, 230, 140}), one(0.45f)},
      {2, Eyelash, col(648, {845, 700, 560, 420, 280, 140}), kNoScale},
      {2, Eyebrow, col(648, {839, 700, 560, 420, 260, 130}), one(0.4f)},
      {2, Eyeshadow, col(648, {845, 720, 570, 430, 275, 135}), one(0.4f)},
      {2, Earring, col(648, {845, 680, 500, 300}), kNoScale},
      {2, Necklace, col(648, {800, 670, 500, 300}), kNoScale},
      {2, Hair, col(648, {825, 665, 530, 340, 145}), one(0.35f)},
      {2, Top,
       pts({{590, 820},
            {700, 820},
            {590, 630},
            {700, 630},
            {590, 440},
            {700, 440},
            {590, 280},
            {700, 280},
            {630, 155}}),
       one(0.35f)},
      {2, Skirt,
       pts({{590, 820}, {700, 820}, {590, 630}, {700, 630}, {590, 400}, {700, 400}, {641, 145}}),
       one(0.35f)},
      {2, Shoes, col(648, {815, 665, 515, 335, 150}), one(0.4f)},
      {2, Background, col(648, {810, 660, 490, 330, 145}), kNoScale},
      // level3
      {3, EyeColour, col(645, {855, 765, 665, 560, 440, 320, 220, 130}), one(0.35f)},
      {3, Lipstick, col(645, {845, 755, 655, 550, 430, 310, 210, 120}), one(0.4f)},
      {3, Eyelash, col(645, {830, 720, 580, 420, 260, 130}), one(0.4f)},
      {3, Eyebrow, col(645, {820, 700, 560, 410, 250, 140}), one(0.4f)},
      {3, Eyeshadow, col(645, {830, 710, 570, 420, 250, 130}), one(0.4f)},
      {3, Earring, col(640, {790, 650, 480, 280}), kNoScale},
      {3, Necklace, col(645, {790, 650, 500, 280}), kNoScale},
      {3, Hair, col(648, {790, 600, 450, 280, 140}), one(0.35f)},
      {3, SkinColour, col(648, {810, 620, 400, 150}), one(0.35f)},
      {3, Dress,
       pts({{565, 810},
            {710, 810},
            {565, 610},
            {710, 610},
            {565, 390},
            {710, 390},
            {565, 180},
            {710, 180}}),
       one(0.3f)},
      {3, Shoes, col(648, {810, 620, 470, 310, 145}), kNoScale},
      {3, Background, col(648, {810, 630, 470, 300, 125}), one(0.4f)},
      // level4
      {4, EyeColour, col(645, {730, 650, 575, 495, 405, 325, 245, 165}), one(0.4f)},
      {4, Lipstick, col(645, {720, 640, 560, 480, 390, 310, 220, 150}), one(0.3f)},
      {4, Eyelash, col(645, {720, 640, 560, 480, 390, 310, 220, 150}), split(0.75f, 0.25f)},
      {4, Eyebrow, col(645, {690, 600, 510, 420, 320, 220, 130}), one(0.4f)},
      {4, Eyeshadow, col(645, {730, 650, 570, 490, 400, 320, 230, 160}), one(0.25f)},
      {4, Earring, col(645, {710, 550, 370, 230}), kNoScale},
      {4, Necklace, col(645, {705, 540, 360, 220}), one(0.25f)},
      {4, Hair, col(645, {680, 540, 410, 270, 140}), one(0.25f)},
      {4, SkinColour, col(648, {700, 520, 320, 120}), one(0.35f)},
      {4, Top,
       pts({{565, 710},
            {710, 710},
            {565, 570},
            {710, 570},
            {565, 410},
            {710, 410},
            {565, 250},
            {710, 250},
            {620, 130}}),
       one(0.3f)},
      {4, Skirt,
       pts({{565, 710},
            {710, 710},
            {565, 570},
            {710, 570},
            {565, 410},
            {710, 410},
            {565, 250},
            {710, 250},
            {620, 130}}),
       one(0.3f)},
      {4, Shoes, col(648, {700, 580, 420, 260, 130}), one(0.35f)},
      {4, Background, col(648, {710, 590, 460, 330, 220}), one(0.4f)},
      // level5
      {5, EyeColour, col(645, {860, 760, 660, 570, 480, 390, 290, 200, 130}), one(0.35f)},
      {5, Lipstick, col(645, {860, 760, 660, 570, 480, 400, 300, 220, 130}), kNoScale},
      {5, Eyelash, col(645, {830, 710, 580, 450, 330, 220}), one(0.35f)},
      {5, Eyebrow, col(642, {810, 670, 540, 410, 290, 170}), kNoScale},
      {5, Eyeshadow, col(645, {855, 720, 590, 430, 290, 140}), one(0.35f)},
      {5, Earring, col(640, {790, 650, 480, 280}), kNoScale},
      {5, Necklace, col(645, {770, 560, 420, 220}), one(0.3f)},
      {5, Hair, col(648, {850, 700, 510, 330, 160}), one(0.35f)},
      {5, SkinColour, col(648, {810, 600, 350, 150}), one(0.3f)},
      {5, Dress,
       pts({{550, 820},
            {690, 820},
            {550, 645},
            {690, 645},
            {550, 460},
            {690, 460},
            {550, 290},
            {690, 290},
            {620, 140}}),
       one(0.3f)},
      {5, Bracelet, col(648, {750, 600, 450}), kNoScale},
      {5, Shoes, col(648, {840, 690, 500, 330, 150}), kNoScale},
      {5, Background, col(648, {840, 690, 540, 390, 210}), kNoScale},
      // level6
      {6, EyeColour, col(642, {860, 765, 675, 585, 495, 405, 310, 220, 130}), one(0.35f)},
      {6, Lipstick, col(648, {810, 730, 650, 580, 500, 430, 365, 285, 205}), one(0.3f)},
      {6, Eyelash, col(648, {810, 730, 650, 580, 500, 430, 365, 285, 210}), one(0.2f)},
      {6, Eyebrow, col(648, {810, 730, 650, 580, 500, 430, 365, 285, 210}), one(0.3f)},
      {6, Eyeshadow, col(648, {810, 690, 560, 430, 330, 225}), one(0.25f)},
      {6, Earring, col(648, {750, 610, 460, 280}), one(0.35f)},
      {6, Necklace, col(648, {750, 620, 480, 300}), one(0.4f)},
      {6, Hair, col(648, {790, 660, 530, 380, 240}), one(0.25f)},
      {6, SkinColour, col(648, {810, 620, 400, 170}), one(0.25f)},
      {6, Top,
       pts({{550, 770},
            {690, 765},
            {550, 590},
            {690, 590},
            {550, 400},
            {690, 400},
            {690, 220},
            {550, 220}}),
       one(0.3f)},
      {6, Skirt,
       pts({{550, 770},
            {690, 765},
            {550, 590},
            {690, 590},
            {550, 400},
            {690, 400},
            {690, 220},
            {550, 220}}),
       one(0.3f)},
      {6, Sweater,
       pts({{550, 820},
            {620, 820},
            {690, 830},
            {550, 650},
            {550, 470},
            {690, 650},
            {690, 470},
            {550, 340},
            {690, 340},
            {550, 200},
            {690, 200}}),
       one(0.3f)},
      {6, Shoes, col(648, {810, 690, 560, 410, 260}), one(0.25f)},
      {6, Background, col(645, {810, 690, 540, 390, 250}), one(0.25f)},
  };
}

// Gives the two frame places expected while the panel of category c is open. The category makes a
// difference only in rooms 4 and 6; the other rooms ignore it.
std::array<Place, 2> frame(int level, Category c) {
  switch (level) {
    case 1:
      return {D(645, 470), D(550, 900)};
    case 2:
      return {D(645, 470), D(568, 900)};
    case 3:
      return {D(628, 470), D(510, 924)};
    case 4:
      // Eye colour has both places 10 units greater in y than the other panels of room 4: 480
      // against 470, and 800 against 790.
      if (c == EyeColour) return {D(628, 480), D(642, 800)};
      return {D(628, 470), D(642, 790)};
    case 5:
      return {D(628, 480), D(510, 924)};
    default:  // level6, the last room written (kRoomsWritten in rooms.h)
      // The three clothing panels move only the first place, from y 520 to 510; the second is the
      // same for the whole room.
      if (any_of(c, {Top, Skirt, Sweater})) return {D(625, 510), D(632, 930)};
      return {D(625, 520), D(632, 930)};
  }
}

// The result has a fixed slot for each none thumbnail: the first goes with Necklace, the second
// with Earring, the third with Bracelet in room 5 or Sweater in room 6. At most one slot holds a
// place on the screen, and for all other categories the three are parked. The parking places
// depend on both the room and the open category, so a slot cannot be given one value per room.
std::array<Place, 3> nones(int level, Category c) {
  switch (level) {
    case 1:
      if (c == Necklace) return {D(655, 130), k20k, k20k};
      if (c == Earring) return {k20k, D(655, 125), k20k};
      return {k20k, k20k, k20k};
    case 2:
      if (c == Necklace) return {D(650, 130), k20k, k20k};
      if (c == Earring) return {k20k, D(650, 130), k20k};
      // Here the second slot parks at (20000, 200000), but the Necklace panel above parks the same
      // slot at k20k.
      return {k20k, P(20000, 200000), k20k};
    case 3:
      if (c == Necklace) return {D(645, 130), k20k, k20k};
      if (c == Earring) return {k20k, D(640, 130), k20k};
      // Dress parks the second slot at (2000, 20000), one zero away from the (2000, 2000) of the
      // categories handled by the last return. This test must stay ahead of that return to have
      // any effect.
      if (c == Dress) return {k20k, P(2000, 20000), k20k};
      return {k20k, P(2000, 2000), k20k};
    case 4:
      // In this room Necklace parks the second slot at (2000, 2000), like the last return does,
      // whereas Necklace in the other rooms sends it to k20k.
      if (c == Necklace) return {D(645, 130), P(2000, 2000), k20k};
      if (c == Earring) return {k20k, D(634, 120), k20k};
      return {k20k, P(2000, 2000), k20k};
    case 5:
      if (c == Necklace) return {D(645, 130), k20k, k20k};
      if (c == Earring) return {k20k, D(640, 162), k20k};
      if (c == Bracelet) return {k20k, k20k, D(648, 310)};
      // The third slot goes to x 200000 here, while the Necklace and Earring panels of this room
      // park it at k20k.
      return {k20k, k20k, P(200000, 20000)};
    default:  // level6, the last room written (kRoomsWritten in rooms.h)
      if (c == Necklace) return {D(648, 195), k20k, k20k};
      if (c == Earring) return {k20k, D(648, 195), k20k};
      // Sweater is the only category of this room that brings the third slot onto the screen.
      if (c == Sweater) return {k20k, k20k, D(620, 125)};
      return {k20k, k20k, k20k};
  }
}

namespace {

// level1: each button has one parking place, whichever handler parks it.
Place level1_button_park(Category c) {
  // Categories not named in these tests, such as Lipstick, Hair or Shoes, take k20k at the end.
  // The place depends on the button being parked, not on the panel being opened.
  if (c == EyeColour) return P(200000, 20000);
  if (c == Eyelash || c == Eyeshadow) return P(2000, 20000);
  if (c == Necklace) return P(20000, 200000);
  if (c == Dress) return P(20000, 2000);
  return k20k;
}

std::vector<EdgeMove> level1_edge(Category c) {
  // Which buttons are parked depends on the opened category, in three groups; where each one goes
  // is left to level1_button_park.
  std::vector<Category> parked;
  // Only these two panels park all twelve buttons.
  if (c == Earring || c == SkinColour) {
    parked = {EyeColour, Lipstick, Eyelash,    Eyebrow, Eyeshadow, Earring,
              Necklace,  Hair,     SkinColour, Dress,   Shoes,     Background};
  } else if (any_of(c, {Dress, Shoes, Background})) {
    // This list is the full one without Earring, so opening Dress, Shoes or Background expects no
    // move of the earring button.
    parked = {EyeColour, Lipstick,   Eyelash, Eyebrow, Eyeshadow, Necklace,
              Hair,      SkinColour, Dress,   Shoes,   Background};
  } else {
    // The remaining categories, the face ones with Necklace and Hair, leave out SkinColour
    // instead.
    parked = {EyeColour, Lipstick, Eyelash, Eyebrow, Eyeshadow, Earring,
              Necklace,  Hair,     Dress,   Shoes,   Background};
  }
  // The strip comes first, followed by the buttons in list order. EyeColour merely fills the
  // category field of a move that concerns no button, whatever c is.
  std::vector<EdgeMove> out = {{EdgeMove::Strip, EyeColour, k20k}};
  // Opening Dress, for example, gives twelve moves: the strip to k20k, then eleven buttons, among
  // them Eyelash to (2000, 20000) and Dress itself to (20000, 2000).
  for (Category b : parked) out.push_back({EdgeMove::Button, b, level1_button_park(b)});
  return out;
}

// Levels 2-6: which menus the handler parks, and where; nullopt leaves a menu alone.
struct MenuParks {
  // The two are independent: a handler may park one menu and leave the other where it is. An empty
  // value therefore means that no move is expected, which is not the same as a move to k20k.
  std::optional<Place> face;
  std::optional<Place> body;
};

MenuParks menu_parks(int level, Category c) {
  // These four patterns cover rooms 2 to 6. both and dress park the same two menus and differ only
  // in the face menu's place, (20000, 200000) against (200000, 200000), so they cannot be merged.
  const MenuParks from_face{P(200000, 200000), std::nullopt};
  const MenuParks both{P(20000, 200000), k20k};
  const MenuParks body_only{std::nullopt, P(200000, 200000)};
  const MenuParks dress{P(200000, 200000), k20k};
  // Face categories are settled first and alike in all these rooms: only the face menu is parked.
  // The switch below therefore decides only for the categories that is_face rejects.
  if (is_face(level, c)) return from_face;
  switch (level) {
    case 2:
      return both;
    case 3:
      // Hair and Shoes leave the face menu alone. Dress parks both menus but with its own place
      // for the face menu, and whatever remains takes the common pair.
      if (c == Hair || c == Shoes) return body_only;
      if (c == Dress) return dress;
      return both;
    case 4:
      // These three park the body menu only; other categories that get this far, such as
      // Background, park both.
      if (any_of(c, {Top, Skirt, Shoes})) return body_only;
      return both;
    case 5:
      // Background is in the group that parks only the body menu here, while in rooms 3 and 4 it
      // parks both.
      if (any_of(c, {Hair, Shoes, Background, Bracelet})) return body_only;
      if (c == Dress) return dress;
      return both;
    default:  // level6, the last room written (kRoomsWritten in rooms.h)
      // Background is the only exception in this room; the clothing panels, Sweater included, park
      // both menus.
      if (c == Background) return body_only;
      return both;
  }
}

}  // namespace

std::vector<EdgeMove> right_edge(int level, Category c) {
  // Room 1 has separate buttons in place of menus, so it must branch off before menu_parks, whose
  // switch would treat level 1 as the last room.
  if (level == 1) return level1_edge(c);
  std::vector<EdgeMove> out = {{EdgeMove::Strip, EyeColour, k20k}};
  const MenuParks m = menu_parks(level, c);
  // The moves come out as strip, face menu, body menu, and a menu without a place adds no entry,
  // so the list holds two or three moves. Dress in room 3 gives three: the strip to k20k, the face
  // menu to (200000, 200000) and the body menu to k20k.
  if (m.face) out.push_back({EdgeMove::FaceMenu, EyeColour, *m.face});
  if (m.body) out.push_back({EdgeMove::BodyMenu, EyeColour, *m.body});
  return out;
}

}  // namespace test_support
