// SPDX-License-Identifier: MIT
// The princess carousel: entry (layout, host calls, progress lines, texture cache), the walk
// 1 -> 6 -> 1, starting each princess, and leaving by the home button or the back key.
#include <set>

#include "dressup/princesses.h"
#include "front_fixture.h"
#include "screens/levelselection.h"
#include "tarnix/director.h"
#include "tarnix/menu.h"
#include "tarnix/transitions.h"

namespace front_test {
namespace {

const char* const kCards[] = {"dressup1.png", "dressup2.png", "dressup3.png",
                              "dressup4.png", "dressup5.png", "dressup6.png"};
static_assert(std::size(kCards) == dressup::kPrincesses.size(), "a card typed for every princess");
constexpr tarnix::Vec2 kNext{650.0f, 150.0f};
constexpr tarnix::Vec2 kPrevious{100.0f, 150.0f};

class CarouselTest : public FrontTest {
 protected:
  levelselection* carousel() { return dynamic_cast<levelselection*>(runner_->screen()); }
  // The arrow menus; the next arrow's item is the mirrored one.
  tarnix::Node* arrow(bool next) {
    for (tarnix::Node* item : runner_->find_by_image("levelselection_back.png")) {
      if ((item->scale_x() < 0.0f) == next) return item->parent();
    }
    return nullptr;
  }
  // The cards that lie in the window, by number.
  std::vector<int> cards_on_screen() {
    std::vector<int> out;
    for (int n = 1; n <= dressup::kPrincessCount; ++n) {
      if (on_screen(*runner_->node_with_image(kCards[n - 1]))) out.push_back(n);
    }
    return out;
  }
};

TEST_F(CarouselTest, EntryShowsCardOneAndAsksForAnAdvert) {
  driver::GameRunner& r = to_menu();
  const std::size_t calls = engine().host_calls().calls().size();
  engine().log().clear();
  r.tap({110.0f, 195.0f});
  r.wait(0.6);
  ASSERT_EQ(r.screen_name(), "levelselection");

  const std::vector<std::string> methods = host_methods();
  EXPECT_EQ(std::vector<std::string>(methods.begin() + static_cast<long>(calls), methods.end()),
            (std::vector<std::string>{"sendScreen", "showInterstitialAd", "mainScreenFalse",
                                      "showMore"}));
  EXPECT_EQ(engine().host_calls().calls()[calls].args.at(0), "Wardrova_levelselection");
  // "called" comes from the screen view sent between the first two markers.
  const std::vector<std::string> markers = {"1 ", "called", "2",   "3 ", "4 ",
                                            "5 ", "5.1",    "5.2", "6"};
  EXPECT_EQ(log_lines(), markers);

  // The cache was emptied and then holds exactly what the carousel shows.
  const std::vector<std::string> names = engine().texture_cache().names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"levelbgg.png", "shopcircle.png", "l6_home.png", "dressup1.png",
                                   "dressup2.png", "dressup3.png", "dressup4.png", "dressup5.png",
                                   "dressup6.png", "levelselection_back.png"}));

  EXPECT_EQ(carousel()->current_princess(), 1);
  EXPECT_EQ(cards_on_screen(), std::vector<int>{1});
  EXPECT_EQ(r.node_with_image("dressup1.png")->parent()->position(), (tarnix::Vec2{384, 512}));
  EXPECT_EQ(r.node_with_image("dressup2.png")->parent()->position(), (tarnix::Vec2{120000, 512}));
  EXPECT_EQ(arrow(false)->position(), (tarnix::Vec2{12000, 12000}));
  EXPECT_EQ(arrow(true)->position(), kNext);
  EXPECT_EQ(arrow(true)->z_order(), 100);
  EXPECT_EQ(r.node_with_image("l6_home.png")->parent()->z_order(), 2);
}

struct WalkStep {
  bool next;  // which arrow is pressed
  int princess;
  bool next_shown;
  bool previous_shown;
};

// Each arrow disappears at the end of its direction, so the walk stays within 1..6.
TEST_F(CarouselTest, ArrowsWalkFromOneToSixAndBack) {
  const WalkStep walk[] = {
      {true, 2, true, true},   {true, 3, true, true},  {true, 4, true, true},
      {true, 5, true, true},   {true, 6, false, true}, {false, 5, true, true},
      {false, 4, true, true},  {false, 3, true, true}, {false, 2, true, true},
      {false, 1, true, false},
  };
  driver::GameRunner& r = to_carousel();
  for (const WalkStep& step : walk) {
    SCOPED_TRACE(step.princess);
    r.tap(step.next ? kNext : kPrevious);
    EXPECT_EQ(carousel()->current_princess(), step.princess);
    EXPECT_EQ(cards_on_screen(), std::vector<int>{step.princess});
    EXPECT_EQ(on_screen(*arrow(true)), step.next_shown);
    EXPECT_EQ(on_screen(*arrow(false)), step.previous_shown);
  }
  // A press where an arrow was parked changes nothing.
  r.tap(kPrevious);
  EXPECT_EQ(carousel()->current_princess(), 1);
}

