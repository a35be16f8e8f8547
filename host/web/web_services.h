// SPDX-License-Identifier: MIT
// The host side of the game's host calls in a browser, all local: the "More games" badge, the
// home-screen pop-up flag, the house card, the share sheet (or a download), the leave question and
// message boxes are the page's; ads and analytics are only recorded in the engine's host-call
// record, and nothing is sent anywhere. Callbacks into the game never run inside the game's own
// host call: they wait for run_pending() after the frame.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tarnix/host_calls.h"

namespace wardrova::web {

class WebServices {
 public:
  // Registers a handler for every host method the game calls (replacing the recording ones) and
  // routes the engine's message box to the page.
  void install(tarnix::HostCalls& calls);

  // The page shared or downloaded the picture (true), or could not (false).
  void share_done(bool shared);
  // Runs the game callbacks queued since the last call, in order.
  void run_pending();
  std::size_t pending() const { return pending_.size(); }

 private:
  using Args = std::span<const std::string>;
  void share(Args args);

  std::vector<std::function<void()>> pending_;
  bool share_in_progress_ = false;
};

}  // namespace wardrova::web
