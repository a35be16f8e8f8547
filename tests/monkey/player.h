// SPDX-License-Identifier: MIT
// The seeded random player: picks the next event from what is on screen, the way a child would
// press everything in every order. The same seed on the same game gives the same events.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "tests/monkey/event.h"
#include "tests/monkey/scene_probe.h"

namespace driver {
class GameRunner;
}

namespace monkey {

// splitmix64: small, fast, and the same sequence on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // 0 .. n-1 (n > 0).
  std::uint64_t below(std::uint64_t n);
  int between(int lo, int hi);  // lo .. hi inclusive
  float uniform(float lo, float hi);
  bool chance(double p);

 private:
  std::uint64_t state_;
};

class Player {
 public:
  explicit Player(std::uint64_t seed) : rng_(seed) {}
  // The next event for the game as it stands now.
  Event next(const driver::GameRunner& runner);

 private:
  Event foreground_event(const driver::GameRunner& runner);
  Event background_event();
  Event tap_target(const driver::GameRunner& runner);
  Event tap_anywhere();
  Event drag(const driver::GameRunner& runner);
  void fingers(const driver::GameRunner& runner);
  Event junk_touches(const driver::GameRunner& runner);
  Event wait();
  Event host_call();
  Event surface_init();
  Event scale_text();
  // A point on something to press (or anywhere when nothing is on screen), design space.
  tarnix::Vec2 aim(std::span<const Target> targets);
  tarnix::Vec2 anywhere();

  Rng rng_;
  // Events already decided (the rest of a multi-finger gesture), given before anything new.
  std::deque<Event> queued_;
  bool background_ = false;
  // Where the last tap landed, for the player who presses the same thing again and again.
  std::optional<tarnix::Vec2> last_tap_;
};

}  // namespace monkey
