// SPDX-License-Identifier: MIT
// The in-process host. Sections: [set-up] [input and time] [lifecycle] [inspection].
// The engine context is made first and torn down last, after the game's application object.
#include "host/driver/game_runner.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "app/design_space.h"
#include "app/host_callbacks.h"
#include "game/entry.h"
#include "tarnix/application.h"
#include "tarnix/director.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"

#ifndef WARDROVA_DEFAULT_RESOURCE_DIR
#define WARDROVA_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace driver {
namespace {

constexpr const char* kSettingsFile = "settings.json";

void collect_by_image(tarnix::Node& node, std::string_view image, std::vector<tarnix::Node*>& out) {
  // An item's own sprites are how it draws its image, not nodes of their own.
  if (auto* item = dynamic_cast<tarnix::MenuItemImage*>(&node)) {
    if (item->normal_image_name() == image) out.push_back(item);
    return;
  }
  if (auto* sprite = dynamic_cast<tarnix::Sprite*>(&node);
      sprite && sprite->image_name() == image) {
    out.push_back(sprite);
  }
  for (tarnix::Node* child : node.children()) collect_by_image(*child, image, out);
}

}  // namespace

std::string resolve_resource_dir(const std::string& explicit_dir) {
  if (!explicit_dir.empty()) return explicit_dir;
  if (const char* env = std::getenv("WARDROVA_RESOURCES"); env != nullptr && *env != '\0') {
    return env;
  }
  return WARDROVA_DEFAULT_RESOURCE_DIR;
}

// [set-up] --------------------------------------------------------------------------------------

GameRunner::GameRunner(RunnerOptions options) : options_(std::move(options)) {
  data_dir_ = options_.data_dir;
  if (data_dir_.empty()) {
    temp_data_dir_ = std::make_unique<TempDir>();
    data_dir_ = temp_data_dir_->path();
  }
  engine_ = std::make_unique<tarnix::Engine>();
  tarnix::Engine& e = *engine_;
  if (!options_.log_to_stderr) e.log().set_sink(nullptr);
  if (data_dir_.empty()) tarnix::log("driver: cannot make a temporary data directory");
  e.files().set_resource_dir(resolve_resource_dir(options_.resource_dir));
  e.files().set_writable_dir(data_dir_.empty() ? "." : data_dir_);
  e.settings().open(e.files().writable_path() + kSettingsFile);

  e.audio().set_backend(std::make_unique<tarnix::NullAudioBackend>());

  tarnix::HostRegistry* registry = e.host_calls().registry();
  assert(registry != nullptr && "a fresh engine uses the in-process host registry");
  host_.install(*registry, options_.missing_host_methods);
}

// The game's application object goes first, while the engine it registered with still exists;
// the temporary data directory goes last.
GameRunner::~GameRunner() {
  wardrova_shutdown();
  engine_.reset();
}

void GameRunner::launch() {
  wardrova_surface_init(options_.frame_width, options_.frame_height);
}

// Any backend that records as the null one does (the web's records what it plays) counts.
tarnix::NullAudioBackend* GameRunner::null_audio() const {
  return dynamic_cast<tarnix::NullAudioBackend*>(&engine_->audio().backend());
}

// [input and time] ------------------------------------------------------------------------------

tarnix::Vec2 GameRunner::view_to_design(tarnix::Vec2 view) const {
  const tarnix::Size frame = engine_->director().frame_size();
  return {view.x * kDesignWidth / frame.width,
          kDesignHeight - view.y * kDesignHeight / frame.height};
}

tarnix::Vec2 GameRunner::design_to_view(tarnix::Vec2 design) const {
  const tarnix::Size frame = engine_->director().frame_size();
  return {design.x * frame.width / kDesignWidth,
          (kDesignHeight - design.y) * frame.height / kDesignHeight};
}

void GameRunner::touch(tarnix::TouchPhase phase, tarnix::Vec2 design) {
  engine_->director().handle_touches(phase, {tarnix::Touch{0, design_to_view(design)}});
  step();
}

void GameRunner::tap(tarnix::Vec2 design) {
  down(design);
  up(design);
}

void GameRunner::down(tarnix::Vec2 design) {
  touch(tarnix::TouchPhase::Began, design);
}

void GameRunner::move(tarnix::Vec2 design) {
  touch(tarnix::TouchPhase::Moved, design);
}

void GameRunner::up(tarnix::Vec2 design) {
  touch(tarnix::TouchPhase::Ended, design);
}

void GameRunner::back() {
  engine_->director().handle_back_key();
  step();
}

void GameRunner::wait(double seconds) {
  frames(static_cast<int>(std::llround(seconds / static_cast<double>(kFrameSeconds))));
}

void GameRunner::frames(int count) {
  for (int i = 0; i < count; ++i) step();
}

// The frame loop advances the audio clock even while stopped (music plays on in the background).
void GameRunner::step() {
  engine_->director().main_loop(kFrameSeconds);
}

// [lifecycle] -----------------------------------------------------------------------------------

void GameRunner::background() {
  if (tarnix::Application* app = engine_->application()) app->application_did_enter_background();
}

void GameRunner::foreground() {
  if (tarnix::Application* app = engine_->application()) app->application_will_enter_foreground();
}

void GameRunner::surface_init(int width, int height) {
  wardrova_surface_init(width, height);
}

void GameRunner::host_scale_my_view(std::string_view text) {
  ScaleMyView(text);
}

void GameRunner::host_ad_available() {
  isAdColonyAdAvailable();
}

void GameRunner::host_video_shown() {
  AdColonyVideoShown();
}

void GameRunner::host_share_callback() {
  saveShareCallback();
}

// [inspection] ----------------------------------------------------------------------------------

tarnix::Scene* GameRunner::running_scene() const {
  return engine_->director().running_scene();
}

tarnix::Layer* GameRunner::screen() const {
  tarnix::Scene* scene = running_scene();
  if (scene == nullptr || scene->is_transition()) return nullptr;
  for (tarnix::Node* child : scene->children()) {
    auto* layer = dynamic_cast<tarnix::Layer*>(child);
    if (layer != nullptr && !layer->name().empty()) return layer;
  }
  return nullptr;
}

std::string GameRunner::screen_name() const {
  const tarnix::Layer* layer = screen();
  return layer != nullptr ? layer->name() : std::string();
}

std::vector<tarnix::Node*> GameRunner::find_by_image(std::string_view image) const {
  std::vector<tarnix::Node*> out;
  if (tarnix::Scene* scene = running_scene()) collect_by_image(*scene, image, out);
  return out;
}

tarnix::Node* GameRunner::node_with_image(std::string_view image) const {
  const std::vector<tarnix::Node*> nodes = find_by_image(image);
  return nodes.size() == 1 ? nodes.front() : nullptr;
}

tarnix::Rect GameRunner::world_box(const tarnix::Node& node) {
  return node.node_to_world_transform().apply(tarnix::Rect{{0.0f, 0.0f}, node.content_size()});
}

// The compositor keeps premultiplied pixels; pictures are written with straight alpha.
void unpremultiply(std::span<std::uint8_t> rgba) {
  tarnix::unpremultiply(rgba.data(), rgba.data(), rgba.size() / 4);
}

void unpremultiply(tarnix::Image& image) {
  unpremultiply(std::span<std::uint8_t>(image.rgba));
}

tarnix::Image GameRunner::frame() {
  engine_->renderer().render(engine_->director());
  tarnix::Image image = engine_->renderer().frame();
  unpremultiply(image);
  return image;
}

bool GameRunner::save_screenshot(const std::string& path) {
  return tarnix::write_png_file(frame(), path);
}

}  // namespace driver
