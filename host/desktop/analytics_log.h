// SPDX-License-Identifier: MIT
// The analytics service of the desktop host: off unless a parent asks for a log file. Each event is
// one JSON line with the time and what happened; no identifier of any kind is written.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace wardrova::desktop {

class AnalyticsLog {
 public:
  AnalyticsLog() = default;
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  // Appends to `path`; false (one log line, recording stays off) when it cannot be opened.
  bool open(const std::string& path);
  bool recording() const { return file_ != nullptr; }

  // The game registered its tracker: a session starts. The tracking id is not written.
  void session_started(std::time_t when);
  void screen_viewed(std::string_view screen, std::time_t when);

 private:
  void write_line(const std::string& json);

  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace wardrova::desktop
