// SPDX-License-Identifier: MIT
// The desktop host's command line. Parsing never exits or prints: the caller shows the help text or
// the one-line error and decides what to do.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wardrova::desktop {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Who draws the game: the GPU (OpenGL ES 3), or the software compositor.
enum class RendererChoice { Gl, Cpu };

struct Options {
  std::optional<std::string> data_dir;
  std::optional<std::string> resources;
  bool no_ads = false;
  // No grown-ups' gate before anything leaves the game.
  bool no_gate = false;
  // No undo, start over, surprise or saved looks in the dressing rooms.
  bool no_extras = false;
  // Percent of the window height the game keeps; the rest is the placeholder banner.
  std::optional<int> banner_percent;
  std::optional<std::string> analytics_log;
  std::optional<WindowSize> window_size;
  RendererChoice renderer = RendererChoice::Gl;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;  // set on success
  std::string error;               // one line, set on failure
};

// `args` without the program name. Accepts "--name value" and "--name=value".
ParseResult parse_options(std::span<const std::string_view> args);

// Every option with one line each, then the controls.
std::string help_text();

}  // namespace wardrova::desktop
