// SPDX-License-Identifier: MIT
// The renderer's natives of the phone library: paths, frames, touches, the back key and the
// lifecycle. JNI_OnLoad (bridge_natives.cpp) made the engine before any of them runs; none lets a
// C++ exception reach the Java VM.
#include <string>

#include "host/jni/jni_support.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/touch.h"

namespace {

using jni_support::guarded_entry;
using jni_support::java_string;
using jni_support::session;

// Android's KEYCODE_BACK.
constexpr jint kKeycodeBack = 4;
constexpr const char* kSettingsFile = "settings";

// One touch in view coordinates (surface pixels, origin top left, y down).
void touch(const char* entry, tarnix::TouchPhase phase, jint id, jfloat x, jfloat y) {
  guarded_entry(entry, [=] { session().touch(phase, tarnix::Touch{id, {x, y}}); });
}

}  // namespace

extern "C" {

// The settings file is opened here, so the host calls this before its first nativeInit; later
// calls are refused, since reopening would drop what the running game stored.
JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeSetPaths(
    JNIEnv* env, jclass, jstring resource_dir, jstring writable_dir) {
  guarded_entry("nativeSetPaths", [=] {
    tarnix::Engine& e = session().engine();
    if (e.application() != nullptr) {
      tarnix::log("jni: nativeSetPaths after launch is ignored");
      return;
    }
    e.files().set_resource_dir(java_string(env, resource_dir));
    e.files().set_writable_dir(java_string(env, writable_dir));
    e.settings().open(e.files().writable_path() + kSettingsFile);
  });
}

// One frame of the director's animation interval (the frame also advances the music clock, even
// while the frame loop is stopped).
JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeRender(JNIEnv*, jclass) {
  guarded_entry("nativeRender", [] {
    game::GameSession& game = session();
    game.frame(static_cast<float>(game.engine().director().animation_interval()));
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
  guarded_entry("nativeKeyDown", [] { session().back_key(); });
  return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeOnPause(JNIEnv*, jclass) {
  guarded_entry("nativeOnPause", [] { session().pause(); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeOnResume(JNIEnv*, jclass) {
  guarded_entry("nativeOnResume", [] { session().resume(); });
}

}  // extern "C"
