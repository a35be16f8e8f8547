// SPDX-License-Identifier: MIT
// Plays the game on a real Java VM through its natives, as the phone's host would, and checks the
// host calls that reach the Java classes (order and arguments) and what the host's callbacks do.
// Modes: "full" (every host method present) and "no-send-screen" (analytics without sendScreen).
// Sections: [driving] [checks] [full host] [host without sendScreen] [main]
package com.orvelle.wardrova.jvmtest;

import com.kestrine.tarnix.jni.AndroidJNI;
import com.kestrine.tarnix.lib.TarnixRenderer;
import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

public final class PlayTest {
  // A phone's surface, not the design size: exact fit stretches the 768 x 1024 design onto it.
  private static final int SURFACE_WIDTH = 1080;
  private static final int SURFACE_HEIGHT = 1920;
  private static final int KEYCODE_BACK = 4;
  private static final int FRAMES_PER_SECOND = 60;

  private static int checks;
  private static int failures;
  private static int callMark;
  private static int logMark;

  private PlayTest() {}

  // [driving] -------------------------------------------------------------------------------------

  private static void waitSeconds(double seconds) {
    long frames = Math.round(seconds * FRAMES_PER_SECOND);
    for (long i = 0; i < frames; ++i) {
      TarnixRenderer.nativeRender();
    }
  }

  // Touches the on-screen node showing the image at its centre, in surface pixels.
  private static void tap(String image) {
    float[] centre = Probe.nodeCenter(image);
    if (!check(centre != null, "\"" + image + "\" is on screen to be touched")) {
      return;
    }
    float x = centre[0] * SURFACE_WIDTH / 768f;
    float y = (1024f - centre[1]) * SURFACE_HEIGHT / 1024f;
    TarnixRenderer.nativeTouchesBegin(0, x, y);
    TarnixRenderer.nativeRender();
    TarnixRenderer.nativeTouchesEnd(0, x, y);
    TarnixRenderer.nativeRender();
  }

  private static void backKey() {
    check(TarnixRenderer.nativeKeyDown(KEYCODE_BACK), "the game takes the back key");
    TarnixRenderer.nativeRender();
  }

  // [checks] --------------------------------------------------------------------------------------

  private static boolean check(boolean ok, String what) {
    ++checks;
    if (!ok) {
      ++failures;
      System.out.println("FAIL: " + what);
    }
    return ok;
  }

  private static void expectEqual(Object expected, Object actual, String what) {
    check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
  }

  // The host calls made since the previous expectation, exactly these, in this order.
  private static void expectCalls(String step, String... expected) {
    List<String> all = HostLog.calls();
    expectEqual(Arrays.asList(expected), all.subList(callMark, all.size()), step + ": host calls");
    callMark = all.size();
  }

  // Each line appears in the game's log since the previous expectation, in this order.
  private static void expectLog(String step, String... lines) {
    List<String> log = Arrays.asList(Probe.logLines());
    int at = logMark;
    for (String line : lines) {
      int found = log.subList(at, log.size()).indexOf(line);
      if (!check(found >= 0, step + ": log line \"" + line + "\" (in order)")) {
        return;
      }
      at += found + 1;
    }
    logMark = log.size();
  }

  private static void expectScreen(String name) { expectEqual(name, Probe.screenName(), "screen"); }

  private static void expectClose(float expected, float actual, String what) {
    check(Math.abs(expected - actual) < 1e-6f, what + ": expected " + expected + ", got " + actual);
  }

  // Forty rounds of the game's host table in one native frame: each kind of call (found or not,
  // object or void result, with or without a string) happens at least forty times, so a local
  // reference it leaked would pass -Xcheck:jni's capacity of 32 and be reported.
  private static final int BURST_ROUNDS = 40;
  private static final String[] HOST_TABLE = {
      "wardrova.getInstance()",
      "wardrova.showMore()",
      "wardrova.hideMore()",
      "wardrova.mainScreenTrue()",
      "wardrova.mainScreenFalse()",
      "TarnixActivity.showInterstitialAd()",
      "AndroidJNI.SaveImageAndroidJNI(probe)",
      "GoogleAnalytics.setTrackerWithTrackingId(probe)",
      "GoogleAnalytics.sendScreen(probe)",
  };

