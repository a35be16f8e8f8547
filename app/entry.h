// The game's entry points: the host's surface initialisation and the host's four callbacks, as
// plain functions (the JNI exports in entry.cpp forward to them). All run on the engine's thread.
#pragma once

#include <string_view>

// First call: creates the view and the application and launches it. Later calls only rebuild the
// drawing state after the host recreated its drawing context; the running scene is untouched.
void wardrova_surface_init(int width, int height);
// Destroys the application object made by the first surface initialisation. A phone never calls
// it (the process ends); in-process hosts call it before they destroy the engine context.
void wardrova_shutdown();

// The leading decimal integer of `text`: leading blanks skipped, an optional sign, then digits up
// to the first other character ("90px" -> 90); 0 when there are no digits ("", "abc"). Values
// beyond the 32-bit range saturate at INT_MIN / INT_MAX instead of overflowing.
int leading_decimal_integer(std::string_view text);

// The host's banner takes the rest of the height: ScalePixels = leading integer, then squeeze.
void ScaleMyView(std::string_view text);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
