// SPDX-License-Identifier: MIT
// Temporary directories for runs that keep no data: made with mkdtemp, removed recursively.
#include "host/driver/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace driver {

TempDir::TempDir() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "wardrova-XXXXXX").string();
  if (ec) pattern = "/tmp/wardrova-XXXXXX";
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace driver
