// SPDX-License-Identifier: MIT
// The functions the page calls (exported from the wasm module by name). The page owns the one
// WebHost through wardrova_start; every other call is ignored until then.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "host/driver/carousel_swipe.h"
#include "host/driver/dump.h"
#include "host/driver/frame_agreement.h"
#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "host/driver/script.h"
#include "page_touch.h"
#include "tarnix/director.h"
#include "tarnix/gl_renderer.h"
#include "tarnix/image.h"
#include "tarnix/log.h"
#include "tarnix/renderer.h"
#include "tarnix/touch.h"
#include "web_host.h"

namespace {

std::unique_ptr<wardrova::web::WebHost> host;
// A swipe across the carousel's card presses the arrow; every other touch goes straight on.
std::unique_ptr<driver::CarouselSwipe> swipe;
// Sideways travel that makes a swipe, as a share of the canvas's width.
constexpr float kSwipeShare = 0.08f;
// The last text handed to the page: valid until the next call that returns text.
std::string reply;

// What a script's dumps to "-" may print in one run.
constexpr std::size_t kMaxRunOutputBytes = std::size_t{64} << 20;

const char* answer(const nlohmann::ordered_json& value) {
  reply = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return reply.c_str();
}

}  // namespace

extern "C" {

// gpu: 1 to draw through WebGL2 where the browser has it, 0 for the software path.
EMSCRIPTEN_KEEPALIVE void wardrova_start(int width, int height, int gpu) {
  if (host) return;
  host = std::make_unique<wardrova::web::WebHost>(width, height, gpu != 0);
  swipe = std::make_unique<driver::CarouselSwipe>(
      host->session(),
      [](tarnix::TouchPhase phase, int id, tarnix::Vec2 at) {
        host->session().touch(phase, tarnix::Touch{id, at});
      },
      kSwipeShare * static_cast<float>(width));
}

// "gl" or "cpu": who draws the game.
EMSCRIPTEN_KEEPALIVE const char* wardrova_renderer() {
  reply = host ? host->renderer_name() : "";
  return reply.c_str();
}

// The canvas's lost WebGL2 context is back.
EMSCRIPTEN_KEEPALIVE void wardrova_context_restored() {
  if (host) host->context_restored();
}

// For the browser's GL test: the frame of this step drawn, the GPU's read back and held to the
// software frame: {"renderer", "mean" (R, G, B, A), "p999", "max", "within"} in 1/255, or just
// {"renderer": "cpu"} on the software path.
EMSCRIPTEN_KEEPALIVE const char* wardrova_gl_agreement() {
  if (!host) return answer(nullptr);
  const wardrova::web::WebGlPresenter* gl = host->gl_presenter();
  tarnix::Renderer& renderer = host->session().engine().renderer();
  if (gl == nullptr || !renderer.on_gpu()) return answer({{"renderer", "cpu"}});
  renderer.render(host->session().engine().director());
  const driver::Agreement a =
      driver::compare(tarnix::read_gl_frame(gl->last_frame()), renderer.frame());
  return answer({{"renderer", "gl"},
                 {"mean", {a.mean[0], a.mean[1], a.mean[2], a.mean[3]}},
                 {"p999", a.p999},
                 {"max", a.max},
                 {"within", a.within()}});
}

// Milliseconds until the page should call again: 0 at the next animation frame, Infinity only
// when input (or another call in) comes.
EMSCRIPTEN_KEEPALIVE double wardrova_frame() {
  return host ? host->frame() : 0.0;
}

EMSCRIPTEN_KEEPALIVE void wardrova_resize(int width, int height) {
  if (!host || width <= 0 || height <= 0) return;
  host->resize(width, height);
  swipe->set_min_travel(kSwipeShare * static_cast<float>(width));
}

// phase: one of kPageTouchPhases (page_touch.h); x, y in canvas pixels, origin top left.
EMSCRIPTEN_KEEPALIVE void wardrova_touch(int phase, int id, float x, float y) {
  const std::optional<tarnix::TouchPhase> touch_phase = wardrova::web::page_touch_phase(phase);
  if (!host || !touch_phase) return;
  host->before_input();
  if (swipe->touch(*touch_phase, id, {x, y})) return;
  host->session().touch(*touch_phase, tarnix::Touch{id, tarnix::Vec2{x, y}});
}

EMSCRIPTEN_KEEPALIVE void wardrova_back() {
  if (!host) return;
  host->before_input();
  host->session().back_key();
}

EMSCRIPTEN_KEEPALIVE void wardrova_background() {
  if (host) host->session().pause();
}

EMSCRIPTEN_KEEPALIVE void wardrova_foreground() {
  if (!host) return;
  host->restart_clock();  // the time away is not game time
  host->session().resume();
}

EMSCRIPTEN_KEEPALIVE void wardrova_share_done(int shared) {
  if (host) host->services().share_done(shared != 0);
}

EMSCRIPTEN_KEEPALIVE void wardrova_music_ended() {
  if (host) host->audio().music_ended();
}

EMSCRIPTEN_KEEPALIVE void wardrova_log(const char* line) {
  tarnix::log(line);
}

// The princess whose card lies under the canvas point (x, y) on the carousel, else 0: touching it
// opens her room, so the page first makes sure her room's pictures are in.
EMSCRIPTEN_KEEPALIVE int wardrova_room_at(float x, float y) {
  return host ? host->session().carousel_card_at({x, y}) : 0;
}

// The category button of a dressing room under the canvas point (x, y): [room, "Category", x, y,
// width, height] with its box in canvas pixels, else null. Its panel shows thumbnails that may
// still be on their way, so the page holds the touch until they are in.
EMSCRIPTEN_KEEPALIVE const char* wardrova_category_at(float x, float y) {
  const auto button = host ? host->session().category_at({x, y}) : std::nullopt;
  if (!button) return answer(nullptr);
  const tarnix::Rect& box = button->box;
  return answer({button->room, std::string(button->category), box.origin.x, box.origin.y,
                 box.size.width, box.size.height});
}

// A pack came in: the screen on show puts on the pictures (and starts the music) it was built
// without, the dressing room on show its thumbnails too.
EMSCRIPTEN_KEEPALIVE void wardrova_pictures_arrived() {
  if (host) host->session().pictures_arrived();
}

// The carousel's current princess, else 0.
EMSCRIPTEN_KEEPALIVE int wardrova_carousel_princess() {
  return host ? host->session().carousel_princess() : 0;
}

// The running screen's class name ("" during a transition).
EMSCRIPTEN_KEEPALIVE const char* wardrova_screen() {
  reply = host ? host->session().screen_name() : std::string();
  return reply.c_str();
}

// Where the camera badge goes, in canvas pixels (origin top left): [x, y, width, height], or null
// when no dressing room is on show.
EMSCRIPTEN_KEEPALIVE const char* wardrova_photo_badge() {
  const std::optional<driver::PixelRect> badge =
      host ? driver::photo_badge_in_view(host->session()) : std::nullopt;
  if (!badge) return answer(nullptr);
  return answer({badge->x, badge->y, badge->w, badge->h});
}

// A photo of the princess on show, without anything of the page's: the PNG is written to `path`
// and its file name returned ("" outside a dressing room or when it could not be written).
EMSCRIPTEN_KEEPALIVE const char* wardrova_take_photo(const char* path) {
  reply.clear();
  if (!host) return reply.c_str();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::optional<driver::Photo> photo = driver::take_photo(host->session(), local);
  if (!photo) return reply.c_str();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(photo->png.data()),
             static_cast<std::streamsize>(photo->png.size()));
  if (file.good()) reply = photo->file_name();
  return reply.c_str();
}

