// SPDX-License-Identifier: MIT
// wardrova-headless: plays the game by script without a display, as the phone's host would.
// Exit status: 0 done, 1 a file could not be written, 2 bad command line or script (nothing ran).
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "host/driver/game_runner.h"
#include "host/driver/recording_host.h"
#include "host/driver/script.h"

namespace {

// Turns the command line into runner options and a script source, reads the whole script into
// memory and parses it, and only then builds the game and plays the commands. Each stage before
// the game hands back an empty or filled optional, and main turns a failure into a message on
// standard error and status 2. Because parsing is finished before the runner exists, a bad last
// line stops the first command too.
constexpr const char* kUsage =
    "usage: wardrova-headless [--frame WxH] [--resources DIR] [--data-dir DIR]\n"
    "                         [--missing-host-method NAME]... [--script FILE|-]\n"
    "       wardrova-headless --help\n";

constexpr const char* kOptionHelp =
    "Plays Wardrova without a display, by script, as a phone's host would.\n"
    "\n"
    "options:\n"
    "  --frame WxH                 the frame in pixels (default 768x1024)\n"
    "  --resources DIR             the resource pack (default: the build's)\n"
    "  --data-dir DIR              where the settings are kept (default: a fresh temporary one)\n"
    "  --missing-host-method NAME  the host lacks this method (repeatable)\n"
    "  --script FILE|-             the script to play (default -, standard input)\n"
    "  --help                      this text\n"
    "\n"
    "script commands (one a line, '#' starts a comment, points in the 768x1024 design space):\n";

// The options that take a value; --help is handled before this list is searched. A name added here
// also needs its own branch in parse_command_line, or its value is consumed and dropped.
constexpr std::string_view kOptions[] = {"--frame", "--resources", "--data-dir",
                                         "--missing-host-method", "--script"};

struct CommandLine {
  driver::RunnerOptions runner;
  std::string script = "-";
  bool help = false;
};

// A side of --frame: 1 to 16384, digits only.
std::optional<int> parse_side(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "768px" parses as 768 but leaves
  // end short of the text. An overflow sets ec, and a minus sign, which from_chars accepts, falls
  // to the lower bound.
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) {
    return std::nullopt;
  }
  return value;
}

bool parse_frame(std::string_view text, int& width, int& height) {
  // Splits at the first 'x': "768x1024" gives 768 and 1024, while "1x2x3" leaves "2x3" for the
  // height, which parse_side refuses.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const std::optional<int> w = parse_side(text.substr(0, x)), h = parse_side(text.substr(x + 1));
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

// The reason the command line is refused, or nothing.
std::optional<std::string> parse_command_line(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      // Parsing goes on after --help, so a bad option later in the line is still refused instead
      // of showing the help.
      out.help = true;
      continue;
    }
    if (std::find(std::begin(kOptions), std::end(kOptions), arg) == std::end(kOptions)) {
      return "unknown option " + std::string(arg);
    }
    if (i + 1 >= argc) return "option " + std::string(arg) + " needs a value";
    // The next argument is taken whatever it looks like: "--script --help" names a script called
    // "--help".
    const std::string value = argv[++i];
    if (arg == "--frame") {
      if (!parse_frame(value, out.runner.frame_width, out.runner.frame_height)) {
        return "--frame wants WxH with sides from 1 to 16384, got \"" + value + "\"";
      }
    } else if (arg == "--resources") {
      out.runner.resource_dir = value;
    } else if (arg == "--data-dir") {
      out.runner.data_dir = value;
    } else if (arg == "--missing-host-method") {
      if (!driver::is_host_method(value)) return "no host method is called \"" + value + "\"";
      // Repeats add up here, while for the other options the last value wins.
      out.runner.missing_host_methods.push_back(value);
    } else if (arg == "--script") {
      out.script = value;
    }
  }
  return std::nullopt;
}

std::optional<std::string> read_script(const std::string& source) {
  if (source == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  // A folder opens as a file here and reads as nothing: it would play an empty script and succeed.
  std::error_code error;
  // With the error_code overload a missing path gives false instead of throwing, and the open
  // below then reports it.
  if (std::filesystem::is_directory(source, error)) return std::nullopt;
  std::ifstream file(source, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine command_line;
  if (const auto reason = parse_command_line(argc, argv, command_line)) {
    std::cerr << "wardrova-headless: " << *reason << "\n" << kUsage;
    return 2;
  }
  if (command_line.help) {
    std::cout << kUsage << "\n" << kOptionHelp << driver::script_usage();
    return 0;
  }
  const std::optional<std::string> text = read_script(command_line.script);
  if (!text) {
    std::cerr << "wardrova-headless: cannot read script \"" << command_line.script << "\"\n";
    return 2;
  }
  const driver::ParsedScript script = driver::parse_script(*text);
  // The commands before the bad line are already in script.commands, so this return is what keeps
  // them from running.
  if (script.error) {
    std::cerr << "wardrova-headless: line " << script.error->line << ": " << script.error->reason
              << "\n";
    return 2;
  }
  // Set before the options are moved into the runner; command_line.runner is not read after that.
  command_line.runner.log_to_stderr = true;
  driver::GameRunner runner(std::move(command_line.runner));
  runner.launch();
  return driver::run_script(runner, script.commands, std::cout, std::cerr);
}
