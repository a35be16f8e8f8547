// SPDX-License-Identifier: MIT
// Choosing items by touch: every shown thumbnail of every panel of every room, named results where
// the wardrobe breaks its runs, the none items, the walk (first hit per category, no early stop),
// touches that hit nothing, repeated taps, multi-finger touches and the three log lines.
#include <algorithm>
#include <map>

#include "dressup/catalogue/catalogue.h"
#include "dressup/room_panels.h"
#include "room_test.h"
#include "tarnix/director.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

// Everything a touch may change: every wardrobe sprite's picture and place, the background, the
// selected indices and the top choice.
struct Snapshot {
  std::map<const tarnix::Node*, std::pair<std::string, Vec2>> sprites;
  std::vector<int> selected;
  int top_choice = 0;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const DressupRoom& r) {
  Snapshot s;
  for (const tarnix::Node* child : r.children()) {
    if (const auto* sprite = dynamic_cast<const tarnix::Sprite*>(child)) {
      s.sprites[child] = {sprite->image_name(), sprite->position()};
    }
  }
  for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
    s.selected.push_back(r.selected(static_cast<Category>(c)));
  }
  s.top_choice = r.top_choice();
  return s;
}

// Categories that keep no selected index.
bool keeps_index(int level, Category c) {
  if (c == Background) return false;
  return !(c == Skirt && (level == 4 || level == 6));
}

// The sprite a touch dresses: the layer of the touch view, the full character for skin colour, the
// background sprite for backgrounds.
tarnix::Sprite* touched_sprite(const DressupRoom& r, Category c) {
  const dressup::RoomNodes& n = r.nodes();
  if (c == Background) return n.background;
  if (c == SkinColour) return n.full_character;
  const std::vector<Category> face = room_categories(r.level()).face;
  const bool half_view = std::find(face.begin(), face.end(), c) != face.end();
  return half_view ? n.half_layers[dressup::index_of(c)] : n.full_layers[dressup::index_of(c)];
}

class TouchTest : public RoomTest, public ::testing::WithParamInterface<int> {};

// Each thumbnail the panel shows puts its item on at once; the none thumbnail is the last item.
TEST_P(TouchTest, EveryShownThumbnailPutsItsItemOn) {
  const int level = GetParam();
  open(level);
  const dressup::Catalogue& wardrobe = dressup::catalogue(level);
  for (Category c : walk_order(level)) {
    SCOPED_TRACE(dressup::category_name(c));
    const dressup::CategoryCatalogue& cat = *wardrobe.find(c);
    const dressup::panels::CategoryPanel& panel = *dressup::panels::room_panels(level).find(c);
    show_panel(c);
    const int shown = panel.shown();
    for (int k = 1; k <= shown + (panel.none.index != 0 ? 1 : 0); ++k) {
      SCOPED_TRACE("thumbnail " + std::to_string(k));
      if (k <= shown) {
        touch_thumbnail(c, k);
      } else {
        touch_none(panel.none.index);
      }
      const int item = (level == 1 && c == Eyeshadow && k == 5) ? 4 : k;
      EXPECT_EQ(room().selected(c), keeps_index(level, c) ? item : 0);
      const dressup::Item& chosen = cat.item(item);
      const bool half_view =
          touched_sprite(room(), c) == room().nodes().half_layers[dressup::index_of(c)];
      EXPECT_EQ(image(touched_sprite(room(), c)), half_view ? chosen.half : chosen.full);
    }
    hide_panel(c);
  }
}

// The same thumbnail twice: the same item, the same picture, nothing toggles.
TEST_P(TouchTest, TouchingAThumbnailTwiceChangesNothingMore) {
  open(GetParam());
  for (Category c : walk_order(GetParam())) {
    show_panel(c);
    touch_thumbnail(c, 2);
    const Snapshot once = snapshot(room());
    touch_thumbnail(c, 2);
    EXPECT_EQ(snapshot(room()), once) << dressup::category_name(c);
    hide_panel(c);
  }
}

