// SPDX-License-Identifier: MIT
// Running actions. Removal while stepping only marks an entry; the sweep after the step releases
// it, so an action's callback may stop actions or destroy nodes.
#include "action_manager.h"

#include <algorithm>
#include <cassert>

#include "tarnix/actions.h"
#include "tarnix/node.h"

namespace tarnix {

ActionManager::~ActionManager() {
  for (Entry& entry : entries_) entry.action->release();
}

void ActionManager::add(Action* action, Node* target) {
  assert(action && target && "run_action needs an action and a node");
  assert(!action->target() && "the action already runs on a node");
  action->retain();
  action->start_with_target(target);
  entries_.push_back({target, action, false});
}

void ActionManager::remove_all(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.removed || entry.target != target) continue;
    entry.removed = true;
    entry.action->stop();
  }
  if (!stepping_) sweep();
}

std::size_t ActionManager::count(const Node* target) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [&](const Entry& e) { return !e.removed && e.target == target; }));
}

bool ActionManager::moving() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return !e.removed && e.target->is_running(); });
}

// Entries are addressed by index: actions may start others while they step.
void ActionManager::step(float dt) {
  assert(!stepping_ && "ActionManager::step is not reentrant");
  stepping_ = true;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || !entries_[i].target->is_running()) continue;
    entries_[i].action->step(dt);
    Entry& entry = entries_[i];
    if (!entry.removed && entry.action->is_done()) {
      entry.removed = true;
      entry.action->stop();
    }
  }
  stepping_ = false;
  sweep();
}

void ActionManager::sweep() {
  std::erase_if(entries_, [](const Entry& e) {
    if (e.removed) e.action->release();
    return e.removed;
  });
}

}  // namespace tarnix
