// A stand-in for the phone's host: every host method the game may call is registered (minus the
// ones a run declares missing) and each call that arrives is kept in order with its arguments.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/host_calls.h"

namespace driver {

// True when `method` is the name of one of the game's host methods.
bool is_host_method(std::string_view method);

class RecordingHost {
 public:
  struct Call {
    std::string class_path;
    std::string method;
    std::vector<std::string> args;
  };

  // Registers every host method whose name is not in `missing` with `registry`.
  void install(tarnix::HostRegistry& registry, std::span<const std::string> missing);
  // The calls that reached a registered method, in order.
  const std::vector<Call>& received() const { return received_; }
  // How many received calls went to `method`.
  std::size_t count(std::string_view method) const;

 private:
  std::vector<Call> received_;
};

}  // namespace driver
