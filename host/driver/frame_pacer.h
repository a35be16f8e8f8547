// SPDX-License-Identifier: MIT
// When a host's loop runs the next game frame, and how long a step it is. While nothing moves the
// game rests: the host waits for input or the next timer instead of running every display frame,
// and the time it rested reaches the timers whole, so the game plays as if it had run throughout.
#pragma once

#include "game/game_session.h"

namespace driver {

class FramePacer {
 public:
  // The longest step given to a moving game: after a stall animations jump at most this far.
  static constexpr double kMaxStepSeconds = 0.25;

  // The host's clock (seconds) at which the next frame is due: one frame interval after the last
  // while something moves, the nearest timer while only timers wait, infinity while nothing is
  // pending (input wakes the host instead).
  double next_frame_at(const game::GameSession& session) const;
  // Runs one game frame (GameSession::frame) at `now` when one is due (or `force`); true when it
  // ran.
  bool frame(game::GameSession& session, double now, bool force = false);
  // Input is about to reach the game at `now`: a resting game first catches its timers up on the
  // time it rested, so that what the input starts begins from that moment.
  void before_input(game::GameSession& session, double now);
  // The time until now is not game time (the host was in the background, or just started).
  void restart(double now) { last_frame_ = now; }

  double last_frame() const { return last_frame_; }
  // Frames run since the start: what the busy-share figures count.
  unsigned long long frames() const { return frames_; }

 private:
  void step(game::GameSession& session, double now);

  double last_frame_ = 0.0;
  unsigned long long frames_ = 0;
};

}  // namespace driver
