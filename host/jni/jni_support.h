// SPDX-License-Identifier: MIT
// The one guard, the one Java-string helper and the one game session of the phone library's
// natives. Every native body runs through guarded_entry, so no C++ exception reaches the Java VM.
#pragma once

#include <jni.h>

#include <exception>
#include <string>

#include "game/game_session.h"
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

// The game session over the process's engine context, made at its first use (after JNI_OnLoad or
// the surface initialisation made the engine). A phone never ends it: the library, its engine
// and its session live as long as the process.
inline game::GameSession& session() {
  static game::GameSession* const kSession = new game::GameSession(tarnix::engine());
  return *kSession;
}

// What a native does when no engine exists yet: JNI_OnLoad and the surface initialisation make it
// (on a phone the library lives as long as the process, and so does its engine); every other
// native does nothing, since it cannot have come before JNI_OnLoad on a real VM.
enum class NoEngine { Skip, Make };

// Runs `body`; an exception is logged as "jni: <entry> failed[: what]" and goes no further.
template <typename F>
void guarded_entry(const char* entry, F&& body, NoEngine no_engine = NoEngine::Skip) {
  const auto failed = [entry](const char* what) {
    if (!tarnix::has_engine()) return;
    std::string line = std::string("jni: ") + entry + " failed";
    if (what != nullptr) line += std::string(": ") + what;
    tarnix::log(line);
  };
  try {
    if (!tarnix::has_engine()) {
      if (no_engine == NoEngine::Skip) return;
      new tarnix::Engine();
    }
    body();
  } catch (const std::exception& error) {
    failed(error.what());
  } catch (...) {
    failed(nullptr);
  }
}

}  // namespace jni_support
