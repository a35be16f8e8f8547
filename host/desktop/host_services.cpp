// SPDX-License-Identifier: MIT
// One handler per host method, in a table by method name (installed through the driver's
// host_handlers, which checks that every method of the game has one).
#include "host_services.h"

#include <cassert>
#include <ctime>
#include <string_view>

#include "app/host_callbacks.h"
#include "app/host_classes.h"
#include "host/driver/host_handlers.h"
#include "host_text.h"
#include "picture_export.h"
#include "tarnix/engine.h"
#include "tarnix/files.h"
#include "tarnix/log.h"

namespace wardrova::desktop {

struct HostServices::Handler {
  std::string_view method;
  void (HostServices::*run)(Args);
};

namespace {

// The one string argument of a String-signature call; nothing (and a log line) when missing.
const std::string* first_arg(std::span<const std::string> args, std::string_view method) {
  if (args.empty()) {
    tarnix::log("host: " + std::string(method) + " called without its argument");
    return nullptr;
  }
  return &args.front();
}

}  // namespace

HostServices::HostServices(HostUi& ui, AnalyticsLog& analytics, ServiceConfig config, Clock clock)
    : ui_(ui), analytics_(analytics), config_(std::move(config)), clock_(std::move(clock)) {}

void HostServices::install(tarnix::HostCalls& calls) {
  static constexpr Handler kHandlers[] = {
      {host_classes::kGetInstance, &HostServices::leave},
      {host_classes::kShowMore, &HostServices::show_more},
      {host_classes::kHideMore, &HostServices::hide_more},
      {host_classes::kMainScreenTrue, &HostServices::home_screen_on},
      {host_classes::kMainScreenFalse, &HostServices::home_screen_off},
      {host_classes::kShowInterstitialAd, &HostServices::full_screen_ad},
      {host_classes::kSaveImage, &HostServices::share},
      {host_classes::kSetTracker, &HostServices::set_tracker},
      {host_classes::kSendScreen, &HostServices::send_screen},
  };
  tarnix::HostRegistry* registry = calls.registry();
  assert(registry != nullptr && "the desktop host answers through the in-process registry");
  std::vector<driver::HostHandler> handlers;
  for (const Handler& h : kHandlers) {
    handlers.push_back({h.method, [this, run = h.run](Args args) { (this->*run)(args); }});
  }
  driver::install_host_handlers(*registry, handlers);
  calls.set_message_box([this](std::string_view title, std::string_view text) {
    ui_.show_message(std::string(title), std::string(text));
  });
}

bool HostServices::run_pending() {
  if (pending_.empty()) return false;
  // A callback may queue another; that one waits for the next round.
  std::vector<std::function<void()>> now;
  now.swap(pending_);
  for (auto& callback : now) callback();
  return true;
}

// The back key on the splash and the main menu: ask before leaving.
void HostServices::leave(Args) {
  ui_.ask_leave();
}

void HostServices::show_more(Args) {
  ui_.set_more_button(true);
}

void HostServices::hide_more(Args) {
  ui_.set_more_button(false);
}

void HostServices::home_screen_on(Args) {
  ui_.set_home_popup(true);
}

void HostServices::home_screen_off(Args) {
  ui_.set_home_popup(false);
}

// The game asks for its card on every carousel entry; a child sees it once per start of the game.
void HostServices::full_screen_ad(Args) {
  if (!config_.ads || ad_shown_) return;
  ad_shown_ = true;
  ui_.show_house_ad(clock_());
}

// The game has just written the picture into its writable directory under the name it passes;
// it leaves once a grown-up said so (at once with the gate off).
void HostServices::share(Args args) {
  const std::string* name = first_arg(args, host_classes::kSaveImage);
  held_share_ = name != nullptr ? std::optional<std::string>(*name) : std::nullopt;
  if (ui_.ask_gate(GateFor::Share, clock_()) == UiCommand::Share) share_approved();
}

// The share callback is only made when the copy exists: a failed share is not reported as done.
void HostServices::share_approved() {
  const std::optional<std::string> name = std::move(held_share_);
  held_share_.reset();
  const auto saved = name ? save_shared_picture(*name) : std::nullopt;
  if (!saved) {
    ui_.show_toast(std::string(host_text::kPictureNotSaved), clock_());
    return;
  }
  tarnix::log("share: picture saved as \"" + *saved + "\"");
  ui_.show_toast(std::string(host_text::kPictureSaved), clock_(), *saved);
  pending_.push_back([] { saveShareCallback(); });
}

// Only a plain file name of the writable directory is accepted: the game never names anything else.
std::optional<std::string> HostServices::save_shared_picture(const std::string& name) {
  if (!tarnix::FileSystem::is_valid_name(name)) {
    tarnix::log("share: refusing the picture name \"" + name + "\"");
    return std::nullopt;
  }
  const std::string source = tarnix::engine().files().writable_path() + name;
  return export_picture(source, config_.pictures_dir, std::time(nullptr));
}

// The tracking id is an identifier: it is not written anywhere.
void HostServices::set_tracker(Args) {
  analytics_.session_started(std::time(nullptr));
}

void HostServices::send_screen(Args args) {
  ++screen_views_;
  if (const std::string* screen = first_arg(args, host_classes::kSendScreen))
    analytics_.screen_viewed(*screen, std::time(nullptr));
}

}  // namespace wardrova::desktop
