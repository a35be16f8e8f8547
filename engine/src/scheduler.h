// SPDX-License-Identifier: MIT
// One-shot timers keyed by (node, key). A timer counts frame-loop time only while its node is
// running; a timer scheduled during a tick first counts in the next one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

class Node;

class Scheduler {
 public:
  // Replaces a pending timer with the same key on the same node.
  void schedule_once(Node* node, std::string key, float delay, std::function<void()> callback);
  void unschedule(const Node* node, std::string_view key);
  void unschedule_all(const Node* node);
  bool is_scheduled(const Node* node, std::string_view key) const;
  std::size_t pending_count() const;
  // Frame-loop seconds until the nearest timer of a running node comes due (0 when one is due);
  // infinity when no running node has a timer.
  double next_due() const;

  // Advances every running node's timers by dt and runs those that came due, in scheduling order.
  void tick(float dt);

 private:
  struct Timer {
    Node* node;  // non-owning: a node unschedules its timers when it dies
    std::string key;
    double delay;
    double elapsed;
    std::function<void()> callback;
    bool cancelled;
  };
  void cancel_where(const auto& matches);
  void sweep();

  std::vector<Timer> timers_;
  bool ticking_ = false;
};

}  // namespace tarnix
