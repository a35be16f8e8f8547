// SPDX-License-Identifier: MIT
// The overlay picture: transparent where the host shows nothing, its elements where the layout
// puts them, in straight alpha.
#include "overlay_painter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

using Pixel = std::array<int, 4>;

// The tests set up a HostUi, paint it with paint_overlay and read single pixels of the RGBA
// result. Sample points come from the same rectangles the overlay uses for presses, so what is
// drawn and what can be clicked are checked against each other. A small tolerance allows for
// rounding in the drawing.
Pixel at(const tarnix::Image& image, float x, float y) {
  // Pixels are stored row by row, four bytes each, and fractions are cut off. In an image 384
  // wide, (10, 10) starts at (10 x 384 + 10) x 4 = 15400.
  const std::size_t i =
      (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Channel-wise within `tolerance`.
void expect_near(const Pixel& got, const Pixel& want, int tolerance, const char* where) {
  for (int c = 0; c < 4; ++c)
    EXPECT_LE(std::abs(got[c] - want[c]), tolerance) << where << " channel " << c;
}

class OverlayPainterTest : public testing::Test {
 protected:
  OverlayPainterTest() { ui_.set_view_size(384, 512); }
  // Runs once after the last test of the suite, so the tests share the font caches instead of
  // loading fonts again each time.
  static void TearDownTestSuite() { release_font_caches(); }
  tarnix::Engine engine_;  // for log lines
  HostUi ui_;
};

TEST_F(OverlayPainterTest, NothingShownPaintsNothing) {
  // An overlay with nothing on it gives an image of zero size, not a clear one of full size.
  const tarnix::Image image = paint_overlay(ui_);
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.rgba.empty());
}

TEST_F(OverlayPainterTest, ElementsAppearWhereTheLayoutPutsThem) {
  constexpr Pixel kPink{237, 92, 153, 255};
  constexpr Pixel kClear{0, 0, 0, 0};
  ui_.set_more_button(true);
  ui_.show_banner(90);
  const tarnix::Image image = paint_overlay(ui_);
  ASSERT_EQ(image.width, 384);
  ASSERT_EQ(image.height, 512);
  const UiRect badge = ui_.more_button_rect();
  // Four units in from the left edge and at half height, the sample meets the badge's plain
  // background.
  expect_near(at(image, badge.x + 4 * ui_.unit(), badge.y + badge.h / 2), kPink, 2, "badge edge");
  expect_near(at(image, 10, 10), kClear, 0, "top left");
  expect_near(at(image, 192, 256), kClear, 0, "middle");
  // The banner starts at 512 x 0.9 = 460.8, so the two samples fall on rows 462 and 458, one on
  // each side of its top edge.
  const UiRect banner = ui_.banner_rect();
  EXPECT_EQ(at(image, 2, banner.y + 2)[3], 255) << "banner";
  EXPECT_EQ(at(image, 2, banner.y - 2)[3], 0) << "just above the banner";
}

TEST_F(OverlayPainterTest, CameraBadgeIsAPinkTileWithAWhiteCamera) {
  ui_.set_photo_badge(UiRect{8, 464, 40, 40});
  // The game's corner is smaller than a finger here: the badge grows from its bottom left corner.
  const UiRect badge = ui_.photo_badge_rect();
  EXPECT_EQ(badge, (UiRect{8, 456, 48, 48}));
  const tarnix::Image image = paint_overlay(ui_);
  ASSERT_EQ(image.width, 384);
  expect_near(at(image, badge.x + 4, badge.y + badge.h * 0.9f), {237, 92, 153, 255}, 2, "tile");
  expect_near(at(image, badge.x + badge.w / 2, badge.y + badge.h * 0.30f), {255, 255, 255, 255}, 2,
              "viewfinder");
  expect_near(at(image, badge.x + badge.w / 2, badge.y + badge.h * 0.43f), {237, 92, 153, 255}, 2,
              "lens ring");
  expect_near(at(image, badge.x + badge.w / 2, badge.y + badge.h * 0.55f), {255, 255, 255, 255}, 2,
              "lens");
  expect_near(at(image, badge.x + badge.w + 2, badge.y + badge.h / 2), {0, 0, 0, 0}, 0, "right");
  expect_near(at(image, badge.x + badge.w / 2, badge.y - 2), {0, 0, 0, 0}, 0, "above");
  expect_near(at(image, 192, 256), {0, 0, 0, 0}, 0, "middle");
}

TEST_F(OverlayPainterTest, CardAndDialogDimTheGameInStraightAlpha) {
  ui_.show_house_ad(0.0);
  tarnix::Image image = paint_overlay(ui_);
  // Black at 65 % over the game, outside the card.
  expect_near(at(image, 3, 3), {0, 0, 0, 166}, 1, "dimmed corner");
  const UiRect card = ui_.ad_card_rect();
  expect_near(at(image, card.x + card.w / 2, card.y + card.h - 8 * ui_.unit()),
              {255, 255, 255, 255}, 0, "card bottom");

  ui_.back_key(5.0);
  ui_.show_message("Title", "Text");
  image = paint_overlay(ui_);
  expect_near(at(image, 3, 3), {0, 0, 0, 115}, 1, "dialog dims less");
  const UiRect ok = ui_.dialog_button_rect(UiButton::DialogOk);
  expect_near(at(image, ok.x + 4 * ui_.unit(), ok.y + ok.h / 2), {237, 92, 153, 255}, 2,
              "OK button");

  ui_.back_key(6.0);
  ui_.show_corner({"Settings: 120 bytes"});
  image = paint_overlay(ui_);
  expect_near(at(image, 3, 3), {0, 0, 0, 153}, 1, "the corner dims at 60 %");
  const UiRect box = ui_.corner_rect();
  expect_near(at(image, box.x + 6 * ui_.unit(), box.y + box.h / 2), {255, 255, 255, 255}, 0,
              "corner box");
}

// Half held, a ring covers the tile's right edge and not its left one: start over's white ring on
// its pink tile, the corner badge's pink ring on its grey tile. The corner's ring is an arc alone,
// not joined by a line to where its gear's text ended.
TEST_F(OverlayPainterTest, AHeldControlFillsItsRingClockwiseFromTheTop) {
  constexpr Pixel kWhite{255, 255, 255, 255}, kPink{237, 92, 153, 255}, kGreyTile{89, 82, 102, 217};
  ui_.set_view_size(768, 1024);
  ExtrasView view;
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    const tarnix::Rect d = driver::kRoomBadgeDesignRects[i];
    view.badges[i] = UiRect{d.min_x(), 1024 - d.max_y(), d.size.width, d.size.height};
  }
  ui_.set_extras(view);
  ui_.set_corner_badge(true);
  struct Case {
    const char* name;
    UiRect tile;
    Pixel ring, ground;
  };
  const Case cases[] = {
      {"start over", ui_.extras_badge_rect(driver::RoomBadge::StartOver), kWhite, kPink},
      {"corner badge", ui_.corner_badge_rect(), kPink, kGreyTile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UiRect r = c.tile;
    ASSERT_TRUE(ui_.press(r.x + r.w / 2, r.y + r.h / 2, 10.0));
    ui_.update(10.5);
    const tarnix::Image image = paint_overlay(ui_, 10.5);
    expect_near(at(image, r.x + r.w * 0.955f, r.y + r.h / 2), c.ring, 3, "right edge");
    expect_near(at(image, r.x + r.w * 0.045f, r.y + r.h / 2), c.ground, 3, "left edge");
    expect_near(at(image, r.x + r.w * 0.54f, r.y + r.h * 0.21f), c.ground, 3, "inside");
    ui_.release(r.x + r.w / 2, r.y + r.h / 2, 10.6);
  }
}

// The gate: the game dimmed, the white box, each key a solid tile (digits pink, OK dark).
TEST_F(OverlayPainterTest, GateShowsItsKeypadOverTheDimmedGame) {
  ui_.ask_gate(GateFor::Share, 0.0);
  const tarnix::Image image = paint_overlay(ui_);
  const UiRect box = ui_.gate_rect();
  EXPECT_GT(at(image, 2, 2)[3], 100) << "the game is dimmed";
  expect_near(at(image, box.x + box.w / 2, box.y + box.h - 4), {255, 255, 255, 255}, 0, "box");
  const UiRect five = ui_.gate_key_rect(GateKey::D5);
  expect_near(at(image, five.x + 3, five.y + five.h / 2), {237, 92, 153, 255}, 2, "key 5");
  const UiRect ok = ui_.gate_key_rect(GateKey::Ok);
  expect_near(at(image, ok.x + 3, ok.y + ok.h / 2), {51, 41, 61, 255}, 2, "OK");
}

}  // namespace
}  // namespace wardrova::desktop
