// SPDX-License-Identifier: MIT
// The Java VM backend of the host calls, compiled where jni.h exists (TARNIX_HAVE_JNI).
#pragma once

#include <memory>

#include "tarnix/host_calls.h"

#if defined(TARNIX_HAVE_JNI)
#include <jni.h>

namespace tarnix {

// Finds the class and the static method on the calling thread's JNIEnv, calls it with Java strings,
// clears a pending exception after a failed lookup and deletes every local reference it made.
std::unique_ptr<HostCallBackend> make_jni_host_backend(JavaVM* vm);

}  // namespace tarnix
#endif
