// SPDX-License-Identifier: MIT
// Switching between the half and the full character view: controls, node places and parking
// positions of both switches in every room, the log lines, the carry-over rule with each room's
// lists, and the edge cases of none items, items without a picture and switching before a choice.
#include <algorithm>
#include <map>
#include <optional>

#include "dressup/catalogue/catalogue.h"
#include "dressup/room_panels.h"
#include "room_test.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

// A node of a view at a point; SkinColour stands for that view's character sprite.
struct At {
  Category c;
  Vec2 p;
};

// The lists are the checklist as well as the expected values: the switch tests loop over them, so
// a node left out is not checked at all. Shoes, Skirt and Bracelet occur in the full lists alone,
// because the half view has no layer to place for them.
struct ViewPlaces {
  std::vector<At> full;  // entering the full view
  std::vector<At> half;  // entering the half view
};

// Returns the expected end positions for one room. The order of entries does not matter, as the
// tests look at one node at a time, but the two brace groups do: the first is the full view and
// the second the half view. Swapping them would still compile, since both are vectors of At.
ViewPlaces view_places(int level) {
  switch (level) {
    case 1:
      return {{{SkinColour, {350, 490}},
               {Hair, {329.5f, 857.5f}},
               {EyeColour, {345, 888}},
               {Eyelash, {342, 892}},
               {Eyeshadow, {342, 893}},
               {Eyebrow, {342, 905}},
               {Lipstick, {338, 855}},
               {Earring, {287, 875}},
               {Necklace, {330, 780}},
               {Dress, {358, 412}},
               {Shoes, {360, 40}}},
              {{SkinColour, {270, 390}},
               {Hair, {193.25f, 418}},
               {EyeColour, {260, 525}},
               {Eyelash, {250, 534}},
               {Eyebrow, {250, 575}},
               {Eyeshadow, {250, 540}},
               {Lipstick, {250, 400}},
               {Necklace, {208, 120}},
               {Earring, {70, 430}},
               {Dress, {340, 38}}}};
    // Both garments are listed for the full view, but just the top for the half view. The test
    // opens the room afresh and chooses nothing before switching, which is what makes the skirt's
    // (340, 332) the right expectation.
    case 2:
      // Before any top is chosen the skirt ends at its own place.
      return {{{SkinColour, {350, 490}},
               {Hair, {376.5f, 820}},
               {EyeColour, {378, 870}},
               {Eyelash, {380, 873}},
               {Eyeshadow, {380, 872}},
               {Eyebrow, {380, 884}},
               {Lipstick, {379, 836.75f}},
               {Earring, {378, 843}},
               {Necklace, {370, 770}},
               {Top, {345, 523}},
               {Skirt, {340, 332}},
               {Shoes, {364, 89}}},
              {{SkinColour, {280, 360}},
               {Hair, {293, 291}},
               {EyeColour, {315, 469.8f}},
               {Eyelash, {315, 479}},
               {Eyebrow, {320, 535}},
               {Eyeshadow, {320, 479}},
               {Lipstick, {310, 345}},
               {Necklace, {268, 80}},
               {Earring, {305, 372}},
               {Top, {160, -160}}}};
    // This room dresses in a single Dress, so neither list has Top or Skirt. The skin colour rows
    // are character sprites: (350, 470) for the full one and (365, 410) for the half one.
    case 3:
      return {{{SkinColour, {350, 470}},
               {Hair, {387, 788}},
               {EyeColour, {375, 840}},
               {Eyelash, {375, 845}},
               {Eyeshadow, {375, 845}},
               {Eyebrow, {372, 860}},
               {Lipstick, {385, 810}},
               {Earring, {375, 818}},
               {Necklace, {390, 755}},
               {Dress, {387, 392}},
               {Shoes, {399, 69}}},
              {{SkinColour, {365, 410}},
               {Hair, {280, 357}},
               {EyeColour, {215, 580}},
               {Eyelash, {215, 590}},
               {Eyebrow, {215, 645}},
               {Eyeshadow, {210, 590}},
               {Lipstick, {245, 465}},
               {Necklace, {300, 240}},
               {Earring, {236, 474}},
               {Dress, {300, 130}}}};
    case 4:
      return {{{SkinColour, {340, 490}},
               {Hair, {343, 802}},
               {EyeColour, {360, 870}},
               {Eyelash, {360, 872}},
               {Eyeshadow, {360, 872}},
               {Eyebrow, {360, 885}},
               {Lipstick, {355, 839}},
               {Earring, {360, 840}},
               {Necklace, {353, 725}},
               {Top, {329, 608}},
               {Skirt, {339, 324}},
               {Shoes, {345, 72}}},
              {{SkinColour, {310, 390}},
               {Hair, {292, 295}},
               {EyeColour, {360, 575}},
               {Eyelash, {360, 585}},
               {Eyebrow, {360, 630}},
               {Eyeshadow, {360, 590}},
               {Lipstick, {340, 450}},
               {Necklace, {330, 30}},
               {Earring, {357, 447}},
               {Top, {242, -442}}}};
    case 5:
      return {{{SkinColour, {380, 490}},
               {Hair, {360, 827}},
               {EyeColour, {350, 870}},
               {Eyelash, {350, 874}},
               {Eyeshadow, {350, 875}},
               {Eyebrow, {350, 890}},
               {Lipstick, {355, 842}},
               {Earring, {360, 845}},
               {Necklace, {355, 660}},
               {Dress, {320, 422}},
               {Shoes, {372, 100}},
               {Bracelet, {208, 585}}},
              {{SkinColour, {365, 410}},
               {Hair, {360, 352}},
               {EyeColour, {325, 550}},
               {Eyelash, {325, 560}},
               {Eyebrow, {325, 615}},
               {Eyeshadow, {325, 560}},
               {Lipstick, {340, 423}},
               {Necklace, {362, -290}},
               {Earring, {352, 460}},
               {Dress, {355, 35}}}};
    // Level 6 lands here, as levels 1 to 5 have their own cases. It is the one room with a
    // Sweater, which has a layer in both views, while its Skirt and Shoes are placed in the full
    // view alone.
    default:
      return {{{SkinColour, {350, 490}},
               {Hair, {384.5f, 835}},
               {EyeColour, {380, 868}},
               {Eyelash, {380, 870}},
               {Eyeshadow, {380, 878}},
               {Eyebrow, {380, 890}},
               {Lipstick, {380, 840}},
               {Earring, {378, 843}},
               {Necklace, {380, 770}},
               {Top, {385, 586}},
               {Skirt, {391, 312}},
               {Sweater, {370, 592}},
               {Shoes, {395, 80}}},
              {{SkinColour, {300, 415}},
               {Hair, {290, 435}},
               {EyeColour, {260, 555}},
               {Eyelash, {260, 560}},
               {Eyebrow, {280, 625}},
               {Eyeshadow, {260, 590}},
               {Lipstick, {270, 425}},
               {Necklace, {270, 165}},
               {Earring, {272, 456}},
               {Top, {275, -537}},
               {Sweater, {240, 15}}}};
  }
}

