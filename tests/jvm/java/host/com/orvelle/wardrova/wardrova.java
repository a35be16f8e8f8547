// SPDX-License-Identifier: MIT
// The game's activity as the game sees it: static methods that return the one instance.
package com.orvelle.wardrova;

import com.kestrine.tarnix.lib.TarnixActivity;
import com.orvelle.wardrova.jvmtest.HostLog;

public class wardrova extends TarnixActivity {
  private static final wardrova instance = new wardrova();

  private static wardrova called(String method) {
    HostLog.record("wardrova." + method + "()");
    return instance;
  }

  public static wardrova getInstance() { return called("getInstance"); }

  public static wardrova showMore() { return called("showMore"); }

  public static wardrova hideMore() { return called("hideMore"); }

  public static wardrova mainScreenTrue() { return called("mainScreenTrue"); }

  public static wardrova mainScreenFalse() { return called("mainScreenFalse"); }
}