// Outside every thumbnail, with or without a panel open: the three lines and no change.
TEST_P(TouchTest, TouchOutsideEveryThumbnailOnlyLogs) {
  open(GetParam());
  const Snapshot before = snapshot(room());
  engine().log().clear();
  touch({12.5f, 24.25f});
  EXPECT_EQ(log_lines(), (std::vector<std::string>{"touch here", " x=12.50", " y=24.25"}));
  EXPECT_EQ(room().touch_point(), (Vec2{12.5f, 24.25f}));
  EXPECT_EQ(snapshot(room()), before);

  show_panel(Lipstick);
  const Snapshot open_panel = snapshot(room());
  const Vec2 first = centre(*thumbnail(Lipstick, 1));
  touch({first.x - 60.0f, first.y});
  EXPECT_EQ(snapshot(room()), open_panel);
}

// Within a category the first thumbnail hit counts; every category is tested on every touch.
TEST_P(TouchTest, FirstHitPerCategoryAndNoEarlyStop) {
  open(GetParam());
  const Vec2 spot{300, 300};
  for (const auto& [c, k] : {std::pair{EyeColour, 4}, std::pair{EyeColour, 2},
                             std::pair{Lipstick, 5}, std::pair{Background, 3}}) {
    thumbnail(c, k)->set_position(spot.x, spot.y);
  }
  touch(spot);
  EXPECT_EQ(room().selected(EyeColour), 2);
  EXPECT_EQ(room().selected(Lipstick), 5);
  EXPECT_EQ(image(room().nodes().background),
            dressup::catalogue(GetParam()).find(Background)->item(3).half);
}

