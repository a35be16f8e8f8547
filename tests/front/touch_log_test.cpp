// SPDX-License-Identifier: MIT
// Every screen but the splash logs a beginning touch the same way: "touch here", then the point. A
// host that hands over an empty set gets the first line only, on every one of them.
#include <string>
#include <vector>

#include "front_fixture.h"
#include "tarnix/layer.h"

namespace front_test {
namespace {

class TouchLogTest : public FrontTest {
 protected:
  // The lines the running screen logs for one touch set.
  std::vector<std::string> lines_for(const tarnix::TouchSet& touches) {
    tarnix::Layer* screen = runner_->screen();
    EXPECT_NE(screen, nullptr);
    if (screen == nullptr) return {};
    engine().log().clear();
    screen->touches_began(touches);
    return log_lines();
  }
};

TEST_F(TouchLogTest, EmptySetLogsOnlyTheFirstLine) {
  struct Case {
    const char* screen;
    int room;  // 0: a front screen
  };
  for (const Case c :
       {Case{"HelloWorld", 0}, Case{"levelselection", 0}, Case{"level1", 1}, Case{"level4", 4}}) {
    SCOPED_TRACE(c.screen);
    if (c.room != 0) {
      to_room(c.room);
    } else if (std::string(c.screen) == "HelloWorld") {
      to_menu();
    } else {
      to_carousel();
    }
    ASSERT_EQ(runner_->screen_name(), c.screen);
    EXPECT_EQ(lines_for({}), std::vector<std::string>{"touch here"});
    // A real touch at the window's origin logs its point after the line.
    const tarnix::Vec2 view = runner_->design_to_view({0.0f, 0.0f});
    EXPECT_EQ(lines_for({tarnix::Touch{3, view}}),
              (std::vector<std::string>{"touch here", " x=0.00", " y=0.00"}));
  }
}

}  // namespace
}  // namespace front_test
