// SPDX-License-Identifier: MIT
// The random player's choices. Sections: [rng] [mixes] [choosing] [touches] [others].
// Every table here is a weight per choice; the weights were tuned so that a few thousand events
// reach every dressing room and open its panels, while junk stays frequent enough to matter.
#include "tests/monkey/player.h"

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "host/driver/game_runner.h"
#include "tarnix/scene.h"

namespace monkey {

// [rng] -----------------------------------------------------------------------------------------

std::uint64_t Rng::next() {
  // This is the SplitMix64 generator. The state moves on by an odd constant, so it passes through
  // all 2^64 values before it repeats, and the shifts and multiplications below scramble it. The
  // sequence depends on the seed alone, which is what makes a run repeatable.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Scales the draw instead of taking a remainder: the upper half of the 128-bit product is always
// less than n. With n = 4 a draw of 2^63 gives 2. Each call uses up exactly one draw, and n = 0
// gives 0.
std::uint64_t Rng::below(std::uint64_t n) {
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * n) >> 64);
}

// Both ends are included, so between(5, 35) picks from 31 values. The caller must keep lo at or
// below hi; a negative difference would turn into a huge unsigned one.
int Rng::between(int lo, int hi) {
  return lo + static_cast<int>(below(static_cast<std::uint64_t>(hi - lo) + 1));
}

// The top 53 bits, as many as a double holds exactly, make a fraction from 0 up to but not
// including 1. Rounding to float at the end can still bring the result up to hi itself.
float Rng::uniform(float lo, float hi) {
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
  return static_cast<float>(lo + (hi - lo) * unit);
}

// The fraction stays below 1 and the comparison is strict, so a chance of 0 never comes true and a
// chance of 1 always does.
bool Rng::chance(double p) {
  return static_cast<double>(next() >> 11) * 0x1.0p-53 < p;
}

