// SPDX-License-Identifier: MIT
// Named notifications: one observer per (owner, name); a post reaches the observers registered
// when it starts, so handlers may add or remove observers safely.
#include "tarnix/notification_center.h"

#include <algorithm>

namespace tarnix {

void NotificationCenter::add_observer(const void* owner, std::string name, Handler handler) {
  for (Observer& observer : observers_) {
    if (observer.owner == owner && observer.name == name) {
      observer.handler = std::move(handler);
      return;
    }
  }
  observers_.push_back({owner, std::move(name), std::move(handler)});
}

void NotificationCenter::remove_observer(const void* owner, std::string_view name) {
  std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::remove_all_observers(const void* owner) {
  std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::post(std::string_view name, Ref* object) {
  posted_.push_back(std::string(name));
  std::vector<Handler> handlers;
  for (const Observer& observer : observers_) {
    if (observer.name == name && observer.handler) handlers.push_back(observer.handler);
  }
  for (const Handler& handler : handlers) handler(object);
}

}  // namespace tarnix
