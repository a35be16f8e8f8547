// SPDX-License-Identifier: MIT
// The side-by-side: one scene (compose_scene.h) composed per iteration by our compositor, by cairo
// and by SDL2's software renderer, with a memcpy of the frame as the bound. Every "full" frame
// redraws every pixel, as the rivals do. The scene stands still ("still": our compositor blends its
// scaled sprites from the resampling cache it keeps for still sprites) or its 20 small sprites move
// by sub-pixel steps ("moving": nothing can be reused, every one is resampled); "damaged" is what
// the game draws when they move, only the rectangles they leave and enter. The rivals keep nothing
// from frame to frame, so they draw the moving frames (at the same cost as still ones). Each
// drawer's picture of frame 0 is compared with ours (counter diff_vs_ours, mean per channel). The
// game's transitions and the tablet's 1536 x 2048 frame are drawn on one thread and in bands on
// four. Run it on a few cores (taskset -c 11-14): the one-thread rows and the rivals pin themselves
// to the first of them.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "compose_scene.h"
#include "ours.h"
#include "rivals.h"
#include "summary.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/renderer.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"
#include "tarnix/transitions.h"

namespace {

using compose::cycle;
using compose::Draw;
using compose::Ours;

// One-core figures on the first core the process may use: the binary runs on a few cores (for the
// band rows), and the rivals and the one-thread rows are pinned to one of them while they run.
class OneCore {
 public:
  explicit OneCore(bool pin) : pinned_(pin && sched_getaffinity(0, sizeof saved_, &saved_) == 0) {
    if (!pinned_) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &one);
        break;
      }
    }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneCore() {
    if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
  }
  OneCore(const OneCore&) = delete;
  OneCore& operator=(const OneCore&) = delete;

 private:
  cpu_set_t saved_{};
  bool pinned_;
};

// The frames of one cycle of motion, made before timing starts.
const compose::Scene& scene() {
  static const compose::Scene s;
  return s;
}

// Our picture of frame 0, the reference of every comparison.
const tarnix::Image& reference() {
  static const tarnix::Image image = [] {
    Ours ours(compose::kWidth, compose::kHeight);
    ours.draw(true);
    return ours.frame();
  }();
  return image;
}

void report(benchmark::State& state, const tarnix::Image& frame) {
  state.counters["diff_vs_ours"] = compose::mean_difference(frame, reference());
  state.SetItemsProcessed(state.iterations());
}

// Every pixel of every frame drawn; still or moving by the argument.
void ours_full(benchmark::State& state) {
  reference();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool moving = state.range(2) != 0;
  const int threads = static_cast<int>(state.range(3));
  const OneCore one_core(threads == 1);
  Ours ours(w, h, threads);
  int f = 0;
  for (auto _ : state) {
    if (moving) ours.place(cycle()[++f % 8]);
    ours.draw(true);
    benchmark::ClobberMemory();
  }
  ours.place(cycle()[0]);
  ours.draw(true);
  if (w == compose::kWidth && h == compose::kHeight) report(state, ours.frame());
  if (w == 2 * compose::kWidth && threads > 1) bench::set_target_ms(state, 1.5);
}
BENCHMARK(ours_full)
    ->ArgNames({"w", "h", "moving", "threads"})
    ->Args({768, 1024, 0, 1})
    ->Args({768, 1024, 1, 1})
    ->Args({1536, 2048, 0, 1})
    ->Args({1536, 2048, 0, 4})
    ->Unit(benchmark::kMicrosecond);

// The frames the game draws while the small sprites move: only the rectangles they leave and enter.
void ours_damaged(benchmark::State& state) {
  reference();
  const OneCore one_core(true);
  Ours ours(compose::kWidth, compose::kHeight);
  int f = 0;
  double redrawn = 0;
  for (auto _ : state) {
    ours.place(cycle()[++f % 8]);
    ours.draw(false);
    redrawn += static_cast<double>(ours.redrawn());
    benchmark::ClobberMemory();
  }
  state.counters["redrawn_px"] = redrawn / static_cast<double>(state.iterations());
  ours.place(cycle()[0]);
  ours.draw(false);
  report(state, ours.frame());
}
BENCHMARK(ours_damaged)->Unit(benchmark::kMicrosecond);

