// A stand-in for the phone's host: every host method the game may call is registered (minus the
// ones a run declares missing) and each call that arrives is kept in order with its arguments (the
// most recent ones, as the engine's own record of host calls keeps them).
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/bounded_record.h"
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
  // The most recent calls that reached a registered method, in order.
  const std::deque<Call>& received() const { return received_.entries(); }
  // How many of them went to `method`.
  std::size_t count(std::string_view method) const;

 private:
  tarnix::BoundedRecord<Call> received_{tarnix::HostCalls::kCapacity};
};

}  // namespace driver
