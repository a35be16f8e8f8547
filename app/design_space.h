// SPDX-License-Identifier: MIT
// The 768 × 1024 portrait frame every layout constant is written in. The launch makes it the
// director's design resolution (exact fit), so every screen sees a window of this size.
#pragma once

inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;