namespace {

// [mixes] ---------------------------------------------------------------------------------------

enum class Action {
  TapTarget,
  TapAnywhere,
  Drag,
  Fingers,
  JunkTouches,
  Back,
  Wait,
  Background,
  Foreground,
  HostCall,
  SurfaceInit,
};

// A weight counts against the sum of its own table, which choose() adds up, so the entries need
// not come to 100.
struct Weighted {
  Action action;
  int weight;
};

// The weights add up to 98, so about half of the choices are taps on a target. Action::Foreground
// is left out, as the game is already there.
constexpr std::array<Weighted, 10> kForegroundMix{{
    {Action::TapTarget, 50},
    {Action::TapAnywhere, 8},
    {Action::Drag, 6},
    {Action::Fingers, 5},
    {Action::JunkTouches, 2},
    {Action::Back, 3},
    {Action::Wait, 16},
    {Action::Background, 2},
    {Action::HostCall, 5},
    {Action::SurfaceInit, 1},
}};

// In the background the host delivers no touches and no back key.
constexpr std::array<Weighted, 5> kBackgroundMix{{
    {Action::Foreground, 65},
    {Action::Wait, 15},
    {Action::HostCall, 12},
    {Action::SurfaceInit, 4},
    {Action::Background, 4},
}};

// What a player aims at: buttons and thumbnails more often than the rest; the carousel's arrows
// most (a child flips through the princesses), the rooms' menu buttons least (so a room is
// played a while before it is left).
struct ImageWeight {
  // Compared in full with the image name of a target.
  std::string_view image;
  int weight;
};
constexpr std::array<ImageWeight, 7> kImageWeights{{{"levelselection_back.png", 9},
                                                    {"l1_menu.png", 1},
                                                    {"l2_menu.png", 1},
                                                    {"l3_menu.png", 1},
                                                    {"l4_menu.png", 1},
                                                    {"l5_menu.png", 1},
                                                    {"l6_menu.png", 1}}};

// Images in the table get their own weight, other sprites 1 and the remaining kinds 3. An arrow
// with 9 is thus three times as likely as an ordinary button, and a room's menu button a third as
// likely.
int weight_of(const Target& t) {
  for (const ImageWeight& w : kImageWeights) {
    if (w.image == t.image) return w.weight;
  }
  return t.kind == TargetKind::Sprite ? 1 : 3;
}

// Texts the host sends, and texts it should never send (fullwidth digits, a NUL inside).
constexpr std::array<std::string_view, 9> kSaneScaleTexts{"100", "95", "90", "88",  "85",
                                                          "80",  "75", "50", "100%"};
// Holds the largest int and the numbers just past both ends of its range. The last entry gives its
// length, because the NUL inside would otherwise end the text after one character.
constexpr std::array<std::string_view, 16> kJunkScaleTexts{"",
                                                           "abc",
                                                           "-5",
                                                           "0",
                                                           "2147483647",
                                                           "2147483648",
                                                           "-2147483649",
                                                           "1e3",
                                                           "0x10",
                                                           "99999999999999999999",
                                                           "  42px",
                                                           "+7",
                                                           "-0",
                                                           "\xef\xbc\x99\xef\xbc\x90",
                                                           "\t\n 60",
                                                           std::string_view("9\0005", 3)};

struct SurfaceSize {
  int width, height;
};
// Four ordinary sizes, then an empty, a negative, a tiny and a huge one, and a pair from the two
// ends of int.
constexpr std::array<SurfaceSize, 9> kSurfaceSizes{{{768, 1024},
                                                    {1080, 1920},
                                                    {1536, 2048},
                                                    {320, 480},
                                                    {0, 0},
                                                    {-1, -1},
                                                    {1, 1},
                                                    {16384, 16384},
                                                    {INT_MAX, INT_MIN}}};

// The small ids overlap with those fingers() hands out, so a junk touch can hit a finger that is
// still down.
constexpr std::array<int, 7> kJunkTouchIds{0, 1, 2, 7, -1, INT_MAX, INT_MIN};

// Walks the table and takes each weight off the roll until the roll falls inside one. In the
// foreground a roll of 55 passes TapTarget, leaving 5, and 5 is less than 8, so TapAnywhere is
// chosen.
template <std::size_t N>
Action choose(Rng& rng, const std::array<Weighted, N>& mix) {
  int total = 0;
  for (const Weighted& w : mix) total += w.weight;
  int roll = static_cast<int>(rng.below(static_cast<std::uint64_t>(total)));
  for (const Weighted& w : mix) {
    if (roll < w.weight) return w.action;
    roll -= w.weight;
  }
  // The roll is less than the total, so the loop has returned by now; the function still needs a
  // value at its end.
  return mix.back().action;
}

Event simple(EventKind kind) {
  Event e;
  e.kind = kind;
  return e;
}

bool in_transition(const driver::GameRunner& runner) {
  const tarnix::Scene* scene = runner.running_scene();
  return scene != nullptr && scene->is_transition();
}

// A scene squeezed to nothing, turned over or blown up leaves little to press; the host soon
// sends a sane percentage again.
bool squeezed_oddly(const driver::GameRunner& runner) {
  const tarnix::Scene* scene = runner.running_scene();
  // Written as the negation of a range so that a scale that is not a number counts as odd too:
  // both comparisons are false for it.
  return scene != nullptr && !(scene->scale_y() >= 0.4f && scene->scale_y() <= 1.2f);
}

}  // namespace

// [choosing] ------------------------------------------------------------------------------------

