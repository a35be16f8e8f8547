// SPDX-License-Identifier: MIT
// One concrete input of a monkey run and its one-line text form. An event names points and
// arguments, never "the third button", so a list of events replays the same on a fresh game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/geometry.h"
#include "tarnix/touch.h"

namespace driver {
class GameRunner;
}

namespace monkey {

enum class EventKind {
  Tap,            // down and up at one design point
  Drag,           // down at the first design point, moves, up at the last
  Touches,        // one raw touch set (view coordinates, own ids) given to the director
  Back,           // the back key
  Frames,         // a wait of whole frames
  Background,     // the application goes to the background
  Foreground,     // and comes back
  SurfaceInit,    // a further surface initialisation (the drawing context was recreated)
  ScaleMyView,    // host callback with its text
  AdAvailable,    // host callback isAdColonyAdAvailable
  VideoShown,     // host callback AdColonyVideoShown
  ShareCallback,  // host callback saveShareCallback
};

struct Event {
  EventKind kind = EventKind::Back;
  std::vector<tarnix::Vec2> points;  // Tap: one, Drag: two or more (design space)
  tarnix::TouchPhase phase = tarnix::TouchPhase::Began;  // Touches
  tarnix::TouchSet touches;                              // Touches (view coordinates)
  int count = 0;                                         // Frames
  int width = 0, height = 0;                             // SurfaceInit
  std::string text;                                      // ScaleMyView (any bytes)
};

// Field by field; touches by id and location.
bool operator==(const Event& a, const Event& b);

// The line is the headless driver's script command where one exists ("tap 398 236", "frames 30",
// "host ScaleMyView 90"); raw touch sets and drags have lines of their own ("touches began
// 1:10,20 2:30,40", "drag 1 2 3 4"). Texts and numbers round-trip exactly: bytes outside
// printable ASCII, '\' and '#' are written as \xNN.
std::string to_line(const Event& e);
std::optional<Event> parse_line(std::string_view line);

// Gives the event to the game. Touches and the back key are followed by one frame each, as the
// driver gives them; lifecycle events and host callbacks arrive between frames.
void apply(driver::GameRunner& runner, const Event& e);

// The event's kind as its first word ("tap", "drag", "touches", ...).
std::string_view kind_name(EventKind kind);

}  // namespace monkey
