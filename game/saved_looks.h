// SPDX-License-Identifier: MIT
// The saved looks of the princesses, at most six each, kept as one versioned JSON file in the
// data directory and replaced whole on every change (never half a file). A damaged file is kept
// aside under another name, with one log line, and the game goes on with no saved looks.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/princesses.h"
#include "game/room_extras.h"

namespace extras {

inline constexpr int kLooksPerPrincess = 6;
inline constexpr int kLooksFileVersion = 1;

class SavedLooks {
 public:
  // Reads the file at `path`; none there is the first start. A file that cannot be read as saved
  // looks is renamed "<path>.damaged" (or "-2", "-3" … when taken) and nothing is lost.
  void open(std::string path);
  // The same from text already read (the browser's storage); `path` is where the file is written.
  void open_text(std::string path, std::string_view text);
  const std::string& path() const { return path_; }
  // Where the last open put a damaged file ("" when it did not).
  const std::string& kept_aside() const { return kept_aside_; }

  // Princess n's looks (1 .. kPrincessCount), oldest first; empty for any other n.
  const std::vector<Look>& looks(int princess) const;
  bool full(int princess) const;
  // Adds a look and writes the file; false when princess has six already or n is no princess.
  bool add(int princess, Look look);
  // Look `index` (0-based) replaced or removed, and the file written; false for a bad index.
  bool replace(int princess, std::size_t index, Look look);
  bool remove(int princess, std::size_t index);

  // True when the last write reached the file (the looks stay in memory when it did not).
  bool last_write_ok() const { return last_write_ok_; }
  // The file's text for the current looks.
  std::string text() const;
  // Tests: the next writes fail after this many bytes, as a full disk would.
  void set_write_limit(std::optional<std::size_t> bytes) { write_limit_ = bytes; }

 private:
  bool parse(std::string_view text, std::string& error);
  void keep_aside(const std::string& reason);
  bool write();
  std::vector<Look>* slot(int princess);

  std::string path_;
  std::string kept_aside_;
  std::array<std::vector<Look>, dressup::kPrincessCount> looks_{};
  std::optional<std::size_t> write_limit_;
  bool last_write_ok_ = true;
};

}  // namespace extras
