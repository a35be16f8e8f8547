// The top and skirt of level2 and level4: a full-length top hides the skirt, a skirt chosen over it
// brings back a short top, and both view switches follow the top choice.
#include "room_fixture.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

class CouplingTest : public RoomTest {
 protected:
  void choose(Category c, int k) {
    show_panel(c);
    touch_thumbnail(c, k);
    hide_panel(c);
  }
  tarnix::Sprite* skirt() { return full(Skirt); }
};

// --- level2 -------------------------------------------------------------------------------------

TEST_F(CouplingTest, Level2LongTopHidesTheSkirtShortTopShowsIt) {
  open(2);
  room().gofullcharacter();
  choose(Top, 2);
  EXPECT_EQ(room().selected(Top), 2);
  EXPECT_EQ(room().top_choice(), 1);
  EXPECT_EQ(image(full(Top)), "citrus_hued_fashion_fullldress2.png");
  EXPECT_EQ(skirt()->position(), (Vec2{20000, 20000}));
  choose(Top, 5);
  EXPECT_EQ(image(full(Top)), "citrus_hued_fashion_fullldress5.png");
  EXPECT_EQ(skirt()->position(), (Vec2{338, 328}));
}

TEST_F(CouplingTest, Level2SkirtOverALongTopBringsBackTopFour) {
  open(2);
  room().gofullcharacter();
  choose(Top, 2);
  skirt()->set_visible(false);
  choose(Skirt, 3);
  EXPECT_EQ(image(full(Top)), "citrus_hued_fashion_fullldress4.png");
  EXPECT_EQ(room().selected(Top), 2);
  EXPECT_EQ(room().selected(Skirt), 3);
  EXPECT_EQ(room().top_choice(), 0);
  EXPECT_TRUE(skirt()->visible());
  EXPECT_EQ(skirt()->position(), (Vec2{340, 332}));
  EXPECT_EQ(image(skirt()), "citrus_hued_fashion_fulllpent3.png");
}

// Skirts 6 and 7 do not move the skirt layer: over a long top it stays parked.
TEST_F(CouplingTest, Level2SkirtSixStaysWhereTheLongTopParkedIt) {
  open(2);
  room().gofullcharacter();
  choose(Top, 2);
  choose(Skirt, 6);
  EXPECT_EQ(room().top_choice(), 0);
  EXPECT_EQ(skirt()->position(), (Vec2{20000, 20000}));
  EXPECT_EQ(image(skirt()), "citrus_hued_fashion_fulllpent6.png");
}