  private static void hostTableBurst(boolean withSendScreen) {
    List<String> round = new ArrayList<>(Arrays.asList(HOST_TABLE));
    if (!withSendScreen) {
      round.remove("GoogleAnalytics.sendScreen(probe)");
    }
    List<String> expected = new ArrayList<>();
    for (int i = 0; i < BURST_ROUNDS; ++i) {
      expected.addAll(round);
    }
    expectEqual(
        expected.size(), Probe.callEveryHostMethod(BURST_ROUNDS), "host table: calls found");
    expectCalls("host table", expected.toArray(new String[0]));
  }

  // [full host] -----------------------------------------------------------------------------------

  private static void launch(String resourceDir, File dataDir, String trackingId) {
    expectCalls("library load");
    TarnixRenderer.nativeSetPaths(resourceDir, dataDir.getPath());
    TarnixRenderer.nativeInit(SURFACE_WIDTH, SURFACE_HEIGHT);
    TarnixRenderer.nativeRender();
    check(
        trackingId.matches("UA-[0-9]+-[0-9]"), "tracking id " + trackingId + " looks like UA-n-n");
    expectCalls("launch", "GoogleAnalytics.setTrackerWithTrackingId(" + trackingId + ")",
        "wardrova.hideMore()");
    expectScreen("SplashActivity");
    expectClose(1.0f, Probe.settingFloat("Scale_Ratio"), "Scale_Ratio after launch");
    check(Probe.settingBool("Ad_Gravity_Bottom"), "Ad_Gravity_Bottom is true after launch");
  }

  private static void splash() {
    backKey();
    expectCalls("splash back key", "wardrova.getInstance()");
    expectLog("splash back key", "Open Web View......", "Back Key Click");
    // The drawing context came back: nothing is launched or rebuilt again.
    TarnixRenderer.nativeInit(SURFACE_WIDTH, SURFACE_HEIGHT);
    TarnixRenderer.nativeRender();
    expectCalls("second surface initialisation");
    expectScreen("SplashActivity");
    tap("play_portrait.png");
  }

  private static void mainMenuAndShare() {
    expectScreen("HelloWorld");
    expectCalls("main menu", "GoogleAnalytics.sendScreen(Wardrova_HelloWorld)",
        "wardrova.showMore()", "wardrova.mainScreenTrue()");
    tap("setting.png");
    waitSeconds(1.1);
    tap("share.png");
    expectCalls("share", "wardrova.hideMore()", "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)");
    expectEqual("768x1024 alpha", SharedPicture.found(), "picture handed to the share sheet");
    expectLog("share", "Image Captured Successfully");
    AndroidJNI.saveShareCallback();
    expectLog("share callback", "Sharing Done");
    waitSeconds(2.1);
    expectCalls("after the share", "wardrova.showMore()");
    tap("start.png");
    waitSeconds(0.6);
  }

  private static void carouselAndRoom() {
    expectScreen("levelselection");
    expectCalls("carousel", "GoogleAnalytics.sendScreen(Wardrova_levelselection)",
        "TarnixActivity.showInterstitialAd()", "wardrova.mainScreenFalse()", "wardrova.showMore()");
    tap("dressup1.png");
    waitSeconds(0.6);
    expectScreen("level1");
    expectCalls("princess 1", "wardrova.hideMore()", "GoogleAnalytics.sendScreen(Wardrova_level1)",
        "wardrova.mainScreenFalse()", "wardrova.hideMore()");
  }

  // The host's callbacks, sent from Java while the dressing room runs.
  private static void hostCallbacks() {
    AndroidJNI.ScaleMyView("90");
    float squeezed = (float) ((double) (90f / 100f) + 0.01);
    float[] scene = Probe.sceneState();
    expectClose(0.5f, scene[2], "squeeze anchor x");
    expectClose(1.0f, scene[3], "squeeze anchor y (top edge, banner at the bottom)");
    waitSeconds(0.6);
    scene = Probe.sceneState();
    expectClose(1.0f, scene[0], "scene x scale after the squeeze");
    expectClose(squeezed, scene[1], "scene y scale after the squeeze");
    expectClose(squeezed, Probe.settingFloat("Scale_Ratio"), "Scale_Ratio after the squeeze");
    expectLog("ScaleMyView", "Scale : 0.910000", "90 View Scale");

    AndroidJNI.isAdColonyAdAvailable();
    check(Probe.settingBool("isAdColonyAdAvailable"), "isAdColonyAdAvailable stored true");
    AndroidJNI.AdColonyVideoShown();
    check(!Probe.settingBool("isAdColonyAdAvailable"), "AdColonyVideoShown stores false");
    expectLog("ad callbacks", "message box: AdColony ad Available: AdColony ad Available",
        "message box: AdColony Video Compelte: AdColony Video Compelte");
    expectCalls("host callbacks");
  }

