// SPDX-License-Identifier: MIT
// The actions running on nodes. Each action is retained here until it is done or its node stops
// it or dies; an action steps only while its node is running.
#pragma once

#include <cstddef>
#include <vector>

namespace tarnix {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target` at once (its start values are read now).
  void add(Action* action, Node* target);
  void remove_all(const Node* target);
  std::size_t count(const Node* target) const;
  // True while an action would step in the next frame (its node is running).
  bool moving() const;

  // Steps every action of a running node; actions added during the step start next frame.
  void step(float dt);

 private:
  struct Entry {
    Node* target;    // non-owning: a node removes its actions when it dies
    Action* action;  // retained
    bool removed;
  };
  void sweep();

  std::vector<Entry> entries_;
  bool stepping_ = false;
};

}  // namespace tarnix
