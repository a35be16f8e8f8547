// SPDX-License-Identifier: MIT
#include "web_host.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/host_classes.h"
#include "app/outside_names.h"
#include "host/driver/recording_host.h"
#include "js_bridge.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/gl_renderer.h"
#include "tarnix/host_calls.h"
#include "tarnix/log.h"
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

// The page's ?missing-host-method=NAME (repeatable), one a line, as the headless driver's
// --missing-host-method takes them.
std::vector<std::string> asked_missing_host_methods() {
  char* names = wardrova_js_missing_host_methods();
  std::vector<std::string> out;
  std::string_view rest = names != nullptr ? names : "";
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    out.emplace_back(rest.substr(0, newline));
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
  }
  std::free(names);
  return out;
}

// A name the game has no host method of is logged (cut short) and left aside; the page still
// starts.
std::vector<std::string> known_host_methods(const std::vector<std::string>& asked) {
  constexpr std::size_t kEchoed = 40;
  std::vector<std::string> out;
  for (const std::string& name : asked) {
    if (driver::is_host_method(name)) {
      out.push_back(name);
    } else {
      tarnix::log("web: ignoring ?missing-host-method=" + name.substr(0, kEchoed) +
                  (name.size() > kEchoed ? "..." : "") +
                  ": the game has no host method of that name");
    }
  }
  return out;
}

// The page's own handlers answer every host method; the ones the page is told to lack go again.
void leave_out_missing_host_methods(tarnix::HostCalls& calls,
                                    const std::vector<std::string>& missing) {
  for (const host_classes::HostMethod& m : host_classes::kHostMethods) {
    if (std::find(missing.begin(), missing.end(), m.method) == missing.end()) continue;
    calls.registry()->unregister_method(m.class_path, m.method, m.signature);
  }
}

// The page's one canvas.
constexpr const char* kCanvas = "#game";

}  // namespace

WebHost::WebHost(int width, int height, bool gpu) {
  driver::RunnerOptions options;
  options.frame_width = width;
  options.frame_height = height;
  const std::vector<std::string> asked = asked_missing_host_methods();
  options.resource_dir = kResourceDir;
  options.data_dir = kDataDir;
  options.log_to_stderr = true;  // the browser's console
  runner_ = std::make_unique<driver::GameRunner>(options);
  tarnix::Engine& engine = runner_->engine();
  const std::vector<std::string> missing = known_host_methods(asked);  // logs once the log exists
  auto audio = std::make_unique<WebAudioBackend>();
  audio_ = audio.get();
  engine.audio().set_backend(std::move(audio));
  services_.install(engine.host_calls());
  leave_out_missing_host_methods(engine.host_calls(), missing);
  if (gpu) gl_presenter_ = WebGlPresenter::create(kCanvas);
  if (gl_presenter_) tarnix::use_gl_renderer(engine);
  engine.renderer().set_presenter(&presenter());
  // A room's thumbnails come in a pack behind the room (pack_loader.js).
  engine.texture_cache().pictures_come_later(true);
  // What the page restored from storage is what is stored: no write at start.
  stored_settings_ = read_file(engine.settings().path());
  open_saved_looks();
  session().launch(width, height);
  pacer_.restart(now_seconds());
}

WebHost::~WebHost() {
  runner_->engine().renderer().set_presenter(nullptr);
}

tarnix::Presenter& WebHost::presenter() {
  if (gl_presenter_) return *gl_presenter_;
  return pixel_presenter_;
}

void WebHost::attach_presenter() {
  runner_->engine().renderer().set_presenter(&presenter());
}

void WebHost::context_restored() {
  const tarnix::Size size = runner_->engine().director().frame_size();
  session().surface_init(static_cast<int>(size.width), static_cast<int>(size.height));
}

const char* WebHost::renderer_name() const {
  return runner_->engine().renderer().on_gpu() ? "gl" : "cpu";
}

double WebHost::frame() {
  tarnix::Director& director = runner_->engine().director();
  const double now = now_seconds();
  // The page asks for a frame only when the last one wanted it (or input came): it always runs, on
  // every animation frame while something moves, as the display paces it. A GPU frame's edges read
  // back earlier are collected first, before this frame's drawing is queued behind them.
  const bool edges_owed = gl_presenter_ && gl_presenter_->collect_edges();
  pacer_.frame(session(), now, true);
  services_.run_pending();
  store_settings_if_changed();
  if (services_.pending() > 0) return 0.0;
  // A GPU frame's edges still on their way to the bars keep one more animation frame coming.
  if (edges_owed || (gl_presenter_ && gl_presenter_->edges_owed())) return 0.0;
  const double next = pacer_.next_frame_at(session());
  if (std::isinf(next)) return next;
  // Within a frame interval the next animation frame is as early as it can come.
  const double wait = next - now;
  return wait < director.animation_interval() ? 0.0 : wait * 1000.0;
}

void WebHost::before_input() {
  pacer_.before_input(session(), now_seconds());
}

void WebHost::restart_clock() {
  pacer_.restart(now_seconds());
}

void WebHost::resize(int width, int height) {
  tarnix::Director& director = runner_->engine().director();
  const tarnix::Size size{static_cast<float>(width), static_cast<float>(height)};
  if (director.frame_size() == size) return;
  session().set_frame_size(width, height);
  session().surface_init(width, height);
  runner_->engine().renderer().redraw_all();
}

// The page restored the looks file before the start; every later write goes back to the page, and
// a damaged file kept aside is stored under its own name so that nothing is lost on a reload.
void WebHost::open_saved_looks() {
  driver::DressingExtras& extras = runner_->extras();
  extras.set_on_written([](const std::string& text) {
    wardrova_js_store_file(std::string(outside_names::kSavedLooksFile).c_str(), text.c_str());
  });
  const std::string& aside = extras.store().kept_aside();
  if (aside.empty()) return;
  const std::string text = read_file(aside);
  const std::string name = aside.substr(aside.rfind('/') + 1);
  wardrova_js_store_file(name.c_str(), text.c_str());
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
