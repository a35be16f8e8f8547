// SPDX-License-Identifier: MIT
// The touch phases as the page numbers them: the same numbers as kTouchPhase in
// host/web/site/touch_phases.js (the bridge check holds the two tables together).
#pragma once

#include <optional>

#include "tarnix/touch.h"

namespace wardrova::web {

struct PageTouchPhase {
  int code;
  const char* name;  // the key in the page's table
  tarnix::TouchPhase phase;
};

inline constexpr PageTouchPhase kPageTouchPhases[] = {
    {0, "began", tarnix::TouchPhase::Began},
    {1, "moved", tarnix::TouchPhase::Moved},
    {2, "ended", tarnix::TouchPhase::Ended},
    {3, "cancelled", tarnix::TouchPhase::Cancelled},
};

// The engine's phase for the page's number; nothing for a number the page does not send.
inline std::optional<tarnix::TouchPhase> page_touch_phase(int code) {
  for (const PageTouchPhase& p : kPageTouchPhases)
    if (p.code == code) return p.phase;
  return std::nullopt;
}

}  // namespace wardrova::web
