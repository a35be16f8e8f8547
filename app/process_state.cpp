// SPDX-License-Identifier: MIT
// Definitions of the process-wide game state; initialised at library load, never stored.
#include "app/process_state.h"

int sound_On_Off = 1;
float ScalePixels = 100.0f;
