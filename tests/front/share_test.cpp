// SPDX-License-Identifier: MIT
// Sharing from the main menu: the picture written (size, alpha, what it shows), every node back in
// place, the 0.5 s and 2.0 s locks, and a failed save that opens no share sheet.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "front_fixture.h"
#include "screens/hello_world.h"
#include "tarnix/image.h"
#include "tarnix/menu.h"
#include "tarnix/render_target.h"
#include "tarnix/scene.h"

namespace front_test {
namespace {

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pixels that differ between two images of one size, inside a design-space box.
int differing_pixels(const tarnix::Image& a, const tarnix::Image& b, const tarnix::Rect& box) {
  int count = 0;
  for (int y = std::max(0, static_cast<int>(1024 - box.max_y())); y < 1024 - box.min_y(); ++y) {
    for (int x = std::max(0, static_cast<int>(box.min_x())); x < box.max_x() && x < 768; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * 768 + static_cast<std::size_t>(x)) * 4;
      if (!std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i])) ++count;
    }
  }
  return count;
}

class ShareTest : public FrontTest {
 protected:
  // Main menu with the panel open and its buttons usable.
  void open_panel() {
    to_menu();
    runner_->tap({100.0f, 800.0f});
    runner_->wait(1.0);
  }
  tarnix::Node* share_button() { return runner_->node_with_image("share.png"); }
  tarnix::Node* start_menu() { return runner_->node_with_image("start.png")->parent(); }
  tarnix::Node* start_ring() { return runner_->node_with_image("startcircle.png"); }
  std::vector<tarnix::Node*> panel_items() {
    return {runner_->node_with_image("setting.png"), runner_->node_with_image("soundon.png"),
            share_button()};
  }
  // Releases a touch on the share button without running a frame afterwards, so the scene is
  // still exactly as the share drew it.
  void press_share() {
    const tarnix::Vec2 at = centre(*share_button());
    runner_->down(at);
    engine().director().handle_touches(tarnix::TouchPhase::Ended,
                                       {tarnix::Touch{0, runner_->design_to_view(at)}});
  }
  tarnix::Image render_scene() {
    tarnix::RenderTarget* target = tarnix::RenderTarget::create(768, 1024);
    target->begin();
    target->visit(*runner_->running_scene());
    target->end();
    return target->read_image();
  }
  std::string picture_path() { return runner_->data_dir() + "/Image_Save.png"; }
};

TEST_F(ShareTest, PictureShowsTheMenuWithoutStartButtonAndPanel) {
  open_panel();
  const tarnix::Rect start_box = driver::GameRunner::world_box(*start_menu());
  const tarnix::Rect panel_box = driver::GameRunner::world_box(*share_button());
  press_share();
  EXPECT_TRUE(logged("Image Captured Successfully"));
  EXPECT_EQ(host_methods().back(), "SaveImageAndroidJNI");
  EXPECT_TRUE(engine().texture_cache().names().empty());

  // 768 x 1024, 8-bit RGBA (PNG colour type 6).
  const std::vector<std::uint8_t> bytes = read_file(picture_path());
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 6);
  const std::optional<tarnix::Image> picture = tarnix::decode_image(bytes, "Image_Save.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 768);
  EXPECT_EQ(picture->height, 1024);

  // Every node is back in place at once.
  EXPECT_EQ(start_menu()->position(), (tarnix::Vec2{110.0f, 195.0f}));
  EXPECT_EQ(start_ring()->position(), (tarnix::Vec2{110.0f, 195.0f}));
  for (tarnix::Node* item : panel_items()) EXPECT_TRUE(item->visible());

  // The scene as it stands differs from the picture exactly where the start button and the panel
  // are drawn; with those three hidden it is the picture, pixel for pixel.
  const tarnix::Image shown = render_scene();
  EXPECT_GT(differing_pixels(shown, *picture, start_box), 100);
  EXPECT_GT(differing_pixels(shown, *picture, panel_box), 100);
  start_menu()->set_visible(false);
  start_ring()->set_visible(false);
  for (tarnix::Node* item : panel_items()) item->set_visible(false);
  EXPECT_EQ(render_scene().rgba, picture->rgba);
}

struct LockCase {
  double at;  // seconds after the share
  bool start_enabled;
  bool panel_enabled;
  bool touch_enabled;
  std::size_t show_more_calls;  // after the share
};

// For 0.5 s the start button is off; for 2.0 s the panel buttons and the layer's touches; the
// settings button is never locked.
TEST_F(ShareTest, LocksStartButtonPanelAndTouchesForAWhile) {
  open_panel();
  press_share();
  const std::size_t show_more = runner_->host().count("showMore");
  const LockCase cases[] = {
      {0.25, false, false, false, 0},
      {0.6, true, false, false, 1},
      {1.9, true, false, false, 1},
      {2.1, true, true, true, 1},
  };
  double now = 0.0;
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.at);
    runner_->wait(c.at - now);
    now = c.at;
    auto* start = static_cast<tarnix::MenuItem*>(runner_->node_with_image("start.png"));
    EXPECT_EQ(start->enabled(), c.start_enabled);
    for (const char* image : {"soundon.png", "share.png"}) {
      EXPECT_EQ(static_cast<tarnix::MenuItem*>(runner_->node_with_image(image))->enabled(),
                c.panel_enabled);
    }
    EXPECT_TRUE(static_cast<tarnix::MenuItem*>(runner_->node_with_image("setting.png"))->enabled());
    EXPECT_EQ(runner_->screen()->touch_enabled(), c.touch_enabled);
    EXPECT_EQ(runner_->host().count("showMore") - show_more, c.show_more_calls);
  }
}

// The start button does not react within 0.5 s of a share, and does afterwards.
TEST_F(ShareTest, StartButtonReactsOnlyAfterHalfASecond) {
  for (const double wait : {0.2, 0.6}) {
    SCOPED_TRACE(wait);
    SetUp();
    open_panel();
    press_share();
    runner_->wait(wait);
    runner_->tap({110.0f, 195.0f});
    EXPECT_EQ(engine().director().in_transition(), wait > 0.5);
  }
}

// A picture that cannot be written is no success: it is logged as a failure and no share sheet
// opens; the screen is put back all the same.
TEST_F(ShareTest, FailedSaveOpensNoShareSheet) {
  open_panel();
  std::filesystem::create_directory(picture_path());  // a directory where the file should go
  press_share();
  EXPECT_FALSE(logged("Image Captured Successfully"));
  const std::vector<std::string> lines = log_lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("share: cannot save");
  }));
  EXPECT_EQ(runner_->host().count("SaveImageAndroidJNI"), 0u);
  EXPECT_EQ(start_menu()->position(), (tarnix::Vec2{110.0f, 195.0f}));
  for (tarnix::Node* item : panel_items()) EXPECT_TRUE(item->visible());
}

}  // namespace
}  // namespace front_test
