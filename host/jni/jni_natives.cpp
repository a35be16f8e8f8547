// SPDX-License-Identifier: MIT
// The renderer's natives of the phone library: paths, frames, touches, the back key and the
// lifecycle. JNI_OnLoad (bridge_natives.cpp) made the engine before any of them runs; none lets a
// C++ exception reach the Java VM.
#include <string>

#include "host/jni/jni_support.h"
#include "tarnix/application.h"
#include "tarnix/engine.h"
#include "tarnix/touch.h"

namespace {

using jni_support::guarded_entry;
using jni_support::java_string;

// Android's KEYCODE_BACK.
constexpr jint kKeycodeBack = 4;
constexpr const char* kSettingsFile = "settings";

// One touch in view coordinates (surface pixels, origin top left, y down).
void touch(const char* entry, tarnix::TouchPhase phase, jint id, jfloat x, jfloat y) {
  guarded_entry(entry, [=] {
    tarnix::engine().director().handle_touches(phase, {tarnix::Touch{id, {x, y}}});
  });
}

}  // namespace

extern "C" {

// The settings file is opened here, so the host calls this before its first nativeInit; later
// calls are refused, since reopening would drop what the running game stored.
JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeSetPaths(
    JNIEnv* env, jclass, jstring resource_dir, jstring writable_dir) {
  guarded_entry("nativeSetPaths", [=] {
    tarnix::Engine& e = tarnix::engine();
    if (e.application() != nullptr) {
      tarnix::log("jni: nativeSetPaths after launch is ignored");
      return;
    }
    e.files().set_resource_dir(java_string(env, resource_dir));
    e.files().set_writable_dir(java_string(env, writable_dir));
    e.settings().open(e.files().writable_path() + kSettingsFile);
  });
}

// One frame of the director's animation interval (the director also advances the music clock,
// even while the frame loop is stopped).
JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeRender(JNIEnv*, jclass) {
  guarded_entry("nativeRender", [] {
    tarnix::Engine& e = tarnix::engine();
    const auto dt = static_cast<float>(e.director().animation_interval());
    e.director().main_loop(dt);
  });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeTouchesBegin(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  touch("nativeTouchesBegin", tarnix::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeTouchesMove(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  touch("nativeTouchesMove", tarnix::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                                    jint id,
                                                                                    jfloat x,
                                                                                    jfloat y) {
  touch("nativeTouchesEnd", tarnix::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeTouchesCancel(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  touch("nativeTouchesCancel", tarnix::TouchPhase::Cancelled, id, x, y);
}

// True when the game takes the key (only the back key).
JNIEXPORT jboolean JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeKeyDown(JNIEnv*,
                                                                                     jclass,
                                                                                     jint key) {
  if (key != kKeycodeBack) return JNI_FALSE;
  guarded_entry("nativeKeyDown", [] { tarnix::engine().director().handle_back_key(); });
  return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeOnPause(JNIEnv*, jclass) {
  guarded_entry("nativeOnPause", [] {
    if (tarnix::Application* app = tarnix::engine().application()) {
      app->application_did_enter_background();
    }
  });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeOnResume(JNIEnv*, jclass) {
  guarded_entry("nativeOnResume", [] {
    if (tarnix::Application* app = tarnix::engine().application()) {
      app->application_will_enter_foreground();
    }
  });
}

}  // extern "C"
