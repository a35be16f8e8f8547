// SPDX-License-Identifier: MIT
// Where the desktop host keeps files: the data directory and the user's pictures folder, found the
// XDG way. Only absolute paths from the environment count; anything else falls back to $HOME.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wardrova::desktop {

// Reads an environment variable; nothing when unset. The default reads the process environment.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvLookup process_environment();

// $XDG_DATA_HOME/wardrova/, else $HOME/.local/share/wardrova/ (always ends with '/').
std::string default_data_dir(const EnvLookup& env);

// XDG_PICTURES_DIR from the environment, else from $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), else $HOME/Pictures. No trailing '/'.
std::string pictures_dir(const EnvLookup& env);

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text ("$HOME/..." or an absolute path), with
// $HOME expanded; nothing when absent, relative or pointing at $HOME itself (disabled).
std::optional<std::string> pictures_dir_from_user_dirs(std::string_view text,
                                                       std::string_view home);

}  // namespace wardrova::desktop