Event Player::next(const driver::GameRunner& runner) {
  Event e;
  // Queued events go first, ahead of every other choice, so the gesture that fingers() prepared
  // comes out in order and without anything in between.
  if (!queued_.empty()) {
    e = std::move(queued_.front());
    queued_.pop_front();
  } else if (background_) {
    e = background_event();
  } else if (in_transition(runner) && rng_.chance(0.8)) {
    // Input is dropped while a transition runs; mostly the player waits for the new screen.
    e = simple(EventKind::Frames);
    e.count = rng_.between(5, 35);
  } else if (squeezed_oddly(runner) && rng_.chance(0.3)) {
    e = simple(EventKind::ScaleMyView);
    e.text = "100";
  } else {
    e = foreground_event(runner);
  }
  // The flag follows the events handed out, so the next call knows which mix applies.
  if (e.kind == EventKind::Background) background_ = true;
  if (e.kind == EventKind::Foreground) background_ = false;
  // The choice above has already read the old value. Clearing it here means a tap is remembered
  // only for the event right after it.
  last_tap_.reset();
  if (e.kind == EventKind::Tap) last_tap_ = e.points.front();
  return e;
}

Event Player::foreground_event(const driver::GameRunner& runner) {
  switch (choose(rng_, kForegroundMix)) {
    case Action::TapTarget:
      return tap_target(runner);
    case Action::TapAnywhere:
      return tap_anywhere();
    case Action::Drag:
      return drag(runner);
    case Action::Fingers:
      fingers(runner);
      // The queue was empty on the way here and fingers() adds at least one event, so this inner
      // call takes the first of them and goes no deeper.
      return next(runner);
    case Action::JunkTouches:
      return junk_touches(runner);
    case Action::Back:
      return simple(EventKind::Back);
    case Action::Wait:
      return wait();
    case Action::Background:
      return simple(EventKind::Background);
    case Action::HostCall:
      return host_call();
    // Stands for SurfaceInit, the one action of the foreground mix without a case of its own.
    default:
      return surface_init();
  }
}

Event Player::background_event() {
  switch (choose(rng_, kBackgroundMix)) {
    case Action::Foreground:
      return simple(EventKind::Foreground);
    case Action::Wait:
      return wait();
    case Action::HostCall:
      return host_call();
    case Action::SurfaceInit:
      return surface_init();
    // Sends the game to the background although it is there already, a repeat it has to cope with.
    default:
      return simple(EventKind::Background);
  }
}

// [touches] -------------------------------------------------------------------------------------

tarnix::Vec2 Player::aim(std::span<const Target> targets) {
  int total = 0;
  for (const Target& t : targets) total += weight_of(t);
  // With nothing on screen to aim at there is no weight to roll for, so any point will do.
  if (total == 0) return anywhere();
  int roll = static_cast<int>(rng_.below(static_cast<std::uint64_t>(total)));
  for (const Target& t : targets) {
    if (roll >= weight_of(t)) {
      roll -= weight_of(t);
      continue;
    }
    // Inside the box, away from its edges.
    const float mx = t.box.size.width * 0.15f;
    // Keeps 15 percent clear on each side: a box 100 wide that starts at 200 is hit between 215
    // and 285.
    const float my = t.box.size.height * 0.15f;
    return {rng_.uniform(t.box.min_x() + mx, t.box.max_x() - mx),
            rng_.uniform(t.box.min_y() + my, t.box.max_y() - my)};
  }
  return anywhere();
}

// Mostly inside the window, sometimes just outside it.
tarnix::Vec2 Player::anywhere() {
  // The wider area reaches 100 units past each side of 768 by 1024. It takes in the window as
  // well, so only some of these points really fall outside.
  if (rng_.chance(0.1)) return {rng_.uniform(-100.0f, 868.0f), rng_.uniform(-100.0f, 1124.0f)};
  return {rng_.uniform(0.0f, kWindow.size.width), rng_.uniform(0.0f, kWindow.size.height)};
}

Event Player::tap_target(const driver::GameRunner& runner) {
  Event e = simple(EventKind::Tap);
  // Now and then presses the same spot again, up to 3 units off, as an impatient finger does. It
  // can only happen straight after a tap, since next() forgets the point with any other event.
  if (last_tap_ && rng_.chance(0.3)) {
    e.points.push_back(*last_tap_ + tarnix::Vec2{rng_.uniform(-3, 3), rng_.uniform(-3, 3)});
    return e;
  }
  // Asked for afresh at each tap, because an earlier event may have changed what is on screen.
  const std::vector<Target> on_screen = targets(runner);
  e.points.push_back(aim(on_screen));
  return e;
}

