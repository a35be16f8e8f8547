// SPDX-License-Identifier: MIT
// The script parser and player. Sections: [lexing] [parsing] [running].
// Commands and their argument shapes are one table; every argument is range-checked while parsing.
#include "host/driver/script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "host/driver/dump.h"
#include "host/driver/game_runner.h"

namespace driver {
namespace {

// [lexing] --------------------------------------------------------------------------------------

enum class Shape { None, Point, Seconds, Count, Size, Text, Path, Extra };

// One row of the command table: the name is matched against the script, the kind goes into the
// Command, and the shape picks the argument check in parse_arguments.
struct CommandInfo {
  std::string_view name;
  CommandKind kind;
  Shape shape;
};

// How each shape's arguments are written, for the driver's --help (an extra's by its name).
constexpr std::array<std::string_view, 8> kShapeUsage{
    "", " X Y", " SECONDS", " FRAMES", " WIDTH HEIGHT", " [TEXT]", " FILE", ""};
constexpr std::array<std::string_view, 3> kExtraUsage{"", " SEED", " N"};

// An unknown command is echoed back this long at most, so a line of junk stays one readable line.
constexpr std::size_t kMaxEchoedName = 40;

// "host NAME" commands are looked up with their two words.
constexpr std::array<CommandInfo, 17> kCommands{{
    {"tap", CommandKind::Tap, Shape::Point},
    {"down", CommandKind::Down, Shape::Point},
    {"move", CommandKind::Move, Shape::Point},
    {"up", CommandKind::Up, Shape::Point},
    {"back", CommandKind::Back, Shape::None},
    {"wait", CommandKind::Wait, Shape::Seconds},
    {"frames", CommandKind::Frames, Shape::Count},
    {"background", CommandKind::Background, Shape::None},
    {"foreground", CommandKind::Foreground, Shape::None},
    {"surface-init", CommandKind::SurfaceInit, Shape::Size},
    {"host ScaleMyView", CommandKind::HostScaleMyView, Shape::Text},
    {"host isAdColonyAdAvailable", CommandKind::HostAdAvailable, Shape::None},
    {"host AdColonyVideoShown", CommandKind::HostVideoShown, Shape::None},
    {"host saveShareCallback", CommandKind::HostShareCallback, Shape::None},
    {"screenshot", CommandKind::Screenshot, Shape::Path},
    {"dump", CommandKind::Dump, Shape::Path},
    {"extra", CommandKind::Extra, Shape::Extra},
}};

// Limits that keep a script from running for ever or asking for absurd surfaces.
constexpr double kMaxCoordinate = 1.0e6;
// A full day, the same span as the frame limit: 86400 s at 60 frames each is 5184000.
constexpr double kMaxWaitSeconds = 24.0 * 3600.0;
// Small enough for an int, which the narrowing cast in parse_arguments relies on.
constexpr long long kMaxFrames = 24LL * 3600 * 60;
constexpr long long kMaxSurfaceSide = 16384;

// '\r' counts as blank so that scripts with CRLF line ends parse; '\n' is absent because
// parse_script has already split on it.
constexpr bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Returns a view into the same text, so the caller's buffer must outlive the result.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Cuts the next blank-separated word off the front of `s`.
std::string_view next_word(std::string_view& s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !is_blank(s[end])) ++end;
  const std::string_view word = s.substr(0, end);
  // The blank that ended the word stays at the front of `s`; the Text shape counts on finding it
  // there.
  s.remove_prefix(end);
  return word;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  // An empty word means that only blanks were left, so runs of blanks never produce empty
  // arguments.
  for (std::string_view w = next_word(s); !w.empty(); w = next_word(s)) out.push_back(w);
  return out;
}

// Whether `word` is a plain decimal number: an optional '-', digits with at most one '.', at
// least one digit, and an optional exponent. No '+', no spaces, no hexadecimal, no "inf".
bool is_decimal(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && word[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < word.size(); ++i) {
    if (word[i] >= '0' && word[i] <= '9') {
      digits = true;
    } else if (word[i] == '.' && !point) {
      // A second '.' falls through to the break: "1.2.3" stops at index 3 of 5 and is refused by
      // the final length check.
      point = true;
    } else {
      break;
    }
  }
  // Refuses "", "-" and ".", while "5." and "-.5" pass.
  if (!digits) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    const std::size_t exponent_start = i;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused, "1e3" passes.
    if (i == exponent_start) return false;
  }
  return i == word.size();
}

