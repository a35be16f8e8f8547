// SPDX-License-Identifier: MIT
// The host overlay: who gets a press, the card's one-second lock, the dialogs and the timers.
#include "host_ui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wardrova::desktop {
namespace {

// A spot on the window in the overlay's coordinates, with y growing downwards from the top.
struct Point {
  float x, y;
};
Point centre(const UiRect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

class HostUiTest : public testing::Test {
 protected:
  // The grown-ups' gate has tests of its own (gate_test.cpp); here everything goes straight
  // through.
  HostUiTest() {
    ui.set_view_size(768, 1024);
    ui.set_gate(false);
  }
  // Press and release at the centre of `r`.
  UiCommand click(const UiRect& r, double now = 0) {
    const Point p = centre(r);
    EXPECT_TRUE(ui.press(p.x, p.y));
    return ui.release(p.x, p.y, now);
  }
  HostUi ui;
};

TEST_F(HostUiTest, AnEmptyOverlayLeavesEveryPressToTheGame) {
  EXPECT_TRUE(ui.empty());
  EXPECT_FALSE(ui.press(700, 40));  // where the badge would be
  EXPECT_FALSE(ui.press(384, 1000));
  // False means that the overlay had no use for the key, which leaves it to the game.
  EXPECT_FALSE(ui.back_key(0));
}

TEST_F(HostUiTest, BadgeTakesOnlyItsOwnPressesAndTellsComingSoon) {
  ui.set_more_button(true);
  EXPECT_FALSE(ui.empty());
  EXPECT_FALSE(ui.press(384, 512));
  // No command comes back because the note is the overlay's own affair and the host has nothing to
  // do.
  EXPECT_EQ(click(ui.more_button_rect(), 5.0), UiCommand::None);
  ASSERT_NE(ui.toast(), nullptr);
  EXPECT_NE(ui.toast()->find("coming soon"), std::string::npos);
  EXPECT_EQ(ui.dialog(), nullptr);

  // On the home screen the same note is a pop-up.
  ui.set_home_popup(true);
  click(ui.more_button_rect(), 6.0);
  ASSERT_NE(ui.dialog(), nullptr);
  EXPECT_NE(ui.dialog()->text.find("coming soon"), std::string::npos);
}

TEST_F(HostUiTest, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
  ui.set_more_button(true);
  const Point p = centre(ui.more_button_rect());
  ASSERT_TRUE(ui.press(p.x, p.y));
  // The finger went down on the badge but came up elsewhere, and both ends must be on the button
  // for it to act.
  ui.release(10, 500, 0);  // dragged off
  EXPECT_EQ(ui.toast(), nullptr);
}

// The camera badge: its presses are the host's (the game never sees them), a click or the photo key
// asks for a photo, and nothing does while a dialog or the card covers the game.
TEST_F(HostUiTest, CameraBadgeTakesItsPressesAndAsksForAPhoto) {
  // Without a badge on screen the photo key does nothing, so the key cannot ask for a photo the
  // badge does not offer.
  EXPECT_EQ(ui.photo_key(0), UiCommand::None);
  const UiRect badge{16, 928, 80, 80};
  const std::uint64_t before = ui.revision();
  ui.set_photo_badge(badge);
  EXPECT_GT(ui.revision(), before);
  EXPECT_FALSE(ui.empty());
  EXPECT_EQ(ui.photo_badge_rect(), badge);
  // The badge covers x 16 to 96 and y 928 to 1008; this point lies to its right and above it.
  EXPECT_FALSE(ui.press(120, 900)) << "just outside the badge";
  EXPECT_EQ(click(badge), UiCommand::TakePhoto);
  EXPECT_EQ(ui.photo_key(0), UiCommand::TakePhoto);
  ASSERT_TRUE(ui.press(20, 1000));
  EXPECT_EQ(ui.release(300, 1000, 0), UiCommand::None) << "dragged off";

  ui.show_message("Title", "Text");
  EXPECT_EQ(ui.photo_key(0), UiCommand::None);
  // The press inside click() is still taken, but by the dialog. The badge below gets nothing and
  // no photo is asked for.
  EXPECT_EQ(click(badge), UiCommand::None) << "the dialog is on top";
  ui.back_key(0);

  const std::uint64_t shown = ui.revision();
  ui.set_photo_badge(badge);
  // The revision tells that the picture changed. If setting the same place raised it, a host that
  // sets the badge every frame would look busy all the time.
  EXPECT_EQ(ui.revision(), shown) << "the same place again changes nothing";
  // With the badge the line is its top edge, 928; without it, the bottom of the window, 1024.
  EXPECT_FLOAT_EQ(ui.toast_baseline(), badge.y) << "a toast stays above the badge";
  ui.set_photo_badge(std::nullopt);
  EXPECT_FLOAT_EQ(ui.toast_baseline(), 1024.0f);
  EXPECT_FALSE(ui.press(20, 1000));
  EXPECT_EQ(ui.photo_key(0), UiCommand::None);
  EXPECT_TRUE(ui.empty());
}

TEST_F(HostUiTest, AdvertisementCardCanBeClosedOnlyAfterOneSecond) {
  ui.show_house_ad(10.0);
  EXPECT_TRUE(ui.ad_shown());
  // A card shown at 10.0 with a lock of one second has its next change due at 11.0, when the close
  // button unlocks.
  EXPECT_DOUBLE_EQ(ui.next_deadline(), 10.0 + HostUi::kAdLockSeconds);
  // Every press is the host's while the card is up, but the close button is still locked.
  EXPECT_TRUE(ui.press(5, 5));
  ui.release(5, 5, 10.2);
  const Point close = centre(ui.ad_close_rect());
  // The overlay's clock is moved to the middle of the lock first, so the press lands on a close
  // button that is still shut.
  ui.update(10.5);
  ui.press(close.x, close.y);
  ui.release(close.x, close.y, 10.5);
  EXPECT_TRUE(ui.ad_shown());
  EXPECT_TRUE(ui.back_key(10.6));  // swallowed, not passed to the game
  EXPECT_TRUE(ui.ad_shown());

  // True means that something visible changed, here the lock coming off. Exactly one second is
  // enough.
  EXPECT_TRUE(ui.update(11.0));
  EXPECT_TRUE(ui.ad_closable());
  // Infinity stands for no timer running: the card now waits for a person and not for the clock.
  EXPECT_TRUE(std::isinf(ui.next_deadline()));
  click(ui.ad_close_rect(), 11.0);
  EXPECT_FALSE(ui.ad_shown());
  EXPECT_FALSE(ui.press(384, 512));
}

TEST_F(HostUiTest, BackKeyAndEnterCloseTheCardOnceUnlocked) {
  ui.show_house_ad(0.0);
  // No update() runs in this test. The keys judge the lock by the time passed to them, so a key
  // works even if the loop has not ticked since the lock ran out.
  EXPECT_TRUE(ui.back_key(1.5));
  EXPECT_FALSE(ui.ad_shown());
  // Each card starts its own lock. Shown at 2.0, this one is still shut at 2.5 and opens at 3.0
  // sharp.
  ui.show_house_ad(2.0);
  EXPECT_EQ(ui.confirm_key(2.5), UiCommand::None);
  EXPECT_TRUE(ui.ad_shown());
  ui.confirm_key(3.0);
  EXPECT_FALSE(ui.ad_shown());
}

TEST_F(HostUiTest, LeaveDialogQuitsOnYesOnlyAndIsAskedOnce) {
  const struct {
    const char* how;
    UiCommand expected;
  } kCases[] = {{"yes", UiCommand::Quit},
                {"no", UiCommand::None},
                {"back", UiCommand::None},
                {"enter", UiCommand::Quit}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    ui.ask_leave();
    // Message boxes wait in a queue, but a second request to leave must not. Otherwise one answer
    // would bring up the same question again, and the null check at the end of the loop would
    // fail.
    ui.ask_leave();
    ASSERT_NE(ui.dialog(), nullptr);
    EXPECT_EQ(ui.dialog()->title, "Leave Wardrova?");
    const std::string how = c.how;
    UiCommand got = UiCommand::None;
    if (how == "yes") got = click(ui.dialog_button_rect(UiButton::DialogYes));
    if (how == "no") got = click(ui.dialog_button_rect(UiButton::DialogNo));
    if (how == "back") {
      EXPECT_TRUE(ui.back_key(0));
    }
    if (how == "enter") got = ui.confirm_key(0);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(ui.dialog(), nullptr) << "the second request did not stack a second dialog";
  }
}

TEST_F(HostUiTest, MessageBoxesQueueAndCoverTheCard) {
  ui.show_house_ad(0.0);
  ui.show_message("AdColony ad Available", "AdColony ad Available");
  ui.show_message("AdColony Video Compelte", "AdColony Video Compelte");
  // Moves past the card's lock, so from here on only the dialog can keep the close button from
  // working.
  ui.update(2.0);
  // The dialog is on top: the card's close button does nothing while it is up.
  const Point close = centre(ui.ad_close_rect());
  ui.press(close.x, close.y);
  ui.release(close.x, close.y, 2.0);
  EXPECT_TRUE(ui.ad_shown());
  // A message has just an OK button. A button the dialog does not have gives a rectangle of zero
  // width.
  EXPECT_EQ(ui.dialog_button_rect(UiButton::DialogYes).w, 0.0f);
  click(ui.dialog_button_rect(UiButton::DialogOk));
  // The first OK removed the first message only, and the second moved up from the queue in the
  // order they came.
  ASSERT_NE(ui.dialog(), nullptr);
  EXPECT_EQ(ui.dialog()->title, "AdColony Video Compelte");
  click(ui.dialog_button_rect(UiButton::DialogOk));
  EXPECT_EQ(ui.dialog(), nullptr);
  EXPECT_TRUE(ui.ad_shown());
}

TEST_F(HostUiTest, ToastExpiresAndEveryVisibleChangeBumpsTheRevision) {
  const std::uint64_t start = ui.revision();
  ui.show_toast("Picture saved", 1.0);
  EXPECT_GT(ui.revision(), start);
  EXPECT_DOUBLE_EQ(ui.next_deadline(), 1.0 + HostUi::kToastSeconds);
  const std::uint64_t shown = ui.revision();
  // Nothing is due yet at 2.0, so update() returns false and the revision stays, which means no
  // redraw is needed.
  EXPECT_FALSE(ui.update(2.0));
  EXPECT_EQ(ui.revision(), shown);
  // The toast goes at its deadline itself, not at some later tick. Removing it is a visible change
  // too, so the revision rises again.
  EXPECT_TRUE(ui.update(1.0 + HostUi::kToastSeconds));
  EXPECT_EQ(ui.toast(), nullptr);
  EXPECT_GT(ui.revision(), shown);
  EXPECT_TRUE(ui.empty());
}

TEST_F(HostUiTest, BannerFillsTheHeightTheGameGivesUp) {
  EXPECT_EQ(ui.banner_rect().h, 0.0f);
  // The number is the percentage of the height left to the game. With 90 the game keeps 921.6 of
  // 1024 and the banner gets the 102.4 below.
  ui.show_banner(90);
  const UiRect banner = ui.banner_rect();
  EXPECT_FLOAT_EQ(banner.y, 1024 * 0.9f);
  EXPECT_FLOAT_EQ(banner.y + banner.h, 1024.0f);
  EXPECT_FLOAT_EQ(banner.w, 768.0f);
  EXPECT_TRUE(ui.press(384, 1000));  // the banner's
  EXPECT_FALSE(ui.press(384, 900));  // the game's
  // A toast sits above the banner, as it does above the camera badge.
  EXPECT_FLOAT_EQ(ui.toast_baseline(), banner.y);
}

TEST_F(HostUiTest, LayoutFollowsTheWindowSize) {
  ui.set_more_button(true);
  const UiRect small = ui.more_button_rect();
  // Both sides double, so every length should double with them.
  ui.set_view_size(1536, 2048);
  const UiRect big = ui.more_button_rect();
  EXPECT_FLOAT_EQ(big.w, 2 * small.w);
  // The gap to the right edge doubles as well. If it were 20 on the small window, the badge would
  // end at 1536 - 40 = 1496 on the big one.
  EXPECT_FLOAT_EQ(big.x + big.w, 1536 - 2 * (768 - small.x - small.w));
  // Everything stays inside the window.
  for (const UiRect& r : {big, ui.ad_card_rect(), ui.dialog_rect()}) {
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, 1536);
    EXPECT_LE(r.y + r.h, 2048);
  }
}

}  // namespace
}  // namespace wardrova::desktop

