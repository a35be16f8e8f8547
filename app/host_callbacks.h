// SPDX-License-Identifier: MIT
// The host's four callbacks into the game (the bridge class's natives forward to them) and the
// parser the view-scale callback uses. All run on the engine's thread.
#pragma once

#include <string_view>

// The leading decimal integer of `text`: leading blanks skipped, an optional sign, then digits up
// to the first other character ("90px" -> 90); 0 when there are no digits ("", "abc"). Values
// beyond the 32-bit range saturate at INT_MIN / INT_MAX instead of overflowing.
int leading_decimal_integer(std::string_view text);

// The host's banner takes the rest of the height: ScalePixels = leading integer, then squeeze.
void ScaleMyView(std::string_view text);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
