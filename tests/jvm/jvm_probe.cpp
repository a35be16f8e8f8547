// SPDX-License-Identifier: MIT
// What the Java test host reads of the running game (screen, scene scale, nodes, settings, log,
// audio), and a burst of host calls in one native frame. A test-only library over libwardrova.so.
#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/host_classes.h"
#include "host/jni/jni_support.h"
#include "tarnix/engine.h"
#include "tarnix/layer.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"

namespace {

constexpr const char* kLevelNames[] = {"info", "debug", "warn", "error"};

jfloatArray to_floats(JNIEnv* env, std::initializer_list<float> values) {
  jfloatArray out = env->NewFloatArray(static_cast<jsize>(values.size()));
  if (out != nullptr) {
    env->SetFloatArrayRegion(out, 0, static_cast<jsize>(values.size()), values.begin());
  }
  return out;
}

// The image a node shows: a sprite's texture or a menu item's normal image.
std::string_view shown_image(tarnix::Node& node) {
  if (auto* sprite = dynamic_cast<tarnix::Sprite*>(&node)) return sprite->image_name();
  if (auto* item = dynamic_cast<tarnix::MenuItemImage*>(&node)) return item->normal_image_name();
  return {};
}

// Depth-first in draw order: the first visible node showing `image` whose centre lies in the
// window (parked nodes are far outside it).
bool find_centre(tarnix::Node& node, std::string_view image, tarnix::Size window,
                 tarnix::Vec2& centre) {
  if (!node.visible()) return false;
  if (shown_image(node) == image) {
    const tarnix::Rect box =
        node.node_to_world_transform().apply(tarnix::Rect{{0.0f, 0.0f}, node.content_size()});
    const tarnix::Vec2 mid{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    if (mid.x >= 0 && mid.y >= 0 && mid.x <= window.width && mid.y <= window.height) {
      centre = mid;
      return true;
    }
  }
  for (tarnix::Node* child : node.children()) {
    if (find_centre(*child, image, window, centre)) return true;
  }
  return false;
}

std::string log_line(const tarnix::LogEntry& entry) {
  if (entry.level == tarnix::LogLevel::Info && entry.tag.empty()) return entry.text;
  return std::string(kLevelNames[static_cast<int>(entry.level)]) + " " + entry.tag + ": " +
         entry.text;
}

}  // namespace

extern "C" {

// Without its own, the VM would find libwardrova.so's JNI_OnLoad through this library's needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
  return JNI_VERSION_1_4;
}

// The running scene's screen layer name; "" while a transition runs.
JNIEXPORT jstring JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_screenName(JNIEnv* env, jclass) {
  std::string name;
  tarnix::Scene* scene = tarnix::engine().director().running_scene();
  if (scene != nullptr && !scene->is_transition()) {
    for (tarnix::Node* child : scene->children()) {
      auto* layer = dynamic_cast<tarnix::Layer*>(child);
      if (layer != nullptr && !layer->name().empty()) {
        name = layer->name();
        break;
      }
    }
  }
  return env->NewStringUTF(name.c_str());
}

// {scale x, scale y, anchor x, anchor y} of the running scene.
JNIEXPORT jfloatArray JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_sceneState(JNIEnv* env,
                                                                                 jclass) {
  tarnix::Scene* scene = tarnix::engine().director().running_scene();
  if (scene == nullptr) return nullptr;
  return to_floats(
      env, {scene->scale_x(), scene->scale_y(), scene->anchor_point().x, scene->anchor_point().y});
}

// The design-space centre of the node showing `image` on screen, or null.
JNIEXPORT jfloatArray JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_nodeCenter(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring image) {
  tarnix::Director& director = tarnix::engine().director();
  tarnix::Scene* scene = director.running_scene();
  tarnix::Vec2 centre;
  if (scene == nullptr ||
      !find_centre(*scene, jni_support::java_string(env, image), director.window_size(), centre)) {
    return nullptr;
  }
  return to_floats(env, {centre.x, centre.y});
}

JNIEXPORT jboolean JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_settingBool(JNIEnv* env, jclass,
                                                                               jstring key) {
  return tarnix::engine().settings().get_bool(jni_support::java_string(env, key)) ? JNI_TRUE
                                                                                  : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_settingFloat(JNIEnv* env, jclass,
                                                                              jstring key) {
  return tarnix::engine().settings().get_float(jni_support::java_string(env, key), -1.0f);
}

// Every log line so far: untagged info lines as written, others as "<level> <tag>: <text>".
JNIEXPORT jobjectArray JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_logLines(JNIEnv* env,
                                                                                jclass) {
  const auto& entries = tarnix::engine().log().entries();
  jclass string_class = env->FindClass("java/lang/String");
  if (string_class == nullptr) return nullptr;
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(entries.size()), string_class, nullptr);
  env->DeleteLocalRef(string_class);
  if (out == nullptr) return nullptr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    jstring line = env->NewStringUTF(log_line(entries[i]).c_str());
    if (line == nullptr) return nullptr;
    env->SetObjectArrayElement(out, static_cast<jsize>(i), line);
    env->DeleteLocalRef(line);
  }
  return out;
}

// {music volume, effects volume} as the game set them.
JNIEXPORT jfloatArray JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_volumes(JNIEnv* env, jclass) {
  const tarnix::AudioEngine& audio = tarnix::engine().audio();
  return to_floats(env, {audio.background_music_volume(), audio.effects_volume()});
}

JNIEXPORT jboolean JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_animating(JNIEnv*, jclass) {
  return tarnix::engine().director().animating() ? JNI_TRUE : JNI_FALSE;
}

// Every host method of the game's table, `rounds` times over, in one native frame: a local
// reference left behind by any call adds up past -Xcheck:jni's capacity and is reported. Returns
// how many calls found their method.
JNIEXPORT jint JNICALL Java_com_orvelle_wardrova_jvmtest_Probe_callEveryHostMethod(JNIEnv*, jclass,
                                                                                   jint rounds) {
  jint found = 0;
  for (jint round = 0; round < rounds; ++round) {
    for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
      std::vector<std::string> args;
      if (m.signature == host_classes::kStringSignature) args.emplace_back("probe");
      found += tarnix::engine().host_calls().call_static(m.class_path, m.method, m.signature, args);
    }
  }
  return found;
}

}  // extern "C"
