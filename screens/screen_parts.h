// SPDX-License-Identifier: MIT
// The one action the front screens share: their rings turn for ever.
#pragma once

#include "tarnix/actions.h"

// A turn by `degrees` every `seconds`, for ever.
inline tarnix::Action* turn_for_ever(float seconds, float degrees) {
  return tarnix::RepeatForever::create(tarnix::RotateBy::create(seconds, degrees));
}