// The controls of each switch.
struct Controls {
  // Just the x of the button strip varies between rooms and views; the tests pair it with a fixed
  // y of 520. Level 5, for example, moves the strip from 650 to 685 on entering the full view.
  float strip_full_x, strip_half_x;
  Vec2 body_menu, face_menu;  // levels 2-6
};
// Indexed by level - 1, so row order is level order. The first row leaves both menu points at
// their defaults because level 1 is checked button by button through category_button_menus and
// never reads them.
const Controls kControls[] = {{685, 685, {}, {}},
                              {650, 650, {660, 520}, {660, 520}},
                              {650, 650, {660, 520}, {660, 520}},
                              {650, 650, {660, 470}, {660, 470}},
                              {685, 650, {680, 520}, {660, 520}},
                              {650, 650, {660, 490}, {660, 490}}};

// Parking positions other than (20000, 20000).
struct Parking {
  std::vector<At> half_layers;     // entering the full view (SkinColour: half character)
  std::vector<At> full_layers;     // entering the half view
  // Compared by index with RoomNodes::none_thumbnails rather than looked up by category, so all
  // three values must be given even where they are plain P.
  std::array<Vec2, 3> nones_full;  // none thumbnails, entering the full view
  std::array<Vec2, 3> nones_half;
  std::vector<At> thumbnails_full;  // thumbnail groups, entering the full view
  std::vector<At> thumbnails_half;
};
// The usual parking spot, far outside the 768 by 1024 screen used in these tests. The tables below
// spell out just the nodes that end elsewhere.
constexpr Vec2 P{20000, 20000};