// The game's three transitions from the scene to a copy of it (both still), 0.5 s at 60 frames a
// second: each iteration is one whole transition, timed per frame (its first frame, which composes
// the incoming scene from nothing, included).
void ours_transition(benchmark::State& state) {
  const OneCore one_core(state.range(3) == 1);
  Ours ours(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            static_cast<int>(state.range(3)));
  tarnix::Director& d = ours.engine().director();
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    tarnix::Scene* next = ours.copy();
    tarnix::Scene* t = nullptr;
    if (kind == 0) t = tarnix::TransitionFade::create(0.5f, next);
    if (kind == 1) t = tarnix::TransitionMoveInR::create(0.5f, next);
    if (kind == 2) {
      t = tarnix::TransitionFlipAngular::create(0.5f, next, tarnix::Orientation::LeftOver);
    }
    d.replace_scene(t);
    d.main_loop(0.0f);  // the scene change itself: not a transition frame
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (; d.in_transition(); ++frames) d.main_loop(1.0f / 60);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / std::max(frames, 1));
  }
  bench::set_target_ms(state, 1.0);
}
BENCHMARK(ours_transition)
    ->ArgNames({"kind", "w", "h", "threads"})
    ->ArgsProduct({{0, 1, 2}, {768}, {1024}, {1, 4}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

void cairo(benchmark::State& state) {
  reference();
  const OneCore one_core(true);
  compose::CairoCompositor cairo(scene());
  int f = 0;
  for (auto _ : state) {
    cairo.draw(cycle()[++f % 8]);
    benchmark::ClobberMemory();
  }
  cairo.draw(cycle()[0]);
  report(state, cairo.frame());
}
BENCHMARK(cairo)->Unit(benchmark::kMicrosecond);

void sdl2_software(benchmark::State& state) {
  reference();
  const OneCore one_core(true);
  compose::SdlCompositor sdl(scene());
  if (!sdl.ok()) {
    state.SkipWithError("SDL_CreateSoftwareRenderer failed");
    return;
  }
  int f = 0;
  for (auto _ : state) {
    sdl.draw(cycle()[++f % 8]);
    benchmark::ClobberMemory();
  }
  sdl.draw(cycle()[0]);
  report(state, sdl.frame());
}
BENCHMARK(sdl2_software)->Unit(benchmark::kMicrosecond);

// The bound: copying one RGBA8 frame (768 x 1024, or the tablet's 1536 x 2048).
void memcpy_frame(benchmark::State& state) {
  const OneCore one_core(true);
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(memcpy_frame)
    ->ArgNames({"w", "h"})
    ->Args({768, 1024})
    ->Args({1536, 2048})
    ->Unit(benchmark::kMicrosecond);

constexpr const char* kStill = "ours_full/w:768/h:1024/moving:0/threads:1";
constexpr const char* kMoving = "ours_full/w:768/h:1024/moving:1/threads:1";
constexpr bench::Ratio kRatios[] = {
    {"cairo", kMoving, ">= 2"},
    {"sdl2_software", kMoving, ">= 5"},
    {"cairo", kStill, ">= 2"},
    {"sdl2_software", kStill, ">= 5"},
    {kStill, "memcpy_frame/w:768/h:1024", "<= 2"},
    {kMoving, "memcpy_frame/w:768/h:1024", "<= 2"},
    {"ours_damaged", "memcpy_frame/w:768/h:1024", "<= 2"},
    {"ours_full/w:1536/h:2048/moving:0/threads:4", "memcpy_frame/w:1536/h:2048", ""},
    {"ours_full/w:1536/h:2048/moving:0/threads:1", "ours_full/w:1536/h:2048/moving:0/threads:4",
     ""},
};

}  // namespace

int main(int argc, char** argv) {
  return bench::run_with_summary(argc, argv, kRatios);
}
