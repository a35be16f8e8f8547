// SPDX-License-Identifier: MIT
// A host answers the game's host calls from a table of handlers by method name; every method the
// game may call must have one (a missing one is a programmer's error, asserted when installing).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tarnix/host_calls.h"

namespace driver {

struct HostHandler {
  std::string_view method;
  std::function<void(std::span<const std::string>)> run;
};

// Registers each of the game's host methods with its handler from `handlers`, replacing any
// handler registered before.
void install_host_handlers(tarnix::HostRegistry& registry, std::span<const HostHandler> handlers);

}  // namespace driver
