// SPDX-License-Identifier: MIT
// A view of the running game and a burst of host calls, from libwardrova_jvm_probe.so (test-only).
package com.orvelle.wardrova.jvmtest;

final class Probe {
  private Probe() {}

  static native String screenName();

  // {scale x, scale y, anchor x, anchor y} of the running scene.
  static native float[] sceneState();

  // Design-space centre of the visible on-screen node showing the image, or null.
  static native float[] nodeCenter(String image);

  static native boolean settingBool(String key);

  // -1 when the key is not stored.
  static native float settingFloat(String key);

  // Untagged info lines as written, others as "<level> <tag>: <text>".
  static native String[] logLines();

  // {music, effects} as the game set them.
  static native float[] volumes();

  static native boolean animating();

  // Calls every host method of the game's table, rounds times, in one native frame; returns how
  // many calls found their method.
  static native int callEveryHostMethod(int rounds);
}
