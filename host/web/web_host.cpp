// SPDX-License-Identifier: MIT
#include "web_host.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "js_bridge.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/renderer.h"
#include "tarnix/settings.h"

namespace wardrova::web {
namespace {

double now_seconds() {
  return emscripten_get_now() / 1000.0;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return {};
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

WebHost::WebHost(int width, int height) {
  driver::RunnerOptions options;
  options.frame_width = width;
  options.frame_height = height;
  options.resource_dir = kResourceDir;
  options.data_dir = kDataDir;
  options.log_to_stderr = true;  // the browser's console
  runner_ = std::make_unique<driver::GameRunner>(options);
  tarnix::Engine& engine = runner_->engine();
  auto audio = std::make_unique<WebAudioBackend>();
  audio_ = audio.get();
  engine.audio().set_backend(std::move(audio));
  services_.install(engine.host_calls());
  engine.renderer().set_presenter(&presenter_);
  // What the page restored from storage is what is stored: no write at start.
  stored_settings_ = read_file(engine.settings().path());
  runner_->launch();
  pacer_.restart(now_seconds());
}

WebHost::~WebHost() {
  runner_->engine().renderer().set_presenter(nullptr);
}

void WebHost::attach_presenter() {
  runner_->engine().renderer().set_presenter(&presenter_);
}

double WebHost::frame() {
  tarnix::Director& director = runner_->engine().director();
  const double now = now_seconds();
  // The page asks for a frame only when the last one wanted it (or input came): it always runs, on
  // every animation frame while something moves, as the display paces it.
  pacer_.frame(director, now, true);
  services_.run_pending();
  store_settings_if_changed();
  if (services_.pending() > 0) return 0.0;
  const double next = pacer_.next_frame_at(director);
  if (std::isinf(next)) return next;
  // Within a frame interval the next animation frame is as early as it can come.
  const double wait = next - now;
  return wait < director.animation_interval() ? 0.0 : wait * 1000.0;
}

void WebHost::before_input() {
  pacer_.before_input(runner_->engine().director(), now_seconds());
}

void WebHost::restart_clock() {
  pacer_.restart(now_seconds());
}

void WebHost::resize(int width, int height) {
  tarnix::Director& director = runner_->engine().director();
  const tarnix::Size size{static_cast<float>(width), static_cast<float>(height)};
  if (director.frame_size() == size) return;
  director.set_frame_size(size);
  runner_->surface_init(width, height);
  runner_->engine().renderer().redraw_all();
}

// Only after a flush is the file read: the engine writes it whole (a temporary file renamed over
// it), so what is read is always one complete version; the page stores it in one transaction.
void WebHost::store_settings_if_changed() {
  const tarnix::Settings& settings = runner_->engine().settings();
  if (settings.flushes_written() == flushes_stored_) return;
  flushes_stored_ = settings.flushes_written();
  const std::string text = read_file(settings.path());
  if (text.empty() || text == stored_settings_) return;
  stored_settings_ = text;
  wardrova_js_store_settings(text.c_str());
}

}  // namespace wardrova::web
