// SPDX-License-Identifier: MIT
// Helpers shared by the catalogue tests: printable names (null shown as nullptr) and run expansion.
// A run is a name with '#' where the item number goes.
#pragma once

#include <string>

namespace dressup::test_util {

inline std::string show(const char* name) {
  return name ? "\"" + std::string(name) + "\"" : std::string("nullptr");
}

inline std::string expand(const char* run, int k) {
  std::string name(run);
  const auto hash = name.find('#');
  return "\"" + name.replace(hash, 1, std::to_string(k)) + "\"";
}

}  // namespace dressup::test_util
