// SPDX-License-Identifier: MIT
// Touches as the host delivers them: an id and a location in view coordinates (frame pixels,
// origin top left, y down).
#pragma once

#include <vector>

#include "tarnix/geometry.h"

namespace tarnix {

struct Touch {
  int id = 0;
  Vec2 location_in_view;
};

// The touches of one event; "any one touch of the set" is front().
using TouchSet = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace tarnix
