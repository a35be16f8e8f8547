// SPDX-License-Identifier: MIT
// The test harness: a game session (game/game_session.h) over an engine context of its own, with
// a recording host, a null audio backend, a data directory (a temporary one by default), fixed
// 1/60 s frames, input given at design-space points and node lookups. The headless driver, the
// page's scripts and the tests play the game through it; the production hosts use the session.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/design_space.h"
#include "game/game_session.h"
#include "host/driver/dressing_extras.h"
#include "host/driver/recording_host.h"
#include "host/driver/temp_dir.h"
#include "tarnix/audio.h"
#include "tarnix/engine.h"
#include "tarnix/geometry.h"
#include "tarnix/image.h"
#include "tarnix/layer.h"
#include "tarnix/touch.h"

namespace driver {

struct RunnerOptions {
  // The host's drawing surface in pixels.
  int frame_width = 768;
  int frame_height = 1024;
  // Empty: $WARDROVA_RESOURCES if set, else the build's resource pack.
  std::string resource_dir;
  // Empty: a fresh temporary directory, removed with the runner.
  std::string data_dir;
  // Host method names left unregistered (their calls are not found).
  std::vector<std::string> missing_host_methods;
  // Echo log lines to stderr (they are always kept in the engine's log).
  bool log_to_stderr = false;
};

// Premultiplied RGBA8 (the compositor's frames) to straight alpha (PNG files, a canvas's pixels).
// Opaque and clear pixels are the same in both.
void unpremultiply(tarnix::Image& image);
// The same on some pixels of an image (a band of rows).
void unpremultiply(std::span<std::uint8_t> rgba);

// The resource directory a run uses: `explicit_dir`, else $WARDROVA_RESOURCES, else the default.
using game::resolve_resource_dir;

class GameRunner : public game::GameSession {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // The design size (app/design_space.h) in whole units, for the hosts' pixel arithmetic.
  static constexpr int kDesignWidth = static_cast<int>(::kDesignWidth);
  static constexpr int kDesignHeight = static_cast<int>(::kDesignHeight);

  // Creates the engine context and its directories, audio and host; does not launch yet, so a
  // host may replace the audio backend or the host methods first.
  explicit GameRunner(RunnerOptions options = {});
  ~GameRunner();
  GameRunner(const GameRunner&) = delete;
  GameRunner& operator=(const GameRunner&) = delete;

  // The first surface initialisation with the frame size: launches the game on its splash.
  void launch();
  using GameSession::frame;  // frame(dt): one frame of any length
  using GameSession::launch;

  const RunnerOptions& options() const { return options_; }
  const std::string& data_dir() const { return data_dir_; }
  RecordingHost& host() { return host_; }
  // Undo, start over, surprise me and saved looks of the dressing room on show.
  DressingExtras& extras() { return extras_; }
  // The audio backend when it records what the game asked for as the null backend does (the one
  // installed at construction, the web's); null once a host put another in its place.
  tarnix::NullAudioBackend* null_audio() const;

  // --- Input and time (each input event is followed by one frame) -------------------------------
  // The session's design_to_view maps a design point to the frame's view coordinates (pixels,
  // origin top left, y down); view_to_design is the inverse.
  void tap(tarnix::Vec2 design);
  void down(tarnix::Vec2 design);
  void move(tarnix::Vec2 design);
  void up(tarnix::Vec2 design);
  void back();
  // Frames of 1/60 s: round(seconds * 60) of them.
  void wait(double seconds);
  void frames(int count);
  void step();

  // --- Lifecycle and host callbacks ----------------------------------------------------------
  // The tests' names for the session's pause, resume and host callbacks.
  void background() { pause(); }
  void foreground() { resume(); }
  void host_scale_my_view(std::string_view text) { scale_my_view(text); }
  void host_ad_available() { ad_available(); }
  void host_video_shown() { video_shown(); }
  void host_share_callback() { share_done(); }

  // --- What is on show (the session's running_scene, screen and screen_name, and) --------------
  // Nodes of the running scene showing `image` (a sprite's texture or an item's normal image, not
  // the item's own sprites), depth-first in draw order.
  std::vector<tarnix::Node*> find_by_image(std::string_view image) const;
  // The one node showing `image`; null when none or several do.
  tarnix::Node* node_with_image(std::string_view image) const;
  // A node's box in world design space.
  static tarnix::Rect world_box(const tarnix::Node& node);
  // The current frame, drawn now if anything changed: straight alpha, row 0 at the top.
  tarnix::Image frame();
  bool save_screenshot(const std::string& path);

 private:
  void touch_at(tarnix::TouchPhase phase, tarnix::Vec2 design);

  RunnerOptions options_;
  std::unique_ptr<TempDir> temp_data_dir_;  // removed after the engine is gone (see ~GameRunner)
  std::string data_dir_;
  RecordingHost host_;
  DressingExtras extras_{*this};
};

}  // namespace driver
