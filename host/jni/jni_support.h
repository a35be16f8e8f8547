// Helpers of the phone library's natives: Java strings in, and no C++ exception out to the VM.
// Every native body runs through guarded_entry, which does nothing before JNI_OnLoad made the
// engine.
#pragma once

#include <jni.h>

#include <exception>
#include <string>

#include "tarnix/engine.h"

namespace jni_support {

// The text of a Java string ("" for null or when the VM is out of memory).
inline std::string java_string(JNIEnv* env, jstring text) {
  if (text == nullptr) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) return {};
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

template <typename F>
void guarded_entry(const char* entry, F&& body) {
  if (!tarnix::has_engine()) return;
  try {
    body();
  } catch (const std::exception& error) {
    tarnix::log(std::string("jni: ") + entry + " failed: " + error.what());
  } catch (...) {
    tarnix::log(std::string("jni: ") + entry + " failed");
  }
}

}  // namespace jni_support
