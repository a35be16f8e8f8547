// SPDX-License-Identifier: MIT
// The analytics calls: one tracker registration at launch and one screen view per screen.
// A host without the method skips the call and logs it at debug level under "GoogleAnalyticsJni".
#pragma once

#include <string_view>

class GoogleAnalytics {
 public:
  static void setTrackerWithTrackingId(std::string_view tracking_id);
  static void sendScreen(std::string_view screen_name);
};
