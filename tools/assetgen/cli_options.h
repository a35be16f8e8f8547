// SPDX-License-Identifier: MIT
// The generator's command line: what to do and where. Options may come in any order; one action at
// most besides the default of writing the resources.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace assetgen {

enum class Action {
  Generate,  // OUTPUT_DIR: write every resource file (and the contact sheet) there
  List,      // --list: "name<TAB>WxH" per resource file
  Packs,     // --packs: "name<TAB>pack" per resource file, pack "front" or "room1" .. "room6"
  Icons,     // --icons DIR: the web app's icons into DIR
};

struct Options {
  Action action = Action::Generate;
  std::string output_dir;  // Generate (required), List and Packs (ignored)
  std::string icons_dir;   // Icons
};

inline constexpr const char* kUsage =
    "usage: wardrova-assetgen OUTPUT_DIR          write every resource file into OUTPUT_DIR\n"
    "       wardrova-assetgen [OUTPUT_DIR] --list  print name<TAB>WxH per resource file\n"
    "       wardrova-assetgen [OUTPUT_DIR] --packs print name<TAB>pack per resource file\n"
    "       wardrova-assetgen --icons DIR          write the web app's icons into DIR\n";

// The options of `args` (without the program name); nullopt when they make no sense.
std::optional<Options> parse_options(std::span<const char* const> args);

}  // namespace assetgen
