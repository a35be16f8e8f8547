// SPDX-License-Identifier: MIT
// A swipe across the carousel's card is the arrow's own press: the carousel turns exactly as after
// a tap on the arrow; a touch that does not travel reaches the game as the tap it was.
#include "host/driver/carousel_swipe.h"

#include "front_fixture.h"
#include "host/driver/dump.h"
#include "screens/levelselection.h"

namespace front_test {
namespace {

using tarnix::TouchPhase;

class CarouselSwipeTest : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    to_carousel();
    swipe_ = std::make_unique<driver::CarouselSwipe>(
        *runner_,
        [this](TouchPhase phase, int id, tarnix::Vec2 at) {
          runner_->engine().director().handle_touches(phase, {tarnix::Touch{id, at}});
        },
        60.0f);
  }
  // A finger from `from` to `to` in design points, through the swipe as a host sends it.
  void drag(tarnix::Vec2 from, tarnix::Vec2 to) {
    const tarnix::Vec2 a = runner_->design_to_view(from), b = runner_->design_to_view(to);
    const tarnix::Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const std::pair<TouchPhase, tarnix::Vec2> steps[] = {{TouchPhase::Began, a},
                                                         {TouchPhase::Moved, mid},
                                                         {TouchPhase::Moved, b},
                                                         {TouchPhase::Ended, b}};
    for (const auto& [phase, at] : steps) {
      if (!swipe_->touch(phase, 1, at))
        runner_->engine().director().handle_touches(phase, {tarnix::Touch{1, at}});
    }
    runner_->wait(1.0);
  }
  // Every node's picture and place; the carousel's rings turn for ever, so their angle is left out.
  nlohmann::ordered_json placed_nodes() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    const auto dump = driver::dump_state(*runner_);
    for (const auto& node : dump["nodes"]) {
      nlohmann::ordered_json kept;
      for (const char* key : {"kind", "image", "x", "y", "z", "sx", "sy", "visible", "enabled"})
        kept[key] = node[key];
      out.push_back(kept);
    }
    return out;
  }
  int princess() const {
    const auto* carousel = dynamic_cast<const levelselection*>(runner_->screen());
    return carousel != nullptr ? carousel->current_princess() : 0;
  }
  std::unique_ptr<driver::CarouselSwipe> swipe_;
};

TEST_F(CarouselSwipeTest, FindsTheCardAndTheArrowsOnShow) {
  EXPECT_EQ(driver::carousel_card_at(*runner_, runner_->design_to_view({384, 512})), 1);
  EXPECT_EQ(driver::carousel_card_at(*runner_, runner_->design_to_view({20, 20})), 0);
  EXPECT_TRUE(driver::carousel_arrow_in_view(*runner_, +1).has_value());
  EXPECT_FALSE(driver::carousel_arrow_in_view(*runner_, -1).has_value())
      << "princess 1 has no previous arrow";
}

TEST_F(CarouselSwipeTest, ASwipeTurnsAsTheArrowDoes) {
  drag({500, 512}, {250, 512});  // to the left: the next princess
  EXPECT_EQ(princess(), 2);
  EXPECT_EQ(runner_->screen_name(), "levelselection") << "the card did not open";
  const auto swiped = placed_nodes();
  // The same turn by the arrow, from a fresh carousel.
  to_carousel();
  runner_->tap({650.0f, 150.0f});
  runner_->wait(1.0);
  EXPECT_EQ(placed_nodes(), swiped);
}

TEST_F(CarouselSwipeTest, EachWayAndAtTheEnds) {
  const struct {
    tarnix::Vec2 from, to;
    int expected;
  } kCases[] = {
      {{250, 512}, {500, 512}, 1},  // to the right at princess 1: nothing before her
      {{500, 512}, {250, 512}, 2}, {{500, 512}, {250, 512}, 3}, {{250, 512}, {500, 512}, 2},
      {{384, 600}, {400, 100}, 2},  // mostly up and down: not a swipe, and it ends off the card
  };
  for (const auto& c : kCases) {
    drag(c.from, c.to);
    EXPECT_EQ(princess(), c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x;
    EXPECT_EQ(runner_->screen_name(), "levelselection");
  }
}

TEST_F(CarouselSwipeTest, ATouchThatStaysIsTheTapItWas) {
  drag({384, 512}, {390, 515});
  runner_->wait(1.0);
  EXPECT_EQ(runner_->screen_name(), "level1");
}

}  // namespace
}  // namespace front_test
