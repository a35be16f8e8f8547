// SPDX-License-Identifier: MIT
// The top and skirt of level2 and level4: a full-length top hides the skirt, a skirt chosen over it
// brings back a short top, and both view switches follow the top choice. One table of scripted
// cases, each run in a fresh room that starts in the full view.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "room_test.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

enum class Do { Choose, Half, Full, HideSkirt };

// One step and what must hold after it; anything unset is not checked.
struct Step {
  Do what;
  Category c = Top;  // Choose: the category and thumbnail touched
  int k = 0;
  std::optional<int> top_index{}, skirt_index{}, top_choice{};
  const char* full_top = nullptr;
  const char* half_top = nullptr;
  const char* skirt_image = nullptr;
  std::optional<Vec2> skirt_at{};
  std::optional<bool> skirt_visible{};
  // The lines this step logged, exactly (set: the log is cleared before the step).
  std::optional<std::vector<std::string>> log{};
};

Step choose(Category c, int k) {
  return {.what = Do::Choose, .c = c, .k = k};
}

struct CouplingCase {
  const char* name;
  int level;
  std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& os, const CouplingCase& c) {
  return os << c.name;
}

constexpr Vec2 kParked{20000, 20000};
using Lines = std::vector<std::string>;

std::vector<CouplingCase> coupling_cases() {
  return {
      {"Level2LongTopHidesTheSkirtShortTopShowsIt",
       2,
       {{.what = Do::Choose,
         .c = Top,
         .k = 2,
         .top_index = 2,
         .top_choice = 1,
         .full_top = "citrus_hued_fashion_fullldress2.png",
         .skirt_at = kParked},
        {.what = Do::Choose,
         .c = Top,
         .k = 5,
         .full_top = "citrus_hued_fashion_fullldress5.png",
         .skirt_at = Vec2{338, 328}}}},
      {"Level2SkirtOverALongTopBringsBackTopFour",
       2,
       {choose(Top, 2),
        {.what = Do::HideSkirt},
        {.what = Do::Choose,
         .c = Skirt,
         .k = 3,
         .top_index = 2,
         .skirt_index = 3,
         .top_choice = 0,
         .full_top = "citrus_hued_fashion_fullldress4.png",
         .skirt_image = "citrus_hued_fashion_fulllpent3.png",
         .skirt_at = Vec2{340, 332},
         .skirt_visible = true}}},
      // Skirts 6 and 7 do not move the skirt layer: over a long top it stays parked.
      {"Level2SkirtSixStaysWhereTheLongTopParkedIt",
       2,
       {choose(Top, 2),
        {.what = Do::Choose,
         .c = Skirt,
         .k = 6,
         .top_choice = 0,
         .skirt_image = "citrus_hued_fashion_fulllpent6.png",
         .skirt_at = kParked}}},
      // A top index of 0 with choice 1 leaves the half-view top alone.
      {"Level2SkirtUnderAShortTopKeepsTheTopChoice",
       2,
       {{.what = Do::Choose,
         .c = Skirt,
         .k = 2,
         .top_choice = 1,
         .full_top = "citrus_hued_fashion_fullldress4.png"},
        {.what = Do::Half, .half_top = "citrus_hued_fashion_dress4.png", .log = Lines{}}}},
      {"Level2LongTopSwitchedAwayAndBackShowsSkirtOne",
       2,
       {choose(Top, 2),
        {.what = Do::Half, .half_top = "citrus_hued_fashion_dress2.png"},
        {.what = Do::Full,
         .skirt_image = "citrus_hued_fashion_fulllpent1.png",
         .skirt_at = Vec2{338, 328},
         .log = Lines{}}}},
      {"Level2ShortTopSwitchedAwayAndBackKeepsTheSkirt",
       2,
       {choose(Skirt, 4),
        choose(Top, 5),
        {.what = Do::Half, .half_top = "citrus_hued_fashion_dress5.png", .log = Lines{"in dress5"}},
        {.what = Do::Full,
         .skirt_image = "citrus_hued_fashion_fulllpent4.png",
         .skirt_at = Vec2{340, 332},
         .log = Lines{"in passfull dress else condtion"}}}},
      // Back in the full view the skirt chosen stays on under top 4.
      {"Level2HalfViewShowsTopFourAfterASkirtReplacedTheLongTop",
       2,
       {choose(Top, 2),
        choose(Skirt, 3),
        {.what = Do::Half,
         .half_top = "citrus_hued_fashion_dress4.png",
         .log = Lines{"in default dress"}},
        {.what = Do::Full,
         .full_top = "citrus_hued_fashion_fullldress4.png",
         .skirt_image = "citrus_hued_fashion_fulllpent3.png",
         .skirt_at = Vec2{340, 332}}}},
      {"Level4TopFourHidesTheSkirt",
       4,
       {{.what = Do::Choose,
         .c = Top,
         .k = 4,
         .top_index = 4,
         .top_choice = 1,
         .full_top = "girl_in_frills_fulltshat4.png",
         .skirt_at = kParked},
        {.what = Do::Choose, .c = Top, .k = 3, .skirt_at = Vec2{339, 324}}}},
      // The skirt keeps no selected index; top 9 stands, so the skirt chosen stays on.
      {"Level4SkirtOverTopFourBringsInTopNine",
       4,
       {choose(Top, 4),
        {.what = Do::Choose,
         .c = Skirt,
         .k = 1,
         .top_index = 4,
         .skirt_index = 0,
         .top_choice = 0,
         .full_top = "girl_in_frills_fulltshat9.png",
         .skirt_image = "girl_in_frills_fullpent1.png",
         .skirt_at = Vec2{339, 324}},
        {.what = Do::Half, .half_top = "girl_in_frills_tshat1.png"},
        {.what = Do::Full,
         .skirt_image = "girl_in_frills_fullpent1.png",
         .skirt_at = Vec2{339, 324}}}},
      {"Level4TopFourSwitchedAwayAndBackBlanksTheSkirt",
       4,
       {choose(Top, 4),
        {.what = Do::Half, .half_top = "girl_in_frills_tshat4.png"},
        {.what = Do::Full, .skirt_image = "png.png", .skirt_at = Vec2{339, 324}}}},
      {"Level4ShortTopSwitchedAwayAndBackKeepsTheSkirt",
       4,
       {choose(Skirt, 5),
        choose(Top, 6),
        {.what = Do::Half, .half_top = "girl_in_frills_tshat6.png"},
        {.what = Do::Full,
         .skirt_image = "girl_in_frills_fullpent5.png",
         .skirt_at = Vec2{339, 324}}}},
  };
}