// The initialisers are positional: half layers, full layers, the two none arrays, then the two
// thumbnail lists. Several neighbours share a type, so values put in the wrong slot still compile
// and show up as failures of the opposite switch. An empty list means that everything in that
// group parks at P.
Parking parking(int level) {
  switch (level) {
    case 1:
      return {{{SkinColour, {200000, 20000}}}, {}, {P, P, P}, {P, P, P}, {}, {}};
    case 2:
      return {{{SkinColour, {200000, 20000}}}, {}, {P, Vec2{20000, 200000}, P},
              {P, Vec2{20000, 200000}, P},     {}, {{Background, {200000, 200000}}}};
    // The first none thumbnail depends on the direction here: it goes to (2000, 2000) when
    // entering the full view and to P when entering the half view. This is why the two arrays are
    // kept apart.
    case 3:
      return {{{SkinColour, {200000, 20000}}},
              {{Dress, {20000, 200000}}},
              {Vec2{2000, 2000}, P, P},
              {P, P, P},
              {},
              {{Background, {20000, 2000}}}};
    // Hair appears twice with different points: its half-view layer parks at (200000, 20000),
    // while its thumbnails park at (200000, 200000).
    case 4:
      return {{{SkinColour, {200000, 20000}}, {Hair, {200000, 20000}}, {Lipstick, {200000, 20000}}},
              {},
              {P, Vec2{2000, 2000}, P},
              {P, Vec2{2000, 2000}, P},
              {{Hair, {200000, 200000}}},
              {}};
    // Lipstick thumbnails park at x = 2000 here, the smallest x in these tables along with the
    // none thumbnails of levels 3 and 4. It is still right of the screen edge.
    case 5:
      return {
          {{SkinColour, {200000, 20000}}}, {{Dress, {20000, 200000}}, {Bracelet, {200000, 20000}}},
          {P, P, Vec2{200000, 20000}},     {P, P, Vec2{200000, 20000}},
          {{Lipstick, {2000, 20000}}},     {{Background, {200000, 20000}}}};
    default:
      return {{{SkinColour, {200000, 20000}}, {Sweater, {200000, 200000}}},
              {},
              {P, P, P},
              {P, P, P},
              {},
              {{Background, {200000, 20000}}}};
  }
}

// Looks a category up in an exception list and falls back to P. With level 3's full_layers, Dress
// gives (20000, 200000) and Shoes, which is not listed, gives P. The first match wins, so a
// duplicate entry would be ignored.
Vec2 parked_at(const std::vector<At>& exceptions, Category c) {
  for (const At& a : exceptions) {
    if (a.c == c) return a.p;
  }
  return P;
}

// Thumbnail groups each switch parks: the leaving view's categories (level4 adds skin colour
// entering the full view).
std::vector<Category> parked_groups(int level, bool entering_full) {
  // Entering the full view leaves the face categories behind, and entering the half view leaves
  // the body ones. The same result feeds both spread_thumbnails and check_parked, so what was
  // moved onto the screen is exactly what is checked afterwards.
  const RoomCategories rc = room_categories(level);
  std::vector<Category> out = entering_full ? rc.face : rc.body;
  if (level == 4 && entering_full) out.push_back(SkinColour);
  return out;
}

