// SPDX-License-Identifier: MIT
// Each room right after construction: wardrobe sprite counts and creation (draw) order, sampled
// places and z-orders, what lies inside the window, the view switch buttons, the top and category
// menu spacings on the exact window sizes, and the names the wardrobe puts on its sprites.
#include <algorithm>
#include <set>

#include "room_test.h"
#include "tarnix/director.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

// --- Sprite counts and creation order ---------------------------------------------------------

// One wardrobe sprite (group) in creation order.
enum class Kind { HalfCharacter, HalfLayer, FullLayer, Thumbnails, Nones };
// One entry stands for a whole group: a Thumbnails or Nones entry expands to many sprites when the
// count test walks the list, the other kinds to one sprite.
struct Made {
  Kind kind;
  // Unused for HalfCharacter and Nones, but the count test computes index_of(category) before it
  // looks at the kind, so it has to hold a real category even there.
  Category category = EyeColour;
};
constexpr Made kHalfCharacter{Kind::HalfCharacter};
constexpr Made kNones{Kind::Nones};
// H, F and T keep the order tables below readable: H is a category's half-view layer, F its
// full-view layer and T its row of thumbnails.
constexpr Made H(Category c) {
  return {Kind::HalfLayer, c};
}
constexpr Made F(Category c) {
  return {Kind::FullLayer, c};
}
constexpr Made T(Category c) {
  return {Kind::Thumbnails, c};
}

// Builds the expected order as a shared opening of nine groups, the half character and eight face
// and jewellery layers, followed by a tail for the room. The order matters because sprites of
// equal z are drawn in the order they were added, so swapping two entries here changes the
// expected picture.
std::vector<Made> creation_order(int level) {
  std::vector<Made> out = {kHalfCharacter, H(Hair),     H(EyeColour), H(Eyelash), H(Eyebrow),
                           H(Eyeshadow),   H(Lipstick), H(Necklace),  H(Earring)};
  // Rooms 2 to 6 create these seven rows in this same sequence right after their half-view
  // garments; level1 has its own sequence and spells it out.
  const std::vector<Made> seven_thumbnails = {T(EyeColour), T(Eyelash), T(Eyebrow), T(Eyeshadow),
                                              T(Necklace),  T(Earring), T(Lipstick)};
  // Takes a braced list, while append_v takes the ready-made vector. Two helpers are needed
  // because a vector does not convert to an initializer_list.
  const auto append = [&out](std::initializer_list<Made> more) {
    out.insert(out.end(), more.begin(), more.end());
  };
  const auto append_v = [&out](const std::vector<Made>& more) {
    out.insert(out.end(), more.begin(), more.end());
  };
  switch (level) {
    // Here nine thumbnail rows, hair among them, come before the first full-view layer, and the
    // background row comes before the dresses.
    case 1:
      append({H(Dress),    T(EyeColour),  T(Lipstick),  T(Eyelash),    T(Eyebrow),   T(Hair),
              T(Necklace), T(Earring),    T(Eyeshadow), F(Dress),      F(EyeColour), F(Eyelash),
              F(Eyebrow),  F(Lipstick),   F(Hair),      F(Necklace),   F(Earring),   F(Eyeshadow),
              F(Shoes),    T(SkinColour), T(Shoes),     T(Background), T(Dress),     kNones});
      break;
    case 2:
      // The "none" thumbnails come in the middle here, between the shared rows and the full-view
      // layers; in the other rooms they are the last group. This room has no skin colour row.
      append({H(Top)});
      append_v(seven_thumbnails);
      append({kNones, F(Top), F(Skirt), F(EyeColour), F(Eyelash), F(Eyebrow), F(Lipstick), F(Hair),
              F(Necklace), F(Earring), F(Eyeshadow), F(Shoes), T(Top), T(Skirt), T(Hair), T(Shoes),
              T(Background)});
      break;
    case 3:
      append({H(Dress)});
      append_v(seven_thumbnails);
      append({F(Dress), F(EyeColour), F(Eyelash), F(Eyebrow), F(Lipstick), F(Hair), F(Necklace),
              F(Earring), F(Eyeshadow), F(Shoes), T(Dress), T(Hair), T(Shoes), T(SkinColour),
              T(Background), kNones});
      break;
    case 4:
      // Like level2 in its garments, but the hair row is made before the full-view layers and the
      // "none" thumbnails close the list.
      append({H(Top)});
      append_v(seven_thumbnails);
      append({T(Hair), F(Top), F(Skirt), F(EyeColour), F(Eyelash), F(Eyebrow), F(Lipstick), F(Hair),
              F(Necklace), F(Earring), F(Eyeshadow), F(Shoes), T(Top), T(Skirt), T(Shoes),
              T(SkinColour), T(Background), kNones});
      break;
    case 5:
      // The bracelet appears as a full-view layer and a thumbnail row but has no H entry, since it
      // has no half-view sprite.
      append({H(Dress)});
      append_v(seven_thumbnails);
      append({F(Dress), F(Bracelet), F(EyeColour), F(Eyelash), F(Eyebrow), F(Lipstick), F(Hair),
              F(Necklace), F(Earring), F(Eyeshadow), F(Shoes), T(Dress), T(Hair), T(Shoes),
              T(Background), T(Bracelet), T(SkinColour), kNones});
      break;
    // Serves level6, and any other number would fall in here too, so a further room needs its own
    // case. The sweater adds a second half-view garment on top of the eight common layers.
    default:
      append({H(Top), H(Sweater)});
      append_v(seven_thumbnails);
      append({F(Top),        F(Skirt),    F(Sweater), F(EyeColour), F(Eyelash),
              F(Eyebrow),    F(Lipstick), F(Hair),    F(Necklace),  F(Earring),
              F(Eyeshadow),  F(Shoes),    T(Hair),    T(Shoes),     T(Background),
              T(SkinColour), T(Top),      T(Skirt),   T(Sweater),   kNones});
      break;
  }
  return out;
}

