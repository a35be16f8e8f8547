// SPDX-License-Identifier: MIT
// Resource lookup by plain name (never a path: nothing outside the resource directory is opened
// through a name), the writable directory, and the atomic file replacement every save goes through.
#include "tarnix/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "files_internal.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

std::string quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// mkdir -p; true when the directory exists afterwards.
bool make_directories(const std::string& dir) {
  // Cuts the path at each slash and at its end, so parents are made before children: "/a/b" tries
  // "/a" at i = 2 and "/a/b" at i = 4. Starting at 1 keeps a leading slash from yielding an empty
  // prefix.
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i != dir.size() && dir[i] != '/') continue;
    const std::string prefix = dir.substr(0, i);
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  // EEXIST above also covers a plain file of that name, so only this check proves that the result
  // is a directory.
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "save.dat" gives ".", "/save.dat" gives "/", and "/x/save.dat" gives "/x".
std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of `bytes` to `fd`, retrying short writes; stops early when the test limit is hit.
bool write_all(int fd, std::span<const std::uint8_t> bytes, std::optional<std::size_t> limit) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (limit) {
      // With 25 bytes and a limit of 10, the first pass writes at most 10; once 10 are out the
      // next pass fails as a full disk would. A limit equal to the size never fails, because the
      // loop ends first.
      if (done >= *limit) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, *limit - done);
    }
    const ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporary file beside `path` that a replacement writes first: `path` and this suffix, whose
// X's mkstemp replaces with letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// mkstemp fills in the X's inside `temp`, so each attempt rebuilds the template. Staying in the
// target's directory keeps the later rename within one file system.
int open_temporary(const std::string& path, std::string& temp) {
  temp = path + std::string(kTemporarySuffix);
  return ::mkstemp(temp.data());
}

// `name` is one of `file`'s temporary files (both plain names in the same directory).
bool is_temporary_of(std::string_view name, std::string_view file) {
  // The length test comes first, which keeps the index of the dot in range. For "save.dat",
  // "save.dat.a1B2c3" passes and "save.dat.tmp" does not.
  if (name.size() != file.size() + kTemporarySuffix.size() || !name.starts_with(file) ||
      name[file.size()] != '.') {
    return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(file.size()) + 1, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool fsync_directory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

ReadResult read_regular_file(const std::string& path, std::optional<std::size_t> max_bytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; on a regular file the
  // flag changes nothing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {std::nullopt, std::strerror(errno), errno};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {std::nullopt, "not a regular file"};
  }
  if (max_bytes && static_cast<std::uint64_t>(st.st_size) > *max_bytes) {
    ::close(fd);
    return {std::nullopt, "larger than " + std::to_string(*max_bytes) + " bytes", 0, true};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return {std::nullopt, std::strerror(code), code};
    }
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return {std::move(bytes), {}};
}

namespace detail {

ReadResult read_resource_quiet(const FileSystem& files, std::string_view name) {
  if (!FileSystem::is_valid_name(name)) return {std::nullopt, "not a plain file name"};
  return read_regular_file(files.resource_path(name));
}

}  // namespace detail

void FileSystem::set_resource_dir(std::string dir) {
  resource_dir_ = std::move(dir);
}

void FileSystem::set_writable_dir(std::string dir) {
  // The stored path is never empty and ends in a slash; writable_path relies on this when it
  // strips the last character.
  if (dir.empty()) dir = ".";
  if (dir.back() != '/') dir += '/';
  writable_dir_ = std::move(dir);
}

std::string FileSystem::writable_path() const {
  if (!make_directories(writable_dir_.substr(0, writable_dir_.size() - 1))) {
    log("files: cannot create the writable directory " + quoted(writable_dir_) + ": " +
        std::strerror(errno));
  }
  return writable_dir_;
}

// Refuses ".." anywhere, so "a..b" fails too. An embedded NUL would end the name early once it is
// passed on as a C string.
bool FileSystem::is_valid_name(std::string_view name) {
  return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::vector<std::uint8_t>> FileSystem::read_resource(std::string_view name) const {
  ReadResult result = detail::read_resource_quiet(*this, name);
  if (!result.bytes) log("files: cannot read " + quoted(name) + ": " + result.error);
  return std::move(result.bytes);
}

std::string FileSystem::resource_path(std::string_view name) const {
  std::string path = resource_dir_;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// Writes and syncs a temporary file, then renames it over `path`. Until the rename the old file is
// untouched, so a failure at any earlier step leaves it whole.
bool write_file_atomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::optional<std::size_t> fail_after_bytes,
                           MissingDirectory missing_directory) {
  const std::string dir = directory_of(path);
  std::string temp;
  int fd = open_temporary(path, temp);
  // Only a missing directory earns a second attempt, and only when the caller allows making it.
  if (fd < 0 && errno == ENOENT && missing_directory == MissingDirectory::Make &&
      make_directories(dir)) {
    fd = open_temporary(path, temp);
  }
  if (fd < 0) {
    log("files: cannot write " + quoted(path) + ": " + std::strerror(errno));
    return false;
  }
  ::fchmod(fd, 0644);
  int error = 0;
  // The data is synced before the rename, so that after a crash the name does not lead to
  // unwritten contents. `error` keeps the first failure, since the later close and unlink may
  // change errno.
  if (!write_all(fd, bytes, fail_after_bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    log("files: cannot write " + quoted(path) + ": " + std::strerror(error));
    return false;
  }
  // The rename is done; a failed directory sync only weakens durability, not the file's content.
  if (!fsync_directory(dir)) log("files: cannot sync directory " + quoted(dir));
  return true;
}

// Must not run during a write to the same path: that write's temporary would match and be deleted,
// and its rename would fail.
void remove_stale_temporaries(const std::string& path) {
  const std::string dir = directory_of(path);
  const std::size_t slash = path.rfind('/');
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_temporary_of(entry->d_name, file)) continue;
    const std::string stale = dir + "/" + entry->d_name;
    // ENOENT means the file is already gone, which is the wanted outcome.
    if (::unlink(stale.c_str()) != 0 && errno != ENOENT) {
      log("files: cannot remove " + quoted(stale) + ": " + std::strerror(errno));
    }
  }
  ::closedir(listing);
}

}  // namespace tarnix
