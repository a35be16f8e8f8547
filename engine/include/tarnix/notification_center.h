// SPDX-License-Identifier: MIT
// Named notifications with an optional object; observers are keyed by an owner pointer. The
// names posted are kept for tests and dumps, the most recent ones only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/bounded_record.h"

namespace tarnix {

class Ref;

class NotificationCenter {
 public:
  // Posted names kept: a surface initialisation posts one, and a phone may make thousands.
  static constexpr std::size_t kPostedKept = 1000;
  using Handler = std::function<void(Ref* object)>;
  void add_observer(const void* owner, std::string name, Handler handler);
  void remove_observer(const void* owner, std::string_view name);
  void remove_all_observers(const void* owner);
  void post(std::string_view name, Ref* object = nullptr);
  // The notifications posted most recently, in order (for tests and dumps).
  const std::deque<std::string>& posted() const { return posted_.entries(); }

 private:
  struct Observer {
    const void* owner;
    std::string name;
    Handler handler;
  };
  std::vector<Observer> observers_;
  BoundedRecord<std::string> posted_{kPostedKept};
};

}  // namespace tarnix