Event Player::tap_anywhere() {
  Event e = simple(EventKind::Tap);
  e.points.push_back(anywhere());
  return e;
}

// Starts on something or anywhere, wanders, and ends near the start or somewhere else.
Event Player::drag(const driver::GameRunner& runner) {
  // Gives three to six points: the start, one to four on the way and the end.
  Event e = simple(EventKind::Drag);
  const std::vector<Target> on_screen = targets(runner);
  const tarnix::Vec2 start = rng_.chance(0.6) ? aim(on_screen) : anywhere();
  e.points.push_back(start);
  const int moves = rng_.between(1, 4);
  for (int i = 0; i < moves; ++i) e.points.push_back(anywhere());
  // Half of the drags come back to within 10 units of their start, so a button pressed at the
  // beginning may be let go on the button; the others end at any point.
  if (rng_.chance(0.5)) {
    e.points.push_back(start + tarnix::Vec2{rng_.uniform(-10.0f, 10.0f), rng_.uniform(-10, 10)});
  } else {
    e.points.push_back(anywhere());
  }
  return e;
}

// Two to four fingers, together or one after the other; they move, then lift, are cancelled, or
// some stay down (the host lost their end).
void Player::fingers(const driver::GameRunner& runner) {
  // Returns nothing but fills queued_ with the whole gesture, which next() then deals out one
  // event per call. The targets are read once, at the start.
  const std::vector<Target> on_screen = targets(runner);
  const int count = rng_.between(2, 4);
  // The fingers get consecutive ids from here on, so no two in a gesture share one and none goes
  // above 9.
  const int first_id = rng_.between(1, 6);
  tarnix::TouchSet down;
  for (int i = 0; i < count; ++i) {
    const tarnix::Vec2 at = rng_.chance(0.5) ? aim(on_screen) : anywhere();
    // Targets and anywhere() work in design coordinates, while touches carry places in the view,
    // hence the conversion. Taps and drags keep their design coordinates.
    down.push_back({first_id + i, runner.design_to_view(at)});
  }
  const auto touches = [](tarnix::TouchPhase phase, tarnix::TouchSet set) {
    Event e = simple(EventKind::Touches);
    e.phase = phase;
    e.touches = std::move(set);
    return e;
  };
  // Decides the landing and also the lifting below: fingers that came down one by one go up one by
  // one.
  const bool together = rng_.chance(0.5);
  if (together) {
    queued_.push_back(touches(tarnix::TouchPhase::Began, down));
  } else {
    for (const tarnix::Touch& t : down) queued_.push_back(touches(tarnix::TouchPhase::Began, {t}));
  }
  const int moves = rng_.between(0, 2);
  for (int m = 0; m < moves; ++m) {
    // The new places are kept in down, so a second move goes on from the first and the closing
    // event names the last places.
    for (tarnix::Touch& t : down) {
      t.location_in_view =
          t.location_in_view + tarnix::Vec2{rng_.uniform(-40, 40), rng_.uniform(-40, 40)};
    }
    queued_.push_back(touches(tarnix::TouchPhase::Moved, down));
  }
  const double roll = rng_.uniform(0.0f, 1.0f);
  // In 70 of 100 gestures all fingers lift, in 15 they are cancelled, and in the last 15 only one
  // lifts.
  if (roll < 0.7) {
    if (together) {
      queued_.push_back(touches(tarnix::TouchPhase::Ended, down));
    } else {
      for (const tarnix::Touch& t : down) {
        queued_.push_back(touches(tarnix::TouchPhase::Ended, {t}));
      }
    }
  } else if (roll < 0.85) {
    queued_.push_back(touches(tarnix::TouchPhase::Cancelled, down));
  } else {
    // There are at least two fingers, so keeping just the first in this event leaves one or more
    // down for good. Later events meet a game that still believes it is touched.
    down.resize(1);
    queued_.push_back(touches(tarnix::TouchPhase::Ended, down));
  }
}

