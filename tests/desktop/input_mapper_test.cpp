// SPDX-License-Identifier: MIT
// SDL events to touches, keys and lifecycle, fed with hand-made SDL events (no video needed).
#include "input_mapper.h"

#include <gtest/gtest.h>

namespace wardrova::desktop {
namespace {

using Kind = HostEvent::Kind;
using tarnix::TouchPhase;

// The builders below make SDL events with just the fields these tests need, and feed() passes them
// to one InputMapper per test. translate() turns an SDL event into zero or more HostEvents. The
// mapper keeps state between events, namely which touches are down and whether the window is in
// the background, so the order of the feeds is part of each test. Mouse positions arrive in window
// points and finger positions as fractions of the window; both leave as pixels.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0,
                       Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The pixel size is twice the point size on both axes, so mouse coordinates come out doubled.
class InputMapperTest : public testing::Test {
 protected:
  // A high-DPI window: 384 x 512 points, 768 x 1024 pixels.
  InputMapperTest() { mapper.set_window_geometry(384, 512, 768, 1024); }
  std::vector<HostEvent> feed(const SDL_Event& e) { return mapper.translate(e); }
  InputMapper mapper;
};

TEST_F(InputMapperTest, MouseIsOneTouchInPixels) {
  EXPECT_TRUE(feed(mouse_motion(10, 10)).empty());  // hovering is no touch
  auto began = feed(mouse_button(SDL_MOUSEBUTTONDOWN, 199, 118));
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].kind, Kind::Touch);
  EXPECT_EQ(began[0].phase, TouchPhase::Began);
  EXPECT_EQ(began[0].touch.id, 0);
  // 199 x 2 = 398 and 118 x 2 = 236.
  EXPECT_EQ(began[0].touch.location_in_view, (tarnix::Vec2{398, 236}));
  auto moved = feed(mouse_motion(200, 120));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved[0].touch.location_in_view, (tarnix::Vec2{400, 240}));
  // Another button pressed during the drag neither starts a second touch nor disturbs the first.
  EXPECT_TRUE(feed(mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)).empty());
  auto ended = feed(mouse_button(SDL_MOUSEBUTTONUP, 201, 121));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_EQ(mapper.active_touches(), 0u);
  // A release whose press happened outside the window is no touch.
  EXPECT_TRUE(feed(mouse_button(SDL_MOUSEBUTTONUP, 5, 5)).empty());
}