namespace wardrova::desktop {
namespace {

// The room's extras as the desktop host lays them out on a 768 x 1024 window, with two looks.
class ExtrasUiTest : public testing::Test {
 protected:
  // Gives the overlay the room's five-part picture in miniature: the badges, two portraits and
  // something to undo. Tests that need a different view change this one and set it again.
  ExtrasUiTest() {
    ui.set_view_size(768, 1024);
    ExtrasView view;
    for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
      const tarnix::Rect d = driver::kRoomBadgeDesignRects[i];
      // Design rectangles measure y upwards from the bottom and the overlay measures it downwards
      // from the top. The upper edge therefore becomes 1024 - max_y: a badge reaching up to 980
      // would start at y = 44.
      view.badges[i] = UiRect{d.min_x(), 1024 - d.max_y(), d.size.width, d.size.height};
    }
    for (std::size_t i = 0; i < 2; ++i) {
      const tarnix::Rect d = driver::look_portrait_design_rect(i);
      view.portraits.push_back({d.min_x(), 1024 - d.max_y(), d.size.width, d.size.height});
    }
    // Without this the Undo badge would be greyed and give no command.
    view.can_undo = true;
    ui.set_extras(view);
  }
  Point at(driver::RoomBadge b) const {
    const UiRect r = ui.extras_badge_rect(b);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  Point portrait(std::size_t i) const {
    const UiRect r = ui.portrait_rect(i);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // Pressed at `from`, the overlay updated at `from + held`, released there.
  UiCommand hold(Point p, double held, double from = 10.0) {
    EXPECT_TRUE(ui.press(p.x, p.y, from));
    ui.update(from + held);
    // A hold finishes inside update(), which has no command to return, so its command is fetched
    // here before the finger lifts. A tap gives its command on release instead, and the line below
    // returns whichever of the two came.
    const UiCommand done = ui.take_command();
    const UiCommand released = ui.release(p.x, p.y, from + held);
    return done != UiCommand::None ? done : released;
  }
  HostUi ui;
};

TEST_F(ExtrasUiTest, StartOverActsOnlyAfterASecondsHold) {
  struct Case {
    double held;
    UiCommand expected;
  };
  // The limit is a full second, with 1.0 itself on the acting side. Holding on to 2.5 gives the
  // same single command.
  for (const Case& c :
       {Case{0.0, UiCommand::None}, Case{0.5, UiCommand::None}, Case{0.9, UiCommand::None},
        Case{1.0, UiCommand::StartOver}, Case{2.5, UiCommand::StartOver}}) {
    EXPECT_EQ(hold(at(driver::RoomBadge::StartOver), c.held), c.expected) << c.held << " s";
    // Fetching the command clears it, so a second fetch must find nothing.
    EXPECT_EQ(ui.take_command(), UiCommand::None) << "a hold acts once";
  }
}

TEST_F(ExtrasUiTest, TheRingFillsWhileStartOverIsHeld) {
  const Point p = at(driver::RoomBadge::StartOver);
  ASSERT_TRUE(ui.press(p.x, p.y, 3.0));
  EXPECT_EQ(ui.held_button(), UiButton::StartOver);
  // While a badge is held the overlay asks to be woken within a thirtieth of a second, or the ring
  // would jump instead of filling. The tiny extra allows for rounding.
  EXPECT_LE(ui.next_deadline(), 3.0 + 1.0 / 30.0 + 1e-9);
  ui.update(3.5);
  // Half of the one second has passed, so half of the ring is full.
  EXPECT_FLOAT_EQ(ui.hold_progress(), 0.5f);
  // Let go at 0.6 s, short of the full second, so the hold is dropped and the ring goes back to
  // empty.
  ui.release(p.x, p.y, 3.6);
  EXPECT_EQ(ui.hold_progress(), 0.0f);
  EXPECT_EQ(ui.held_button(), UiButton::None);
}

TEST_F(ExtrasUiTest, BadgesAndPortraitsGiveTheirCommands) {
  struct Case {
    const char* name;
    Point where;
    UiCommand expected;
    // Compared only for OpenLook; in the other rows it is just a filler.
    std::size_t look;
  };
  const std::vector<Case> cases = {
      {"undo", at(driver::RoomBadge::Undo), UiCommand::Undo, 0},
      {"surprise", at(driver::RoomBadge::Surprise), UiCommand::Surprise, 0},
      {"heart", at(driver::RoomBadge::SaveLook), UiCommand::SaveLook, 0},
      {"first portrait", portrait(0), UiCommand::OpenLook, 0},
      {"second portrait", portrait(1), UiCommand::OpenLook, 1},
      {"beside them", {700, 500}, UiCommand::None, 0},
  };
  for (const Case& c : cases) {
    // The result is not checked, because the last row presses a spot beside the badges that may be
    // the game's.
    ui.press(c.where.x, c.where.y, 1.0);
    EXPECT_EQ(ui.release(c.where.x, c.where.y, 1.1), c.expected) << c.name;
    if (c.expected == UiCommand::OpenLook) {
      EXPECT_EQ(ui.command_look(), c.look) << c.name;
    }
  }
  // Nothing to undo: the badge is greyed and does nothing.
  ExtrasView view = ui.extras();
  view.can_undo = false;
  ui.set_extras(view);
  const Point undo = at(driver::RoomBadge::Undo);
  // A greyed badge still takes its press. If it did not, the tap would fall through to the game
  // underneath.
  EXPECT_TRUE(ui.press(undo.x, undo.y, 2.0));
  EXPECT_EQ(ui.release(undo.x, undo.y, 2.1), UiCommand::None);
}

TEST_F(ExtrasUiTest, AHeldPortraitAsksBeforeItsLookIsDeleted) {
  struct Case {
    UiButton answer;
    UiCommand expected;
  };
  for (const Case& c : {Case{UiButton::DialogNo, UiCommand::None},
                        Case{UiButton::DialogYes, UiCommand::DeleteLook}}) {
    // Letting go early differs from Start over, which then does nothing: a portrait held for less
    // than a second opens its look.
    EXPECT_EQ(hold(portrait(1), 0.9), UiCommand::OpenLook) << "a short hold is a tap";
    EXPECT_EQ(ui.dialog(), nullptr);
    // The full hold puts up the question and gives no command. The release that follows must not
    // open the look either.
    EXPECT_EQ(hold(portrait(1), 1.0), UiCommand::None);
    ASSERT_NE(ui.dialog(), nullptr);
    EXPECT_EQ(ui.dialog()->kind, Dialog::Kind::DeleteLook);
    const UiRect button = ui.dialog_button_rect(c.answer);
    const Point p = centre(button);
    ASSERT_TRUE(ui.press(p.x, p.y, 20.0));
    EXPECT_EQ(ui.release(p.x, p.y, 20.1), c.expected);
    // The look is remembered from the hold through to the answer, so the host learns which one to
    // delete.
    if (c.expected == UiCommand::DeleteLook) {
      EXPECT_EQ(ui.command_look(), 1u);
    }
    EXPECT_EQ(ui.dialog(), nullptr);
  }
}

TEST_F(ExtrasUiTest, SixLooksSavedTheNextPortraitTappedIsReplaced) {
  // The overlay does not count looks itself: it is told to choose, and the two portraits of this
  // fixture are enough for that.
  ui.ask_which_look_to_replace(1.0);
  EXPECT_TRUE(ui.choosing_replacement());
  const Point p = portrait(1);
  ui.press(p.x, p.y, 2.0);
  // The same tap would normally open the look. While choosing it names the one to replace, and
  // choosing ends with it.
  EXPECT_EQ(ui.release(p.x, p.y, 2.1), UiCommand::ReplaceLook);
  EXPECT_EQ(ui.command_look(), 1u);
  EXPECT_FALSE(ui.choosing_replacement());
  // Any other press, or the back key, keeps all six.
  ui.ask_which_look_to_replace(3.0);
  // The press alone ends the choosing; there is no need to wait for the release.
  ui.press(700, 500, 3.5);
  EXPECT_FALSE(ui.choosing_replacement());
  ui.ask_which_look_to_replace(4.0);
  EXPECT_TRUE(ui.back_key(4.5));
  EXPECT_FALSE(ui.choosing_replacement());
}

}  // namespace
}  // namespace wardrova::desktop
