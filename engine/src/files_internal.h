// SPDX-License-Identifier: MIT
// Engine-internal file reading that reports errors as text instead of logging, for worker threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/files.h"

namespace tarnix::detail {

struct ReadResult {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;   // set when bytes is empty, e.g. "No such file or directory"
  int error_code = 0;  // the errno behind `error`, 0 for other failures
};

ReadResult read_file(const std::string& path);
// Refuses names that are not plain file names (see FileSystem::is_valid_name).
ReadResult read_resource_quiet(const FileSystem& files, std::string_view name);

}  // namespace tarnix::detail
