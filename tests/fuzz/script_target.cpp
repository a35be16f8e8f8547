// SPDX-License-Identifier: MIT
// Fuzz target: any text as a headless driver script. A script is refused at a real line with a
// reason, or every command stays within its limits; written back one command a line, the checked
// commands read the same again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/driver/script.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

using driver::Command;
using driver::CommandKind;

// The value goes out in %g form with `digits` significant digits, so a small one comes out with an
// exponent: 0.00001 is written "1e-05", and the parser has to read that form too.
std::string number(double v, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
  return buffer;
}

// Nine significant digits are enough for a float to read back as exactly the same value, which
// same() relies on.
std::string point(const Command& c) {
  return " " + number(c.point.x, 9) + " " + number(c.point.y, 9);
}

// The command as a script line.
std::string line_of(const Command& c) {
  // There is no default case: a kind without a case falls out of the switch and yields an empty
  // line.
  switch (c.kind) {
    case CommandKind::Tap:
      return "tap" + point(c);
    case CommandKind::Down:
      return "down" + point(c);
    case CommandKind::Move:
      return "move" + point(c);
    case CommandKind::Up:
      return "up" + point(c);
    case CommandKind::Back:
      return "back";
    case CommandKind::Wait:
      // The seconds are a double, so they need 17 significant digits to survive the round trip;
      // 0.1 is written 0.10000000000000001.
      return "wait " + number(c.seconds, 17);
    case CommandKind::Frames:
      return "frames " + std::to_string(c.count);
    case CommandKind::Background:
      return "background";
    case CommandKind::Foreground:
      return "foreground";
    case CommandKind::SurfaceInit:
      return "surface-init " + std::to_string(c.width) + " " + std::to_string(c.height);
    case CommandKind::HostScaleMyView:
      return "host ScaleMyView " + c.text;
    case CommandKind::HostAdAvailable:
      return "host isAdColonyAdAvailable";
    case CommandKind::HostVideoShown:
      return "host AdColonyVideoShown";
    case CommandKind::HostShareCallback:
      return "host saveShareCallback";
    case CommandKind::Screenshot:
      return "screenshot " + c.text;
    case CommandKind::Dump:
      return "dump " + c.text;
    case CommandKind::Extra: {
      const driver::ExtraInfo* info = nullptr;
      // The loop variable must stay a reference, because `info` keeps its address after the loop
      // ends.
      for (const driver::ExtraInfo& e : driver::kExtras) {
        if (e.kind == c.extra) info = &e;
      }
      require(info != nullptr, "an extra without a name");
      std::string line = "extra " + std::string(info->name);
      if (info->argument != driver::ExtraArgument::None) line += " " + std::to_string(c.number);
      return line;
    }
  }
  return {};
}

bool same(const Command& a, const Command& b) {
  return a.kind == b.kind && a.point == b.point && a.seconds == b.seconds && a.count == b.count &&
         a.width == b.width && a.height == b.height && a.text == b.text && a.extra == b.extra &&
         a.number == b.number;
}

// Apart from the surface size, look number and path checks, these limits hold for every kind, so
// fields a command does not use must hold values in range as well.
void check_limits(const Command& c) {
  require(std::isfinite(c.point.x) && std::isfinite(c.point.y) && std::fabs(c.point.x) <= 1e6f &&
              std::fabs(c.point.y) <= 1e6f,
          "a point out of range");
  require(c.seconds >= 0.0 && c.seconds <= 86400.0, "a wait out of range");
  // The bound is 5184000 frames, the longest wait of 86400 seconds at 60 frames each.
  require(c.count >= 0 && c.count <= 24 * 3600 * 60, "a frame count out of range");
  if (c.kind == CommandKind::SurfaceInit) {
    require(c.width >= 1 && c.height >= 1 && c.width <= 16384 && c.height <= 16384,
            "a surface size out of range");
  }
  // Either character would break the line that line_of() builds around the text.
  require(c.text.find('\n') == std::string::npos && c.text.find('#') == std::string::npos,
          "a text holds a line break or a comment");
  if (c.kind == CommandKind::Extra) {
    const bool look = c.extra == driver::ExtraKind::ReplaceLook ||
                      c.extra == driver::ExtraKind::OpenLook ||
                      c.extra == driver::ExtraKind::DeleteLook;
    require(!look || (c.number >= 1 && c.number <= 6), "a look out of range");
  }
  if (c.kind == CommandKind::Screenshot || c.kind == CommandKind::Dump) {
    // Emptiness is tested first because front() and back() are undefined on an empty string.
    require(!c.text.empty() && c.text.front() != ' ' && c.text.back() != ' ', "an untrimmed path");
  }
}

}  // namespace

int script(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const driver::ParsedScript parsed = driver::parse_script(text);
  // Counting starts at one, so "tap" is one line and "tap\n" is two, the empty last one included.
  std::size_t lines = 1;
  for (const char ch : text) lines += ch == '\n' ? 1 : 0;
  if (parsed.error) {
    require(parsed.error->line >= 1 && static_cast<std::size_t>(parsed.error->line) <= lines,
            "the refused line does not exist");
    require(!parsed.error->reason.empty(), "a refusal without a reason");
    return 0;
  }
  std::string written;
  int previous = 0;
  for (const Command& c : parsed.commands) {
    // Strictly rising from 0 means that numbering starts at 1 or later and no line gives two
    // commands.
    require(c.line > previous && static_cast<std::size_t>(c.line) <= lines, "line numbers wrong");
    previous = c.line;
    // Limits come before writing, so that a faulty field is reported as itself and not as a failed
    // round trip.
    check_limits(c);
    written += line_of(c) + "\n";
  }
  const driver::ParsedScript again = driver::parse_script(written);
  require(!again.error.has_value(), "a checked script, written back, is refused");
  // Equal sizes also keep the index into both lists valid in the loop below.
  require(again.commands.size() == parsed.commands.size(), "written back, commands went missing");
  for (std::size_t i = 0; i < again.commands.size(); ++i) {
    require(same(again.commands[i], parsed.commands[i]), "written back, a command reads otherwise");
  }
  return 0;
}

}  // namespace fuzz
