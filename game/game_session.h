// SPDX-License-Identifier: MIT
// The game as every host plays it: one session over one engine context, with the launch, the
// frames, the input in view coordinates, the lifecycle, the host's callbacks and what a host may
// ask about the screen on show. A frame is one Director::main_loop, which advances the audio clock
// exactly once; no host advances it again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tarnix/engine.h"
#include "tarnix/geometry.h"
#include "tarnix/image.h"
#include "tarnix/layer.h"
#include "tarnix/scene.h"
#include "tarnix/touch.h"

namespace game {

// The settings file in the writable directory of a desktop, web or headless host.
inline constexpr const char* kSettingsFile = "settings.json";

// The resource directory a host uses: `explicit_dir`, else $WARDROVA_RESOURCES, else the build's
// resource pack.
std::string resolve_resource_dir(const std::string& explicit_dir);

// The camera badge's corner in design space (768 x 1024, origin bottom left, y up): the bottom
// left, a margin away from both edges, clear of every room's buttons and thumbnails.
inline constexpr tarnix::Rect kPhotoBadgeDesignRect{{16.0f, 16.0f}, {80.0f, 80.0f}};

// A dressing room's category button under a view point: its room, its category's name as the
// page's packs spell it and its box in view pixels (origin top left, y down).
struct CategoryButton {
  int room = 0;
  std::string_view category;
  tarnix::Rect box;
};

class GameSession {
 public:
  // Over an engine context the host keeps (the phone library's lives as long as the process).
  explicit GameSession(tarnix::Engine& engine);
  // Over an engine context of its own: ending the session ends the game, then the engine.
  explicit GameSession(std::unique_ptr<tarnix::Engine> engine);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  tarnix::Engine& engine() const { return *engine_; }
  // The engine's resource and writable directories, and the settings file opened in the latter.
  void use_directories(const std::string& resource_dir, const std::string& writable_dir);

  // --- Lifecycle -----------------------------------------------------------------------------
  // The first surface initialisation: the game starts on its splash at this frame size.
  void launch(int width, int height);
  // The host's surface initialisation: the first launches, every later one rebuilds the drawing
  // state after the host recreated its context (the running scene carries on).
  void surface_init(int width, int height);
  // The drawing surface has a new size in pixels (the game keeps its scene).
  void set_frame_size(int width, int height);
  void pause();
  void resume();
  // The game's application object goes, then an engine the session owns. Only in-process hosts
  // end a session (a phone never does); it cannot be played after.
  void end();

  // --- Frames and input ----------------------------------------------------------------------
  // One frame of `dt` seconds: actions, timers, transitions, drawing and the audio clock.
  void frame(float dt);
  // One touch in view coordinates (the surface's pixels, origin top left, y down).
  void touch(tarnix::TouchPhase phase, const tarnix::Touch& touch);
  void back_key();

  // --- The host's callbacks into the game ----------------------------------------------------
  void scale_my_view(std::string_view text);
  void ad_available();
  void video_shown();
  void share_done();

  // --- What is on show -----------------------------------------------------------------------
  tarnix::Scene* running_scene() const;
  bool in_transition() const;
  // The running scene's screen layer (first named layer child); null during a transition.
  tarnix::Layer* screen() const;
  // Its class name, or "" when there is none.
  std::string screen_name() const;
  // A view point (a touch) in design space, and back.
  tarnix::Vec2 view_to_design(tarnix::Vec2 view) const;
  tarnix::Vec2 design_to_view(tarnix::Vec2 design) const;
  // The current frame, drawn now if anything changed: straight alpha, row 0 at the top.
  tarnix::Image current_frame();

  // The carousel's current princess, else 0.
  int carousel_princess() const;
  // The princess whose card lies under the view point on the carousel, else 0.
  int carousel_card_at(tarnix::Vec2 view) const;
  // The princess of the dressing room on show, else 0.
  int room_princess() const;
  // The dressing room's shown category button under the view point.
  std::optional<CategoryButton> category_at(tarnix::Vec2 view) const;
  // A pack came in: the screen on show puts on every picture it was built without (the room on
  // show its thumbnails too), and music asked for without its file starts.
  void pictures_arrived();
  // A design rectangle as the room on show maps it now (a banner's squeeze scales the scene), in
  // view pixels: a square kept in the rectangle's corner nearest the frame's own. Nothing while no
  // dressing room runs on its own (other screens, transitions).
  std::optional<tarnix::Rect> room_rect_in_view(const tarnix::Rect& design) const;
  // Where the host's camera badge goes now (kPhotoBadgeDesignRect through room_rect_in_view).
  std::optional<tarnix::Rect> photo_badge_in_view() const;

 private:
  std::unique_ptr<tarnix::Engine> owned_;
  tarnix::Engine* engine_;
};

}  // namespace game
