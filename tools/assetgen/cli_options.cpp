// SPDX-License-Identifier: MIT
// Flags pick the action; the one bare word is OUTPUT_DIR.
#include "tools/assetgen/cli_options.h"

#include <string_view>

namespace assetgen {

// Walks the arguments once: the act lambda takes the first action flag and refuses a second, and
// the first argument that does not fit ends the parse. Checks after the loop then match the
// directories to the chosen action.
std::optional<Options> parse_options(std::span<const char* const> args) {
  Options o;
  bool acted = false;
  const auto act = [&](Action a) {
    if (acted) return false;
    acted = true;
    o.action = a;
    return true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    bool ok = true;
    if (arg == "--list") {
      ok = act(Action::List);
    } else if (arg == "--packs") {
      ok = act(Action::Packs);
    } else if (arg == "--icons") {
      // The bounds test runs first, so a trailing --icons fails before args[++i] could read past
      // the end.
      ok = i + 1 < args.size() && act(Action::Icons);
      if (ok) o.icons_dir = args[++i];
    } else if (arg.starts_with("-") || !o.output_dir.empty()) {
      ok = false;
    } else {
      o.output_dir = arg;
    }
    if (!ok) return std::nullopt;
  }
  if (o.action == Action::Generate && o.output_dir.empty()) return std::nullopt;
  if (o.action == Action::Icons && (o.icons_dir.empty() || !o.output_dir.empty()))
    return std::nullopt;
  return o;
}

}  // namespace assetgen
