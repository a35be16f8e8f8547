// SPDX-License-Identifier: MIT
#include "host/driver/host_handlers.h"

#include <cassert>

#include "app/host_classes.h"

namespace driver {

// Joins the game's host method table to a host's own handlers by name, registering each match
// under the table's class path and signature.
void install_host_handlers(tarnix::HostRegistry& registry, std::span<const HostHandler> handlers) {
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    const HostHandler* handler = nullptr;
    for (const HostHandler& h : handlers) {
      // The search runs on after a match, so of two entries with one name the later wins.
      if (h.method == m.method) handler = &h;
    }
    assert(handler != nullptr && "every host method of the game has a handler");
    if (handler == nullptr) continue;
    registry.register_method(std::string(m.class_path), std::string(m.method),
                             std::string(m.signature), handler->run);
  }
}

}  // namespace driver
