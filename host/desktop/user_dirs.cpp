// SPDX-License-Identifier: MIT
// XDG base and user directories, with $HOME as the last resort (and "." when even that is unset).
#include "user_dirs.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include "tarnix/files.h"
#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

// Works out the data and pictures directories from an environment lookup passed in as a function,
// so the process environment is only one possible source. Both searches start with an XDG variable
// and end at a path under home_dir(), which has its trailing slashes removed so that a suffix can
// be appended; pictures_dir() also tries the user-dirs.dirs file in between. No directory is
// created or checked for existence.
std::string home_dir(const EnvLookup& env) {
  auto home = env("HOME");
  if (!home || home->empty()) return ".";
  while (home->size() > 1 && home->back() == '/') home->pop_back();
  return *home;
}

// An XDG variable is only used when it holds an absolute path.
std::optional<std::string> absolute_var(const EnvLookup& env, std::string_view name) {
  auto value = env(name);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return value;
}

std::string without_trailing_slash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// user-dirs.dirs is a few lines; anything larger is not one.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// The file's text, or "" when it is missing or refused. Only a regular file is read (a FIFO in its
// place cannot stall the start), and a refusal is logged once.
std::string read_user_dirs(const std::string& path) {
  const tarnix::ReadResult file = tarnix::read_regular_file(path, kMaxUserDirsBytes);
  if (file.bytes) return std::string(file.bytes->begin(), file.bytes->end());
  if (file.error_code == ENOENT || file.error_code == ENOTDIR) return {};
  // A refusal (not a regular file, too large) falls back to the default; say so.
  const bool refused = file.error_code == 0;
  tarnix::log("pictures: cannot read \"" + path + "\": " + file.error +
              (refused ? "; using the default" : ""));
  return {};
}

}  // namespace

EnvLookup process_environment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // The copy into a string supplies the terminating zero that getenv needs and a string_view
    // does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::string default_data_dir(const EnvLookup& env) {
  const std::string base =
      absolute_var(env, "XDG_DATA_HOME").value_or(home_dir(env) + "/.local/share");
  return without_trailing_slash(base) + "/wardrova/";
}

std::optional<std::string> pictures_dir_from_user_dirs(std::string_view text,
                                                       std::string_view home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  std::optional<std::string> found;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // The size test matters for a line that is just the 18-character key: its one quote satisfies
    // both the start and the end test, and 18 - 18 - 1 would wrap around in the substr below.
    if (!line.starts_with(kKey) || !line.ends_with('"') || line.size() < kKey.size() + 1) continue;
    std::string value(line.substr(kKey.size(), line.size() - kKey.size() - 1));
    // With home "/home/u", "$HOME/Pics/" becomes "/home/u/Pics/" and, after the next step,
    // "/home/u/Pics".
    if (value.starts_with("$HOME")) value = std::string(home) + value.substr(5);
    value = without_trailing_slash(value);
    // The last entry wins, as in a shell sourcing the file.
    found = value;
  }
  // Checked after the loop, so an unusable last entry gives nothing even if an earlier one was
  // good. "$HOME/" has been cut to home itself by now, which is why `home` must come without a
  // trailing slash.
  if (!found || found->empty() || found->front() != '/' || *found == home) return std::nullopt;
  return found;
}

std::string pictures_dir(const EnvLookup& env) {
  if (auto dir = absolute_var(env, "XDG_PICTURES_DIR")) return without_trailing_slash(*dir);
  const std::string home = home_dir(env);
  const std::string config = absolute_var(env, "XDG_CONFIG_HOME").value_or(home + "/.config");
  const std::string user_dirs = read_user_dirs(without_trailing_slash(config) + "/user-dirs.dirs");
  if (auto dir = pictures_dir_from_user_dirs(user_dirs, home)) return *dir;
  return home + "/Pictures";
}

}  // namespace wardrova::desktop
