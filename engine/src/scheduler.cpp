// SPDX-License-Identifier: MIT
// One-shot timers. Cancelled timers are only marked while a tick runs and swept afterwards, so a
// callback may schedule, cancel or destroy nodes freely.
#include "scheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "tarnix/node.h"

namespace tarnix {
namespace {

// Frame deltas add up in floating point; a timer within this of its delay is due.
constexpr double kDueTolerance = 1e-5;

}  // namespace

void Scheduler::schedule_once(Node* node, std::string key, float delay,
                              std::function<void()> callback) {
  assert(node && "schedule_once on a null node");
  assert(callback && "schedule_once without a callback");
  unschedule(node, key);
  timers_.push_back({node, std::move(key), std::max(0.0, static_cast<double>(delay)), 0.0,
                     std::move(callback), false});
}

void Scheduler::cancel_where(const auto& matches) {
  for (Timer& timer : timers_) {
    if (!timer.cancelled && matches(timer)) timer.cancelled = true;
  }
  if (!ticking_) sweep();
}

void Scheduler::unschedule(const Node* node, std::string_view key) {
  cancel_where([&](const Timer& t) { return t.node == node && t.key == key; });
}

void Scheduler::unschedule_all(const Node* node) {
  cancel_where([&](const Timer& t) { return t.node == node; });
}

bool Scheduler::is_scheduled(const Node* node, std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return !t.cancelled && t.node == node && t.key == key;
  });
}

std::size_t Scheduler::pending_count() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; }));
}

double Scheduler::next_due() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Timer& timer : timers_) {
    if (timer.cancelled || !timer.node->is_running()) continue;
    next = std::min(next, std::max(0.0, timer.delay - timer.elapsed - kDueTolerance));
  }
  return next;
}

// Timers are addressed by index: callbacks may append to the vector.
void Scheduler::tick(float dt) {
  assert(!ticking_ && "Scheduler::tick is not reentrant");
  ticking_ = true;
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer& timer = timers_[i];
    if (timer.cancelled || !timer.node->is_running()) continue;
    timer.elapsed += dt;
    if (timer.elapsed + kDueTolerance < timer.delay) continue;
    timer.cancelled = true;
    const std::function<void()> callback = std::move(timer.callback);
    callback();
  }
  ticking_ = false;
  sweep();
}

void Scheduler::sweep() {
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace tarnix
