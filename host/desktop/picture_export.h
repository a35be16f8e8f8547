// SPDX-License-Identifier: MIT
// Pictures into the pictures folder under dated names: the share sheet's copy of the game's share
// picture, and the photo of the princess. An existing file is never replaced; a name already taken
// gets "-2", "-3", ...
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/driver/photo.h"

namespace wardrova::desktop {

// "Wardrova-YYYYMMDD-HHMMSS.png", or "Wardrova-YYYYMMDD-HHMMSS-N.png" for attempt N >= 2.
std::string picture_file_name(const std::tm& local_time, int attempt = 1);

// Copies the file at `source` into `dir` (created if missing) and returns the new file's path;
// nothing (and one log line) when the source cannot be read or the copy cannot be written.
std::optional<std::string> export_picture(const std::string& source, const std::string& dir,
                                          std::time_t when);

// Writes the photo into `dir` (created if missing) under its own name; the new file's path, or
// nothing (and one log line).
std::optional<std::string> save_photo(const driver::Photo& photo, const std::string& dir);

// The workhorse of both: `bytes` into `dir` under the first free name_for(attempt), attempt 1, 2,
// ...; `tag` starts its log line.
std::optional<std::string> write_new_picture(std::span<const std::uint8_t> bytes,
                                             const std::string& dir,
                                             const std::function<std::string(int)>& name_for,
                                             const std::string& tag);

}  // namespace wardrova::desktop