TEST_F(InputMapperTest, MouseEventsMadeFromTouchesAreIgnored) {
  // SDL marks mouse events it makes from a finger with SDL_TOUCH_MOUSEID. The finger events
  // already report that touch, so accepting these would count it twice.
  EXPECT_TRUE(feed(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(feed(mouse_motion(6, 6, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(feed(mouse_button(SDL_MOUSEBUTTONUP, 5, 5, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(InputMapperTest, FingersKeepTheirIdsAndFreedIdsAreReused) {
  auto a = feed(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
  auto b = feed(finger(SDL_FINGERDOWN, 2002, 0.0f, 1.0f));
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // Finger ids start at 1 because 0 belongs to the mouse. SDL's own finger ids, such as 1001, are
  // not passed on.
  EXPECT_EQ(a[0].touch.id, 1);
  // Fractions scale straight to pixels: 0.5 x 768 = 384 and 0.25 x 1024 = 256.
  EXPECT_EQ(a[0].touch.location_in_view, (tarnix::Vec2{384, 256}));
  EXPECT_EQ(b[0].touch.id, 2);
  EXPECT_EQ(b[0].touch.location_in_view, (tarnix::Vec2{0, 1024}));
  EXPECT_TRUE(feed(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f)).empty());  // already down

  auto moved = feed(finger(SDL_FINGERMOTION, 2002, 0.5f, 0.5f));
  ASSERT_EQ(moved.size(), 1u);
  // The second finger keeps id 2 for as long as it is down, whichever finger moves or lifts.
  EXPECT_EQ(moved[0].touch.id, 2);
  auto up = feed(finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].phase, TouchPhase::Ended);
  EXPECT_EQ(up[0].touch.id, 1);
  EXPECT_TRUE(feed(finger(SDL_FINGERUP, 1001, 0.5f, 0.25f)).empty());  // no longer down

  auto again = feed(finger(SDL_FINGERDOWN, 3003, 0.1f, 0.1f));
  ASSERT_EQ(again.size(), 1u);
  // The new finger takes id 1, freed by the lift above, while id 2 is still held. That makes two
  // active touches, not three.
  EXPECT_EQ(again[0].touch.id, 1);
  EXPECT_EQ(mapper.active_touches(), 2u);
}

TEST_F(InputMapperTest, KeysMapToTheBackKeyAndTheHostShortcuts) {
  const struct {
    SDL_Keycode sym;
    Kind kind;
  } kCases[] = {
      {SDLK_ESCAPE, Kind::BackKey},  {SDLK_BACKSPACE, Kind::BackKey},
      {SDLK_AC_BACK, Kind::BackKey}, {SDLK_F11, Kind::ToggleFullscreen},
      {SDLK_F2, Kind::AdAvailable},  {SDLK_F3, Kind::VideoShown},
      {SDLK_RETURN, Kind::Confirm},  {SDLK_KP_ENTER, Kind::Confirm},
      {SDLK_p, Kind::Photo},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    auto events = feed(key(c.sym));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, c.kind);
    // SDL sets `repeat` on the key-down events it sends while a key is held; without this check a
    // held F11 would keep toggling.
    EXPECT_TRUE(feed(key(c.sym, 1)).empty()) << "a held key acts once";
  }
  EXPECT_TRUE(feed(key(SDLK_a)).empty());
}

TEST_F(InputMapperTest, LifecycleIsReportedOncePerChangeAndCancelsTouches) {
  // The mapper starts in the foreground, so a first SHOWN is no change and gives no event.
  EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_SHOWN)).empty());  // already in the foreground
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10));
  feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));

  auto gone = feed(window(SDL_WINDOWEVENT_MINIMIZED));
  // One mouse touch and one finger were down. Both are cancelled before Background is reported, so
  // no touch stays open while the window is away.
  ASSERT_EQ(gone.size(), 3u);
  EXPECT_EQ(gone[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(gone[1].phase, TouchPhase::Cancelled);
  EXPECT_EQ(gone[2].kind, Kind::Background);
  EXPECT_EQ(mapper.active_touches(), 0u);
  // Minimising often brings a focus loss as well; the second signal finds the mapper already in
  // the background and adds nothing.
  EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_FOCUS_LOST)).empty());
  EXPECT_TRUE(mapper.in_background());

  auto back = feed(window(SDL_WINDOWEVENT_RESTORED));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].kind, Kind::Foreground);
  EXPECT_TRUE(feed(window(SDL_WINDOWEVENT_FOCUS_GAINED)).empty());

  // Either event alone is enough to go to the background. The SHOWN at the end of each round
  // returns to the foreground, so the next round starts from a real change.
  for (Uint8 hide : {Uint8(SDL_WINDOWEVENT_HIDDEN), Uint8(SDL_WINDOWEVENT_FOCUS_LOST)}) {
    auto e = feed(window(hide));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, Kind::Background);
    ASSERT_EQ(feed(window(SDL_WINDOWEVENT_SHOWN)).size(), 1u);
  }
}

TEST_F(InputMapperTest, WindowAndRendererEventsReachTheHost) {
  // SDL_Event is a union whose first member is the type, so braces around one constant make an
  // event with just its type set.
  const struct {
    SDL_Event event;
    Kind kind;
  } kCases[] = {
      {window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Resized},
      {window(SDL_WINDOWEVENT_EXPOSED), Kind::Expose},
      {SDL_Event{SDL_RENDER_DEVICE_RESET}, Kind::DeviceReset},
      {SDL_Event{SDL_RENDER_TARGETS_RESET}, Kind::DeviceReset},
      {SDL_Event{SDL_QUIT}, Kind::Quit},
  };
  for (const auto& c : kCases) {
    auto events = feed(c.event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, c.kind);
  }
}

}  // namespace
}  // namespace wardrova::desktop
