// SPDX-License-Identifier: MIT
// The headless driver's script: one command per line, '#' starts a comment. A script is checked
// whole before anything runs; the first bad line is reported with its number and the reason.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/driver/dressing_extras.h"
#include "tarnix/geometry.h"

namespace driver {

class GameRunner;

enum class CommandKind {
  Tap,
  Down,
  Move,
  Up,
  Back,
  Wait,
  Frames,
  Background,
  Foreground,
  SurfaceInit,
  HostScaleMyView,
  HostAdAvailable,
  HostVideoShown,
  HostShareCallback,
  Screenshot,
  Dump,
  Extra,
};

struct Command {
  CommandKind kind = CommandKind::Back;
  int line = 0;
  tarnix::Vec2 point;  // tap, down, move, up (design space)
  double seconds = 0;  // wait
  int count = 0;       // frames
  int width = 0;       // surface-init
  int height = 0;
  std::string text;  // host ScaleMyView text; screenshot / dump path ("-" is stdout for dump)
  // extra: which one (`extra NAME [N]`) and its number: the seed, or the look (1-based)
  ExtraKind extra = ExtraKind::Undo;
  std::uint32_t number = 0;
};

struct ScriptError {
  int line = 0;
  std::string reason;
};

struct ParsedScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // set: nothing may run
};

ParsedScript parse_script(std::string_view text);

// The same check, handing each command to `each` as soon as its line is read instead of keeping
// them (a script of millions of lines costs no memory); stops at the first bad line, or when
// `each` returns false. Returns the bad line's error, if any.
std::optional<ScriptError> for_each_command(std::string_view text,
                                            const std::function<bool(Command&&)>& each);

// Every command with the shape of its arguments, one per line ("  tap X Y"), for --help.
std::string script_usage();

// Runs checked commands; dumps to "-" go to `out`, failures to write a file are told on `err`.
// Returns 0, or 1 after the first command that could not write its file.
int run_script(GameRunner& runner, const std::vector<Command>& commands, std::ostream& out,
               std::ostream& err);
// One checked command, as run_script runs it: 0, or 1 when it could not write its file.
int run_command(GameRunner& runner, const Command& command, std::ostream& out, std::ostream& err);

}  // namespace driver
