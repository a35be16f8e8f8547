// The recording host: one callable per host method of the game's host table.
#include "host/driver/recording_host.h"

#include <algorithm>

#include "app/host_classes.h"

namespace driver {

bool is_host_method(std::string_view method) {
  return std::any_of(host_classes::kHostMethods.begin(), host_classes::kHostMethods.end(),
                     [method](const host_classes::HostMethod& m) { return m.method == method; });
}

void RecordingHost::install(tarnix::HostRegistry& registry, std::span<const std::string> missing) {
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    if (std::find(missing.begin(), missing.end(), m.method) != missing.end()) continue;
    std::string class_path(m.class_path);
    std::string method(m.method);
    registry.register_method(
        class_path, method, std::string(m.signature),
        [this, class_path, method](std::span<const std::string> args) {
          received_.push_back({class_path, method, {args.begin(), args.end()}});
        });
  }
}

std::size_t RecordingHost::count(std::string_view method) const {
  return static_cast<std::size_t>(
      std::count_if(received().begin(), received().end(),
                    [method](const Call& c) { return c.method == method; }));
}

}  // namespace driver