// One finger of several counts: the one the set yields first.
TEST_P(TouchTest, MultiFingerTouchUsesTheFirstTouch) {
  open(GetParam());
  show_panel(EyeColour);
  const auto at_view = [this](Vec2 p) {
    return engine().director().convert_to_ui(room().convert_to_world_space(p));
  };
  room().touches_began({tarnix::Touch{1, at_view(centre(*thumbnail(EyeColour, 3)))},
                        tarnix::Touch{2, at_view(centre(*thumbnail(EyeColour, 5)))}});
  EXPECT_EQ(room().selected(EyeColour), 3);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TouchTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// --- Named results ------------------------------------------------------------------------------

enum class On { Half, Full, FullCharacter, Background };
struct Chosen {
  int level;
  Category c;
  int thumbnail;  // 0: the category's none thumbnail
  int selected;   // expected selected index
  On on;
  const char* image;
};
const Chosen kChosen[] = {
    {1, Eyeshadow, 5, 4, On::Half, "cello_performer_eyeshadow4.png"},
    {1, Eyeshadow, 6, 6, On::Half, "cello_performer_eyeshadow6.png"},
    {1, Lipstick, 3, 3, On::Half, "cello_performer_lipstick3.png"},
    {1, Hair, 5, 5, On::Half, "cello_performer_hair5.png"},
    {1, Necklace, 0, 5, On::Half, "png.png"},
    {1, Earring, 0, 5, On::Half, "png.png"},
    {1, SkinColour, 2, 2, On::FullCharacter, "cello_performer_fuul_character2.png"},
    {1, Dress, 8, 8, On::Full, "cello_performer_fulldress8.png"},
    {1, Background, 3, 0, On::Background, "l1_bg3.jpg"},
    {2, Shoes, 1, 1, On::Full, "citrus_hued_fashion_fulllshoes4.png"},
    {2, Shoes, 2, 2, On::Full, "citrus_hued_fashion_fulllshoes1.png"},
    {2, Hair, 2, 2, On::Full, "citrus_hued_fashion_fullhair2.png"},
    {2, Eyeshadow, 4, 4, On::Half, "halfeyeglow4.png"},
    {2, Top, 9, 9, On::Full, "citrus_hued_fashion_fullldress9.png"},
    {2, Background, 5, 0, On::Background, "l2_bg5.jpg"},
    {3, Earring, 3, 3, On::Half, "halfearring3_l3.png"},
    {3, Dress, 4, 4, On::Full, "colorful_couture_fulldress9.png"},
    {3, SkinColour, 3, 3, On::FullCharacter, "colorful_couture_fullcharacter4.png"},
    {3, Hair, 1, 1, On::Full, "colorful_couture_fullhair1.png"},
    {4, SkinColour, 3, 3, On::FullCharacter, "girl_in_frills_fullcharacter4_ipad.png"},
    {4, Hair, 2, 2, On::Half, "girl_in_frills_hair2.png"},
    {4, Earring, 2, 2, On::Half, "girl_in_frills_earing2.png"},
    {4, Skirt, 9, 0, On::Full, "girl_in_frills_fullpent9.png"},
    {5, Bracelet, 2, 2, On::Full, "keep_it_simple_fullbreslet2.png"},
    {5, Bracelet, 0, 4, On::Full, "png.png"},
    {5, Necklace, 1, 1, On::Half, "keep_it_simple_necklace1.png"},
    {6, Top, 1, 1, On::Full, "knit_cardigans_fulldress4.png"},
    {6, Sweater, 2, 2, On::Full, "knit_cardigans_fullsawetar11.png"},
    {6, Sweater, 11, 11, On::Full, "knit_cardigans_fullsawetar10.png"},
    {6, Sweater, 0, 12, On::Full, "png.png"},
    {6, Skirt, 1, 0, On::Full, "l6_fullpent2.png"},
    {6, Skirt, 2, 0, On::Full, "l6_fullpent1.png"},
    {6, Shoes, 3, 3, On::Full, "knitcardigans_shoues3.png"},
    {6, Eyelash, 9, 9, On::Half, "knitcardigans_eyelash9.png"},
};

TEST_F(RoomTest, TouchedThumbnailsPutOnTheirNamedItems) {
  for (const Chosen& ch : kChosen) {
    SCOPED_TRACE("level" + std::to_string(ch.level) + " " +
                 std::string(dressup::category_name(ch.c)) + " " + std::to_string(ch.thumbnail));
    start_engine(768, 1024, true);
    open(ch.level);
    show_panel(ch.c);
    const std::string half_character = image(room().nodes().half_character);
    if (ch.thumbnail == 0) {
      const int none = ch.c == Necklace ? 1 : ch.c == Earring ? 2 : 3;
      touch_none(none);
    } else {
      touch_thumbnail(ch.c, ch.thumbnail);
    }
    EXPECT_EQ(room().selected(ch.c), ch.selected);
    const dressup::RoomNodes& n = room().nodes();
    const tarnix::Sprite* on = ch.on == On::Half            ? half(ch.c)
                               : ch.on == On::Full          ? full(ch.c)
                               : ch.on == On::FullCharacter ? n.full_character
                                                            : n.background;
    EXPECT_EQ(image(on), ch.image);
    // The half character waits for the next switch to the half view.
    EXPECT_EQ(image(n.half_character), half_character);
  }
}

// A thumbnail the room creates but never tests: level1 dress 9, level6 eyeshadow 7-9.
TEST_F(RoomTest, NeverTestedThumbnailsChooseNothing) {
  struct Untested {
    int level;
    Category c;
    int k;
  };
  for (const Untested u :
       {Untested{1, Dress, 9}, Untested{6, Eyeshadow, 7}, Untested{6, Eyeshadow, 9}}) {
    start_engine(768, 1024, true);
    open(u.level);
    thumbnail(u.c, u.k)->set_position(300, 300);
    const Snapshot before = snapshot(room());
    touch({300, 300});
    EXPECT_EQ(snapshot(room()), before) << "level" << u.level;
  }
}

// The director hands an unclaimed touch to the room: a thumbnail clear of every button.
TEST_F(RoomTest, TouchThroughTheDirectorReachesTheRoom) {
  open(1);
  show_panel(EyeColour);
  const Vec2 world = room().convert_to_world_space(centre(*thumbnail(EyeColour, 1)));
  const Vec2 view = engine().director().convert_to_ui(world);
  engine().director().handle_touches(tarnix::TouchPhase::Began, {tarnix::Touch{1, view}});
  engine().director().handle_touches(tarnix::TouchPhase::Ended, {tarnix::Touch{1, view}});
  EXPECT_EQ(room().selected(EyeColour), 1);
  EXPECT_EQ(image(half(EyeColour)), "cello_performer_eyecolor1.png");
  EXPECT_TRUE(logged("touch here"));
}

// On a window that is not the design size, the touch point is still the layer's own point.
TEST_F(RoomTest, TouchPointIsInTheLayersSpaceOnAnyWindow) {
  start_engine(1536, 2048, false);
  open(3);
  show_panel(Dress);
  touch_thumbnail(Dress, 6);
  EXPECT_EQ(room().selected(Dress), 6);
  EXPECT_EQ(image(full(Dress)), "colorful_couture_fulldress6.png");
}

}  // namespace
}  // namespace rooms_test
