// SPDX-License-Identifier: MIT
// The carousel's card and arrows found in the running scene, and the swipe that presses an arrow.
#include "carousel_swipe.h"

#include <cmath>

#include "dressup/princesses.h"
#include "game_runner.h"
#include "screens/levelselection.h"
#include "tarnix/menu.h"

namespace driver {
namespace {

// Both arrows show this image; the next one sits right of the card, the previous one left, and an
// arrow at its end of the carousel is parked far off the screen.
constexpr std::string_view kArrowImage = "levelselection_back.png";
constexpr tarnix::Rect kDesignWindow{{0.0f, 0.0f},
                                     {GameRunner::kDesignWidth, GameRunner::kDesignHeight}};

const levelselection* carousel(const GameRunner& runner) {
  return dynamic_cast<const levelselection*>(runner.screen());
}

}  // namespace

int carousel_card_at(const GameRunner& runner, tarnix::Vec2 view) {
  if (carousel(runner) == nullptr) return 0;
  const tarnix::Vec2 design = runner.view_to_design(view);
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    for (const tarnix::Node* card : runner.find_by_image(dressup::princess(n).card_image)) {
      if (GameRunner::world_box(*card).contains(design)) return n;
    }
  }
  return 0;
}

std::optional<tarnix::Vec2> carousel_arrow_in_view(const GameRunner& runner, int step) {
  if (carousel(runner) == nullptr || step == 0) return std::nullopt;
  for (const tarnix::Node* node : runner.find_by_image(kArrowImage)) {
    const auto* item = dynamic_cast<const tarnix::MenuItem*>(node);
    if (item == nullptr || !item->enabled()) continue;
    const tarnix::Rect box = GameRunner::world_box(*node);
    const tarnix::Vec2 centre{box.min_x() + box.size.width / 2, box.min_y() + box.size.height / 2};
    if (!kDesignWindow.contains(centre)) continue;
    if ((step > 0) == (centre.x > GameRunner::kDesignWidth / 2.0f))
      return runner.design_to_view(centre);
  }
  return std::nullopt;
}

CarouselSwipe::CarouselSwipe(const GameRunner& runner, Deliver deliver, float min_travel)
    : runner_(runner), deliver_(std::move(deliver)), min_travel_(min_travel) {}

bool CarouselSwipe::touch(tarnix::TouchPhase phase, int id, tarnix::Vec2 view) {
  using tarnix::TouchPhase;
  if (phase == TouchPhase::Began && !held_ && carousel_card_at(runner_, view) != 0) {
    held_ = Held{id, view};
    return true;
  }
  if (!held_ || held_->id != id) return false;
  Held& held = *held_;
  switch (phase) {
    case TouchPhase::Moved: {
      const float dx = view.x - held.start.x, dy = view.y - held.start.y;
      if (held.swiped || std::abs(dx) < min_travel_ || std::abs(dx) < std::abs(dy)) break;
      held.swiped = true;
      // The finger pulls the next card in from the right: a swipe to the left is "next".
      if (const auto arrow = carousel_arrow_in_view(runner_, dx < 0 ? 1 : -1)) {
        deliver_(TouchPhase::Began, id, *arrow);
        deliver_(TouchPhase::Ended, id, *arrow);
      }
      break;
    }
    case TouchPhase::Ended:
      if (!held.swiped) {
        deliver_(TouchPhase::Began, id, held.start);
        deliver_(TouchPhase::Ended, id, view);
      }
      held_.reset();
      break;
    default:  // cancelled, or a second began of the same id: the held touch never happened
      held_.reset();
      break;
  }
  return true;
}

}  // namespace driver
