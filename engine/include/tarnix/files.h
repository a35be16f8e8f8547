// SPDX-License-Identifier: MIT
// The read-only resource directory (names looked up letter for letter, never as paths) and the
// writable directory (ends with '/', created on first use).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

class FileSystem {
 public:
  void set_resource_dir(std::string dir);
  const std::string& resource_dir() const { return resource_dir_; }
  void set_writable_dir(std::string dir);
  // The writable directory with a trailing '/'; created if missing.
  std::string writable_path() const;

  // A name is a plain file name: not empty, no '/', no "..", no NUL.
  static bool is_valid_name(std::string_view name);
  // Reads a resource by name; refuses invalid names and logs one line on any failure.
  std::optional<std::vector<std::uint8_t>> read_resource(std::string_view name) const;
  // The full path of a resource name (no check).
  std::string resource_path(std::string_view name) const;

 private:
  std::string resource_dir_ = ".";
  std::string writable_dir_ = "./";
};

// What reading a file whole gave: its bytes, or why not.
struct ReadResult {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;       // set when bytes is empty, e.g. "No such file or directory"
  int error_code = 0;      // the errno behind `error`, 0 for a refusal (not regular, too large)
  bool too_large = false;  // the file is larger than the reader's limit (and was not read)
};

// Reads a regular file whole, without logging (callers on worker threads report the error
// themselves). Anything else (a FIFO, a device, a socket, a directory) is refused as "not a regular
// file" without waiting, and a file larger than `max_bytes` is refused before a byte is read.
ReadResult read_regular_file(const std::string& path,
                             std::optional<std::size_t> max_bytes = std::nullopt);

// Replaces the file at `path` with `bytes` so that a crash or a full disk never leaves a
// half-written or empty file: a temporary file in the same directory, fsync, rename, fsync of the
// directory. False (and one log line) on failure; the old file is then untouched.
// `fail_after_bytes` lets tests simulate a write that fails part-way (as a full disk would).
// With `missing_directory` Make, a directory that has vanished (the data directory, under a
// cleaner or the player) is made again, as writable_path() would, and the write tried once more.
enum class MissingDirectory { Fail, Make };
bool write_file_atomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::optional<std::size_t> fail_after_bytes = std::nullopt,
                           MissingDirectory missing_directory = MissingDirectory::Fail);
// Removes the temporary files that replacements of `path` killed before their rename left behind
// (a process killed mid-write); the file itself is never touched.
void remove_stale_temporaries(const std::string& path);

}  // namespace tarnix
