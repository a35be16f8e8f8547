// SPDX-License-Identifier: MIT
// The host side of the game's host calls on a desktop, all local: promotion badge, home-screen
// pop-up flag, house advertisement (once per start), share sheet (a copy in the pictures folder,
// after the grown-ups' gate), analytics (only into a log file a parent asked for), the leave dialog
// and message boxes. Callbacks into the game never run inside the game's own host call: they wait
// for run_pending() after the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analytics_log.h"
#include "host_ui.h"
#include "tarnix/host_calls.h"

namespace wardrova::desktop {

struct ServiceConfig {
  bool ads = true;           // false with --no-ads
  std::string pictures_dir;  // where shared pictures are copied
};

class HostServices {
 public:
  // Seconds on a monotonic clock, for the overlay's timers.
  using Clock = std::function<double()>;

  HostServices(HostUi& ui, AnalyticsLog& analytics, ServiceConfig config, Clock clock);

  // Registers a handler for every host method the game calls (replacing any earlier one) and
  // routes the engine's message box into the overlay.
  void install(tarnix::HostCalls& calls);

  // The grown-up let the picture of the last share leave: it is copied and the game hears of it.
  // A share the gate refused is simply never approved: the game is told nothing, as after a
  // cancelled share sheet.
  void share_approved();

  // Runs the game callbacks queued by host calls, in order; true when any ran.
  bool run_pending();
  std::size_t pending() const { return pending_.size(); }
  // Screen views the game reported, recorded or not.
  std::uint64_t screen_views() const { return screen_views_; }

 private:
  using Args = std::span<const std::string>;
  struct Handler;
  void leave(Args);
  void show_more(Args);
  void hide_more(Args);
  void home_screen_on(Args);
  void home_screen_off(Args);
  void full_screen_ad(Args);
  void share(Args);
  // The path of the copy in the pictures folder, or nothing (with a log line).
  std::optional<std::string> save_shared_picture(const std::string& name);
  void set_tracker(Args);
  void send_screen(Args);

  HostUi& ui_;
  AnalyticsLog& analytics_;
  ServiceConfig config_;
  Clock clock_;
  std::vector<std::function<void()>> pending_;
  std::uint64_t screen_views_ = 0;
  bool ad_shown_ = false;
  // The picture name of the share waiting for the gate.
  std::optional<std::string> held_share_;
};

}  // namespace wardrova::desktop
