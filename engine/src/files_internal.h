// SPDX-License-Identifier: MIT
// Engine-internal file reading that reports errors as text instead of logging, for worker threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/files.h"

namespace tarnix::detail {

struct ReadResult {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;       // set when bytes is empty, e.g. "No such file or directory"
  int error_code = 0;      // the errno behind `error`, 0 for other failures
  bool too_large = false;  // the file is larger than the reader's limit (and was not read)
};

// Reads a regular file whole; anything else (a FIFO, a device, a socket, a directory) is refused
// without waiting, and a file larger than `max_bytes` is refused before a byte is read.
ReadResult read_file(const std::string& path, std::optional<std::size_t> max_bytes = std::nullopt);
// Refuses names that are not plain file names (see FileSystem::is_valid_name).
ReadResult read_resource_quiet(const FileSystem& files, std::string_view name);

}  // namespace tarnix::detail