// Touch sets no well-behaved host sends: ends without beginnings, odd ids, points far away or not
// numbers at all, empty sets.
Event Player::junk_touches(const driver::GameRunner& runner) {
  Event e = simple(EventKind::Touches);
  constexpr std::array<tarnix::TouchPhase, 4> kPhases{
      tarnix::TouchPhase::Began, tarnix::TouchPhase::Moved, tarnix::TouchPhase::Ended,
      tarnix::TouchPhase::Cancelled};
  e.phase = kPhases[rng_.below(kPhases.size())];
  // Zero makes the empty set.
  const int count = rng_.between(0, 3);
  for (int i = 0; i < count; ++i) {
    tarnix::Vec2 at = runner.design_to_view(anywhere());
    const double roll = rng_.uniform(0.0f, 1.0f);
    // One touch in twenty gets an x that is not a number, one in twenty an infinite y, and a fifth
    // lie far away; the rest keep their ordinary place and are odd only by their id or phase.
    if (roll < 0.05) {
      at = {std::numeric_limits<float>::quiet_NaN(), at.y};
    } else if (roll < 0.1) {
      at = {at.x, std::numeric_limits<float>::infinity()};
    } else if (roll < 0.3) {
      at = {rng_.uniform(-1.0e7f, 1.0e7f), rng_.uniform(-1.0e7f, 1.0e7f)};
    }
    // Each id is drawn on its own, so one set may hold the same id twice.
    e.touches.push_back({kJunkTouchIds[rng_.below(kJunkTouchIds.size())], at});
  }
  return e;
}

// [others] --------------------------------------------------------------------------------------

// Mostly a moment; often long enough for a transition or the back key's delay; now and then a
// few seconds.
Event Player::wait() {
  Event e = simple(EventKind::Frames);
  const double roll = rng_.uniform(0.0f, 1.0f);
  // About 65 of 100 waits last 1 to 20 frames, 25 last 20 to 75 and 10 last 75 to 240.
  e.count = roll < 0.65  ? rng_.between(1, 20)
            : roll < 0.9 ? rng_.between(20, 75)
                         : rng_.between(75, 240);
  return e;
}

// A little over half of the calls send a scale text; the other three share the rest equally, 15 in
// 100 each.
Event Player::host_call() {
  const double roll = rng_.uniform(0.0f, 1.0f);
  if (roll < 0.55) return scale_text();
  if (roll < 0.7) return simple(EventKind::AdAvailable);
  if (roll < 0.85) return simple(EventKind::VideoShown);
  return simple(EventKind::ShareCallback);
}

Event Player::scale_text() {
  Event e = simple(EventKind::ScaleMyView);
  const double roll = rng_.uniform(0.0f, 1.0f);
  // Mostly sane texts, so that the game stays playable; 20 in 100 come from the junk list and 10
  // in 100 are made up below.
  if (roll < 0.7) {
    e.text = kSaneScaleTexts[rng_.below(kSaneScaleTexts.size())];
  } else if (roll < 0.9) {
    e.text = kJunkScaleTexts[rng_.below(kJunkScaleTexts.size())];
  } else {
    // Up to twelve bytes of any value, NUL and line breaks among them, or none at all. The event's
    // line has to escape them for the replay to get the same text.
    const int length = rng_.between(0, 12);
    for (int i = 0; i < length; ++i) e.text += static_cast<char>(rng_.below(256));
  }
  return e;
}

Event Player::surface_init() {
  Event e = simple(EventKind::SurfaceInit);
  // Width and height are drawn as a pair, each of the nine equally often, so odd sizes are as
  // common here as ordinary ones.
  const SurfaceSize size = kSurfaceSizes[rng_.below(kSurfaceSizes.size())];
  e.width = size.width;
  e.height = size.height;
  return e;
}

}  // namespace monkey
