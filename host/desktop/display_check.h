// SPDX-License-Identifier: MIT
// Whether the desktop host has a display to show its window on. Without one (a server, a container,
// a remote shell) SDL quietly falls back to a driver that draws nowhere and the game would play
// unseen until killed; the host says so in one line and stops instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "user_dirs.h"

namespace wardrova::desktop {

// The exit status when there is no display.
inline constexpr int kNoDisplayStatus = 3;

// Before SDL starts: why there is no display (neither DISPLAY nor WAYLAND_DISPLAY set, and no video
// driver asked of SDL through SDL_VIDEODRIVER); nothing when there may be one.
std::optional<std::string> missing_display(const EnvLookup& env);

// Once SDL's video started on `driver`: why it shows nothing (a driver that draws nowhere, which
// SDL_VIDEODRIVER did not ask for); nothing for a real display's driver or one asked for.
std::optional<std::string> unseen_video_driver(std::string_view driver, const EnvLookup& env);

// The one line the player reads: no display, why, and the ways to play without one.
std::string no_display_message(std::string_view reason);

}  // namespace wardrova::desktop
