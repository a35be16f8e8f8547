// SPDX-License-Identifier: MIT
// A stand-in for the phone's host: every host method the game may call is registered (minus the
// ones a run declares missing) and the calls that arrive are counted by method (the engine's own
// record of host calls keeps them in order with their arguments).
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "tarnix/host_calls.h"

namespace driver {

// True when `method` is the name of one of the game's host methods.
bool is_host_method(std::string_view method);

class RecordingHost {
 public:
  // Registers every host method whose name is not in `missing` with `registry`.
  void install(tarnix::HostRegistry& registry, std::span<const std::string> missing);
  // How many calls reached `method` so far.
  std::size_t count(std::string_view method) const;

 private:
  // One entry per host method, however long the game runs.
  std::map<std::string, std::size_t, std::less<>> received_;
};

}  // namespace driver
