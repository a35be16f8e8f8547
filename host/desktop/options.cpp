// SPDX-License-Identifier: MIT
// Command-line options: one table says which options exist and whether they take a value; each
// value is checked in full ("12abc" is not a percentage).
#include "options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace wardrova::desktop {
namespace {

// Turns the arguments into an Options value or a one-line error, and builds the help text from the
// same table. parse_options walks the arguments once: find_option looks each name up in kOptions,
// and apply checks the value and stores it under the row's Key. The first error ends the parse,
// and the half-filled Options is dropped with it. A new option needs a Key, a row in the table and
// a case in apply; help_text then lists it by itself.
enum class Key {
  DataDir,
  Resources,
  NoAds,
  NoGate,
  NoExtras,
  Banner,
  AnalyticsLog,
  WindowSize,
  Renderer,
  Help
};

// The value text does two jobs: it is the placeholder shown in the help, and being non-empty it
// marks an option that needs a value. The help text may hold newlines, which help_text indents.
struct OptionInfo {
  Key key;
  std::string_view name;
  std::string_view value;  // "" for a flag
  std::string_view help;
};

// Row order is the order of the help. Names carry their dashes and must differ, since find_option
// returns the first match.
constexpr std::array kOptions{
    OptionInfo{Key::DataDir, "--data-dir", "DIR",
               "settings, the share picture and the analytics log go here\n"
               "(default: $XDG_DATA_HOME/wardrova/ or ~/.local/share/wardrova/)"},
    OptionInfo{Key::Resources, "--resources", "DIR",
               "the game's images and sounds (default: the build's resource pack)"},
    OptionInfo{Key::NoAds, "--no-ads", "", "never show the full-screen advertisement card"},
    OptionInfo{Key::NoGate, "--no-gate", "",
               "no grown-ups' question before a picture, a photo or \"More games\""},
    OptionInfo{Key::NoExtras, "--no-extras", "",
               "no undo, start over, surprise me or saved looks in the dressing rooms"},
    OptionInfo{Key::Banner, "--banner", "PERCENT",
               "the game keeps PERCENT (1-100) of the window height; a placeholder\n"
               "banner fills the rest at the bottom"},
    OptionInfo{Key::AnalyticsLog, "--analytics-log", "FILE",
               "write one JSON line per screen shown to FILE (a name without '/' goes\n"
               "in the data directory); without this option nothing is recorded"},
    OptionInfo{Key::WindowSize, "--window-size", "WxH",
               "open the window at W x H pixels (default: 3:4 at 90% of the display height)"},
    OptionInfo{Key::Renderer, "--renderer", "gl|cpu",
               "draw on the GPU (gl, the default; cpu where no GL ES 3 context can be\n"
               "made) or with the software compositor (cpu)"},
    OptionInfo{Key::Help, "--help", "", "show this help and quit"},
};

// Laid out by hand and appended as it stands, so a changed key binding has to be changed here too.
constexpr std::string_view kControls =
    "Controls:\n"
    "  mouse or touch screen   play (click = touch)\n"
    "  Escape, Backspace       back key\n"
    "  F11                     full screen on / off\n"
    "  F2                      pretend an ad video became available\n"
    "  F3                      pretend an ad video was watched\n"
    "  Enter                   OK / Yes in a dialog\n"
    "  P, or the camera badge  in a dressing room: save a photo of the princess\n"
    "                          into the pictures folder\n"
    "  the room's other badges undo, start over (hold 1 s), surprise me, save the\n"
    "                          look (heart); a portrait wears its look again, held\n"
    "                          1 s it asks to delete it\n";

// The end check refuses trailing text: "50%" stops at the percent sign and gives nothing. Empty
// text and numbers too large for an int come back as an error from from_chars, which also takes no
// leading space or plus sign.
std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first lower-case x: "1024x768" gives 1024 and 768. "800x600x2" leaves "600x2" for
// the height, which parse_int refuses.
std::optional<WindowSize> parse_window_size(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = parse_int(text.substr(0, x));
  const auto h = parse_int(text.substr(x + 1));
  // Both limits are themselves allowed. The error text in apply repeats these numbers, so change
  // them together.
  constexpr int kMin = 64, kMax = 16384;
  if (!w || !h || *w < kMin || *h < kMin || *w > kMax || *h > kMax) return std::nullopt;
  return WindowSize{*w, *h};
}

// Stores one option's value; the error text when the value is not acceptable.
std::optional<std::string> apply(Key key, std::string_view value, Options& options) {
  // Catches "--data-dir=" for the options whose text is stored unchecked. Flags arrive here with
  // an empty value too, so the test must stay limited to these keys.
  const bool takes_text = key == Key::DataDir || key == Key::Resources || key == Key::AnalyticsLog;
  if (takes_text && value.empty()) return "needs a value that is not empty";
  switch (key) {
    case Key::DataDir:
      options.data_dir = std::string(value);
      break;
    case Key::Resources:
      options.resources = std::string(value);
      break;
    case Key::AnalyticsLog:
      options.analytics_log = std::string(value);
      break;
    case Key::NoAds:
      options.no_ads = true;
      break;
    case Key::NoGate:
      options.no_gate = true;
      break;
    case Key::NoExtras:
      options.no_extras = true;
      break;
    case Key::Help:
      options.help = true;
      break;
    case Key::Banner: {
      const auto percent = parse_int(value);
      if (!percent || *percent < 1 || *percent > 100)
        return "needs a whole number from 1 to 100, not \"" + std::string(value) + "\"";
      options.banner_percent = *percent;
      break;
    }
    case Key::Renderer:
      if (value == "gl") {
        options.renderer = RendererChoice::Gl;
      } else if (value == "cpu") {
        options.renderer = RendererChoice::Cpu;
      } else {
        return "needs gl or cpu, not \"" + std::string(value) + "\"";
      }
      break;
    case Key::WindowSize: {
      // Stored before it is tested; on failure the caller discards the whole Options, so the empty
      // size never reaches anyone.
      options.window_size = parse_window_size(value);
      if (!options.window_size)
        return "needs WIDTHxHEIGHT (64 to 16384 each), not \"" + std::string(value) + "\"";
      break;
    }
  }
  // Here an empty optional means success, the reverse of parse_int and parse_window_size.
  return std::nullopt;
}

// Exact, case-sensitive match without abbreviations. The pointer leads into the constant table, so
// it stays valid.
const OptionInfo* find_option(std::string_view name) {
  for (const OptionInfo& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

// A repeated option overwrites its earlier value. Plain words are refused as unknown options, and
// --help does not stop the loop, so a bad option after it still gives an error.
ParseResult parse_options(std::span<const std::string_view> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // Only the first equals sign splits, so "--data-dir=a=b" yields the value "a=b". The value
    // must be cut out before name is shortened.
    if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const OptionInfo* option = find_option(name);
    if (option == nullptr) return {std::nullopt, "unknown option \"" + std::string(args[i]) + "\""};
    // The optional tells "--no-ads=" (a value, though empty) from "--no-ads" (none); the first is
    // refused.
    if (option->value.empty() && value)
      return {std::nullopt, std::string(name) + " takes no value"};
    if (!option->value.empty() && !value) {
      if (i + 1 >= args.size())
        return {std::nullopt,
                std::string(name) + " needs a value (" + std::string(option->value) + ")"};
      // Takes the next argument whatever it looks like and moves i past it, so the loop does not
      // read it as an option.
      value = args[++i];
    }
    if (auto error = apply(option->key, value.value_or(""), options))
      return {std::nullopt, std::string(name) + ": " + *error};
  }
  return {std::move(options), {}};
}

std::string help_text() {
  std::string text =
      "Usage: wardrova [OPTION]...\n"
      "Wardrova, the princess dress-up game, in a window. Nothing is sent over any network.\n\n"
      "Options:\n";
  constexpr std::size_t kColumn = 26;
  for (const OptionInfo& option : kOptions) {
    std::string head = "  " + std::string(option.name);
    if (!option.value.empty()) head += " " + std::string(option.value);
    // Pads to the help column, or by two blanks when the head is too long for it. "
    // --analytics-log FILE" has 22 characters and is filled up to 26.
    head.resize(std::max(kColumn, head.size() + 2), ' ');
    std::string_view help = option.help;
    // Continuation lines of a help text line up under its first line.
    for (std::size_t nl; (nl = help.find('\n')) != std::string_view::npos;
         help = help.substr(nl + 1)) {
      text += head + std::string(help.substr(0, nl)) + "\n";
      // The name belongs on the first line only; later lines start with blanks of the column's
      // width.
      head.assign(kColumn, ' ');
    }
    text += head + std::string(help) + "\n";
  }
  return text + "\n" + std::string(kControls);
}

}  // namespace wardrova::desktop
