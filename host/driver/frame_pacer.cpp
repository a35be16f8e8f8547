// SPDX-License-Identifier: MIT
// A moving game steps once per frame interval, capped after stalls; a resting game's step is the
// whole time it rested, which only its timers see (nothing moved, so nothing jumps). Whether it
// rests is asked at each step, never remembered: a script may have stepped it meanwhile.
#include "frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "tarnix/director.h"

namespace driver {
namespace {

// A frame due within this is run now: the host's wake-ups are rounded to milliseconds.
constexpr double kEarlySeconds = 0.001;

}  // namespace

double FramePacer::next_frame_at(const game::GameSession& session) const {
  const tarnix::Director& director = session.engine().director();
  const double wait = director.next_tick_in();
  if (std::isinf(wait)) return wait;
  return last_frame_ + std::max(wait, director.animation_interval());
}

bool FramePacer::frame(game::GameSession& session, double now, bool force) {
  if (!force && now + kEarlySeconds < next_frame_at(session)) return false;
  step(session, now);
  return true;
}

void FramePacer::before_input(game::GameSession& session, double now) {
  if (now > last_frame_ && session.engine().director().next_tick_in() > 0.0) step(session, now);
}

void FramePacer::step(game::GameSession& session, double now) {
  const double elapsed = std::max(0.0, now - last_frame_);
  const bool resting = session.engine().director().next_tick_in() > 0.0;
  const double dt = resting ? elapsed : std::min(elapsed, kMaxStepSeconds);
  session.frame(static_cast<float>(dt));
  last_frame_ = now;
  ++frames_;
}

}  // namespace driver
