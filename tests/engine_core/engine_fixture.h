// SPDX-License-Identifier: MIT
// A fresh engine context per test, a small frame (192 x 256 pixels for a 768 x 1024 design space)
// and probe nodes that record what reaches them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tarnix/image.h"
#include "tarnix/tarnix.h"
#include "tarnix/touch.h"

namespace engine_test {

inline constexpr float kFrameDt = 1.0f / 60.0f;
inline constexpr tarnix::Size kDesign{768.0f, 1024.0f};
inline constexpr tarnix::Size kFrame{192.0f, 256.0f};

// A layer that records the touch sets and back-key presses it receives.
class RecordingLayer : public tarnix::Layer {
 public:
  struct Event {
    tarnix::TouchPhase phase;
    std::vector<int> ids;
  };
  static RecordingLayer* create() {
    auto* layer = new RecordingLayer();
    layer->init();
    layer->set_touch_enabled(true);
    layer->autorelease();
    return layer;
  }
  void touches_began(const tarnix::TouchSet& t) override { record(tarnix::TouchPhase::Began, t); }
  void touches_moved(const tarnix::TouchSet& t) override { record(tarnix::TouchPhase::Moved, t); }
  void touches_ended(const tarnix::TouchSet& t) override { record(tarnix::TouchPhase::Ended, t); }
  void touches_cancelled(const tarnix::TouchSet& t) override {
    record(tarnix::TouchPhase::Cancelled, t);
  }
  void key_back_clicked() override {
    ++back_keys;
    if (on_back) on_back();
  }

  std::vector<Event> events;
  int back_keys = 0;
  std::function<void()> on_back;

 private:
  void record(tarnix::TouchPhase phase, const tarnix::TouchSet& touches) {
    Event e{phase, {}};
    for (const tarnix::Touch& t : touches) e.ids.push_back(t.id);
    events.push_back(e);
  }
};

// A node (or scene) that counts its destruction.
template <typename Base>
class Probe : public Base {
 public:
  static Probe* create(int* destroyed) {
    auto* probe = new Probe(destroyed);
    probe->autorelease();
    return probe;
  }
  ~Probe() override { ++*destroyed_; }

 private:
  explicit Probe(int* destroyed) : destroyed_(destroyed) {}
  int* destroyed_;
};
using ProbeNode = Probe<tarnix::Node>;
using ProbeScene = Probe<tarnix::Scene>;

// A plain node with a given content size (no texture needed for geometry and hit tests).
inline tarnix::Node* sized_node(float w, float h) {
  tarnix::Node* node = tarnix::Node::create();
  node->set_content_size({w, h});
  return node;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.log().set_sink(nullptr);
    director().set_frame_size(kFrame);
    director().set_design_resolution(kDesign, tarnix::ResolutionPolicy::ExactFit);
  }
  ~EngineTest() override {
    if (!resource_dir.empty()) std::filesystem::remove_all(resource_dir);
  }

  tarnix::Director& director() { return engine.director(); }
  void frames(int n, float dt = kFrameDt) {
    for (int i = 0; i < n; ++i) director().main_loop(dt);
  }

  // A scene holding a recording layer, running now.
  RecordingLayer* run_scene_with_layer() {
    tarnix::Scene* scene = tarnix::Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    scene->add_child(layer);
    director().run_with_scene(scene);
    return layer;
  }

  // A touch at a design-space point, as the host delivers it (frame pixels, y down).
  tarnix::TouchSet touch_at(tarnix::Vec2 world, int id = 1) {
    return {tarnix::Touch{id, director().convert_to_ui(world)}};
  }
  void tap(tarnix::Vec2 down, tarnix::Vec2 up, int id = 1) {
    director().handle_touches(tarnix::TouchPhase::Began, touch_at(down, id));
    director().handle_touches(tarnix::TouchPhase::Ended, touch_at(up, id));
  }

  // Writes a w x h opaque PNG named `name` into a temporary resource directory.
  void write_image(const std::string& name, int w, int h) {
    if (resource_dir.empty()) {
      resource_dir = std::filesystem::temp_directory_path() /
                     ("engine_core_" + std::to_string(::getpid()) + "_" +
                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
      std::filesystem::create_directories(resource_dir);
      engine.files().set_resource_dir(resource_dir.string());
    }
    tarnix::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
    ASSERT_TRUE(tarnix::write_png_file(image, (resource_dir / name).string()));
  }

  tarnix::Engine engine;
  std::filesystem::path resource_dir;
};

}  // namespace engine_test
