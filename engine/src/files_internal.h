// SPDX-License-Identifier: MIT
// Engine-internal resource reading that reports errors as text instead of logging, for worker
// threads.
#pragma once

#include <string_view>

#include "tarnix/files.h"

namespace tarnix::detail {

// Refuses names that are not plain file names (see FileSystem::is_valid_name).
ReadResult read_resource_quiet(const FileSystem& files, std::string_view name);

}  // namespace tarnix::detail
