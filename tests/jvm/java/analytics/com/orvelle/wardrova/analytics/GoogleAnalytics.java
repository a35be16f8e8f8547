// SPDX-License-Identifier: MIT
// The analytics class: the tracker set at launch, then one screen view per screen.
package com.orvelle.wardrova.analytics;

import com.orvelle.wardrova.jvmtest.HostLog;

public final class GoogleAnalytics {
  private GoogleAnalytics() {}

  public static void setTrackerWithTrackingId(String trackingId) {
    HostLog.record("GoogleAnalytics.setTrackerWithTrackingId(" + trackingId + ")");
  }

  public static void sendScreen(String screenName) {
    HostLog.record("GoogleAnalytics.sendScreen(" + screenName + ")");
  }
}
