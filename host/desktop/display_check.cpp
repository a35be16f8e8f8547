// SPDX-License-Identifier: MIT
// The drivers that draw nowhere are a table; every other driver SDL picks is taken as a display.
#include "display_check.h"

namespace wardrova::desktop {
namespace {

// Judges whether a window would be seen, first from the environment and then from the name of the
// driver SDL started, and words the answer for the player. In both checks an empty optional means
// go ahead, and a set SDL_VIDEODRIVER settles it at once, so a driver asked for by name is
// accepted even if it is in this table.
constexpr std::string_view kUnseenDrivers[] = {"offscreen", "dummy", "evdev"};

// An empty variable counts as unset, so DISPLAY="" does not pass for a display.
bool set(const EnvLookup& env, std::string_view name) {
  const auto value = env(name);
  return value && !value->empty();
}

}  // namespace

std::optional<std::string> missing_display(const EnvLookup& env) {
  if (set(env, "SDL_VIDEODRIVER") || set(env, "DISPLAY") || set(env, "WAYLAND_DISPLAY"))
    return std::nullopt;
  return "DISPLAY and WAYLAND_DISPLAY are not set";
}

std::optional<std::string> unseen_video_driver(std::string_view driver, const EnvLookup& env) {
  if (set(env, "SDL_VIDEODRIVER")) return std::nullopt;
  for (std::string_view unseen : kUnseenDrivers) {
    if (driver == unseen)
      return "SDL found only its \"" + std::string(driver) + "\" video driver, which shows nothing";
  }
  return std::nullopt;
}

std::string no_display_message(std::string_view reason) {
  return "wardrova: no display to open the game window on (" + std::string(reason) +
         "); play in a browser with 'make serve' (http://127.0.0.1:8000), or without a window "
         "through the headless driver, wardrova-headless --script FILE (see README)";
}

}  // namespace wardrova::desktop
