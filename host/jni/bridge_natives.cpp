// SPDX-License-Identifier: MIT
// The library's load entry, the surface initialisation and the bridge class's natives (the host's
// callbacks into the game). JNI_OnLoad makes the engine and points the host calls at the VM.
#include "host/jni/jni_support.h"
#include "tarnix/jni_host_calls.h"

namespace {

using jni_support::guarded_entry;
using jni_support::java_string;
using jni_support::NoEngine;
using jni_support::session;

// The JNI version the library needs (JNI_VERSION_1_4).
constexpr jint kJniVersion = 0x10004;

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  guarded_entry(
      "JNI_OnLoad",
      [vm] { tarnix::engine().host_calls().set_backend(tarnix::make_jni_host_backend(vm)); },
      NoEngine::Make);
  return kJniVersion;
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeInit(JNIEnv*, jclass,
                                                                              jint width,
                                                                              jint height) {
  guarded_entry(
      "nativeInit", [width, height] { session().surface_init(width, height); }, NoEngine::Make);
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                           jstring text) {
  guarded_entry("ScaleMyView", [env, text] { session().scale_my_view(java_string(env, text)); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                     jclass) {
  guarded_entry("isAdColonyAdAvailable", [] { session().ad_available(); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
  guarded_entry("AdColonyVideoShown", [] { session().video_shown(); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
  guarded_entry("saveShareCallback", [] { session().share_done(); });
}

}  // extern "C"
