// SPDX-License-Identifier: MIT
// The real game, played through the driver on the generated resource pack: every screen's frames,
// room construction with the texture cache cold and warm, share capture and start-up to the
// splash's first frame. Times that must leave out set-up (taps, waiting) are measured by hand.
//
// Sections: [frames] [transitions] [construction] [share and start-up]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "dressup/princesses.h"
#include "dressup/rooms.h"
#include "play.h"
#include "summary.h"
#include "tarnix/director.h"
#include "tarnix/renderer.h"
#include "tarnix/scene.h"
#include "tarnix/texture_cache.h"

namespace {

using Clock = std::chrono::steady_clock;
using driver::GameRunner;

// A frame of any kind; a screen's whole frame (a menu's rings turning, a room redrawn) and a
// transition's frame have tighter ones.
constexpr double kFrameTargetMs = 1.0;
constexpr double kScreenTargetMs = 0.6;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Frames actually drawn per iteration (a still screen draws none), and the pixels the last one
// redrew.
void count_draws(benchmark::State& state, GameRunner& r, std::uint64_t before) {
  state.counters["draws"] = benchmark::Counter(static_cast<double>(play::frames_drawn(r) - before),
                                               benchmark::Counter::kAvgIterations);
  state.counters["redrawn_px"] = static_cast<double>(r.engine().renderer().pixels_redrawn());
}

// --- [frames] ---

// The main menu's two rings turn for ever: every frame draws where they were and are.
void menu_frame(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  const std::uint64_t before = play::frames_drawn(*r);
  for (auto _ : state) r->step();
  count_draws(state, *r, before);
  bench::set_target_ms(state, kScreenTargetMs);
}
BENCHMARK(menu_frame)->Unit(benchmark::kMicrosecond);

// The carousel's rings turn too.
void carousel_frame(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  play::to_carousel(*r);
  const std::uint64_t before = play::frames_drawn(*r);
  for (auto _ : state) r->step();
  count_draws(state, *r, before);
  bench::set_target_ms(state, kScreenTargetMs);
}
BENCHMARK(carousel_frame)->Unit(benchmark::kMicrosecond);

// A room in one view with a panel open, every pixel redrawn: the dearest frame the room has.
void room_frame(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  play::to_carousel(*r);
  play::to_room(*r, static_cast<int>(state.range(0)));
  if (state.range(1) != 0) play::switch_view(*r, true);
  play::open_first_panel(*r);
  for (auto _ : state) {
    r->engine().renderer().redraw_all();
    r->step();
  }
  bench::set_target_ms(state, kScreenTargetMs);
}
BENCHMARK(room_frame)
    ->ArgNames({"level", "full"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, dressup::kPrincessCount, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The frame in which a touched thumbnail puts its item on: two thumbnails taken in turn.
void put_on_frame(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  play::to_carousel(*r);
  play::to_room(*r, static_cast<int>(state.range(0)));
  const dressup::Category c = play::open_first_panel(*r);
  const auto& thumbnails = play::room(*r)->nodes().thumbnails[dressup::index_of(c)];
  const tarnix::Vec2 points[2] = {play::centre(*thumbnails[0]), play::centre(*thumbnails[1])};
  int k = 0;
  for (auto _ : state) {
    const tarnix::Vec2 p = points[k++ % 2];
    const Clock::time_point start = Clock::now();
    r->down(p);
    state.SetIterationTime(seconds_since(start));
    r->up(p);
  }
  bench::set_target_ms(state, kFrameTargetMs);
}
BENCHMARK(put_on_frame)
    ->ArgName("level")
    ->DenseRange(1, dressup::kPrincessCount)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Nothing changes while the child thinks: no frame is drawn.
void still_room_frame(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  play::to_carousel(*r);
  play::to_room(*r, 6);
  play::open_first_panel(*r);
  const std::uint64_t before = play::frames_drawn(*r);
  for (auto _ : state) r->step();
  count_draws(state, *r, before);
  bench::set_target_ms(state, kFrameTargetMs);
}
BENCHMARK(still_room_frame)->Unit(benchmark::kMicrosecond);

// --- [transitions] ---
// Per frame of a running transition (the mean of its frames); the frame that builds the next
// screen is left out (it is construction, measured below).

enum class Transition { FadeToCarousel, MoveInToRoom, FlipToCarousel };

// Taps into the transition and times its frames; then goes back, untimed.
void transition_frame(benchmark::State& state, Transition kind) {
  auto r = play::launch();
  play::to_main_menu(*r);
  play::to_carousel(*r);
  if (kind == Transition::FlipToCarousel) play::to_room(*r, 1);
  if (kind == Transition::FadeToCarousel) r->tap({100, 930});  // home: back to the main menu
  r->wait(1.2);
  for (auto _ : state) {
    const tarnix::Vec2 go = kind == Transition::FadeToCarousel ? tarnix::Vec2{110, 195}
                            : kind == Transition::MoveInToRoom
                                ? tarnix::Vec2{384, 512}
                                : play::centre(*play::room(*r)->nodes().menu_button);
    r->tap(go);
    int frames = 0;
    const Clock::time_point start = Clock::now();
    for (; r->engine().director().in_transition(); ++frames) r->step();
    state.SetIterationTime(seconds_since(start) / std::max(frames, 1));
    r->wait(1.2);
    if (kind == Transition::FadeToCarousel) r->tap({100, 930});
    if (kind == Transition::MoveInToRoom)
      r->tap(play::centre(*play::room(*r)->nodes().menu_button));
    if (kind == Transition::FlipToCarousel) r->tap({384, 512});
    r->wait(1.2);
  }
  bench::set_target_ms(state, kFrameTargetMs);
}
BENCHMARK_CAPTURE(transition_frame, fade_to_carousel, Transition::FadeToCarousel)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(transition_frame, move_in_to_room, Transition::MoveInToRoom)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(transition_frame, flip_to_carousel, Transition::FlipToCarousel)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMicrosecond);

// --- [construction] ---

// A room's scene built while the main menu runs; cold: the texture cache emptied first, as the
// carousel empties it on every entry. The scene is destroyed (untimed) by the next frame.
void construct_room(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  auto r = play::launch();
  play::to_main_menu(*r);
  tarnix::TextureCache& cache = r->engine().texture_cache();
  if (!cold) {
    princess_scene(level);
    r->step();
  }
  for (auto _ : state) {
    if (cold) cache.remove_all_textures();
    const Clock::time_point start = Clock::now();
    tarnix::Scene* scene = princess_scene(level);
    state.SetIterationTime(seconds_since(start));
    if (scene == nullptr) state.SkipWithError("the room could not be built");
    r->step();
  }
  state.counters["textures"] = static_cast<double>(cache.names().size());
  bench::set_target_ms(state, cold ? 100.0 : 10.0);
}
BENCHMARK(construct_room)
    ->ArgNames({"level", "cold"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, dressup::kPrincessCount, 1), {0, 1}})
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// --- [share and start-up] ---

// The share button on the main menu's open panel: the frame that draws the picture into a render
// target and writes it as a PNG with alpha.
void share_capture(benchmark::State& state) {
  auto r = play::launch();
  play::to_main_menu(*r);
  r->tap(play::centre(*r->node_with_image("setting.png")));
  r->wait(1.2);
  const tarnix::Vec2 share = play::centre(*r->node_with_image("share.png"));
  const std::filesystem::path picture = std::filesystem::path(r->data_dir()) / "Image_Save.png";
  for (auto _ : state) {
    r->wait(2.1);  // the panel and touches come back 2 s after a share
    std::filesystem::remove(picture);
    r->down(share);
    const Clock::time_point start = Clock::now();
    r->up(share);
    state.SetIterationTime(seconds_since(start));
    if (!std::filesystem::exists(picture)) state.SkipWithError("no picture was written");
  }
  bench::set_target_ms(state, 25.0);
}
BENCHMARK(share_capture)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

// A new engine context, the launch and the splash's first frame drawn.
void startup_to_splash(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto r = play::launch();
    state.SetIterationTime(seconds_since(start));
    if (play::frames_drawn(*r) != 1) state.SkipWithError("the splash was not drawn");
  }
  bench::set_target_ms(state, 50.0);
}
BENCHMARK(startup_to_splash)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace

// `--threads=N` (before any benchmark flag) draws the game's frames on N band threads, 1 for the
// one-core figures; the default is the renderer's.
int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "--threads=", 10) == 0) {
    play::set_band_threads(std::atoi(argv[1] + 10));
    argv[1] = argv[0];
    return bench::run_with_summary(argc - 1, argv + 1, {});
  }
  return bench::run_with_summary(argc, argv, {});
}