// Categories whose selected item must show in the view being entered. Background is in neither
// list because one background node serves both views, and Shoes are absent because they have no
// half-view layer.
struct CarryLists {
  std::vector<Category> to_full, to_half;
};
CarryLists carry_lists(int level) {
  // The seven face categories that carry to the full view in every room. Hair joins them in levels
  // 1 and 4; in the other rooms it is carried in the opposite direction, so it stands in to_half
  // instead.
  const std::vector<Category> seven = {EyeColour, Eyelash,   Eyebrow, Necklace,
                                       Earring,   Eyeshadow, Lipstick};
  std::vector<Category> with_hair = seven;
  with_hair.push_back(Hair);
  switch (level) {
    case 1:
      return {with_hair, {Dress, SkinColour}};
    case 2:
      // Skin colour is left out for this room, unlike the other five, so the carry test makes no
      // claim about the half character's picture here.
      return {seven, {Top, Hair}};
    case 3:
      return {seven, {Hair, SkinColour, Dress}};
    case 4:
      return {with_hair, {Top, SkinColour}};
    case 5:
      return {seven, {Hair, SkinColour, Dress}};
    default:
      return {seven, {Hair, SkinColour, Top, Sweater}};
  }
}

class ViewTest : public RoomTest, public ::testing::WithParamInterface<int> {
 protected:
  // The sprite of category c in a view (its character sprite for SkinColour).
  tarnix::Sprite* sprite(Category c, bool full_view) { return full_view ? full(c) : half(c); }
  // Puts every thumbnail a panel can show, and the none thumbnails, onto the screen.
  void spread_thumbnails(const std::vector<Category>& groups) {
    for (Category c : groups) {
      // The result of find is used unchecked, so each category passed in must have a panel in the
      // open room. Thumbnails are numbered from 1 up to and including shown().
      const int shown = dressup::panels::room_panels(room().level()).find(c)->shown();
      for (int k = 1; k <= shown; ++k) thumbnail(c, k)->set_position(300, 300);
    }
    // (300, 300) matches no parking position, so a node found parked later must have been moved by
    // the switch and cannot have passed by standing there already.
    for (tarnix::Sprite* none : room().nodes().none_thumbnails) none->set_position(300, 300);
    room().nodes().side_panel->set_position(600, 500);
    room().nodes().close_button->set_position(550, 900);
  }
  // Expects the same groups that were given to spread_thumbnails. The side panel and the close
  // button have no exceptions in any room, so they are compared with P directly.
  void check_parked(const std::vector<Category>& groups, const std::vector<At>& exceptions) {
    for (Category c : groups) {
      const int shown = dressup::panels::room_panels(room().level()).find(c)->shown();
      for (int k = 1; k <= shown; ++k) {
        // The category name and thumbnail number are added to the failure text, because one call
        // goes through many nodes whose expected points look alike.
        EXPECT_EQ(thumbnail(c, k)->position(), parked_at(exceptions, c))
            << dressup::category_name(c) << " " << k;
      }
    }
    EXPECT_EQ(room().nodes().side_panel->position(), P);
    EXPECT_EQ(room().nodes().close_button->position(), P);
  }
};

