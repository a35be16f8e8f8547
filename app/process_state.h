// SPDX-License-Identifier: MIT
// Process-wide game state shared by the screens: the sound switch and the view-scale percentage.
// Plain globals living in memory only; every process starts with sound on and the full height.
#pragma once

// Sound switch: 1 = on, 0 = off. Written only by the main menu's panel sound button.
extern int sound_On_Off;
// Percent of the screen height the game may use, as last sent by the host.
extern float ScalePixels;
