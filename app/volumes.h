// SPDX-License-Identifier: MIT
// The game's two volume levels and the one call that sets music and effects together.
// The audio layer treats anything at or above its maximum as full volume, so 10.0 means "on".
#pragma once

inline constexpr float kSilentVolume = 0.0f;
inline constexpr float kFullVolume = 10.0f;

// Sets the background-music volume and the effects volume to `volume`.
void set_game_volumes(float volume);