// Parsed with strtod in the C locale the game runs in: the web build's C++ library has no
// floating-point from_chars.
std::optional<double> to_number(std::string_view word) {
  if (!is_decimal(word)) return std::nullopt;
  // strtod needs a terminated string, and a view into the middle of a script line has no
  // terminator.
  const std::string text(word);
  const double value = std::strtod(text.c_str(), nullptr);
  // A well-formed number can still overflow: "1e999" passes is_decimal, but strtod returns
  // infinity for it.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> to_integer(std::string_view word) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses a partly read word such as "12a" or "5.0"; a value too large for long
  // long is reported through `ec`.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// [parsing] -------------------------------------------------------------------------------------

std::optional<std::string> parse_extra(const std::vector<std::string_view>& args,
                                       Command& command) {
  const ExtraInfo* info = args.empty() ? nullptr : extra_named(args[0]);
  if (info == nullptr) {
    return "expected undo, start-over, surprise SEED, save-look, replace-look N, open-look N or "
           "delete-look N";
  }
  command.extra = info->kind;
  const std::size_t wanted = info->argument == ExtraArgument::None ? 1 : 2;
  if (args.size() != wanted) return std::string(info->name) + ": wrong number of arguments";
  if (info->argument == ExtraArgument::None) return std::nullopt;
  const auto n = to_integer(args[1]);
  if (info->argument == ExtraArgument::Seed) {
    if (!n || *n < 0 || *n > 0xFFFFFFFFLL) return "surprise: the seed must be from 0 to 4294967295";
  } else if (!n || *n < 1 || *n > 6) {
    return std::string(info->name) + ": the look must be from 1 to 6";
  }
  command.number = static_cast<std::uint32_t>(*n);
  return std::nullopt;
}

// Fills the command's arguments from `rest`; returns the reason when they do not fit the shape.
std::optional<std::string> parse_arguments(Shape shape, std::string_view rest, Command& command) {
  const std::vector<std::string_view> args = words(rest);
  auto want = [&](std::size_t n) -> std::optional<std::string> {
    if (args.size() == n) return std::nullopt;
    return "expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
           std::to_string(args.size());
  };
  switch (shape) {
    case Shape::None:
      return want(0);
    case Shape::Point: {
      if (auto bad = want(2)) return bad;
      const auto x = to_number(args[0]);
      const auto y = to_number(args[1]);
      if (!x || !y) return "coordinates must be numbers";
      if (std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) {
        return "coordinates out of range";
      }
      command.point = {static_cast<float>(*x), static_cast<float>(*y)};
      return std::nullopt;
    }
    case Shape::Seconds: {
      if (auto bad = want(1)) return bad;
      const auto s = to_number(args[0]);
      if (!s || *s < 0 || *s > kMaxWaitSeconds) return "seconds must be a number from 0 to 86400";
      command.seconds = *s;
      return std::nullopt;
    }
    case Shape::Count: {
      if (auto bad = want(1)) return bad;
      const auto n = to_integer(args[0]);
      if (!n || *n < 0 || *n > kMaxFrames)
        return "frame count must be an integer from 0 to 5184000";
      command.count = static_cast<int>(*n);
      return std::nullopt;
    }
    case Shape::Size: {
      if (auto bad = want(2)) return bad;
      const auto w = to_integer(args[0]);
      const auto h = to_integer(args[1]);
      if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSurfaceSide || *h > kMaxSurfaceSide) {
        return "width and height must be integers from 1 to 16384";
      }
      command.width = static_cast<int>(*w);
      command.height = static_cast<int>(*h);
      return std::nullopt;
    }
    case Shape::Text:
      // The text is the rest of the line as the host would send it (possibly empty).
      command.text = std::string(rest.empty() ? rest : rest.substr(1));
      return std::nullopt;
    case Shape::Path:
      if (trim(rest).empty()) return "expected a file name";
      command.text = std::string(trim(rest));
      return std::nullopt;
    case Shape::Extra:
      return parse_extra(args, command);
  }
  return "unknown argument shape";
}

// A name as it is echoed in an error: at most kMaxEchoedName bytes, cut between UTF-8 characters
// and marked "...", control characters shown as '?' (a terminal must not act on them).
std::string echoed(std::string_view name) {
  std::size_t end = name.size();
  if (end > kMaxEchoedName) {
    end = kMaxEchoedName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  }
  std::string out(name.substr(0, end));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return end < name.size() ? out + "..." : out;
}

