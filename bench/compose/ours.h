// SPDX-License-Identifier: MIT
// Our side of the compose benchmark: the scene's eight frames of draws, and our compositor drawing
// them through the engine. Shared by the native side-by-side and the web build's figures.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "compose_scene.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/renderer.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"

namespace compose {

// The scene's first eight frames (the small sprites' moving cycle).
inline const std::array<std::vector<Draw>, 8>& cycle() {
  static const Scene scene;
  static const std::array<std::vector<Draw>, 8> frames = [] {
    std::array<std::vector<Draw>, 8> f;
    for (int i = 0; i < 8; ++i) f[i] = scene.draws(i);
    return f;
  }();
  return frames;
}

// Our compositor through the engine: one sprite per draw in a running scene, exact fit from the
// 768 x 1024 design space to a frame of `width` x `height`.
class Ours {
 public:
  // `threads`: the renderer's band threads (1: one core).
  Ours(int width, int height, int threads = 1) {
    engine_.log().set_sink(nullptr);
    engine_.renderer().set_threads(threads);
    tarnix::Director& d = engine_.director();
    d.set_frame_size({float(width), float(height)});
    d.set_design_resolution({compose::kWidth, compose::kHeight},
                            tarnix::ResolutionPolicy::ExactFit);
    tarnix::Scene* root = tarnix::Scene::create();
    std::map<const tarnix::Image*, tarnix::Texture*> textures;
    for (const Draw& draw : cycle()[0]) {
      tarnix::Texture*& t = textures[draw.image];
      if (!t) t = tarnix::Texture::create(*draw.image, "");
      t->retain();  // kept for copies of the scene
      textures_.push_back(t);
      sprites_.push_back(tarnix::Sprite::create_with_texture(t));
      root->add_child(sprites_.back());
    }
    place(cycle()[0]);
    d.run_with_scene(root);
    d.main_loop(0.0f);
  }
  ~Ours() {
    for (tarnix::Texture* t : textures_) t->release();
  }
  Ours(const Ours&) = delete;
  Ours& operator=(const Ours&) = delete;
  void place(const std::vector<Draw>& draws) {
    for (std::size_t i = 0; i < draws.size(); ++i) {
      sprites_[i]->set_position(float(draws[i].x), float(draws[i].y));
      sprites_[i]->set_scale(float(draws[i].scale));
      sprites_[i]->set_rotation(float(draws[i].degrees));
    }
  }
  tarnix::Engine& engine() { return engine_; }
  // A fresh scene of the same textures at frame 0's places.
  tarnix::Scene* copy() {
    tarnix::Scene* root = tarnix::Scene::create();
    const std::vector<Draw>& draws = cycle()[0];
    for (std::size_t i = 0; i < draws.size(); ++i) {
      tarnix::Sprite* s = tarnix::Sprite::create_with_texture(textures_[i]);
      s->set_position(float(draws[i].x), float(draws[i].y));
      s->set_scale(float(draws[i].scale));
      s->set_rotation(float(draws[i].degrees));
      root->add_child(s);
    }
    return root;
  }
  void draw(bool whole) {
    if (whole) engine_.renderer().redraw_all();
    engine_.renderer().render(engine_.director());
  }
  const tarnix::Image& frame() { return engine_.renderer().frame(); }
  std::int64_t redrawn() const { return engine_.renderer().pixels_redrawn(); }

 private:
  mutable tarnix::Engine engine_;
  std::vector<tarnix::Sprite*> sprites_;  // of the first scene
  std::vector<tarnix::Texture*> textures_;
};

}  // namespace compose
