// Opening a panel clears the right edge: the button strip, the category buttons or menus, and the
// none thumbnails the panel does not show, each to its own parking position.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "tests/panels/panel_test_support.h"

namespace panels_test {
namespace {

TEST(RightEdge, EveryHandlerParksTheStripAt20000) {
  for (int level : kLevels)
    for (const CategoryPanel& p : room_panels(level).panels)
      EXPECT_EQ(find_move(p.right_edge, kButtonStrip), parked(20000, 20000))
          << "level" << level << " " << dressup::category_name(p.category);
}

// level1: one parking position per button, whichever handler parks it.
struct ButtonAway {
  Category category;
  Place at;
};
constexpr ButtonAway kLevel1ButtonsAway[] = {
    {EyeColour, parked(200000, 20000)}, {Lipstick, parked(20000, 20000)},
    {Eyebrow, parked(20000, 20000)},    {Hair, parked(20000, 20000)},
    {Earring, parked(20000, 20000)},    {SkinColour, parked(20000, 20000)},
    {Shoes, parked(20000, 20000)},      {Background, parked(20000, 20000)},
    {Eyelash, parked(2000, 20000)},     {Eyeshadow, parked(2000, 20000)},
    {Necklace, parked(20000, 200000)},  {Dress, parked(20000, 2000)},
};

struct Level1HandlerCase {
  Category handler;
  std::vector<Category> parks;
};

TEST(RightEdge, Level1ParksButtonsByHandler) {
  const std::vector<Category> face_but_earring = {EyeColour, Lipstick, Eyelash, Eyebrow,
                                                  Eyeshadow, Necklace, Hair};
  auto with = [](std::vector<Category> v, std::initializer_list<Category> more) {
    v.insert(v.end(), more);
    return v;
  };
  const auto from_face = with(face_but_earring, {Earring, Dress, Shoes, Background});
  const auto all = with(face_but_earring, {Earring, Dress, Shoes, Background, SkinColour});
  const auto from_body = with(face_but_earring, {Dress, Shoes, Background, SkinColour});
  const Level1HandlerCase cases[] = {
      {EyeColour, from_face}, {Lipstick, from_face}, {Eyelash, from_face},  {Eyebrow, from_face},
      {Eyeshadow, from_face}, {Hair, from_face},     {Necklace, from_face}, {Earring, all},
      {SkinColour, all},      {Dress, from_body},    {Shoes, from_body},    {Background, from_body},
  };
  for (const auto& c : cases) {
    std::vector<Move> want = {{kButtonStrip, parked(20000, 20000)}};
    for (Category b : c.parks)
      for (const auto& away : kLevel1ButtonsAway)
        if (away.category == b) want.push_back({button(b), away.at});
    const auto& got = panel(1, c.handler).right_edge;
    EXPECT_TRUE(same_moves(got, want)) << dressup::category_name(c.handler) << " parks:\n"
                                       << describe(got);
  }
}

// Levels 2-6: where each handler sends the two category menus; nullopt: left alone.
struct MenuCase {
  int level;
  Category handler;
  std::optional<Place> face_menu, body_menu;
};

constexpr auto kNone = std::nullopt;
constexpr Place kFaceAway = parked(200000, 200000);  // every face handler of levels 2-6

constexpr MenuCase kBodyMenuCases[] = {
    {2, Hair, parked(20000, 200000), parked(20000, 20000)},
    {2, Top, parked(20000, 200000), parked(20000, 20000)},
    {2, Skirt, parked(20000, 200000), parked(20000, 20000)},
    {2, Shoes, parked(20000, 200000), parked(20000, 20000)},
    {2, Background, parked(20000, 200000), parked(20000, 20000)},
    {3, Hair, kNone, parked(200000, 200000)},
    {3, Shoes, kNone, parked(200000, 200000)},
    {3, SkinColour, parked(20000, 200000), parked(20000, 20000)},
    {3, Background, parked(20000, 200000), parked(20000, 20000)},
    {3, Dress, parked(200000, 200000), parked(20000, 20000)},
    {4, Top, kNone, parked(200000, 200000)},
    {4, Skirt, kNone, parked(200000, 200000)},
    {4, Shoes, kNone, parked(200000, 200000)},
    {4, SkinColour, parked(20000, 200000), parked(20000, 20000)},
    {4, Background, parked(20000, 200000), parked(20000, 20000)},
    {5, Hair, kNone, parked(200000, 200000)},
    {5, Shoes, kNone, parked(200000, 200000)},
    {5, Background, kNone, parked(200000, 200000)},
    {5, Bracelet, kNone, parked(200000, 200000)},
    {5, SkinColour, parked(20000, 200000), parked(20000, 20000)},
    {5, Dress, parked(200000, 200000), parked(20000, 20000)},
    {6, Background, kNone, parked(200000, 200000)},
    {6, SkinColour, parked(20000, 200000), parked(20000, 20000)},
    {6, Shoes, parked(20000, 200000), parked(20000, 20000)},
    {6, Hair, parked(20000, 200000), parked(20000, 20000)},
    {6, Top, parked(20000, 200000), parked(20000, 20000)},
    {6, Skirt, parked(20000, 200000), parked(20000, 20000)},
    {6, Sweater, parked(20000, 200000), parked(20000, 20000)},
};

void expect_menus(const MenuCase& c) {
  const auto& edge = panel(c.level, c.handler).right_edge;
  SCOPED_TRACE(testing::Message() << "level" << c.level << " " << dressup::category_name(c.handler)
                                  << "\n"
                                  << describe(edge));
  EXPECT_EQ(find_move(edge, kFaceMenu), c.face_menu);
  EXPECT_EQ(find_move(edge, kBodyMenu), c.body_menu);
  EXPECT_EQ(edge.size(), 1u + c.face_menu.has_value() + c.body_menu.has_value());
}

TEST(RightEdge, MenusOfLevels2To6) {
  for (const auto& c : kBodyMenuCases) expect_menus(c);
  for (int level : {2, 3, 4, 5, 6})
    for (Category face : room_categories(level).face) expect_menus({level, face, kFaceAway, kNone});
}

// Where the none thumbnails a panel does not show are parked; nullopt: shown by that panel.
// A row without a handler is the room's rule for every other handler.
struct NonesCase {
  int level;
  std::optional<Category> handler;
  std::array<std::optional<Place>, 3> at;
};

constexpr Place k20k = parked(20000, 20000);

const NonesCase kNonesHidden[] = {
    {1, kNone, {k20k, k20k, k20k}},
    {1, Necklace, {kNone, k20k, k20k}},
    {1, Earring, {k20k, kNone, k20k}},
    {2, kNone, {k20k, parked(20000, 200000), k20k}},
    {2, Necklace, {kNone, k20k, k20k}},
    {2, Earring, {k20k, kNone, k20k}},
    {3, kNone, {k20k, parked(2000, 2000), k20k}},
    {3, Dress, {k20k, parked(2000, 20000), k20k}},
    {3, Necklace, {kNone, k20k, k20k}},
    {3, Earring, {k20k, kNone, k20k}},
    {4, kNone, {k20k, parked(2000, 2000), k20k}},
    {4, Necklace, {kNone, parked(2000, 2000), k20k}},
    {4, Earring, {k20k, kNone, k20k}},
    {5, kNone, {k20k, k20k, parked(200000, 20000)}},
    {5, Necklace, {kNone, k20k, k20k}},
    {5, Earring, {k20k, kNone, k20k}},
    {5, Bracelet, {k20k, k20k, kNone}},
    {6, kNone, {k20k, k20k, k20k}},
    {6, Necklace, {kNone, k20k, k20k}},
    {6, Earring, {k20k, kNone, k20k}},
    {6, Sweater, {k20k, k20k, kNone}},
};

TEST(RightEdge, NoneThumbnailsNotShownByEveryPanel) {
  for (int level : kLevels) {
    for (const CategoryPanel& p : room_panels(level).panels) {
      const NonesCase* rule = nullptr;
      for (const auto& c : kNonesHidden)
        if (c.level == level && (c.handler == p.category || (!c.handler && rule == nullptr)))
          rule = &c;
      ASSERT_NE(rule, nullptr);
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category) << "\n"
                   << describe(p.hidden_nones));
      std::size_t hidden = 0;
      for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(find_move(p.hidden_nones, none_thumbnail(k)), rule->at[k - 1]) << "none " << k;
        hidden += rule->at[k - 1].has_value();
      }
      EXPECT_EQ(p.hidden_nones.size(), hidden);
    }
  }
}

}  // namespace
}  // namespace panels_test
