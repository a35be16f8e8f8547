// SPDX-License-Identifier: MIT
// A fresh, empty directory under the system's temporary directory, removed with everything in it
// when the object goes. The path is empty when no directory could be made.
#pragma once

#include <string>

namespace driver {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace driver
