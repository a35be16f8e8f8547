// One frame of a dressing-room-like scene through the software compositor: a full-screen opaque
// background, a 500 x 800 alpha sprite, 20 small scaled sprites and 100 parked ones; a memcpy of
// the same frame is measured beside it as the yardstick. The scene's parts can also be drawn alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"

namespace {

// Parts of the scene (a bit mask).
constexpr int kBackground = 1, kFigure = 2, kSmall = 4, kParked = 8;
constexpr int kWholeScene = kBackground | kFigure | kSmall | kParked;

struct Rgba8 {
  std::uint8_t r, g, b, a;
};

tarnix::Image paint(int w, int h, auto colour) {
  tarnix::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba8 c = colour(x, y);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

// An ellipse with a soft 6-pixel rim, transparent around it: the shape of a character sprite.
tarnix::Image figure(int w, int h) {
  return paint(w, h, [w, h](int x, int y) {
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    const double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) / 2.0 / 6.0;
    const auto a = static_cast<std::uint8_t>(std::clamp(edge, 0.0, 1.0) * 255);
    return Rgba8{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 180, a};
  });
}

tarnix::Sprite* add(tarnix::Scene* scene, const tarnix::Image& image, tarnix::Vec2 at) {
  tarnix::Sprite* s = tarnix::Sprite::create_with_texture(tarnix::Texture::create(image, ""));
  s->set_position(at);
  scene->add_child(s);
  return s;
}

// The scene on a view of `frame_w` x `frame_h` pixels, exact fit from 768 x 1024.
void build(tarnix::Engine& engine, int frame_w, int frame_h, int parts) {
  engine.log().set_sink(nullptr);
  engine.director().set_frame_size({float(frame_w), float(frame_h)});
  engine.director().set_design_resolution({768, 1024}, tarnix::ResolutionPolicy::ExactFit);
  tarnix::Scene* scene = tarnix::Scene::create();
  if (parts & kBackground) {
    add(scene,
        paint(768, 1024,
              [](int x, int y) {
                return Rgba8{static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 4), 90,
                             255};
              }),
        {384, 512});
  }
  if (parts & kFigure) add(scene, figure(500, 800), {384, 500});
  const tarnix::Image small = figure(64, 64);
  for (int i = 0; i < 20 && (parts & kSmall); ++i) {
    tarnix::Sprite* s = add(scene, small, {60.0f + (i % 5) * 150.0f, 120.0f + (i / 5) * 220.0f});
    s->set_scale(1.3f + 0.05f * i);
  }
  for (int i = 0; i < 100 && (parts & kParked); ++i) add(scene, small, {20000, 20000});
  engine.director().run_with_scene(scene);
  engine.director().main_loop(0.0f);
}

// On a busy machine the fastest repetition is the one to read (run with --benchmark_repetitions).
double fastest(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

// Every iteration redraws the whole frame, as a frame in which something moved does.
void compose(benchmark::State& state) {
  tarnix::Engine engine;
  build(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)));
  tarnix::Renderer& renderer = engine.renderer();
  for (auto _ : state) {
    renderer.mark_dirty();
    benchmark::DoNotOptimize(renderer.render(engine.director()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(compose)
    ->ArgNames({"w", "h", "parts"})
    ->Args({768, 1024, kWholeScene})
    ->Args({1536, 2048, kWholeScene})
    ->Args({768, 1024, kBackground})
    ->Args({768, 1024, kFigure})
    ->Args({768, 1024, kSmall})
    ->Args({768, 1024, kParked})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// The yardstick: copying one 768 x 1024 RGBA8 frame.
void memcpy_frame(benchmark::State& state) {
  const std::size_t bytes = 768u * 1024u * 4u;
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(memcpy_frame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
