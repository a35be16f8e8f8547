// SPDX-License-Identifier: MIT
// A host answers the game's host calls from a table of handlers by method name. A table that lacks
// one of the game's methods is a host that was never finished: it stops at start-up, in every
// build.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/host_calls.h"

namespace driver {

struct HostHandler {
  std::string_view method;
  std::function<void(std::span<const std::string>)> run;
};

// The exit status of a host whose handler table lacks a method of the game.
inline constexpr int kExitMissingHostHandler = 70;

// The game's host methods that `handlers` has no handler for, in the game's order.
std::vector<std::string_view> methods_without_handler(std::span<const HostHandler> handlers);

// Registers each of the game's host methods with its handler from `handlers`, replacing any
// handler registered before. Where one has no handler, nothing is registered: one line per such
// method goes to standard error and the process exits with kExitMissingHostHandler. A method a run
// leaves out on purpose (the driver's --missing-host-method, the page's ?missing-host-method=) is
// a different thing: the host has it, and it is unregistered after this, or never registered.
void install_host_handlers(tarnix::HostRegistry& registry, std::span<const HostHandler> handlers);

}  // namespace driver
