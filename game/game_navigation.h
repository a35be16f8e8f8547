// SPDX-License-Identifier: MIT
// The wiring of the navigation to the game's screens: the one place that knows both the front
// screens and the dressing rooms.
#pragma once

#include "app/navigation.h"

// Installs the game's navigation (stateless, lives as long as the process). The launch does this
// before the splash is built; tests that build a screen directly do it themselves.
void use_game_navigation();
