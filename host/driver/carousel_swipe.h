// SPDX-License-Identifier: MIT
// A swipe across the carousel's card turns to the next or previous princess, as the arrows do: the
// host holds a touch that begins on the card and, once it has travelled sideways far enough, sends
// the game a press of the arrow instead (a touch that does not travel reaches the game as it was).
// The game never sees the swipe, only its own arrow's press.
#pragma once

#include <functional>
#include <optional>

#include "game/game_session.h"
#include "tarnix/geometry.h"
#include "tarnix/touch.h"

namespace driver {

// The princess (1..6) whose card lies under the view point on the carousel, else 0.
int carousel_card_at(const game::GameSession& session, tarnix::Vec2 view);
// The centre, in view pixels, of the carousel's arrow to the next (step +1) or previous (step -1)
// princess; nothing off the carousel or while that arrow is parked off the screen.
std::optional<tarnix::Vec2> carousel_arrow_in_view(const game::GameSession& session, int step);

class CarouselSwipe {
 public:
  // Where a touch goes on: to the game's touch handling (phase, id, view point).
  using Deliver = std::function<void(tarnix::TouchPhase, int, tarnix::Vec2)>;

  // `session` answers where the card and the arrows are; `min_travel` is the sideways distance, in
  // view pixels, that makes a swipe.
  CarouselSwipe(const game::GameSession& session, Deliver deliver, float min_travel);
  void set_min_travel(float pixels) { min_travel_ = pixels; }

  // True when the touch was taken here (held, or turned into the arrow's press).
  bool touch(tarnix::TouchPhase phase, int id, tarnix::Vec2 view);

 private:
  struct Held {
    int id = 0;
    tarnix::Vec2 start;
    bool swiped = false;
  };
  const game::GameSession& session_;
  Deliver deliver_;
  float min_travel_;
  std::optional<Held> held_;
};

}  // namespace driver