// Thumbnail counts, typed per room.
int thumbnail_count(int level, Category c) {
  // One row per room and category. A category that a room lacks has no row, such as SkinColour in
  // level2, so asking for it ends in the failure below.
  struct Count {
    int level;
    Category c;
    int n;
  };
  static const Count kCounts[] = {
      {1, EyeColour, 8},  {1, Lipstick, 8},   {1, Eyelash, 6},    {1, Eyebrow, 6},
      {1, Eyeshadow, 6},  {1, Earring, 4},    {1, Necklace, 4},   {1, Hair, 5},
      {1, SkinColour, 4}, {1, Dress, 9},      {1, Shoes, 5},      {1, Background, 5},
      {2, EyeColour, 8},  {2, Lipstick, 8},   {2, Eyelash, 6},    {2, Eyebrow, 6},
      {2, Eyeshadow, 6},  {2, Earring, 4},    {2, Necklace, 4},   {2, Hair, 5},
      {2, Top, 9},        {2, Skirt, 7},      {2, Shoes, 5},      {2, Background, 5},
      {3, EyeColour, 8},  {3, Lipstick, 8},   {3, Eyelash, 6},    {3, Eyebrow, 6},
      {3, Eyeshadow, 6},  {3, Earring, 4},    {3, Necklace, 4},   {3, Hair, 5},
      {3, SkinColour, 4}, {3, Dress, 8},      {3, Shoes, 5},      {3, Background, 5},
      {4, EyeColour, 9},  {4, Lipstick, 9},   {4, Eyelash, 9},    {4, Eyebrow, 7},
      {4, Eyeshadow, 9},  {4, Earring, 4},    {4, Necklace, 4},   {4, Hair, 5},
      {4, SkinColour, 4}, {4, Top, 9},        {4, Skirt, 9},      {4, Shoes, 5},
      {4, Background, 5}, {5, EyeColour, 9},  {5, Lipstick, 9},   {5, Eyelash, 6},
      {5, Eyebrow, 6},    {5, Eyeshadow, 6},  {5, Earring, 4},    {5, Necklace, 4},
      {5, Hair, 5},       {5, SkinColour, 4}, {5, Dress, 9},      {5, Bracelet, 3},
      {5, Shoes, 5},      {5, Background, 5}, {6, EyeColour, 9},  {6, Lipstick, 9},
      {6, Eyelash, 9},    {6, Eyebrow, 9},    {6, Eyeshadow, 9},  {6, Earring, 4},
      {6, Necklace, 4},   {6, Hair, 5},       {6, SkinColour, 4}, {6, Top, 8},
      {6, Skirt, 8},      {6, Sweater, 11},   {6, Shoes, 5},      {6, Background, 5},
  };
  // A plain scan that returns the first match, so a second row for the same pair would have no
  // effect.
  for (const Count& k : kCounts) {
    if (k.level == level && k.c == c) return k.n;
  }
  // Reports without stopping the test. The 0 returned then also makes the caller's size comparison
  // fail for any row that holds thumbnails.
  ADD_FAILURE() << "no count for level" << level << " " << dressup::category_name(c);
  return 0;
}

// Adds the room number as a parameter for tests that look at one room per run. The table tests
// further down use RoomTest itself, because they start an engine and open a room several times
// within one test.
class ConstructionTest : public RoomTest, public ::testing::WithParamInterface<int> {};