const CommandInfo* find_command(std::string_view first, std::string_view second) {
  for (const CommandInfo& info : kCommands) {
    if (info.name == first) return &info;
    // The 5 skips "host " in the table name. A bare "host" has an empty second word, which equals
    // no entry, so it is reported as unknown.
    if (first == "host" && info.name.starts_with("host ") && info.name.substr(5) == second) {
      return &info;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<ScriptError> for_each_command(std::string_view text,
                                            const std::function<bool(Command&&)>& each) {
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    // Only trailing blanks go: a host text may start with blanks of its own.
    while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view first = next_word(rest);
    if (first.empty()) continue;
    std::string_view after_first = rest;
    const std::string_view second = next_word(after_first);
    const CommandInfo* info = find_command(first, second);
    if (info == nullptr) {
      const std::string name = first == "host" ? "host " + std::string(second) : std::string(first);
      return ScriptError{line_number, "unknown command \"" + echoed(name) + "\""};
    }
    if (first == "host") rest = after_first;
    Command command;
    command.kind = info->kind;
    command.line = line_number;
    if (auto reason = parse_arguments(info->shape, rest, command)) {
      return ScriptError{line_number, std::string(info->name) + ": " + *reason};
    }
    if (!each(std::move(command))) break;
  }
  return std::nullopt;
}

ParsedScript parse_script(std::string_view text) {
  ParsedScript parsed;
  parsed.error = for_each_command(text, [&](Command&& command) {
    parsed.commands.push_back(std::move(command));
    return true;
  });
  return parsed;
}

std::string script_usage() {
  std::string out;
  for (const CommandInfo& info : kCommands) {
    if (info.shape == Shape::Extra) {
      for (const ExtraInfo& e : kExtras) {
        out += "  " + std::string(info.name) + " " + std::string(e.name) +
               std::string(kExtraUsage[static_cast<std::size_t>(e.argument)]) + "\n";
      }
      continue;
    }
    out += "  " + std::string(info.name) +
           std::string(kShapeUsage[static_cast<std::size_t>(info.shape)]);
    if (info.kind == CommandKind::Dump) out += "|-";
    out += "\n";
  }
  return out;
}

// [running] -------------------------------------------------------------------------------------

namespace {

bool write_dump(GameRunner& runner, const std::string& path, std::ostream& out) {
  const std::string text = dump_state(runner).dump(2) + "\n";
  if (path == "-") {
    out << text << std::flush;
    return static_cast<bool>(out);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closed before the state is tested, because buffered text may fail to reach the disk only at
  // this point.
  file.close();
  return static_cast<bool>(file);
}

// Runs one command; false when it could not write its file.
bool run_one(GameRunner& runner, const Command& c, std::ostream& out) {
  switch (c.kind) {
    case CommandKind::Tap:
      runner.tap(c.point);
      return true;
    case CommandKind::Down:
      runner.down(c.point);
      return true;
    case CommandKind::Move:
      runner.move(c.point);
      return true;
    case CommandKind::Up:
      runner.up(c.point);
      return true;
    case CommandKind::Back:
      runner.back();
      return true;
    case CommandKind::Wait:
      runner.wait(c.seconds);
      return true;
    case CommandKind::Frames:
      runner.frames(c.count);
      return true;
    case CommandKind::Background:
      runner.background();
      return true;
    case CommandKind::Foreground:
      runner.foreground();
      return true;
    case CommandKind::SurfaceInit:
      runner.surface_init(c.width, c.height);
      return true;
    case CommandKind::HostScaleMyView:
      runner.host_scale_my_view(c.text);
      return true;
    case CommandKind::HostAdAvailable:
      runner.host_ad_available();
      return true;
    case CommandKind::HostVideoShown:
      runner.host_video_shown();
      return true;
    case CommandKind::HostShareCallback:
      runner.host_share_callback();
      return true;
    case CommandKind::Screenshot:
      return runner.save_screenshot(c.text);
    case CommandKind::Dump:
      return write_dump(runner, c.text, out);
    case CommandKind::Extra:
      // What the extra did is in its log line; a script goes on either way, as after a tap.
      runner.extras().run(c.extra, c.extra == ExtraKind::Surprise ? c.number : c.number - 1);
      runner.step();
      return true;
  }
  return true;
}

}  // namespace

int run_command(GameRunner& runner, const Command& command, std::ostream& out, std::ostream& err) {
  if (run_one(runner, command, out)) return 0;
  err << "line " << command.line << ": cannot write \"" << command.text << "\"\n";
  return 1;
}

int run_script(GameRunner& runner, const std::vector<Command>& commands, std::ostream& out,
               std::ostream& err) {
  for (const Command& c : commands) {
    if (run_command(runner, c, out, err) != 0) return 1;
  }
  return 0;
}

}  // namespace driver
