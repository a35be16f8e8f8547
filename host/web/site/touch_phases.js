// SPDX-License-Identifier: MIT
// The touch phases as the page hands them to the module: the same numbers as kPageTouchPhases in
// host/web/page_touch.h (the bridge check holds the two tables together).
export const kTouchPhase = Object.freeze({ began: 0, moved: 1, ended: 2, cancelled: 3 });
