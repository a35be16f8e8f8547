// SPDX-License-Identifier: MIT
// Lines are flushed one by one, so a crash loses at most the event being written.
#include "analytics_log.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

// UTC in ISO 8601, to the second.
std::string iso_time(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

AnalyticsLog::~AnalyticsLog() {
  if (file_ != nullptr) std::fclose(file_);
}

bool AnalyticsLog::open(const std::string& path) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) {
    tarnix::log("analytics: cannot open \"" + path + "\": " + std::strerror(errno) +
                "; nothing is recorded");
    return false;
  }
  path_ = path;
  return true;
}

void AnalyticsLog::session_started(std::time_t when) {
  write_line(nlohmann::json{{"time", iso_time(when)}, {"event", "session_start"}}.dump());
}

void AnalyticsLog::screen_viewed(std::string_view screen, std::time_t when) {
  // Invalid UTF-8 in a screen name is replaced rather than thrown about.
  const nlohmann::json line{{"time", iso_time(when)}, {"event", "screen_view"}, {"screen", screen}};
  write_line(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsLog::write_line(const std::string& json) {
  if (file_ == nullptr) return;
  if (std::fputs((json + "\n").c_str(), file_) < 0 || std::fflush(file_) != 0) {
    tarnix::log("analytics: cannot write \"" + path_ + "\": " + std::strerror(errno) +
                "; recording stops");
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace wardrova::desktop
