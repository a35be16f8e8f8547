// SPDX-License-Identifier: MIT
// The web packs as the build listed them: resource-packs.tsv, one "name<TAB>pack" per file.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace resources_test {

struct PackEntry {
  std::string name;
  std::string pack;
};

// Every line of the list, in its order; a line without a tab gives an entry with an empty pack.
std::vector<PackEntry> read_pack_list();

// The same by name (a name listed twice keeps its last pack).
std::map<std::string, std::string> packs_by_name();

// "splash", "front", "room1" .. "room6" (a room's opening pack), a panel's pack
// ("room1-eye-colour") or a room's rest ("room1-rest" .. "room6-rest").
bool is_pack(const std::string& pack);

}  // namespace resources_test
