// The platform log: single lines, optionally with a level and a tag. Every line is kept in order
// (tests and the headless driver read them) and written to the sink (stderr by default).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

enum class LogLevel { Info, Debug, Warn, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string tag;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;
  Log();
  void write(std::string_view text) { write(LogLevel::Info, {}, text); }
  void write(LogLevel level, std::string_view tag, std::string_view text);
  // Replaces the sink; a null sink keeps lines only in memory.
  void set_sink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<LogEntry>& entries() const { return entries_; }
  // The texts only, in order.
  std::vector<std::string> lines() const;
  void clear() { entries_.clear(); }

 private:
  Sink sink_;
  std::vector<LogEntry> entries_;
};

// Convenience for the current engine's log.
void log(std::string_view text);
// printf-style; the formatted text is one line.
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_tagged(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace tarnix
