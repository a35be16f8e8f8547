// SPDX-License-Identifier: MIT
// The bridge: the share sheet the game opens, and the host's callbacks into the game.
package com.kestrine.tarnix.jni;

import com.orvelle.wardrova.jvmtest.HostLog;
import com.orvelle.wardrova.jvmtest.SharedPicture;

public final class AndroidJNI {
  private AndroidJNI() {}

  public static native void ScaleMyView(String percent);

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();

  public static native void saveShareCallback();

  // The picture must already be in the writable directory when the call arrives.
  public static void SaveImageAndroidJNI(String name) {
    HostLog.record("AndroidJNI.SaveImageAndroidJNI(" + name + ")");
    SharedPicture.inspect(name);
  }
}
