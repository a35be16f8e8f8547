// SPDX-License-Identifier: MIT
// Stored settings: float and bool keys in one file in the writable directory. A flush writes a
// temporary file, syncs and renames it, so a crash or full disk never leaves a half-written file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarnix {

class Settings {
 public:
  using Value = std::variant<bool, float>;
  // A settings file is a few hundred bytes; one over this is damaged and is never read.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
  // What a damaged file is renamed to (beside it): kept for a parent or a bug report, never read.
  static constexpr std::string_view kDamagedSuffix = ".damaged";

  // Loads `path` if it exists; an unreadable, corrupt, wrongly typed or oversized file is logged
  // once and the store starts empty. A corrupt (not empty), wrongly typed or oversized file is
  // first renamed aside (`path` + kDamagedSuffix, replacing an older one), so the next flush loses
  // nothing of it. Temporary files of flushes killed mid-write are removed.
  void open(std::string path);
  const std::string& path() const { return path_; }

  float get_float(std::string_view key, float fallback = 0.0f) const;
  bool get_bool(std::string_view key, bool fallback = false) const;
  void set_float(std::string_view key, float value);
  void set_bool(std::string_view key, bool value);
  // Writes every key atomically, making a vanished directory again first; false (and one log
  // line) on failure, the old file intact.
  bool flush();
  // How many flushes have written the file: a host that keeps the file elsewhere as well (the web
  // page's storage) reads it again only when this changes.
  std::uint64_t flushes_written() const { return flushes_written_; }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

  // Tests: every later flush fails after writing this many bytes, as a full disk would.
  void set_write_limit_for_testing(std::optional<std::size_t> bytes) { write_limit_ = bytes; }

 private:
  std::string path_;
  std::optional<std::size_t> write_limit_;
  std::uint64_t flushes_written_ = 0;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace tarnix