// Collects the wardrobe sprites from the members that hold them, in the expected creation order,
// then checks them three ways: by number, against the number of sprites in the layer, and against
// the order in which the layer keeps its children.
TEST_P(ConstructionTest, WardrobeSpriteCountAndDrawOrder) {
  const int level = GetParam();
  const DressupRoom& r = open(level);
  const dressup::RoomNodes& n = r.nodes();

  // The wardrobe sprites in creation order, from the members that hold them.
  std::vector<const tarnix::Node*> made;
  for (const Made& m : creation_order(level)) {
    // Computed for every kind, which is why entries without a category still carry a valid one.
    const std::size_t i = dressup::index_of(m.category);
    switch (m.kind) {
      case Kind::HalfCharacter:
        made.push_back(n.half_character);
        break;
      case Kind::HalfLayer:
        made.push_back(n.half_layers[i]);
        break;
      case Kind::FullLayer:
        made.push_back(n.full_layers[i]);
        break;
      case Kind::Thumbnails:
        // A wrong row length is reported with its category and the walk goes on, so one run can
        // name several wrong rows before the total below stops the test.
        EXPECT_EQ(static_cast<int>(n.thumbnails[i].size()), thumbnail_count(level, m.category))
            << dressup::category_name(m.category);
        made.insert(made.end(), n.thumbnails[i].begin(), n.thumbnails[i].end());
        break;
      case Kind::Nones:
        made.insert(made.end(), n.none_thumbnails.begin(), n.none_thumbnails.end());
        break;
    }
  }
  // Totals for levels 1 to 6, typed independently of the tables above. For level1: 1 half
  // character, 9 half layers, 10 full layers and 70 thumbnails make 90, which leaves 3 "none"
  // thumbnails to reach 93.
  static const std::size_t kCounts[] = {93, 97, 92, 112, 99, 125};
  ASSERT_EQ(made.size(), kCounts[level - 1]);
  // Has to stop the test on a null, because the sort below calls z_order() on each entry.
  for (const tarnix::Node* node : made) ASSERT_NE(node, nullptr);
  // A set drops repeats, so equal sizes mean that no sprite is held by two members at once.
  EXPECT_EQ(std::set<const tarnix::Node*>(made.begin(), made.end()).size(), made.size());

  // Besides them the layer holds four sprites of its frame: background, strip, panel, full body.
  std::size_t sprites = 0;
  // Each comparison adds 0 or 1. Menus are children of the layer too, but their kind differs, so
  // they stay out of the count.
  for (const tarnix::Node* child : r.children())
    sprites += std::string_view(child->kind()) == "sprite";
  // Catches sprites that the layer holds but no wardrobe member or frame entry accounts for. In
  // level1 the layer must hold 93 + 4 = 97.
  EXPECT_EQ(sprites, kCounts[level - 1] + 4);

  // Drawing order is (z, order added): sorting the creation order by z gives the layer's order.
  std::stable_sort(made.begin(), made.end(), [](const tarnix::Node* a, const tarnix::Node* b) {
    return a->z_order() < b->z_order();
  });
  std::vector<const tarnix::Node*> drawn;
  const std::set<const tarnix::Node*> wardrobe(made.begin(), made.end());
  // Picks the wardrobe sprites out of the layer's children without reordering them; menus and the
  // frame's own sprites are passed over. The comparison below relies on children() being in
  // drawing order.
  for (const tarnix::Node* child : r.children()) {
    if (wardrobe.count(child)) drawn.push_back(child);
  }
  EXPECT_EQ(drawn, made);

  // Thumbnails share one z-order and are drawn over the side panel.
  static const int kThumbnailZ[] = {5, 5, 5, 6, 5, 7};
  // A category without thumbnails in this room has an empty group and passes without a check.
  for (const auto& group : n.thumbnails) {
    for (const tarnix::Sprite* t : group) EXPECT_EQ(t->z_order(), kThumbnailZ[level - 1]);
  }
  for (const tarnix::Sprite* none : n.none_thumbnails) {
    EXPECT_EQ(none->z_order(), kThumbnailZ[level - 1]);
    EXPECT_EQ(none->image_name(), "no images.png");
  }
  const auto& kids = r.children();
  // Gives a node's index among the children, or the number of children if it is not there, so a
  // side panel missing from the layer fails the comparison below.
  const auto at = [&kids](const tarnix::Node* node) {
    return std::find(kids.begin(), kids.end(), node) - kids.begin();
  };
  // With different z-orders the z alone decides and nothing is left to check, as in level6, where
  // the panel is at 6 and the thumbnails at 7. With equal z the panel must have been added first
  // or it would cover them.
  if (n.side_panel->z_order() == kThumbnailZ[level - 1]) {
    // One comparison is enough: the first eye colour thumbnail is the earliest thumbnail made in
    // every room, so a panel added before it comes before them all.
    EXPECT_LT(at(n.side_panel), at(n.thumbnails[dressup::index_of(EyeColour)].front()));
  }
}

TEST_P(ConstructionTest, StartsInTheHalfViewWithNothingChosen) {
  const int level = GetParam();
  DressupRoom& r = open(level);
  EXPECT_EQ(r.name(), "level" + std::to_string(level));
  EXPECT_EQ(r.view_mode(), 1);
  // Runs over the whole enumeration, including categories this room does not have; those must
  // answer 0 as well.
  for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
    EXPECT_EQ(r.selected(static_cast<Category>(c)), 0);
  }
  EXPECT_EQ(r.top_choice(), 0);
  EXPECT_TRUE(r.touch_enabled());
  EXPECT_FALSE(r.keypad_enabled());

  // One view switch button shows: the full view button; the half view button is hidden and off.
  const dressup::RoomNodes& n = r.nodes();
  // Both switch buttons sit on the same point, so position cannot tell them apart. The visible and
  // enabled flags checked next decide which one is on show and takes a press there.
  EXPECT_EQ(n.half_view_button->position(), (Vec2{430, 980}));
  EXPECT_EQ(n.full_view_button->position(), (Vec2{430, 980}));
  EXPECT_FALSE(n.half_view_button->visible());
  EXPECT_FALSE(n.half_view_button->enabled());
  EXPECT_TRUE(n.full_view_button->visible());
  EXPECT_TRUE(n.full_view_button->enabled());

  // The home button is never seen: zero size in levels 2-6, parked with the sound button in level1.
  if (level == 1) {
    EXPECT_EQ(n.home_button->parent(), n.hidden_top_menu);
  } else {
    // In these rooms the home button stays an item of the top menu, so it still takes part in the
    // menu's spacing although its zero scale leaves nothing to see.
    EXPECT_EQ(n.home_button->parent(), n.top_menu);
    EXPECT_EQ(n.home_button->scale_x(), 0.0f);
    EXPECT_EQ(n.home_button->scale_y(), 0.0f);
  }
  EXPECT_EQ(n.sound_button->parent(), n.hidden_top_menu);
  // Hides the whole menu by distance: its items need no flags of their own because they move with
  // their parent.
  EXPECT_EQ(n.hidden_top_menu->position(), (Vec2{100000000, 100000000}));
  EXPECT_EQ(n.menu_button->parent(), n.top_menu);
}

