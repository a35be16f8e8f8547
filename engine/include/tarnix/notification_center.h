// Named notifications with an optional object; observers are keyed by an owner pointer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

class Ref;

class NotificationCenter {
 public:
  using Handler = std::function<void(Ref* object)>;
  void add_observer(const void* owner, std::string name, Handler handler);
  void remove_observer(const void* owner, std::string_view name);
  void remove_all_observers(const void* owner);
  void post(std::string_view name, Ref* object = nullptr);
  // Every notification posted so far, in order (for tests and dumps).
  const std::vector<std::string>& posted() const { return posted_; }

 private:
  struct Observer {
    const void* owner;
    std::string name;
    Handler handler;
  };
  std::vector<Observer> observers_;
  std::vector<std::string> posted_;
};

}  // namespace tarnix
