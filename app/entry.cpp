// The game's entry points: surface initialisation, the host's callbacks and, where jni.h exists,
// their JNI exports. Nothing thrown inside the game crosses back into the host.
//
// Sections: [surface initialisation] [host callbacks] [JNI exports]
#include "app/entry.h"

#include <climits>
#include <cstdint>

#include "app/demo_class.h"
#include "app/game_application.h"
#include "app/process_state.h"
#include "tarnix/engine.h"

#if defined(TARNIX_HAVE_JNI)
#include <exception>
#include <string>

#include "tarnix/jni_host_calls.h"
#endif

// [surface initialisation] ----------------------------------------------------------------------

void wardrova_surface_init(int width, int height) {
  tarnix::Engine& e = tarnix::engine();
  tarnix::Director& director = e.director();
  if (!director.has_view()) {
    // The size must reach the director before run() launches the application. Later calls ignore
    // width and height.
    director.set_frame_size({static_cast<float>(width), static_cast<float>(height)});
    // Registers itself as the engine's application; see wardrova_shutdown.
    auto* application = new GameApplication();
    application->run();
    return;
  }
  // The drawing context was recreated: rebuild GPU state only, the running scene carries on.
  tarnix::Renderer& renderer = e.renderer();
  // The cached state describes the drawing context that is gone, so it is dropped before shaders
  // and primitives are rebuilt on the new one.
  renderer.invalidate_state_cache();
  renderer.reload_default_shaders();
  renderer.reinit_primitives();
  // Posted after the rebuild, so a listener reloading its art already has shaders and primitives.
  // Keep the text equal to outside_names::kComeToForeground.
  e.notifications().post("event_come_to_foreground");
  director.set_gl_default_values();
}

void wardrova_shutdown() {
  // Checked first because engine() needs an existing context; without one there is no application
  // to destroy.
  if (!tarnix::has_engine()) return;
  delete tarnix::engine().application();
}

// [host callbacks] ------------------------------------------------------------------------------

int leading_decimal_integer(std::string_view text) {
  std::size_t i = 0;
  // The range from tab to carriage return also covers line feed, vertical tab and form feed.
  auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = false;
  // Takes one sign at most: in "+-5" the '-' then stops the digit loop, and the result is 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated in 64 bits and saturated as soon as it leaves the 32-bit range.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // The magnitude is at most 2147483648 before this step, so the product plus 9 is at most
    // 21474836489 and fits easily in 64 bits.
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Only the upper end needs a check: the limit is 2147483648, whose negative is exactly INT_MIN,
  // while the positive value is one too many and becomes INT_MAX.
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

void ScaleMyView(std::string_view text) {
  const int n = leading_decimal_integer(text);
  // Stored before the squeeze, which reads it: "90px" gives 90 and a vertical factor of 0.90 +
  // 0.01 = 0.91. With no running scene the squeeze returns early, but the percentage stays stored.
  ScalePixels = static_cast<float>(n);
  demoClass::ScaleMyView_Global();
  tarnix::logf("%d View Scale", n);
}

void isAdColonyAdAvailable() {
  tarnix::Engine& e = tarnix::engine();
  e.host_calls().message_box("AdColony ad Available", "AdColony ad Available");
  e.settings().set_bool("isAdColonyAdAvailable", true);
  // Flushed at once because the host reads the same settings file.
  e.settings().flush();
}

void AdColonyVideoShown() {
  tarnix::Engine& e = tarnix::engine();
  e.host_calls().message_box("AdColony Video Compelte", "AdColony Video Compelte");
  // Clears the flag that isAdColonyAdAvailable() sets, under the same key; both must match
  // outside_names::kAdAvailable.
  e.settings().set_bool("isAdColonyAdAvailable", false);
  e.settings().flush();
}

void saveShareCallback() {
  tarnix::log("Sharing Done");
}

// [JNI exports] ---------------------------------------------------------------------------------

#if defined(TARNIX_HAVE_JNI)
namespace {

// On a phone the library lives as long as the process, and so does its engine context.
void ensure_process_engine() {
  // The pointer is not kept: later code reaches the context through engine(). The check makes
  // repeated calls harmless, so both JNI_OnLoad and nativeInit can make it.
  if (!tarnix::has_engine()) new tarnix::Engine();
}

template <typename F>
void guarded(const char* entry, F&& f) {
  // A C++ exception must not unwind into the Java VM, so it ends here as a log line naming the
  // entry, and the export returns normally.
  try {
    f();
  } catch (const std::exception& error) {
    tarnix::log(std::string("entry: ") + entry + " failed: " + error.what());
  } catch (...) {
    tarnix::log(std::string("entry: ") + entry + " failed");
  }
}

std::string to_string(JNIEnv* env, jstring text) {
  if (text == nullptr) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  // Null here means the VM could not provide the characters; the caller then gets an empty string,
  // which parses as 0.
  if (chars == nullptr) return {};
  std::string out(chars);
  // The characters belong to the VM until released, so they are copied into `out` first.
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  guarded("JNI_OnLoad", [vm] {
    ensure_process_engine();
    tarnix::engine().host_calls().set_backend(tarnix::make_jni_host_backend(vm));
  });
  // This is JNI version 1.4. It is returned even if the guarded body failed, so the library still
  // loads.
  return 0x10004;
}

// The VM finds this function by its exported name, which spells out the Java package, class and
// method; renaming either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_kestrine_tarnix_lib_TarnixRenderer_nativeInit(JNIEnv*, jclass,
                                                                              jint width,
                                                                              jint height) {
  guarded("nativeInit", [width, height] {
    ensure_process_engine();
    wardrova_surface_init(width, height);
  });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                           jstring text) {
  // The string conversion runs inside the guard too, so a failed allocation there is also caught.
  guarded("ScaleMyView", [env, text] { ScaleMyView(to_string(env, text)); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                     jclass) {
  guarded("isAdColonyAdAvailable", [] { isAdColonyAdAvailable(); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
  guarded("AdColonyVideoShown", [] { AdColonyVideoShown(); });
}

JNIEXPORT void JNICALL Java_com_kestrine_tarnix_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
  guarded("saveShareCallback", [] { saveShareCallback(); });
}

}  // extern "C"
#endif