// Only the half character view is on show: background, half character and its layers, the strip,
// the face category buttons, the full view button and the menu button.
TEST_P(ConstructionTest, OnlyTheHalfViewLiesInsideTheWindow) {
  // Works out from geometry and visibility what a player could see, and compares that with a list
  // built from the room's nodes.
  const int level = GetParam();
  DressupRoom& r = open(level);
  const dressup::RoomNodes& n = r.nodes();
  const tarnix::Rect window{{0, 0}, {768, 1024}};
  // The size test comes first because a button scaled to zero can still have a box placed inside
  // the window; without it the home button could count as shown.
  const auto inside = [&window](const tarnix::Rect& box) {
    return box.size.width > 0 && box.size.height > 0 && box.intersects(window);
  };
  std::set<const tarnix::Node*> shown;
  for (const tarnix::Node* child : r.children()) {
    // Hiding a menu hides its items, so an invisible child is dropped before its own children are
    // looked at. This is how the half view button is left out.
    if (!child->visible()) continue;
    if (std::string_view(child->kind()) == "menu") {
      // Menus are judged item by item, since one menu may have some items inside the window and
      // others not.
      for (const tarnix::Node* item : child->children()) {
        if (item->visible() &&
            inside(child->node_to_parent_transform().apply(item->bounding_box()))) {
          shown.insert(item);
        }
      }
    } else if (inside(child->bounding_box())) {
      shown.insert(child);
    }
  }
  // The full view button is a menu holding one item, so its child is listed; the menu button is
  // already an item. This must match how the loop above records items instead of menus.
  std::set<const tarnix::Node*> expected = {n.background, n.half_character, n.button_strip,
                                            n.full_view_button->children().front(), n.menu_button};
  for (const tarnix::Sprite* layer : n.half_layers) {
    // The array has a slot for each category, and the slot is null where the room has no half-view
    // sprite, as for shoes.
    if (layer != nullptr) expected.insert(layer);
  }
  for (Category c : room_categories(level).face) {
    expected.insert(n.category_buttons[dressup::index_of(c)]);
  }
  // Comparing whole sets fails both on a stray node inside the window and on an expected one that
  // is absent, whatever the order.
  EXPECT_EQ(shown, expected);
}

