// SPDX-License-Identifier: MIT
// The recording host: one callable per host method of the game's host table.
#include "host/driver/recording_host.h"

#include <algorithm>

#include "app/host_classes.h"

namespace driver {

// Stands in for the host by counting calls: install gives each table method a callable that bumps
// its own counter, and count reads it back.
bool is_host_method(std::string_view method) {
  return std::any_of(host_classes::kHostMethods.begin(), host_classes::kHostMethods.end(),
                     [method](const host_classes::HostMethod& m) { return m.method == method; });
}

void RecordingHost::install(tarnix::HostRegistry& registry, std::span<const std::string> missing) {
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    if (std::find(missing.begin(), missing.end(), m.method) != missing.end()) continue;
    std::string method(m.method);
    // The callable holds `this`, so the object must stay at its address for as long as the
    // registry may call it.
    registry.register_method(std::string(m.class_path), method, std::string(m.signature),
                             [this, method](std::span<const std::string>) { ++received_[method]; });
  }
}

std::size_t RecordingHost::count(std::string_view method) const {
  const auto it = received_.find(method);
  // Looked up with find, so asking about a method that was never called adds no entry.
  return it == received_.end() ? 0 : it->second;
}

}  // namespace driver
