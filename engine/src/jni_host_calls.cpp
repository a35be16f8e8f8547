// SPDX-License-Identifier: MIT
// The Java VM backend of the host calls: class and static method looked up on the calling thread's
// JNIEnv, string arguments passed as Java strings. A failed lookup clears the pending Java
// exception and reports "not found"; every local reference made here is deleted again.
#include "tarnix/jni_host_calls.h"

#if defined(TARNIX_HAVE_JNI)

#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include "tarnix/log.h"

namespace tarnix {
namespace {

constexpr std::string_view kStringParam = "Ljava/lang/String;";

// "(Ljava/lang/String;...)R": the number of String parameters and the return type's first char,
// or nothing when a parameter is not a String.
struct Signature {
  std::size_t string_params = 0;
  char result = 'V';
};

std::optional<Signature> parse_signature(std::string_view sig) {
  if (sig.size() < 3 || sig.front() != '(') return std::nullopt;
  Signature out;
  std::size_t i = 1;
  while (i < sig.size() && sig[i] != ')') {
    if (sig.substr(i, kStringParam.size()) != kStringParam) return std::nullopt;
    i += kStringParam.size();
    ++out.string_params;
  }
  if (i + 1 >= sig.size()) return std::nullopt;
  out.result = sig[i + 1];
  return out;
}

// Clears a pending exception; true if there was one.
bool clear_exception(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Calls the method with the variant that matches its return type; an object result is dropped.
void invoke(JNIEnv* env, jclass cls, jmethodID id, char result, const jvalue* args) {
  switch (result) {
    case 'V':
      env->CallStaticVoidMethodA(cls, id, args);
      break;
    case 'Z':
      env->CallStaticBooleanMethodA(cls, id, args);
      break;
    case 'B':
      env->CallStaticByteMethodA(cls, id, args);
      break;
    case 'C':
      env->CallStaticCharMethodA(cls, id, args);
      break;
    case 'S':
      env->CallStaticShortMethodA(cls, id, args);
      break;
    case 'I':
      env->CallStaticIntMethodA(cls, id, args);
      break;
    case 'J':
      env->CallStaticLongMethodA(cls, id, args);
      break;
    case 'F':
      env->CallStaticFloatMethodA(cls, id, args);
      break;
    case 'D':
      env->CallStaticDoubleMethodA(cls, id, args);
      break;
    default: {
      jobject object = env->CallStaticObjectMethodA(cls, id, args);
      if (object) env->DeleteLocalRef(object);
    }
  }
}

class JniHostBackend : public HostCallBackend {
 public:
  explicit JniHostBackend(JavaVM* vm) : vm_(vm) {}

  bool call_static(std::string_view class_path, std::string_view method, std::string_view signature,
                   std::span<const std::string> args) override {
    const std::optional<Signature> sig = parse_signature(signature);
    assert(sig && sig->string_params == args.size() &&
           "host call: the signature must take exactly the string arguments given");
    if (!sig || sig->string_params != args.size()) return false;
    JNIEnv* env = current_env();
    if (!env) return false;
    jclass cls = env->FindClass(std::string(class_path).c_str());
    if (!cls) {
      clear_exception(env);
      return false;
    }
    jmethodID id =
        env->GetStaticMethodID(cls, std::string(method).c_str(), std::string(signature).c_str());
    if (!id) {
      clear_exception(env);
      env->DeleteLocalRef(cls);
      return false;
    }
    call_with_strings(env, cls, id, sig->result, args, method);
    env->DeleteLocalRef(cls);
    return true;
  }

 private:
  // The game's thread is normally attached by the host; attach it otherwise.
  JNIEnv* current_env() const {
    void* env = nullptr;
    if (!vm_) return nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
      log("host: cannot attach the thread to the Java VM");
      return nullptr;
    }
    if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
  }

  static void call_with_strings(JNIEnv* env, jclass cls, jmethodID id, char result,
                                std::span<const std::string> args, std::string_view method) {
    std::vector<jvalue> values(args.size());
    bool strings_ok = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
      values[i].l = env->NewStringUTF(args[i].c_str());
      strings_ok = strings_ok && values[i].l != nullptr;
    }
    if (strings_ok) invoke(env, cls, id, result, values.data());
    if (clear_exception(env)) log("host: " + std::string(method) + " threw a Java exception");
    for (jvalue& value : values) {
      if (value.l) env->DeleteLocalRef(value.l);
    }
  }

  JavaVM* vm_;
};

}  // namespace

std::unique_ptr<HostCallBackend> make_jni_host_backend(JavaVM* vm) {
  return std::make_unique<JniHostBackend>(vm);
}

}  // namespace tarnix

#endif  // TARNIX_HAVE_JNI