// Runs each ConstructionTest once per entry of kLevels, with "level1" and so on as the suffix in
// place of a bare index.
INSTANTIATE_TEST_SUITE_P(Rooms, ConstructionTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// --- Places and z-orders ------------------------------------------------------------------------

struct Placed {
  int level;
  // The key used to find the node; it also names the row in a failure message.
  const char* image;
  // The position on a 768 x 1024 window. Coordinates of 2000 and more are parking places far
  // outside it.
  Vec2 at;
  int z;
};

// A sample of every room's construction; a menu stands for its item's image.
const Placed kPlaced[] = {
    {1, "l1_bg1.jpg", {384, 512}, -1},
    {1, "l1_bt.png", {685, 520}, 5},
    {1, "l1_sideviewpanel1.png", {20000, 20000}, 5},
    {1, "eyecolor.png", {688, 800}, 15},
    {1, "hair.png", {688, 470}, 11},
    {1, "earring.png", {688, 218}, 8},
    {1, "l1_X.png", {20000, 20000}, 6},
    {1, "cello_performer_fuul_character1.png", {20000, 20000}, 0},
    {1, "l1_dress.png", {20000, 20000}, 10},
    {1, "l1_shoues.png", {2000, 20000}, 9},
    {1, "character.png", {20000, 20000}, 8},
    {1, "l1_BG-BT.png", {2000, 20000}, 7},
    {1, "l1_back.png", {430, 980}, 5},
    {1, "l1_next.png", {430, 980}, 5},
    {1, "l1_menu.png", {640, 985}, 0},
    {1, "l1_Speaker--ON.png", {100000000, 100000000}, 0},
    {1, "cello_performer_halfcharacter1.png", {270, 390}, 0},
    {1, "cello_performer_hair1.png", {193.25f, 418}, 3},
    {1, "cello_performer_eyeshadow1.png", {250, 540}, 0},
    {1, "cello_performer_earring2.png", {70, 430}, 4},
    {1, "cello_performer_necklace2.png", {208, 120}, 1},
    {1, "cello_performer_dress1.png", {340, 38}, 0},
    {1, "cello_performer_fullearing2.png", {20000, 20000}, 3},
    {1, "cello_performerfull_shoues1.png", {20000, 20000}, 1},
    {1, "l1_sideview_eyecolor1.png", {20000, 20000}, 5},
    {1, "sideshoues5.png", {200000, 200000}, 5},
    {1, "tunics_sideview_dress1.png", {200000, 200000}, 5},
    {1, "tunics_sideview_dress9.png", {200000, 200000}, 5},
    {1, "l1_sideview5.png", {20000, 20000}, 5},
    {2, "demo_baground.png", {384, 512}, -1},
    {2, "l2_menu.png", {140, 975}, 5},
    {2, "l2_sound.png", {100000000, 100000000}, 5},
    {2, "l2_back.png", {430, 980}, 5},
    {2, "l2_X.png", {20000, 20000}, 6},
    {2, "l2_bt.png", {650, 520}, 5},
    {2, "l2_newsidviewpanel.png", {20000, 20000}, 5},
    {2, "l2_eyecolor.png", {660, 520}, 6},
    {2, "l2_bg.png", {200000, 200000}, 5},
    {2, "fullcharacter_l2.png", {20000, 20000}, 0},
    {2, "l2_half-character.png", {280, 360}, 0},
    {2, "citrus_hued_fashion_eyecolors1.png", {315, 469.8f}, 1},
    {2, "halfeyeglow1.png", {320, 475}, 0},
    {2, "citrus_hued_fashion_dress4.png", {160, -170}, 2},
    {2, "citrus_hued_fashion_fulllpent1.png", {20000, 20000}, 1},
    {2, "citrus_hued_fashion_fullhair1.png", {20000, 20000}, 3},
    {2, "sidehair1.png", {20000, 20000}, 5},
    {3, "l3_menu.png", {130, 975}, 0},
    {3, "l3_next.png", {430, 980}, 5},
    {3, "l3_X.png", {20000, 20000}, 6},
    {3, "l3_half_bt.png", {672, 520}, 5},
    {3, "l3_newsideview.png", {20000, 20000}, 5},
    {3, "l3_necklace.png", {663, 520}, 5},
    {3, "l3_character.png", {200000, 200000}, 5},
    {3, "colorful_couture_fullcharacter1.png", {20000, 20000}, 0},
    {3, "l3_halfchracter1.png", {365, 410}, 1},
    {3, "l3_halfeyebrow1.png", {212, 648}, 1},
    {3, "l3_halfeyeglow2.png", {210, 590}, 1},
    {3, "l3_halfhair3.png", {280, 357}, 3},
    {3, "l3_halfdress10.png", {300, 130}, 2},
    {3, "colorful_couture_fulleyesglow1.png", {20000, 20000}, 1},
    {3, "colorful_couture_fulldress10.png", {20000, 20000}, 2},
    {4, "l4_menu.png", {140, 975}, 0},
    {4, "l4_back.png", {430, 980}, 6},
    {4, "l4_X.png", {20000, 20000}, 8},
    {4, "l4_bt.png", {660, 520}, 5},
    {4, "l4_sideview.png", {20000, 20000}, 6},
    {4, "eyeglow_l4.png", {660, 470}, 5},
    {4, "l4_character_button.png", {200000, 200000}, 5},
    {4, "girl_in_frills_haffcharacter1_ipad.png", {310, 390}, 0},
    {4, "girl_in_frills_tshat1.png", {242, -442}, 2},
    {4, "girl_in_frills_earing1.png", {357, 447}, 5},
    {4, "girl_in_frills_hair3.png", {292, 295}, 4},
    {4, "girl_in_frills_fullpent1.png", {20000, 20000}, 1},
    {4, "girl_in_frills_sideview_hair5.png", {20000, 20000}, 6},
    {5, "l5_menu.png", {130, 975}, 6},
    {5, "l5_home.png", {130, 975}, 6},
    {5, "l5_next.png", {430, 980}, 5},
    {5, "l5_X.png", {20000, 20000}, 5},
    {5, "l5_bt.png", {685, 520}, 5},
    {5, "l5_eyecolor.png", {680, 520}, 5},
    {5, "l5_beslet.png", {200000, 200000}, 5},
    {5, "keep_it_simple_character1_ipad.png", {365, 410}, 1},
    {5, "keep_it_simple_necklace4.png", {362, -290}, 2},
    {5, "keep_it_simple_dress1.png", {355, 35}, 1},
    {5, "keep_it_simple_fullbreslet1.png", {20000, 20000}, 2},
    {5, "sideb3.png", {20000, 20000}, 5},
    {6, "l6_menu.png", {125, 990}, 6},
    {6, "l6_next.png", {430, 980}, 9},
    {6, "l6_X.png", {20000, 20000}, 8},
    {6, "l6_bt.png", {650, 520}, 6},
    {6, "level6_sideview.png", {20000, 20000}, 6},
    {6, "l6_eyecolor.png", {660, 490}, 6},
    {6, "l6_sawetar.png", {200000, 200000}, 6},
    {6, "knit_cardigans_fullcharacter1.png", {20000, 20000}, 0},
    {6, "knit_cardigans_character1.png", {300, 415}, 0},
    {6, "knitcardigans_dress4.png", {275, -537}, 2},
    {6, "knitcardigans_sawetar1.png", {240, 15}, 4},
    {6, "knitcardigans_earing1.png", {272, 456}, 6},
    {6, "l6_fullpent1.png", {20000, 20000}, 1},
    {6, "knitcardigans_sideview_eyeshadow9.png", {20000, 20000}, 7},
};

// Checks the sample row by row and starts a new engine and room only when the level changes, so
// the table should stay grouped by level. Ungrouped rows would still be checked correctly but
// would rebuild the room more often.
TEST_F(RoomTest, PlacesAndZOrdersAfterConstruction) {
  // Matches no room, so the first row opens one.
  int built = 0;
  for (const Placed& p : kPlaced) {
    if (p.level != built) {
      start_engine(768, 1024, true);
      open(p.level);
      built = p.level;
    }
    const tarnix::Node* node = child_showing(p.image);
    if (node == nullptr) continue;
    EXPECT_EQ(node->position(), p.at) << "level" << p.level << " " << p.image;
    EXPECT_EQ(node->z_order(), p.z) << "level" << p.level << " " << p.image;
  }
}

// Every layer sprite of the wardrobe: half-view place and z, full-view z (parked until the switch).
struct Layer {
  Category c;
  Vec2 half_at;  // meaningless where has_half is false
  // Set to 0 as a filler in rows without a half-view sprite, where it is not read.
  int half_z;
  int full_z;
  // True by default, so only garments seen in the full view alone, the shoes, skirt and bracelet,
  // have to spell out false.
  bool has_half = true;
};
struct Wardrobe {
  int level;
  // Place and z of the half-view character only; the full-view one is covered by the sample above.
  Vec2 character;
  int character_z;
  // Must list every category that has a full-view layer in the room, because the test compares the
  // number of rows with the number of layers it finds.
  std::vector<Layer> layers;
};
const Wardrobe kWardrobes[] = {
    {1,
     {270, 390},
     0,
     {{Hair, {193.25f, 418}, 3, 2},
      {EyeColour, {260, 525}, 1, 1},
      {Eyelash, {250, 534}, 1, 1},
      {Eyebrow, {250, 575}, 1, 1},
      {Eyeshadow, {250, 540}, 0, 0},
      {Lipstick, {250, 400}, 1, 1},
      {Necklace, {208, 120}, 1, 2},
      {Earring, {70, 430}, 4, 3},
      {Dress, {340, 38}, 0, 2},
      {Shoes, {}, 0, 1, false}}},
    {2,
     {280, 360},
     0,
     {{Hair, {293, 291}, 4, 3},
      {EyeColour, {315, 469.8f}, 1, 1},
      {Eyelash, {315, 479}, 1, 1},
      {Eyebrow, {320, 535}, 1, 1},
      {Eyeshadow, {320, 475}, 0, 0},
      {Lipstick, {310, 345}, 1, 1},
      {Necklace, {268, 80}, 3, 2},
      {Earring, {305, 372}, 1, 1},
      {Top, {160, -170}, 2, 2},
      {Skirt, {}, 0, 1, false},
      {Shoes, {}, 0, 0, false}}},
    {3,
     {365, 410},
     1,
     {{Hair, {280, 357}, 3, 3},
      {EyeColour, {215, 580}, 2, 2},
      {Eyelash, {215, 590}, 2, 2},
      {Eyebrow, {212, 648}, 1, 2},
      {Eyeshadow, {210, 590}, 1, 1},
      {Lipstick, {245, 465}, 1, 1},
      {Necklace, {300, 240}, 3, 2},
      {Earring, {236, 474}, 4, 4},
      {Dress, {300, 130}, 2, 2},
      {Shoes, {}, 0, 1, false}}},
    {4,
     {310, 390},
     0,
     {{Hair, {292, 295}, 4, 3},
      {EyeColour, {360, 575}, 1, 1},
      {Eyelash, {360, 585}, 1, 1},
      {Eyebrow, {360, 630}, 1, 1},
      {Eyeshadow, {360, 590}, 0, 0},
      {Lipstick, {340, 450}, 1, 1},
      {Necklace, {330, 30}, 3, 2},
      {Earring, {357, 447}, 5, 4},
      {Top, {242, -442}, 2, 2},
      {Skirt, {}, 0, 1, false},
      {Shoes, {}, 0, 0, false}}},
    {5,
     {365, 410},
     1,
     {{Hair, {360, 352}, 3, 2},
      {EyeColour, {325, 550}, 2, 2},
      {Eyelash, {325, 560}, 2, 2},
      {Eyebrow, {325, 615}, 1, 2},
      {Eyeshadow, {325, 560}, 1, 1},
      {Lipstick, {340, 423}, 1, 1},
      {Necklace, {362, -290}, 2, 1},
      {Earring, {352, 460}, 4, 3},
      {Dress, {355, 35}, 1, 1},
      {Bracelet, {}, 0, 2, false},
      {Shoes, {}, 0, 0, false}}},
    {6,
     {300, 415},
     0,
     {{Hair, {290, 435}, 5, 5},
      {EyeColour, {260, 555}, 1, 1},
      {Eyelash, {260, 560}, 1, 1},
      {Eyebrow, {280, 625}, 1, 1},
      {Eyeshadow, {260, 590}, 0, 0},
      {Lipstick, {270, 425}, 1, 1},
      {Necklace, {270, 165}, 3, 3},
      {Earring, {272, 456}, 6, 6},
      {Top, {275, -537}, 2, 2},
      {Sweater, {240, 15}, 4, 4},
      {Skirt, {}, 0, 1, false},
      {Shoes, {}, 0, 0, false}}},
};

TEST_F(RoomTest, EveryLayerSpriteAtItsPlaceAndZ) {
  for (const Wardrobe& w : kWardrobes) {
    start_engine(768, 1024, true);
    const dressup::RoomNodes& n = open(w.level).nodes();
    SCOPED_TRACE("level" + std::to_string(w.level));
    EXPECT_EQ(n.half_character->position(), w.character);
    EXPECT_EQ(n.half_character->z_order(), w.character_z);
    // Count the rows checked, to be compared at the end with the sprites that exist.
    std::size_t halves = 0, fulls = 0;
    for (const Layer& l : w.layers) {
      const std::size_t i = dressup::index_of(l.c);
      // Stops the test on a null, since the next lines use the pointer.
      ASSERT_NE(n.full_layers[i], nullptr) << dressup::category_name(l.c);
      // In the half view all full-view layers share one parking place, so the table needs no
      // column for it.
      EXPECT_EQ(n.full_layers[i]->position(), (Vec2{20000, 20000}));
      EXPECT_EQ(n.full_layers[i]->z_order(), l.full_z) << dressup::category_name(l.c);
      ++fulls;
      // Counted as a full layer already, the row ends here if it has no half-view sprite, before
      // its filler place and z are read.
      if (!l.has_half) continue;
      ASSERT_NE(n.half_layers[i], nullptr) << dressup::category_name(l.c);
      EXPECT_EQ(n.half_layers[i]->position(), l.half_at) << dressup::category_name(l.c);
      EXPECT_EQ(n.half_layers[i]->z_order(), l.half_z) << dressup::category_name(l.c);
      ++halves;
    }
    // The lambda returns the pointer itself, which counts when it is not null. The loop alone
    // would miss a sprite that the table does not list; the counts reveal it. For level1, ten rows
    // with one lacking a half give 9 halves and 10 fulls.
    EXPECT_EQ(std::count_if(n.half_layers.begin(), n.half_layers.end(), [](auto* s) { return s; }),
              static_cast<long>(halves));
    EXPECT_EQ(std::count_if(n.full_layers.begin(), n.full_layers.end(), [](auto* s) { return s; }),
              static_cast<long>(fulls));
  }
}

// --- Construction order of the frame -------------------------------------------------------------

// Frame nodes of equal z-order in the order they are added.
struct SameZ {
  int level;
  // Listed first-added first. Other nodes may stand between them, as only the relative order is
  // checked.
  std::vector<const char*> images;
};
const SameZ kSameZ[] = {
    {1, {"l1_bt.png", "l1_sideviewpanel1.png", "l1_back.png", "l1_next.png"}},
    {2,
     {"l2_menu.png", "l2_sound.png", "l2_back.png", "l2_next.png", "l2_bt.png",
      "l2_newsidviewpanel.png", "l2_top.png"}},
    {3,
     {"l3_back.png", "l3_next.png", "l3_half_bt.png", "l3_newsideview.png", "l3_eyecolor.png",
      "l3_hair.png"}},
    // level5 builds its close button after the face menu.
    {5,
     {"l5_back.png", "l5_next.png", "l5_bt.png", "l5_sideview.png", "l5_eyecolor.png", "l5_X.png",
      "l5_beslet.png"}},
    {6,
     {"l6_menu.png", "l6_sound.png", "l6_bt.png", "level6_sideview.png", "l6_eyecolor.png",
      "l6_tshirt.png"}},
};

// Looks up each image's index among the layer's children and expects the indexes to rise through
// the list. With equal z-orders a later index means being drawn on top.
TEST_F(RoomTest, FrameNodesOfEqualZAreDrawnInConstructionOrder) {
  for (const SameZ& s : kSameZ) {
    start_engine(768, 1024, true);
    open(s.level);
    const auto& kids = room().children();
    // Lies below any index, so the first node passes even at index 0.
    long last = -1;
    for (const char* image : s.images) {
      const tarnix::Node* node = child_showing(image);
      if (node == nullptr) continue;
      const long at = std::find(kids.begin(), kids.end(), node) - kids.begin();
      // Strictly greater, so two images that lead to the same child fail as well.
      EXPECT_GT(at, last) << "level" << s.level << " " << image;
      last = at;
    }
  }
}

// --- Window-size branches ----------------------------------------------------------------------

// The distance between the two items of the top menu: spacing + half the menu button (the home
// button has zero width).
float top_menu_gap(const dressup::RoomNodes& n) {
  // Takes the absolute value because the home button is on the left in some rooms and on the right
  // in others.
  return std::abs(n.menu_button->position().x - n.home_button->position().x);
}

struct TopSpacing {
  int level;
  // The gap between the items in pixels. It is not scaled with the window; only the button's width
  // is.
  float usual;
  float small;  // on exactly 320 x 480
  // True where the home button stands to the left of the menu button.
  bool home_first;
};
// Level1 is left out because its home button sits in the hidden menu, so its top menu has no such
// pair. Levels 3 and 5 have equal columns: their gap must not change on the small window.
const TopSpacing kTopSpacing[] = {
    {2, 20, 8, true}, {3, 20, 20, false}, {4, 20, 8, false}, {5, 10, 10, true}, {6, 10, 8, true}};

// Opens each of the five rooms on four window sizes and compares the distance between the buttons
// with the spacing expected there.
TEST_F(RoomTest, TopMenuClosesUpOnlyOnExactly320By480) {
  struct Window {
    float w, h;
    bool small;
  };
  // The sizes next to 320 x 480 guard the exactness: 320 x 481 differs by one pixel, and 640 x 960
  // has the same proportions at twice the size. Both must keep the usual gap.
  for (const Window win : {Window{768, 1024, false}, Window{320, 480, true},
                           Window{320, 481, false}, Window{640, 960, false}}) {
    for (const TopSpacing& t : kTopSpacing) {
      start_engine(win.w, win.h, false);
      const dressup::RoomNodes& n = open(t.level).nodes();
      // Positions are centres, so half the menu button lies between them and the zero-width home
      // button adds nothing. Widths scale by w / 768: level2 on 320 x 480 expects 8 + kSquare *
      // 320 / 768 / 2.
      const float menu_half = kSquare * win.w / 768.0f / 2.0f;
      EXPECT_FLOAT_EQ(top_menu_gap(n), (win.small ? t.small : t.usual) + menu_half)
          << "level" << t.level << " on " << win.w << "x" << win.h;
      EXPECT_EQ(n.home_button->position().x < n.menu_button->position().x, t.home_first);
    }
  }
}

// Consecutive items of a vertical menu of equal items stand one item height plus the spacing apart.
float item_step(const tarnix::Menu& menu) {
  // Needs at least two items. The result is positive because the first item is the topmost and y
  // grows upwards.
  const auto& items = menu.children();
  return items[0]->position().y - items[1]->position().y;
}

TEST_F(RoomTest, CategoryMenuSpacings) {
  struct Spacing {
    int level;
    // The face menu has one spacing for exactly 768 x 1024 and another for all other sizes; the
    // body menu has one for all. Only level2 has two different face values, 20 and 10.
    float face_exact, face_other, body;
  };
  const Spacing kSpacings[] = {
      {2, 20, 10, 30}, {3, 0, 0, 20}, {4, 0, 0, 20}, {5, 0, 0, 0}, {6, 0, 0, 0}};
  struct Window {
    float w, h;
    // Handed to start_engine as it is, while the next field picks the column of the spacing table.
    bool design;
    bool exact;
  };
  // 768 x 1025 is one pixel too tall and must already get the other spacing, while 1536 x 2048
  // shows that the same proportions are not enough.
  for (const Window win : {Window{768, 1024, true, true}, Window{1536, 2048, false, false},
                           Window{768, 1025, false, false}, Window{320, 480, false, false}}) {
    for (const Spacing& s : kSpacings) {
      start_engine(win.w, win.h, win.design);
      const dressup::RoomNodes& n = open(s.level).nodes();
      // Item heights scale with the window but the spacing does not. Level2's face step is kSquare
      // + 20 on 768 x 1024 and 2 * kSquare + 10 on 1536 x 2048.
      const float item = kSquare * win.h / 1024.0f;
      EXPECT_FLOAT_EQ(item_step(*n.face_menu), item + (win.exact ? s.face_exact : s.face_other))
          << "level" << s.level << " on " << win.w << "x" << win.h;
      EXPECT_FLOAT_EQ(item_step(*n.body_menu), item + s.body) << "level" << s.level;
    }
  }
}

// Design points follow the window; parking positions do not.
TEST_F(RoomTest, DesignPointsScaleWithTheWindowAndParkingDoesNot) {
  // Twice the 768 x 1024 design in both directions, so expected places are simply doubled: the
  // strip goes from (685, 520) to (1370, 1040) and the hair from (193.25, 418) to (386.5, 836).
  start_engine(1536, 2048, false);
  const dressup::RoomNodes& n = open(1).nodes();
  EXPECT_EQ(n.button_strip->position(), (Vec2{1370, 1040}));
  EXPECT_EQ(n.half_layers[dressup::index_of(Hair)]->position(), (Vec2{386.5f, 836}));
  // Parking places keep their plain numbers, here and for the dress thumbnails, which are parked
  // ten times further out.
  EXPECT_EQ(n.side_panel->position(), (Vec2{20000, 20000}));
  EXPECT_EQ(n.thumbnails[dressup::index_of(Dress)].front()->position(), (Vec2{200000, 200000}));
  // Sprites and buttons grow by the same factor of 2 as the places, so the picture keeps its
  // proportions.
  EXPECT_EQ(n.half_character->scale_x(), 2.0f);
  EXPECT_EQ(n.category_buttons[dressup::index_of(EyeColour)]->scale_y(), 2.0f);
}

// --- Wardrobe names -----------------------------------------------------------------------------

struct Named {
  int level;
  Category c;
  int k;  // thumbnail k; 0: the half-view layer; -1: the full-view layer
  // The file name is typed out because its number need not equal k: dress thumbnail 4 of level3
  // shows dress9, and sweater thumbnail 2 of level6 shows sawetar11.
  const char* image;
};
// The initial outfit where it is not item 1, and thumbnails that break their run.
const Named kNamed[] = {
    {1, Earring, 0, "cello_performer_earring2.png"},
    {1, Earring, -1, "cello_performer_fullearing2.png"},
    {1, Necklace, -1, "cello_performerfull_necklace2.png"},
    {1, Dress, 9, "tunics_sideview_dress9.png"},
    {1, SkinColour, 4, "cello_performer_character_colors_sideview4_ipad.png"},
    {2, Top, 0, "citrus_hued_fashion_dress4.png"},
    {2, Top, -1, "citrus_hued_fashion_fullldress4.png"},
    {2, Top, 9, "citrus_hued_fashion_sideview_dresss9.png"},
    {2, Shoes, -1, "citrus_hued_fashion_fulllshoes1.png"},
    {2, EyeColour, -1, "citrus_hued_fashion_fullleyecolors1.png"},
    {2, Eyelash, 6, "sideeyelash6_l2.png"},
    {3, Hair, 0, "l3_halfhair3.png"},
    {3, Hair, -1, "colorful_couture_fullhair3.png"},
    {3, Eyeshadow, 0, "l3_halfeyeglow2.png"},
    {3, Eyeshadow, -1, "colorful_couture_fulleyesglow1.png"},
    {3, Dress, 4, "colorful_couture_bridal_sideview_dress9.png"},
    {3, Dress, 5, "colorful_couture_bridal_sideview_dress5.png"},
    {3, SkinColour, 1, "colorful_couture_sideview_character_colors1.png"},
    {4, Hair, 0, "girl_in_frills_hair3.png"},
    {4, Hair, -1, "girl_in_frills_fullhair3.png"},
    {4, Earring, 4, "girl_in_frills_sideview_earring4.png"},
    {4, SkinColour, 3, "girl_in_frills_sideview_charactercolors3.png"},
    {5, Necklace, -1, "keep_it_simple_fullnecklace4.png"},
    {5, Bracelet, 3, "sideb3.png"},
    {6, Top, 1, "knitcardigans_sideview_dress4.png"},
    {6, Top, 8, "knitcardigans_sideview_dress11.png"},
    {6, Sweater, 1, "knitcardigans_sideview_sawetar1.png"},
    {6, Sweater, 2, "knitcardigans_sideview_sawetar11.png"},
    {6, Sweater, 3, "knitcardigans_sideview_sawetar2.png"},
    {6, Sweater, 11, "knitcardigans_sideview_sawetar10.png"},
    {6, Shoes, -1, "knitcardigans_shoues1.png"},
    {6, Skirt, -1, "l6_fullpent1.png"},
    {6, Eyeshadow, 7, "knitcardigans_sideview_eyeshadow7.png"},
};

// Goes through the table like the placement test, reusing the open room while the level stays the
// same.
TEST_F(RoomTest, WardrobeSpritesCarryTheirNames) {
  int built = 0;
  for (const Named& w : kNamed) {
    if (w.level != built) {
      start_engine(768, 1024, true);
      open(w.level);
      built = w.level;
    }
    // Thumbnails count from 1, which leaves 0 and -1 free to mean the two layers. Any negative k
    // would select the full-view layer.
    const tarnix::Sprite* s = w.k > 0 ? thumbnail(w.c, w.k) : w.k == 0 ? half(w.c) : full(w.c);
    EXPECT_EQ(image(s), w.image) << "level" << w.level << " " << dressup::category_name(w.c) << " "
                                 << w.k;
  }
}

}  // namespace
}  // namespace rooms_test
