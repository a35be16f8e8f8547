// SPDX-License-Identifier: MIT
// Reads the list the resources target wrote beside the resource directory.
#include "pack_list.h"

#include <fstream>

namespace resources_test {

// Parses the build's pack list and answers questions about pack names. The file is read anew on
// each call, and packs_by_name() builds its map from that result. A list that cannot be opened
// yields no entries rather than an error.
std::vector<PackEntry> read_pack_list() {
  std::ifstream in(WARDROVA_PACK_LIST);
  std::vector<PackEntry> entries;
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
      entries.push_back({line, ""});
    else
      entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return entries;
}

std::map<std::string, std::string> packs_by_name() {
  std::map<std::string, std::string> packs;
  for (PackEntry& e : read_pack_list()) packs[e.name] = e.pack;
  return packs;
}

bool is_pack(const std::string& pack) {
  if (pack == "splash" || pack == "front") return true;
  const bool room =
      pack.size() >= 5 && pack.starts_with("room") && pack[4] >= '1' && pack[4] <= '6';
  if (!room || pack.size() == 5) return room;
  // "-rest" or a panel's category, lower case with dashes for spaces ("-eye-colour").
  const std::string part = pack.substr(5);
  if (part.size() < 2 || part[0] != '-' || part.back() == '-') return false;
  for (std::size_t i = 1; i < part.size(); ++i)
    if (!(part[i] >= 'a' && part[i] <= 'z') && !(part[i] == '-' && part[i - 1] != '-'))
      return false;
  return true;
}

}  // namespace resources_test