class CouplingTest : public RoomTest, public ::testing::WithParamInterface<CouplingCase> {
 protected:
  void run(const Step& step) {
    if (step.log) engine().log().clear();
    switch (step.what) {
      case Do::Choose:
        show_panel(step.c);
        touch_thumbnail(step.c, step.k);
        hide_panel(step.c);
        break;
      case Do::Half:
        room().gohalfcharacter();
        break;
      case Do::Full:
        room().gofullcharacter();
        break;
      case Do::HideSkirt:
        full(Skirt)->set_visible(false);
        break;
    }
  }

  void check(const Step& step) {
    if (step.top_index) {
      EXPECT_EQ(room().selected(Top), *step.top_index);
    }
    if (step.skirt_index) {
      EXPECT_EQ(room().selected(Skirt), *step.skirt_index);
    }
    if (step.top_choice) {
      EXPECT_EQ(room().top_choice(), *step.top_choice);
    }
    if (step.full_top) {
      EXPECT_EQ(image(full(Top)), step.full_top);
    }
    if (step.half_top) {
      EXPECT_EQ(image(half(Top)), step.half_top);
    }
    if (step.skirt_image) {
      EXPECT_EQ(image(full(Skirt)), step.skirt_image);
    }
    if (step.skirt_at) {
      EXPECT_EQ(full(Skirt)->position(), *step.skirt_at);
    }
    if (step.skirt_visible) {
      EXPECT_EQ(full(Skirt)->visible(), *step.skirt_visible);
    }
    if (step.log) {
      EXPECT_EQ(log_lines(), *step.log);
    }
  }
};

TEST_P(CouplingTest, ScriptedCase) {
  const CouplingCase& c = GetParam();
  open(c.level);
  room().gofullcharacter();
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i + 1);
    run(c.steps[i]);
    check(c.steps[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CouplingTest, ::testing::ValuesIn(coupling_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rooms_test
