// SPDX-License-Identifier: MIT
// The carousel's card and arrows found in the running scene, and the swipe that presses an arrow.
#include "carousel_swipe.h"

#include <cmath>

#include "app/design_space.h"
#include "game/scene_lookup.h"
#include "tarnix/menu.h"

namespace driver {
namespace {

// Both arrows show this image; the next one sits right of the card, the previous one left, and an
// arrow at its end of the carousel is parked far off the screen.
constexpr std::string_view kArrowImage = "levelselection_back.png";
constexpr tarnix::Rect kDesignWindow{{0.0f, 0.0f}, {kDesignWidth, kDesignHeight}};

}  // namespace

int carousel_card_at(const game::GameSession& session, tarnix::Vec2 view) {
  return session.carousel_card_at(view);
}

std::optional<tarnix::Vec2> carousel_arrow_in_view(const game::GameSession& session, int step) {
  if (session.carousel_princess() == 0 || step == 0) return std::nullopt;
  for (const tarnix::Node* node : game::find_by_image(session.running_scene(), kArrowImage)) {
    const auto* item = dynamic_cast<const tarnix::MenuItem*>(node);
    if (item == nullptr || !item->enabled()) continue;
    const tarnix::Rect box = game::world_box(*node);
    const tarnix::Vec2 centre{box.min_x() + box.size.width / 2, box.min_y() + box.size.height / 2};
    if (!kDesignWindow.contains(centre)) continue;
    if ((step > 0) == (centre.x > kDesignWidth / 2.0f)) return session.design_to_view(centre);
  }
  return std::nullopt;
}

CarouselSwipe::CarouselSwipe(const game::GameSession& session, Deliver deliver, float min_travel)
    : session_(session), deliver_(std::move(deliver)), min_travel_(min_travel) {}

bool CarouselSwipe::touch(tarnix::TouchPhase phase, int id, tarnix::Vec2 view) {
  using tarnix::TouchPhase;
  if (phase == TouchPhase::Began && !held_ && session_.carousel_card_at(view) != 0) {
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
      if (const auto arrow = carousel_arrow_in_view(session_, dx < 0 ? 1 : -1)) {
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
