// SPDX-License-Identifier: MIT
// The platform log: single lines, optionally with a level and a tag. The most recent lines are kept
// in order (tests and the headless driver read them; older ones are dropped and counted, so hours
// of play stay small) and every line is written to the sink (stderr by default).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/bounded_record.h"

namespace tarnix {

enum class LogLevel { Info, Debug, Warn, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string tag;
  std::string text;
};

class Log {
 public:
  // Lines kept: far more than any test, script or monkey run reads between two clears.
  static constexpr std::size_t kCapacity = 10000;
  using Sink = std::function<void(const LogEntry&)>;
  Log();
  void write(std::string_view text) { write(LogLevel::Info, {}, text); }
  void write(LogLevel level, std::string_view tag, std::string_view text);
  // Replaces the sink; a null sink keeps lines only in memory.
  void set_sink(Sink sink) { sink_ = std::move(sink); }
  // The most recent lines, oldest first.
  const std::deque<LogEntry>& entries() const { return entries_.entries(); }
  // The texts only, in order.
  std::vector<std::string> lines() const;
  void clear() { entries_.clear(); }
  // Lines dropped to make room for newer ones (cleared lines are not counted).
  std::size_t dropped() const { return entries_.dropped(); }

 private:
  Sink sink_;
  BoundedRecord<LogEntry> entries_{kCapacity};
};

// Convenience for the current engine's log.
void log(std::string_view text);
// printf-style; the formatted text is one line.
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_tagged(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace tarnix