// The dressing room's extras for the page, in canvas pixels: {"badges": [undo, start over,
// surprise, heart] as [x, y, width, height] or null, "portraits": one box per saved look,
// "canUndo", "looks": the looks' revision}; null outside a dressing room.
EMSCRIPTEN_KEEPALIVE const char* wardrova_extras() {
  if (!host || host->runner().extras().princess() == 0) return answer(nullptr);
  driver::GameRunner& runner = host->runner();
  const auto box = [](const std::optional<driver::PixelRect>& r) {
    return r ? nlohmann::ordered_json{r->x, r->y, r->w, r->h} : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json badges = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    badges.push_back(box(driver::room_badge_in_view(runner, static_cast<driver::RoomBadge>(i))));
  }
  nlohmann::ordered_json portraits = nlohmann::ordered_json::array();
  const std::size_t looks = runner.extras().look_count();
  for (std::size_t i = 0; i < looks; ++i)
    portraits.push_back(box(driver::look_portrait_in_view(runner, i)));
  return answer({{"badges", std::move(badges)},
                 {"portraits", std::move(portraits)},
                 {"canUndo", runner.extras().can_undo()},
                 {"looks", runner.extras().looks_revision()},
                 {"princess", runner.extras().princess()}});
}

// A badge or portrait pressed on the page: "undo", "start-over", "surprise" (n: the seed),
// "save-look", "replace-look", "open-look", "delete-look" (n: the look, 0-based). Answers "done",
// "nothing", "full" (six looks: ask which to replace) or "not-saved" (the storage failed).
EMSCRIPTEN_KEEPALIVE const char* wardrova_extra(const char* name, double n) {
  static constexpr const char* kResults[] = {"done", "nothing", "full", "not-saved"};
  const driver::ExtraInfo* extra = name != nullptr ? driver::extra_named(name) : nullptr;
  if (!host || extra == nullptr || !(n >= 0.0 && n <= 4294967295.0)) return kResults[1];
  const auto result = host->runner().extras().run(extra->kind, static_cast<std::uint32_t>(n));
  return kResults[static_cast<int>(result)];
}