TEST_F(CouplingTest, Level2SkirtUnderAShortTopKeepsTheTopChoice) {
  open(2);
  room().gofullcharacter();
  choose(Skirt, 2);
  EXPECT_EQ(room().top_choice(), 1);
  EXPECT_EQ(image(full(Top)), "citrus_hued_fashion_fullldress4.png");
  // A top index of 0 with choice 1 leaves the half-view top alone.
  engine().log().clear();
  room().gohalfcharacter();
  EXPECT_EQ(image(half(Top)), "citrus_hued_fashion_dress4.png");
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(CouplingTest, Level2LongTopSwitchedAwayAndBackShowsSkirtOne) {
  open(2);
  room().gofullcharacter();
  choose(Top, 2);
  room().gohalfcharacter();
  EXPECT_EQ(image(half(Top)), "citrus_hued_fashion_dress2.png");
  engine().log().clear();
  room().gofullcharacter();
  EXPECT_EQ(skirt()->position(), (Vec2{338, 328}));
  EXPECT_EQ(image(skirt()), "citrus_hued_fashion_fulllpent1.png");
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(CouplingTest, Level2ShortTopSwitchedAwayAndBackKeepsTheSkirt) {
  open(2);
  room().gofullcharacter();
  choose(Skirt, 4);
  choose(Top, 5);
  engine().log().clear();
  room().gohalfcharacter();
  EXPECT_EQ(log_lines(), std::vector<std::string>{"in dress5"});
  EXPECT_EQ(image(half(Top)), "citrus_hued_fashion_dress5.png");
  engine().log().clear();
  room().gofullcharacter();
  EXPECT_EQ(log_lines(), std::vector<std::string>{"in passfull dress else condtion"});
  EXPECT_EQ(skirt()->position(), (Vec2{340, 332}));
  EXPECT_EQ(image(skirt()), "citrus_hued_fashion_fulllpent4.png");
}

TEST_F(CouplingTest, Level2HalfViewShowsTopFourAfterASkirtReplacedTheLongTop) {
  open(2);
  room().gofullcharacter();
  choose(Top, 2);
  choose(Skirt, 3);
  engine().log().clear();
  room().gohalfcharacter();
  EXPECT_EQ(log_lines(), std::vector<std::string>{"in default dress"});
  EXPECT_EQ(image(half(Top)), "citrus_hued_fashion_dress4.png");
  // Back in the full view the skirt chosen stays on under top 4.
  room().gofullcharacter();
  EXPECT_EQ(image(full(Top)), "citrus_hued_fashion_fullldress4.png");
  EXPECT_EQ(skirt()->position(), (Vec2{340, 332}));
  EXPECT_EQ(image(skirt()), "citrus_hued_fashion_fulllpent3.png");
}

// --- level4 -------------------------------------------------------------------------------------

TEST_F(CouplingTest, Level4TopFourHidesTheSkirt) {
  open(4);
  room().gofullcharacter();
  choose(Top, 4);
  EXPECT_EQ(room().selected(Top), 4);
  EXPECT_EQ(room().top_choice(), 1);
  EXPECT_EQ(image(full(Top)), "girl_in_frills_fulltshat4.png");
  EXPECT_EQ(skirt()->position(), (Vec2{20000, 20000}));
  choose(Top, 3);
  EXPECT_EQ(skirt()->position(), (Vec2{339, 324}));
}

TEST_F(CouplingTest, Level4SkirtOverTopFourBringsInTopNine) {
  open(4);
  room().gofullcharacter();
  choose(Top, 4);
  choose(Skirt, 1);
  EXPECT_EQ(image(full(Top)), "girl_in_frills_fulltshat9.png");
  EXPECT_EQ(room().selected(Top), 4);
  EXPECT_EQ(room().selected(Skirt), 0);
  EXPECT_EQ(room().top_choice(), 0);
  EXPECT_EQ(skirt()->position(), (Vec2{339, 324}));
  EXPECT_EQ(image(skirt()), "girl_in_frills_fullpent1.png");

  room().gohalfcharacter();
  EXPECT_EQ(image(half(Top)), "girl_in_frills_tshat1.png");
  // Top 9 stands, so the skirt chosen stays on.
  room().gofullcharacter();
  EXPECT_EQ(skirt()->position(), (Vec2{339, 324}));
  EXPECT_EQ(image(skirt()), "girl_in_frills_fullpent1.png");
}

TEST_F(CouplingTest, Level4TopFourSwitchedAwayAndBackBlanksTheSkirt) {
  open(4);
  room().gofullcharacter();
  choose(Top, 4);
  room().gohalfcharacter();
  EXPECT_EQ(image(half(Top)), "girl_in_frills_tshat4.png");
  room().gofullcharacter();
  EXPECT_EQ(skirt()->position(), (Vec2{339, 324}));
  EXPECT_EQ(image(skirt()), "png.png");
}

TEST_F(CouplingTest, Level4ShortTopSwitchedAwayAndBackKeepsTheSkirt) {
  open(4);
  room().gofullcharacter();
  choose(Skirt, 5);
  choose(Top, 6);
  room().gohalfcharacter();
  EXPECT_EQ(image(half(Top)), "girl_in_frills_tshat6.png");
  room().gofullcharacter();
  EXPECT_EQ(skirt()->position(), (Vec2{339, 324}));
  EXPECT_EQ(image(skirt()), "girl_in_frills_fullpent5.png");
}

}  // namespace
}  // namespace rooms_test
