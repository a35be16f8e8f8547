// SPDX-License-Identifier: MIT
// The engine's renderer: the natives through which the host feeds the game its surface, frames,
// touches (surface pixels, origin top left), keys and lifecycle, all on the game's thread.
package com.kestrine.tarnix.lib;

public final class TarnixRenderer {
  private TarnixRenderer() {}

  public static native void nativeSetPaths(String resourceDir, String writableDir);

  public static native void nativeInit(int width, int height);

  public static native void nativeRender();

  public static native void nativeTouchesBegin(int id, float x, float y);

  public static native void nativeTouchesMove(int id, float x, float y);

  public static native void nativeTouchesEnd(int id, float x, float y);

  public static native void nativeTouchesCancel(int id, float x, float y);

  public static native boolean nativeKeyDown(int keyCode);

  public static native void nativeOnPause();

  public static native void nativeOnResume();
}
