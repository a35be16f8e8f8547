// SPDX-License-Identifier: MIT
// An older analytics class without sendScreen: the game must skip the call and carry on.
package com.orvelle.wardrova.analytics;

import com.orvelle.wardrova.jvmtest.HostLog;

public final class GoogleAnalytics {
  private GoogleAnalytics() {}

  public static void setTrackerWithTrackingId(String trackingId) {
    HostLog.record("GoogleAnalytics.setTrackerWithTrackingId(" + trackingId + ")");
  }
}