// The saved looks' portraits of the princess on show as PNG files "<prefix><n>.png" (n from 0);
// their number.
EMSCRIPTEN_KEEPALIVE int wardrova_look_portraits(const char* prefix) {
  if (!host || prefix == nullptr) return 0;
  int written = 0;
  for (const tarnix::Image& picture : host->runner().extras().portraits()) {
    const auto png = tarnix::encode_png(picture);
    std::ofstream file(std::string(prefix) + std::to_string(written) + ".png",
                       std::ios::binary | std::ios::trunc);
    if (png)
      file.write(reinterpret_cast<const char*>(png->data()),
                 static_cast<std::streamsize>(png->size()));
    ++written;
  }
  return written;
}

// For the browser test's figures: one game frame of 1/60 s as the headless driver steps, drawn
// whole when `full` (as a first frame or a resize would be), and put on the canvas unless
// `compose_only` (then the frame is drawn but not shown, as natively without a window).
EMSCRIPTEN_KEEPALIVE void wardrova_step(int full, int compose_only) {
  if (!host) return;
  tarnix::Renderer& renderer = host->runner().engine().renderer();
  if (full) renderer.redraw_all();
  if (compose_only) renderer.set_presenter(nullptr);
  host->runner().step();
  if (compose_only) host->attach_presenter();
}

EMSCRIPTEN_KEEPALIVE int wardrova_in_transition() {
  return host && host->session().in_transition() ? 1 : 0;
}

// The headless driver's script, checked whole first: {"error", "line"} when it is refused, else
// {"status", "output", "errors"} with what its dumps to "-" printed and the files it could not
// write. The text is `length` bytes of UTF-8 on the heap (a NUL in it is read as the driver reads
// one, not as its end); it is read in place twice (checked, then played line by line), so a script
// of any length costs no memory of its own; what its dumps print is bounded, past which the run
// stops with an error instead of exhausting the module's memory.
EMSCRIPTEN_KEEPALIVE const char* wardrova_run(const char* text, std::size_t length) {
  const std::string_view script(text, length);
  if (const auto error = driver::for_each_command(script, [](driver::Command&&) { return true; })) {
    return answer({{"error", "line " + std::to_string(error->line) + ": " + error->reason},
                   {"line", error->line}});
  }
  if (!host) return answer({{"error", "the game has not started yet"}, {"line", 0}});
  std::ostringstream out, err;
  int status = 0;
  int stopped_at = 0;
  driver::for_each_command(script, [&](driver::Command&& command) {
    status = driver::run_command(host->runner(), command, out, err);
    if (status == 0 && static_cast<std::size_t>(out.tellp()) > kMaxRunOutputBytes) {
      stopped_at = command.line;
    }
    return status == 0 && stopped_at == 0;
  });
  // The script's own waits were the game's time; the time it took to run them is not.
  host->restart_clock();
  if (stopped_at != 0) {
    return answer(
        {{"error", "line " + std::to_string(stopped_at) + ": the script's output is over " +
                       std::to_string(kMaxRunOutputBytes >> 20) + " MB; stopped there"},
         {"line", stopped_at}});
  }
  return answer({{"status", status}, {"output", out.str()}, {"errors", err.str()}});
}

// The headless driver's dump of the running game.
EMSCRIPTEN_KEEPALIVE const char* wardrova_dump() {
  if (!host) return answer(nullptr);
  return answer(driver::dump_state(host->runner()));
}
}
