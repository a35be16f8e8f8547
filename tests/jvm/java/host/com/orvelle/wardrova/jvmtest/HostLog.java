// SPDX-License-Identifier: MIT
// Every static host method the game calls lands here, in arrival order, as "Class.method(args)".
// The game must call on its own thread, the one that drives the natives.
package com.orvelle.wardrova.jvmtest;

import java.util.ArrayList;
import java.util.List;

public final class HostLog {
  private static final List<String> calls = new ArrayList<>();
  private static final List<String> offThreadCalls = new ArrayList<>();
  private static Thread gameThread;

  private HostLog() {}

  static void setGameThread(Thread thread) { gameThread = thread; }

  public static synchronized void record(String call) {
    calls.add(call);
    if (Thread.currentThread() != gameThread) {
      offThreadCalls.add(call);
    }
  }

  static synchronized List<String> calls() { return new ArrayList<>(calls); }

  static synchronized List<String> offThreadCalls() { return new ArrayList<>(offThreadCalls); }
}
