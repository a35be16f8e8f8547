// SPDX-License-Identifier: MIT
#include "host/driver/host_handlers.h"

#include <cstdio>
#include <cstdlib>

#include "app/host_classes.h"

namespace driver {
namespace {

// The first entry with the name wins. The pointer refers into the caller's table, so it is valid
// only as long as that table.
const HostHandler* handler_for(std::span<const HostHandler> handlers, std::string_view method) {
  for (const HostHandler& h : handlers) {
    if (h.method == method) return &h;
  }
  return nullptr;
}

}  // namespace

// Walks the game's methods, not the handlers, so a handler for a name the game doesn't have goes
// unnoticed.
std::vector<std::string_view> methods_without_handler(std::span<const HostHandler> handlers) {
  std::vector<std::string_view> missing;
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    if (handler_for(handlers, m.method) == nullptr) missing.push_back(m.method);
  }
  return missing;
}

void install_host_handlers(tarnix::HostRegistry& registry, std::span<const HostHandler> handlers) {
  // The whole table is checked before the first registration, which is what lets the loop below
  // dereference handler_for's result without a null test.
  const std::vector<std::string_view> missing = methods_without_handler(handlers);
  if (!missing.empty()) {
    for (const std::string_view method : missing) {
      std::fprintf(stderr,
                   "wardrova: this host has no handler for the game's host method \"%.*s\"\n",
                   static_cast<int>(method.size()), method.data());
    }
    // std::_Exit need not flush stdio buffers, so the messages are pushed out first.
    std::fflush(stderr);
    // Nothing of the game has run yet; leaving before any destructor keeps it that way.
    std::_Exit(kExitMissingHostHandler);
  }
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    registry.register_method(std::string(m.class_path), std::string(m.method),
                             std::string(m.signature), handler_for(handlers, m.method)->run);
  }
}

}  // namespace driver