// Drives one switch from a freshly opened room and checks all it moves: the controls, the layers
// that arrive, the layers, none items and thumbnails that leave, and finally the log.
TEST_P(ViewTest, FullViewSwitchPlacesAndParks) {
  const int level = GetParam();
  DressupRoom& r = open(level);
  const dressup::RoomNodes& n = r.nodes();
  spread_thumbnails(parked_groups(level, true));
  // Drops whatever opening the room logged, so the comparison at the end sees the lines of this
  // switch alone.
  engine().log().clear();
  r.gofullcharacter();

  EXPECT_EQ(r.view_mode(), 2);
  EXPECT_TRUE(n.half_view_button->visible());
  EXPECT_TRUE(n.half_view_button->enabled());
  EXPECT_FALSE(n.full_view_button->visible());
  EXPECT_FALSE(n.full_view_button->enabled());
  EXPECT_EQ(n.button_strip->position(), (Vec2{kControls[level - 1].strip_full_x, 520}));
  // Level 1 has a menu for each category button, so each one is checked by its own place. The
  // other rooms move a whole face or body menu at once.
  if (level == 1) {
    for (Category c : {EyeColour, Lipstick, Eyelash, Eyeshadow, Necklace, Eyebrow, Hair}) {
      EXPECT_EQ(n.category_button_menus[dressup::index_of(c)]->position(), (Vec2{200000, 20000}));
    }
    // Earring parks at a different y from the seven other face buttons, so it cannot join the loop
    // above.
    EXPECT_EQ(n.category_button_menus[dressup::index_of(Earring)]->position(),
              (Vec2{200000, 200000}));
    const std::pair<Category, float> body[] = {
        {Dress, 620}, {Shoes, 535}, {SkinColour, 455}, {Background, 370}};
    for (const auto& [c, y] : body) {
      EXPECT_EQ(n.category_button_menus[dressup::index_of(c)]->position(), (Vec2{688, y}));
    }
  } else {
    EXPECT_EQ(n.face_menu->position(), P);
    EXPECT_EQ(n.body_menu->position(), kControls[level - 1].body_menu);
  }

  for (const At& a : view_places(level).full) {
    EXPECT_EQ(sprite(a.c, true)->position(), a.p) << dressup::category_name(a.c);
  }
  const Parking park = parking(level);
  EXPECT_EQ(n.half_character->position(), parked_at(park.half_layers, SkinColour));
  for (const At& a : view_places(level).half) {
    // The half character was compared just above through its own node, so its entry is skipped
    // here. The remaining entries are used for their categories alone; their points belong to the
    // other switch.
    if (a.c == SkinColour) continue;
    EXPECT_EQ(half(a.c)->position(), parked_at(park.half_layers, a.c))
        << dressup::category_name(a.c);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(n.none_thumbnails[i]->position(), park.nones_full[i]) << i;
  check_parked(parked_groups(level, true), park.thumbnails_full);

  // One entry per room, indexed by level - 1, and compared character for character with the logged
  // text. Level 6 expects no line at all.
  const std::vector<std::string> full_logs[] = {
      {"in full"}, {"in passfull dress else condtion"}, {"in full"}, {"in full"}, {"in full"}, {}};
  EXPECT_EQ(log_lines(), full_logs[level - 1]);
}

TEST_P(ViewTest, HalfViewSwitchPlacesAndParks) {
  const int level = GetParam();
  DressupRoom& r = open(level);
  const dressup::RoomNodes& n = r.nodes();
  // The half switch has to start from the full view. Spreading the thumbnails and clearing the log
  // come after this call, since it parks the side panel and close button itself and may log a line
  // of its own.
  r.gofullcharacter();
  spread_thumbnails(parked_groups(level, false));
  engine().log().clear();
  r.gohalfcharacter();

  EXPECT_EQ(r.view_mode(), 1);
  EXPECT_FALSE(n.half_view_button->visible());
  EXPECT_FALSE(n.half_view_button->enabled());
  EXPECT_TRUE(n.full_view_button->visible());
  EXPECT_TRUE(n.full_view_button->enabled());
  EXPECT_EQ(n.button_strip->position(), (Vec2{kControls[level - 1].strip_half_x, 520}));
  if (level == 1) {
    // Here the body buttons leave, and two of the four park away from (20000, 20000), so whole
    // points are listed. The face buttons that arrive share x = 688 and need just a y.
    const std::pair<Category, Vec2> body[] = {{Dress, {20000, 20000}},
                                              {Shoes, {200000, 200000}},
                                              {SkinColour, {20000, 200000}},
                                              {Background, {20000, 20000}}};
    for (const auto& [c, p] : body) {
      EXPECT_EQ(n.category_button_menus[dressup::index_of(c)]->position(), p);
    }
    const std::pair<Category, float> face[] = {{EyeColour, 800}, {Lipstick, 718}, {Eyelash, 635},
                                               {Eyebrow, 553},   {Hair, 470},     {Necklace, 388},
                                               {Eyeshadow, 303}, {Earring, 218}};
    for (const auto& [c, y] : face) {
      EXPECT_EQ(n.category_button_menus[dressup::index_of(c)]->position(), (Vec2{688, y}));
    }
  } else {
    EXPECT_EQ(n.body_menu->position(), (Vec2{200000, 200000}));
    EXPECT_EQ(n.face_menu->position(), kControls[level - 1].face_menu);
  }

  for (const At& a : view_places(level).half) {
    EXPECT_EQ(sprite(a.c, false)->position(), a.p) << dressup::category_name(a.c);
  }
  const Parking park = parking(level);
  // The full character parks at P in every room, which is why no full_layers list has a SkinColour
  // entry.
  EXPECT_EQ(n.full_character->position(), P);
  for (const At& a : view_places(level).full) {
    if (a.c == SkinColour) continue;
    EXPECT_EQ(full(a.c)->position(), parked_at(park.full_layers, a.c))
        << dressup::category_name(a.c);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(n.none_thumbnails[i]->position(), park.nones_half[i]) << i;
  check_parked(parked_groups(level, false), park.thumbnails_half);

  // Level 2 is the one room that logs while entering the half view; an empty vector makes any
  // other line a failure.
  EXPECT_EQ(log_lines(),
            level == 2 ? std::vector<std::string>{"in default dress"} : std::vector<std::string>{});
}

// Before any choice only places and buttons change: every picture stays the initial outfit.
TEST_P(ViewTest, SwitchingBeforeAnyChoiceKeepsEveryPicture) {
  DressupRoom& r = open(GetParam());
  std::map<const tarnix::Node*, std::string> before;
  // Remembers the picture of each direct child that is a sprite; the cast passes over menus and
  // other nodes. The map is keyed by node pointer, so the comparison depends on the switches
  // keeping these children alive.
  for (const tarnix::Node* child : r.children()) {
    if (const auto* s = dynamic_cast<const tarnix::Sprite*>(child)) before[child] = s->image_name();
  }
  // Three calls cover both directions and then enter the full view a second time, after the half
  // switch has run.
  r.gofullcharacter();
  r.gohalfcharacter();
  r.gofullcharacter();
  for (const auto& [node, name] : before) {
    EXPECT_EQ(static_cast<const tarnix::Sprite*>(node)->image_name(), name);
  }
}

// Item 2 of each carried category, chosen in one view, shows in the other after the switch;
// categories the list leaves out keep their picture.
TEST_P(ViewTest, CarriedCategoriesFollowTheSelectedIndex) {
  const int level = GetParam();
  DressupRoom& r = open(level);
  const dressup::Catalogue& wardrobe = dressup::catalogue(level);
  const CarryLists carry = carry_lists(level);
  // Each panel is hidden before the next one is shown, so the touch meets the thumbnails of one
  // category at a time.
  for (Category c : room_categories(level).face) {
    show_panel(c);
    touch_thumbnail(c, 2);
    hide_panel(c);
  }
  r.gofullcharacter();
  for (Category c : carry.to_full) {
    EXPECT_EQ(image(full(c)), wardrobe.find(c)->item(2).full) << dressup::category_name(c);
  }

  // The skirt first, so that a top chosen after it still stands.
  std::vector<Category> body = room_categories(level).body;
  // Moves Skirt to the front and keeps the others in their order: Top, Skirt, Shoes would become
  // Skirt, Top, Shoes. Rooms without a skirt are unchanged.
  std::stable_partition(body.begin(), body.end(), [](Category c) { return c == Skirt; });
  for (Category c : body) {
    show_panel(c);
    touch_thumbnail(c, 2);
    hide_panel(c);
  }
  // Taken after item 2 was chosen and before leaving the full view, so the last part of the test
  // can tell whether the round trip altered the shoes.
  const std::string full_shoes = image(full(Shoes));
  r.gohalfcharacter();
  for (Category c : carry.to_half) {
    EXPECT_EQ(image(half(c)), wardrobe.find(c)->item(2).half) << dressup::category_name(c);
  }
  // Shoes have no half-view layer; back in the full view they show what they had.
  r.gofullcharacter();
  EXPECT_EQ(image(full(Shoes)), full_shoes);
  // The background has a single node for both views, and its catalogue picture is held in the half
  // field, so that field is right even though the room is now in the full view.
  EXPECT_EQ(image(r.nodes().background), wardrobe.find(Background)->item(2).half);
}

// A panel open in the half view is closed by the switch.
TEST_P(ViewTest, SwitchClosesAnOpenPanel) {
  DressupRoom& r = open(GetParam());
  show_panel(Lipstick);
  // Placed on the screen by hand so that finding it at P afterwards proves the switch moved it.
  r.nodes().side_panel->set_position(645, 470);
  r.gofullcharacter();
  for (const tarnix::Sprite* t : r.nodes().thumbnails[dressup::index_of(Lipstick)]) {
    // Tests for being off the screen rather than for one exact point, because parking differs by
    // room: level 5 puts these thumbnails at x = 2000 and the others at 20000.
    EXPECT_GT(t->position().x, 1024.0f);
  }
  EXPECT_EQ(r.nodes().side_panel->position(), P);
}

// Runs each ViewTest once per room and ends the test name with the room, as in
// Rooms/ViewTest.SwitchClosesAnOpenPanel/level3, so one room can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Rooms, ViewTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// --- Edge cases ---------------------------------------------------------------------------------

TEST_F(RoomTest, ChosenItemAppearsInTheOtherViewOnlyAfterTheSwitch) {
  open(1);
  show_panel(Lipstick);
  touch_thumbnail(Lipstick, 3);
  EXPECT_EQ(image(half(Lipstick)), "cello_performer_lipstick3.png");
  // The choice reaches the layer of the current view at once, while the other view's layer still
  // holds picture 1 until the switch carries the selection over.
  EXPECT_EQ(image(full(Lipstick)), "cello_performerfull_lipstick1.png");
  room().gofullcharacter();
  EXPECT_EQ(image(full(Lipstick)), "cello_performerfull_lipstick3.png");
  room().gohalfcharacter();
  EXPECT_EQ(image(half(Lipstick)), "cello_performer_lipstick3.png");
}

TEST_F(RoomTest, Level1EyeshadowFiveIsItemFourInBothViews) {
  open(1);
  show_panel(Eyeshadow);
  touch_thumbnail(Eyeshadow, 5);
  room().gofullcharacter();
  // The selection holds the item number, not the thumbnail number: touching thumbnail 5 stores 4,
  // and both views then take their picture from item 4.
  EXPECT_EQ(room().selected(Eyeshadow), 4);
  EXPECT_EQ(image(half(Eyeshadow)), "cello_performer_eyeshadow4.png");
  EXPECT_EQ(image(full(Eyeshadow)), "cello_performerfull_eyeshadow4.png");
}

TEST_F(RoomTest, NoneItemsBlankTheLayerInBothViews) {
  struct None {
    int level;
    Category c;
    int which;        // none thumbnail 1, 2 or 3
    bool half_first;  // touched in the half view
  };
  // The cases cover all three none thumbnails and both directions. Bracelet and Sweater are body
  // categories, so they are touched in the full view.
  for (const None& none :
       {None{1, Necklace, 1, true}, None{3, Earring, 2, true}, None{6, Necklace, 1, true},
        None{5, Bracelet, 3, false}, None{6, Sweater, 3, false}}) {
    SCOPED_TRACE("level" + std::to_string(none.level) + " " +
                 std::string(dressup::category_name(none.c)));
    // Starts the engine anew for each case, so a selection or view left by the previous room
    // cannot affect the next one.
    start_engine(768, 1024, true);
    open(none.level);
    if (!none.half_first) room().gofullcharacter();
    show_panel(none.c);
    touch_none(none.which);
    EXPECT_EQ(image(none.half_first ? half(none.c) : full(none.c)), "png.png");
    // Goes to whichever view the item was not touched in, where the blank picture must have been
    // carried over like any other choice.
    none.half_first ? room().gofullcharacter() : room().gohalfcharacter();
    // Bracelet has no half-view layer, so there is nothing to compare after switching back.
    if (none.c != Bracelet) {
      EXPECT_EQ(image(none.half_first ? full(none.c) : half(none.c)), "png.png");
    }
  }
}

// level6 eyelash and eyebrow items 7-9 have no full-view picture: the full view keeps its own.
TEST_F(RoomTest, Level6ItemsWithoutAFullViewPictureKeepTheFullLayer) {
  open(6);
  // Gives both full layers a known picture first. Without it, the later checks could not tell a
  // kept picture from one that had never been set.
  for (Category c : {Eyelash, Eyebrow}) {
    show_panel(c);
    touch_thumbnail(c, 2);
    hide_panel(c);
  }
  room().gofullcharacter();
  EXPECT_EQ(image(full(Eyelash)), "knit_cardigans_fulleyelash2.png");
  room().gohalfcharacter();
  show_panel(Eyelash);
  touch_thumbnail(Eyelash, 8);
  hide_panel(Eyelash);
  show_panel(Eyebrow);
  touch_thumbnail(Eyebrow, 9);
  room().gofullcharacter();
  // The selection does move on to 8 although the full layer still shows picture 2, so the selected
  // number and the visible picture can differ in this view.
  EXPECT_EQ(room().selected(Eyelash), 8);
  EXPECT_EQ(image(full(Eyelash)), "knit_cardigans_fulleyelash2.png");
  EXPECT_EQ(image(full(Eyebrow)), "knit_cardigans_fulleyebrow2.png");
}

// Initial pictures that are not item 1 stay until their category is chosen.
TEST_F(RoomTest, InitialOutfitSurvivesSwitchesUntilChosen) {
  open(3);
  room().gofullcharacter();
  room().gohalfcharacter();
  // The half view shows eyeshadow 2 and the full view eyeshadow 1. Had either switch carried an
  // initial picture over, the two would agree.
  EXPECT_EQ(image(half(Eyeshadow)), "l3_halfeyeglow2.png");
  EXPECT_EQ(image(full(Eyeshadow)), "colorful_couture_fulleyesglow1.png");
  EXPECT_EQ(image(half(Dress)), "l3_halfdress10.png");
  EXPECT_EQ(image(half(Hair)), "l3_halfhair3.png");
  EXPECT_EQ(image(room().nodes().half_character), "l3_halfchracter1.png");
}

// level3's skin colour and earring pictures break their runs.
TEST_F(RoomTest, Level3SkinColourAndEarringCarryTheirOwnNames) {
  open(3);
  show_panel(Earring);
  touch_thumbnail(Earring, 3);
  room().gofullcharacter();
  // Thumbnail 3 leads to a name with 2 in it and a space before the dot. Such names have to come
  // from the catalogue as they are; building them from the item number would miss the file.
  EXPECT_EQ(image(full(Earring)), "colorful_couture_fullearing2 .png");
  show_panel(SkinColour);
  touch_thumbnail(SkinColour, 4);
  room().gohalfcharacter();
  // Item 4 uses pictures numbered 3, and the half character's name has an _ipad ending that the
  // full one lacks, so neither name can be derived from the other.
  EXPECT_EQ(image(room().nodes().half_character), "colorful_couture_haffcharacter3_ipad.png");
  EXPECT_EQ(image(room().nodes().full_character), "colorful_couture_fullcharacter3.png");
}

}  // namespace
}  // namespace rooms_test
