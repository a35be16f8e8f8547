// SPDX-License-Identifier: MIT
// Analytics through the host: the tracker id at launch, then one screen view per screen, in order.
#include "app/google_analytics.h"

#include <string>

#include "app/host_classes.h"
#include "tarnix/engine.h"

namespace {

void call_analytics(std::string_view method, std::string_view argument) {
  const bool found = tarnix::engine().host_calls().call_static(
      host_classes::kAnalytics, method, host_classes::kStringSignature, {std::string(argument)});
  if (!found) {
    tarnix::log_tagged(tarnix::LogLevel::Debug, "GoogleAnalyticsJni",
                       "Failed to find static method of " + std::string(method));
  }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(std::string_view tracking_id) {
  call_analytics(host_classes::kSetTracker, tracking_id);
}

void GoogleAnalytics::sendScreen(std::string_view screen_name) {
  tarnix::log("called");
  call_analytics(host_classes::kSendScreen, screen_name);
}
