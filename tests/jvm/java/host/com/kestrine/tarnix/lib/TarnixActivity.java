// SPDX-License-Identifier: MIT
// The engine's activity base class: the full-screen advertisement.
package com.kestrine.tarnix.lib;

import com.orvelle.wardrova.jvmtest.HostLog;

public class TarnixActivity {
  public static void showInterstitialAd() { HostLog.record("TarnixActivity.showInterstitialAd()"); }
}
