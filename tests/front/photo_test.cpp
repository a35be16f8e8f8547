// SPDX-License-Identifier: MIT
// A photo of the princess: which screens are dressing rooms, the file names, where the badge shows
// on frames of several sizes and under a banner's squeeze, and the capture (the game's own frame).
#include "host/driver/photo.h"

#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "dressup/room_extras.h"
#include "front_fixture.h"
#include "tarnix/image.h"
#include "tarnix/scene.h"

namespace front_test {
namespace {

// 7 March 2026, 09:05:03 local time: single digits show the zero padding.
std::tm sample_time() {
  std::tm t{};
  t.tm_year = 126, t.tm_mon = 2, t.tm_mday = 7;
  t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 3;
  return t;
}

TEST(PhotoNames, DressingRoomsAreTheSixLevelScreens) {
  constexpr struct {
    const char* screen;
    int princess;
  } kCases[] = {
      {"level1", 1}, {"level2", 2},     {"level3", 3},         {"level4", 4},
      {"level5", 5}, {"level6", 6},     {"level0", 0},         {"level7", 0},
      {"level", 0},  {"HelloWorld", 0}, {"levelselection", 0}, {"SplashActivity", 0},
      {"", 0},       {"level1 ", 0},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(driver::dressing_room_princess(c.screen), c.princess) << c.screen;
}

TEST(PhotoNames, FileNamesCarryThePrincessAndTheLocalTime) {
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    EXPECT_EQ(driver::princess_name(n), "Princess" + std::to_string(n));
  }
  EXPECT_EQ(driver::photo_file_name(3, sample_time()), "Wardrova-Princess3-20260307-090503.png");
  EXPECT_EQ(driver::photo_file_name(6, sample_time(), 2),
            "Wardrova-Princess6-20260307-090503-2.png");
  EXPECT_EQ(driver::dated_png_name("Wardrova", sample_time()), "Wardrova-20260307-090503.png");
}

using PhotoTest = FrontTest;

TEST_F(PhotoTest, TheBadgeShowsOnlyInADressingRoom) {
  to_carousel();
  EXPECT_FALSE(driver::photo_badge_in_view(*runner_));
  runner_->tap({384.0f, 512.0f});
  runner_->frames(2);  // the transition into the room is under way
  EXPECT_FALSE(driver::photo_badge_in_view(*runner_));
  runner_->wait(1.5);
  EXPECT_EQ(driver::photo_badge_in_view(*runner_), (driver::PixelRect{16, 928, 80, 80}));
  runner_->back();  // the room's back key leaves for the carousel
  runner_->wait(1.5);
  EXPECT_NE(runner_->screen_name(), "level1");
  EXPECT_FALSE(driver::photo_badge_in_view(*runner_));
}

// Frames in device pixels; a frame that is not 3 : 4 still gets a square in the corner.
TEST_F(PhotoTest, TheBadgeIsASquareInTheBottomLeftCornerOfAnyFrame) {
  constexpr struct {
    int width, height;
    driver::PixelRect badge;
  } kCases[] = {
      {768, 1024, {16, 928, 80, 80}},
      {1536, 2048, {32, 1856, 160, 160}},
      {1000, 1024, {20.833334f, 928, 80, 80}},
      {768, 2048, {16, 1936, 80, 80}},
  };
  for (const auto& c : kCases) {
    driver::RunnerOptions options;
    options.frame_width = c.width;
    options.frame_height = c.height;
    to_room(1, options);
    const auto badge = driver::photo_badge_in_view(*runner_);
    ASSERT_TRUE(badge) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(badge->x, c.badge.x) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(badge->y, c.badge.y) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(badge->w, c.badge.w) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(badge->h, c.badge.h) << c.width << " x " << c.height;
  }
}

// The banner takes the bottom fifth; the squeezed room keeps the badge on the game, above it.
TEST_F(PhotoTest, TheBadgeFollowsABannersSqueeze) {
  to_room(2);
  runner_->host_scale_my_view("80");
  runner_->wait(1.0);
  const float squeeze = runner_->running_scene()->scale_y();
  ASSERT_LT(squeeze, 0.9f);
  const auto badge = driver::photo_badge_in_view(*runner_);
  ASSERT_TRUE(badge);
  EXPECT_FLOAT_EQ(badge->h, 80.0f * squeeze);
  EXPECT_FLOAT_EQ(badge->w, badge->h);
  EXPECT_LE(badge->y + badge->h, 1024.0f * 0.8f);
  EXPECT_GT(badge->y, 1024.0f * 0.5f);
}

// The photo is the frame the game would show with the room's controls switched off (drawn here by
// the screen's own renderer), and the screen itself is untouched by the photo.
TEST_F(PhotoTest, APhotoIsThePrincessWithoutTheRoomsControlsNamedForHer) {
  for (const bool panel_open : {false, true}) {
    to_room(4);
    auto* room = dynamic_cast<dressup::DressupRoom*>(runner_->screen());
    ASSERT_NE(room, nullptr);
    if (panel_open) runner_->tap(centre(*room->nodes().category_buttons[0]));
    runner_->frames(2);
    const tarnix::Image before = runner_->frame();
    const auto photo = driver::take_photo(*runner_, sample_time());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->princess, 4);
    EXPECT_EQ(photo->file_name(), "Wardrova-Princess4-20260307-090503.png");
    const auto decoded = tarnix::decode_image(photo->png, "photo");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 768);
    EXPECT_EQ(decoded->height, 1024);
    EXPECT_TRUE(runner_->frame().rgba == before.rgba) << "the photo changed the screen";
    EXPECT_FALSE(decoded->rgba == before.rgba) << "the photo shows the room's controls";
    for (tarnix::Node* n : dressup::room_controls(*room)) n->set_visible(false);
    EXPECT_TRUE(decoded->rgba == runner_->frame().rgba)
        << "the photo is not the room without its controls (panel open: " << panel_open << ")";
  }
}

TEST_F(PhotoTest, NoPhotoOutsideADressingRoom) {
  to_menu();
  EXPECT_FALSE(driver::take_photo(*runner_, sample_time()));
  EXPECT_TRUE(logged("photo: no dressing room on show"));
}

}  // namespace
}  // namespace front_test
