// The share sheet's work on a desktop: copy the game's share picture into the pictures folder under
// a dated name. An existing file is never replaced; a name already taken gets "-2", "-3", ...
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace wardrova::desktop {

// "Wardrova-YYYYMMDD-HHMMSS.png", or "Wardrova-YYYYMMDD-HHMMSS-N.png" for attempt N >= 2.
std::string picture_file_name(const std::tm& local_time, int attempt = 1);

// Copies the file at `source` into `dir` (created if missing) and returns the new file's path;
// nothing (and one log line) when the source cannot be read or the copy cannot be written.
std::optional<std::string> export_picture(const std::string& source, const std::string& dir,
                                          std::time_t when);

}  // namespace wardrova::desktop
