// SPDX-License-Identifier: MIT
// The desktop host: one SDL window playing the game through its game session, with sound on
// SDL2_mixer, the host services and the dressing rooms' camera badge drawn over the game.
// Everything runs on the main thread: events, game frames, host calls and the host's callbacks into
// the game.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analytics_log.h"
#include "banner_squeeze.h"
#include "desktop_window.h"
#include "device_data.h"
#include "game/game_session.h"
#include "host/driver/carousel_swipe.h"
#include "host/driver/dressing_extras.h"
#include "host/driver/frame_pacer.h"
#include "host_services.h"
#include "host_ui.h"
#include "input_mapper.h"
#include "options.h"
#include "user_dirs.h"
#include "window_presenter.h"

namespace wardrova::desktop {

struct HostPaths {
  std::string data_dir;       // the engine's writable directory
  std::string resources;      // the game's images and sounds
  std::string pictures_dir;   // where shared pictures go
  std::string analytics_log;  // empty: nothing is recorded
};

// Paths from the options and the environment: --data-dir / --resources win; an analytics FILE
// without '/' is placed in the data directory.
HostPaths resolve_paths(const Options& options, const EnvLookup& env);

class DesktopHost {
 public:
  DesktopHost(Options options, HostPaths paths);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Opens the window and plays until the player quits; the process exit status (kNoDisplayStatus
  // when there is no display to open it on).
  int run();

 private:
  // 0 when the game runs, else the exit status.
  int start();
  void start_game();
  void delete_everything_and_restart();
  DataPlaces data_places() const;
  void open_corner();
  void toggle_gate();
  // The window and its presenter (null when neither can be made).
  void open_window();
  // Tells the player in one line; the exit status.
  static int no_display(const std::string& reason);
  void command(UiCommand command);
  void place_photo_badge();
  void take_photo();
  // Undo, start over, surprise, saved looks: the room's extras unless --no-extras.
  void extra(UiCommand command);
  void place_extras();
  void handle(const HostEvent& event, double now);
  void touch(const HostEvent& event, double now);
  // The drawable size changed: new frame size for the game, new layout for the overlay.
  void resize();
  void refresh_overlay();
  void show_banner_once();
  // A new screen was asked for since the last look: the banner's squeeze is due once it runs.
  void note_screen_views();
  void squeeze_new_screen();
  // Seconds to sleep before the next thing to do.
  double wait_seconds(double now) const;
  double now() const;

  Options options_;
  HostPaths paths_;
  bool sdl_ready_ = false;
  // Declared before the session so that the engine (and its audio, which uses SDL) goes first.
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<WindowPresenter> presenter_;
  HostUi ui_;
  AnalyticsLog analytics_;
  std::unique_ptr<game::GameSession> session_;
  std::unique_ptr<driver::DressingExtras> extras_;
  std::unique_ptr<HostServices> services_;
  InputMapper input_;
  std::set<int> host_touches_;  // touch ids whose gesture began on the overlay
  std::unique_ptr<driver::CarouselSwipe> swipe_;
  std::uint64_t painted_revision_ = ~std::uint64_t{0};
  bool banner_shown_ = false;
  BannerSqueeze squeeze_;
  std::uint64_t screen_views_seen_ = 0;
  bool quit_ = false;
  bool gl_context_ = false;  // the presenter is GL's (the renderer may still draw in software)
  driver::FramePacer pacer_;
  // The saved looks' portraits as last drawn, for (princess, looks revision).
  std::pair<int, std::uint64_t> portraits_key_{0, 0};
  std::vector<tarnix::Image> portraits_;
  std::uint64_t portraits_revision_ = 0;
};

}  // namespace wardrova::desktop
