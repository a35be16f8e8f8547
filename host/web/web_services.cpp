// SPDX-License-Identifier: MIT
// One handler per host method, in a table by method name.
#include "web_services.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <string_view>

#include "app/host_callbacks.h"
#include "app/host_classes.h"
#include "host/driver/host_handlers.h"
#include "js_bridge.h"
#include "tarnix/engine.h"
#include "tarnix/files.h"
#include "tarnix/log.h"

namespace wardrova::web {
namespace {

using Args = std::span<const std::string>;

// Ads and analytics: the call is in the engine's record, and that is all.
void record_only(Args) {}

}  // namespace

void WebServices::install(tarnix::HostCalls& calls) {
  const driver::HostHandler handlers[] = {
      {host_classes::kGetInstance, [](Args) { wardrova_js_ask_leave(); }},
      {host_classes::kShowMore, [](Args) { wardrova_js_more_games(1); }},
      {host_classes::kHideMore, [](Args) { wardrova_js_more_games(0); }},
      {host_classes::kMainScreenTrue, [](Args) { wardrova_js_home_popup(1); }},
      {host_classes::kMainScreenFalse, [](Args) { wardrova_js_home_popup(0); }},
      {host_classes::kShowInterstitialAd, [](Args) { wardrova_js_house_ad(); }},
      {host_classes::kSaveImage, [this](Args args) { share(args); }},
      {host_classes::kSetTracker, record_only},
      {host_classes::kSendScreen, record_only},
  };
  tarnix::HostRegistry* registry = calls.registry();
  assert(registry != nullptr && "the web host answers through the in-process registry");
  driver::install_host_handlers(*registry, handlers);
  // Shown by the page and logged as the headless driver logs it, so that both dumps agree.
  calls.set_message_box([](std::string_view title, std::string_view text) {
    tarnix::log(tarnix::HostCalls::message_box_line(title, text));
    wardrova_js_message(std::string(title).c_str(), std::string(text).c_str());
  });
}

// The game has just written the picture into its writable directory under the name it passes;
// only a plain file name of that directory is accepted. The share callback waits for the page.
void WebServices::share(Args args) {
  if (args.empty() || !tarnix::FileSystem::is_valid_name(args.front())) {
    tarnix::log("share: refusing the picture name \"" + (args.empty() ? "" : args.front()) + "\"");
    return;
  }
  std::ifstream file(tarnix::engine().files().writable_path() + args.front(), std::ios::binary);
  std::vector<std::uint8_t> png;
  if (file.is_open()) {
    png.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (png.empty()) {
    tarnix::log("share: the picture \"" + args.front() + "\" could not be read");
    wardrova_js_message("Share", "The picture could not be saved.");
    return;
  }
  share_in_progress_ = true;
  wardrova_js_share(png.data(), static_cast<int>(png.size()));
}

// Only a real share or download is reported to the game; a cancelled or failed one is not.
void WebServices::share_done(bool shared) {
  if (!share_in_progress_) return;
  share_in_progress_ = false;
  if (shared) pending_.push_back([] { saveShareCallback(); });
}

void WebServices::run_pending() {
  // A callback may queue another; that one waits for the next round.
  std::vector<std::function<void()>> now;
  now.swap(pending_);
  for (auto& callback : now) callback();
}

}  // namespace wardrova::web
