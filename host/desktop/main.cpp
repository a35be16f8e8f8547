// SPDX-License-Identifier: MIT
// wardrova: the game in a desktop window. Exit status: 0 played and quit, 1 could not start,
// 2 bad command line, 3 no display to open the window on, 70 a host method without a handler
// (driver::kExitMissingHostHandler: this build of the host was never finished).
#include <iostream>
#include <string_view>
#include <vector>

#include "desktop_host.h"
#include "options.h"
#include "user_dirs.h"

int main(int argc, char** argv) {
  using namespace wardrova::desktop;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParseResult parsed = parse_options(args);
  if (!parsed.options) {
    std::cerr << "wardrova: " << parsed.error << "\nTry 'wardrova --help'.\n";
    return 2;
  }
  if (parsed.options->help) {
    std::cout << help_text();
    return 0;
  }
  DesktopHost host(*parsed.options, resolve_paths(*parsed.options, process_environment()));
  return host.run();
}
