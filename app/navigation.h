// SPDX-License-Identifier: MIT
// The one way from a screen to the next: the main menu, the carousel or a princess's room, each
// through the transition its caller names. The layer below the screens and the rooms declares it
// so that neither needs the other's classes; game/game_navigation.cpp wires it to them.
#pragma once

// How the next screen replaces the running one; every transition takes 0.5 s.
enum class ScreenTransition {
  None,             // at once
  Fade,             // through black
  MoveInFromRight,  // the new scene moves in from the right
  FlipRightOver,    // angular flip, right over
};

class Navigation {
 public:
  virtual ~Navigation() = default;

  // Each builds the next screen at once and hands it to the director; false, with the running
  // screen left as it is, when the next screen cannot be built (or `princess` is no princess of the
  // registry).
  virtual bool show_main_menu(ScreenTransition how) = 0;
  virtual bool show_carousel(ScreenTransition how) = 0;
  virtual bool show_room(int princess, ScreenTransition how) = 0;
};

// The navigation the screens use. Before one is installed every call logs one line and returns
// false, so a screen built on its own (in a test) stays where it is.
Navigation& navigation();
// Installs `n` (not owned; null restores the one that goes nowhere).
void set_navigation(Navigation* n);