  private static void lifecycle() {
    TarnixRenderer.nativeOnPause();
    check(!Probe.animating(), "the frame loop stops in the background");
    expectEqual("[0.0, 0.0]", Arrays.toString(Probe.volumes()), "volumes in the background");
    TarnixRenderer.nativeOnResume();
    check(Probe.animating(), "the frame loop runs again in the foreground");
    expectEqual("[10.0, 10.0]", Arrays.toString(Probe.volumes()), "volumes in the foreground");
  }

  private static void backToCarousel() {
    waitSeconds(1.1);
    backKey();
    waitSeconds(0.6);
    expectScreen("levelselection");
    expectCalls("back to the carousel", "GoogleAnalytics.sendScreen(Wardrova_levelselection)",
        "TarnixActivity.showInterstitialAd()", "wardrova.mainScreenFalse()", "wardrova.showMore()");
    expectClose(1.0f, Probe.sceneState()[1], "a new scene starts unsqueezed");
  }

  private static void playFullHost(String resourceDir, File dataDir, String trackingId) {
    launch(resourceDir, dataDir, trackingId);
    splash();
    mainMenuAndShare();
    carouselAndRoom();
    hostCallbacks();
    lifecycle();
    backToCarousel();
    hostTableBurst(true);
  }

  // [host without sendScreen] ---------------------------------------------------------------------

  private static final String MISSING_SEND_SCREEN =
      "debug GoogleAnalyticsJni: Failed to find static method of sendScreen";

  private static void playWithoutSendScreen(String resourceDir, File dataDir, String trackingId) {
    launch(resourceDir, dataDir, trackingId);
    tap("play_portrait.png");
    expectScreen("HelloWorld");
    expectCalls("main menu", "wardrova.showMore()", "wardrova.mainScreenTrue()");
    expectLog("main menu", "called", MISSING_SEND_SCREEN);
    waitSeconds(1.1);
    tap("start.png");
    waitSeconds(0.6);
    expectScreen("levelselection");
    expectCalls("carousel", "TarnixActivity.showInterstitialAd()", "wardrova.mainScreenFalse()",
        "wardrova.showMore()");
    expectLog("carousel", "called", MISSING_SEND_SCREEN);
    hostTableBurst(false);
  }

  // [main] ----------------------------------------------------------------------------------------

  public static void main(String[] args) {
    if (args.length != 4) {
      System.out.println("usage: PlayTest full|no-send-screen RESOURCE_DIR DATA_DIR TRACKING_ID");
      System.exit(2);
    }
    String mode = args[0];
    String resourceDir = args[1];
    File dataDir = new File(args[2]);
    String trackingId = args[3];
    if (!new File(resourceDir, "splash_orvelle_portarit.png").isFile()) {
      System.out.println("FAIL: no resource pack in " + resourceDir + " (build the resources)");
      System.exit(1);
    }
    HostLog.setGameThread(Thread.currentThread());
    SharedPicture.setWritableDir(dataDir);
    // Loading checks the JNI version JNI_OnLoad returns; an unsupported one throws here.
    System.loadLibrary("wardrova");
    System.loadLibrary("wardrova_jvm_probe");
    // A Java exception the game left pending would be thrown out of the native that returned.
    try {
      if (mode.equals("full")) {
        playFullHost(resourceDir, dataDir, trackingId);
      } else if (mode.equals("no-send-screen")) {
        playWithoutSendScreen(resourceDir, dataDir, trackingId);
      } else {
        check(false, "unknown mode " + mode);
      }
    } catch (Throwable thrown) {
      check(false, "a Java exception came out of the game: " + thrown);
      thrown.printStackTrace(System.out);
    }
    expectEqual("[]", HostLog.offThreadCalls().toString(), "host calls made off the game's thread");
    System.out.println((failures == 0 ? "PASS" : "FAIL") + " jvm host (" + mode + "): " + checks
        + " checks, " + failures + " failed");
    System.exit(failures == 0 ? 0 : 1);
  }
}
