// SPDX-License-Identifier: MIT
// The platform log: the most recent lines are kept in order, every line is passed to the sink
// (stderr by default).
#include "tarnix/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "tarnix/engine.h"

namespace tarnix {
namespace {

constexpr std::array<const char*, 4> kLevelNames = {"info", "debug", "warn", "error"};

// Untagged info lines are written as they are; others get their level and tag in front.
void write_to_stderr(const LogEntry& entry) {
  if (entry.level == LogLevel::Info && entry.tag.empty()) {
    std::fprintf(stderr, "%s\n", entry.text.c_str());
    return;
  }
  std::fprintf(stderr, "%s %s: %s\n", kLevelNames[static_cast<std::size_t>(entry.level)],
               entry.tag.c_str(), entry.text.c_str());
}

}  // namespace

Log::Log() : sink_(write_to_stderr) {}

void Log::write(LogLevel level, std::string_view tag, std::string_view text) {
  entries_.push_back({level, std::string(tag), std::string(text)});
  if (sink_) sink_(entries_.entries().back());
}

std::vector<std::string> Log::lines() const {
  std::vector<std::string> out;
  out.reserve(entries().size());
  for (const LogEntry& entry : entries()) out.push_back(entry.text);
  return out;
}

// Without an engine (early start-up, teardown) lines still reach stderr.
void log_tagged(LogLevel level, std::string_view tag, std::string_view text) {
  if (has_engine()) {
    engine().log().write(level, tag, text);
    return;
  }
  write_to_stderr({level, std::string(tag), std::string(text)});
}

void log(std::string_view text) {
  log_tagged(LogLevel::Info, {}, text);
}

void logf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  log(text);
}

}  // namespace tarnix