struct PrincessCase {
  int n;
  const char* transition;
  std::vector<std::string> lines;
};

// The card in the middle starts exactly its princess: 1-4 slide in from the right, 5 and 6 fade.
TEST_F(CarouselTest, CardStartsItsPrincess) {
  const PrincessCase cases[] = {
      {1, "move_in_r", {"in level1"}}, {2, "move_in_r", {}}, {3, "move_in_r", {}},
      {4, "move_in_r", {"hello"}},     {5, "fade", {}},      {6, "fade", {}},
  };
  for (const PrincessCase& c : cases) {
    SCOPED_TRACE(c.n);
    SetUp();
    driver::GameRunner& r = to_carousel();
    for (int i = 1; i < c.n; ++i) r.tap(kNext);
    const std::size_t calls = engine().host_calls().calls().size();
    r.down({384.0f, 512.0f});
    engine().log().clear();
    engine().director().handle_touches(tarnix::TouchPhase::Ended,
                                       {tarnix::Touch{0, r.design_to_view({384.0f, 512.0f})}});
    ASSERT_GT(engine().host_calls().calls().size(), calls);
    EXPECT_EQ(engine().host_calls().calls()[calls].method, "hideMore");
    const std::vector<std::string> lines = log_lines();
    EXPECT_EQ(std::vector<std::string>(
                  lines.begin(),
                  lines.begin() + static_cast<long>(std::min(lines.size(), c.lines.size()))),
              c.lines);
    r.step();
    const tarnix::TransitionScene* transition = engine().director().transition();
    ASSERT_NE(transition, nullptr);
    EXPECT_STREQ(transition->transition_kind(), c.transition);
    EXPECT_EQ(transition->duration(), 0.5f);
    r.wait(0.6);
    EXPECT_EQ(r.screen_name(), "level" + std::to_string(c.n));
  }
}

struct LeaveCase {
  const char* name;
  bool home_button;
  double after;  // seconds since the start button built the carousel
  bool leaves;
  bool drops_unused_textures;
};

// Both lead to the main menu through a 0.5 s fade; only the home button has the cache drop what
// no node holds, and the back key is ignored for the first second.
TEST_F(CarouselTest, HomeButtonAndBackKeyLeadToTheMenu) {
  const LeaveCase cases[] = {
      {"home button", true, 0.6, true, true},
      {"back key after 1 s", false, 1.1, true, false},
      {"back key too early", false, 0.6, false, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    driver::GameRunner& r = to_carousel();  // 0.6 s after the start button
    r.wait(c.after - 0.6);
    // A texture no node holds.
    ASSERT_NE(engine().texture_cache().add_image("splash_orvelle_portarit.png"), nullptr);
    if (c.home_button) {
      r.tap({100.0f, 930.0f});
    } else {
      r.back();
    }
    const tarnix::TransitionScene* transition = engine().director().transition();
    ASSERT_EQ(transition != nullptr, c.leaves);
    EXPECT_EQ(engine().texture_cache().contains("splash_orvelle_portarit.png"),
              !c.drops_unused_textures);
    if (!c.leaves) continue;
    EXPECT_STREQ(transition->transition_kind(), "fade");
    EXPECT_EQ(transition->duration(), 0.5f);
    r.wait(0.6);
    EXPECT_EQ(r.screen_name(), "HelloWorld");
  }
}

// Every entry starts again at princess 1 and asks for another advert.
TEST_F(CarouselTest, ReturningStartsAgainAtCardOne) {
  driver::GameRunner& r = to_carousel();
  r.tap(kNext);
  r.tap(kNext);
  r.tap({100.0f, 930.0f});
  r.wait(0.6);
  r.tap({110.0f, 195.0f});
  r.wait(0.6);
  ASSERT_EQ(r.screen_name(), "levelselection");
  EXPECT_EQ(carousel()->current_princess(), 1);
  EXPECT_EQ(cards_on_screen(), std::vector<int>{1});
  EXPECT_EQ(r.host().count("showInterstitialAd"), 2u);
}

}  // namespace
}  // namespace front_test
