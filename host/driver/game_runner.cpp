// SPDX-License-Identifier: MIT
// The test harness over the session. Sections: [set-up] [input and time] [inspection].
// The engine context is made first and torn down first, after the game's application object and
// before the temporary data directory.
#include "host/driver/game_runner.h"

#include <cassert>
#include <cmath>

#include "app/design_space.h"
#include "game/scene_lookup.h"
#include "tarnix/director.h"

namespace driver {

// [set-up] --------------------------------------------------------------------------------------

GameRunner::GameRunner(RunnerOptions options)
    : GameSession(std::make_unique<tarnix::Engine>()), options_(std::move(options)) {
  data_dir_ = options_.data_dir;
  if (data_dir_.empty()) {
    temp_data_dir_ = std::make_unique<TempDir>();
    data_dir_ = temp_data_dir_->path();
  }
  tarnix::Engine& e = engine();
  if (!options_.log_to_stderr) e.log().set_sink(nullptr);
  if (data_dir_.empty()) tarnix::log("driver: cannot make a temporary data directory");
  use_directories(resolve_resource_dir(options_.resource_dir), data_dir_.empty() ? "." : data_dir_);

  e.audio().set_backend(std::make_unique<tarnix::NullAudioBackend>());

  tarnix::HostRegistry* registry = e.host_calls().registry();
  assert(registry != nullptr && "a fresh engine uses the in-process host registry");
  host_.install(*registry, options_.missing_host_methods);
}

// The game and its engine go first (the session's end), the temporary data directory last.
GameRunner::~GameRunner() {
  end();
}

void GameRunner::launch() {
  GameSession::launch(options_.frame_width, options_.frame_height);
}

// Any backend that records as the null one does (the web's records what it plays) counts.
tarnix::NullAudioBackend* GameRunner::null_audio() const {
  return dynamic_cast<tarnix::NullAudioBackend*>(&engine().audio().backend());
}

// [input and time] ------------------------------------------------------------------------------

void GameRunner::touch_at(tarnix::TouchPhase phase, tarnix::Vec2 design) {
  GameSession::touch(phase, tarnix::Touch{0, design_to_view(design)});
  step();
}

// Takes two frames, since down() and up() step once each; the game gets a frame with the finger
// held.
void GameRunner::tap(tarnix::Vec2 design) {
  down(design);
  up(design);
}

void GameRunner::down(tarnix::Vec2 design) {
  touch_at(tarnix::TouchPhase::Began, design);
}

void GameRunner::move(tarnix::Vec2 design) {
  touch_at(tarnix::TouchPhase::Moved, design);
}

void GameRunner::up(tarnix::Vec2 design) {
  touch_at(tarnix::TouchPhase::Ended, design);
}

void GameRunner::back() {
  back_key();
  step();
}

void GameRunner::wait(double seconds) {
  // Rounds to the nearest whole frame: 2.4 frames' worth of seconds runs 2 and 2.5 runs 3. Less
  // than half a frame, or a negative time, runs none.
  frames(static_cast<int>(std::llround(seconds / static_cast<double>(kFrameSeconds))));
}

void GameRunner::frames(int count) {
  for (int i = 0; i < count; ++i) step();
}

void GameRunner::step() {
  GameSession::frame(kFrameSeconds);
}

// [inspection] ----------------------------------------------------------------------------------

std::vector<tarnix::Node*> GameRunner::find_by_image(std::string_view image) const {
  return game::find_by_image(running_scene(), image);
}

tarnix::Node* GameRunner::node_with_image(std::string_view image) const {
  const std::vector<tarnix::Node*> nodes = find_by_image(image);
  // Several matches give null just as none does, so a caller never gets an arbitrary one of them.
  return nodes.size() == 1 ? nodes.front() : nullptr;
}

tarnix::Rect GameRunner::world_box(const tarnix::Node& node) {
  return game::world_box(node);
}

// The compositor keeps premultiplied pixels; pictures are written with straight alpha.
void unpremultiply(std::span<std::uint8_t> rgba) {
  tarnix::unpremultiply(rgba.data(), rgba.data(), rgba.size() / 4);
}

void unpremultiply(tarnix::Image& image) {
  unpremultiply(std::span<std::uint8_t>(image.rgba));
}

tarnix::Image GameRunner::frame() {
  return current_frame();
}

bool GameRunner::save_screenshot(const std::string& path) {
  // frame() renders anew without stepping, so the picture shows the state at the time of the call
  // and no game time passes.
  return tarnix::write_png_file(frame(), path);
}

}  // namespace driver
