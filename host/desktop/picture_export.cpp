// SPDX-License-Identifier: MIT
// Writes go through the engine's atomic file write, so a full disk leaves no half picture behind.
#include "picture_export.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "tarnix/files.h"
#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

// Puts picture bytes into a folder under a name not yet in use. export_picture reads them from a
// file and save_photo takes them from a Photo; both pass write_new_picture a function that names
// attempt 1, 2 and so on. It creates the folder, picks the first free name and writes there, and
// an empty result means failure.
constexpr int kMaxAttempts = 100;

// For "/a/b" this makes "/a", then "/a/b"; starting at 1 skips the leading slash. EEXIST also
// comes back when a plain file has the name, so the final stat decides.
bool make_directories(const std::string& dir) {
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i != dir.size() && dir[i] != '/') continue;
    if (::mkdir(dir.substr(0, i).c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat does not follow links, so a dangling link counts as a taken name.
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::vector<std::uint8_t>> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string picture_file_name(const std::tm& t, int attempt) {
  return driver::dated_png_name("Wardrova", t, attempt);
}

std::optional<std::string> export_picture(const std::string& source, const std::string& dir,
                                          std::time_t when) {
  const auto bytes = read_all(source);
  // An empty source counts as unreadable, so no zero-byte picture is exported.
  if (!bytes || bytes->empty()) {
    tarnix::log("share: cannot read \"" + source + "\"");
    return std::nullopt;
  }
  std::tm local{};
  localtime_r(&when, &local);
  return write_new_picture(
      *bytes, dir, [&local](int attempt) { return picture_file_name(local, attempt); }, "share");
}

std::optional<std::string> save_photo(const driver::Photo& photo, const std::string& dir) {
  return write_new_picture(
      photo.png, dir, [&photo](int attempt) { return photo.file_name(attempt); }, "photo");
}

std::optional<std::string> write_new_picture(std::span<const std::uint8_t> bytes,
                                             const std::string& dir,
                                             const std::function<std::string(int)>& name_for,
                                             const std::string& tag) {
  if (!make_directories(dir)) {
    tarnix::log(tag + ": cannot create \"" + dir + "\": " + std::strerror(errno));
    return std::nullopt;
  }
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::string path = dir + "/" + name_for(attempt);
    if (exists(path)) continue;
    // A failed write ends the search; only a taken name leads to the next attempt.
    if (!tarnix::write_file_atomically(path, bytes)) return std::nullopt;
    return path;
  }
  tarnix::log(tag + ": every picture name for this second is taken in \"" + dir + "\"");
  return std::nullopt;
}

}  // namespace wardrova::desktop
