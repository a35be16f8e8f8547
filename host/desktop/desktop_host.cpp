// SPDX-License-Identifier: MIT
// The desktop host's loop. Sections: [paths] [set-up] [loop] [events] [photo].
// The loop sleeps until the next game frame (none while the game rests), overlay timer or event;
// the window is only presented when the game drew a new frame or the overlay changed.
#include "desktop_host.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <random>
#include <string_view>

#include "app/outside_names.h"
#include "app/process_state.h"
#include "device_data.h"
#include "display_check.h"
#include "gl_presenter.h"
#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "host_text.h"
#include "overlay_painter.h"
#include "picture_export.h"
#include "sdl_audio_backend.h"
#include "sdl_presenter.h"
#include "tarnix/director.h"
#include "tarnix/gl_renderer.h"
#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

// The longest the loop sleeps with nothing pending: a wake-up that finds nothing to do is cheap.
constexpr double kIdleSeconds = 1.0;
// Sideways travel across the carousel's card that makes a swipe, as a share of the window's width.
constexpr float kSwipeShare = 0.08f;

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// [paths] -----------------------------------------------------------------------------------------

HostPaths resolve_paths(const Options& options, const EnvLookup& env) {
  HostPaths paths;
  paths.data_dir = options.data_dir.value_or(default_data_dir(env));
  if (!paths.data_dir.empty() && paths.data_dir.back() != '/') paths.data_dir += '/';
  paths.resources = game::resolve_resource_dir(options.resources.value_or(""));
  paths.pictures_dir = pictures_dir(env);
  if (options.analytics_log) {
    const std::string& file = *options.analytics_log;
    paths.analytics_log = file.find('/') == std::string::npos ? paths.data_dir + file : file;
  }
  return paths;
}

// [set-up] ----------------------------------------------------------------------------------------

DesktopHost::DesktopHost(Options options, HostPaths paths)
    : options_(std::move(options)), paths_(std::move(paths)) {}

DesktopHost::~DesktopHost() {
  if (session_) session_->engine().renderer().set_presenter(nullptr);
  services_.reset();
  extras_.reset();
  session_.reset();
  presenter_.reset();
  window_.reset();
  release_font_caches();
  if (sdl_ready_) SDL_Quit();
}

double DesktopHost::now() const {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

// Without a display the host stops before the game (and its sound) starts.
int DesktopHost::start() {
  const EnvLookup env = process_environment();
  if (const auto reason = missing_display(env)) return no_display(*reason);
  if (!is_directory(paths_.resources)) {
    std::cerr << "wardrova: the resource directory \"" << paths_.resources
              << "\" does not exist (use --resources DIR)\n";
    return 1;
  }
  // Touches are delivered as fingers only, the mouse as the mouse: nothing counts twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL_Quit is due even after a failed start: a half-started video system is shut down too.
  sdl_ready_ = true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return no_display(std::string("SDL cannot start its video: ") + SDL_GetError());
  if (const auto reason = unseen_video_driver(SDL_GetCurrentVideoDriver(), env))
    return no_display(*reason);
  open_window();
  if (!presenter_) {
    std::cerr << "wardrova: cannot open the game window: " << SDL_GetError() << "\n";
    return 1;
  }
  ui_.set_gate(!options_.no_gate && read_gate_choice(paths_.data_dir).value_or(true));
  ui_.seed_gate(std::random_device{}());
  start_game();
  return 0;
}

// The game in the window: a session on the window's pixels with SDL's sound, the host's services
// (every host method) and the room's extras over the looks file in the data directory. The log
// goes to stderr.
void DesktopHost::start_game() {
  const SDL_Point pixels = presenter_->output_size();
  session_ = std::make_unique<game::GameSession>(std::make_unique<tarnix::Engine>());
  session_->use_directories(paths_.resources, paths_.data_dir);
  tarnix::Engine& engine = session_->engine();
  engine.audio().set_backend(std::make_unique<SdlAudioBackend>());
  extras_ = std::make_unique<driver::DressingExtras>(*session_);
  if (!paths_.analytics_log.empty()) analytics_.open(paths_.analytics_log);
  services_ = std::make_unique<HostServices>(ui_, analytics_,
                                             ServiceConfig{!options_.no_ads, paths_.pictures_dir},
                                             [this] { return now(); });
  services_->install(engine.host_calls());
  swipe_ = std::make_unique<driver::CarouselSwipe>(
      *session_,
      [this](tarnix::TouchPhase phase, int id, tarnix::Vec2 at) {
        session_->touch(phase, tarnix::Touch{id, at});
      },
      0.0f);
  // Where no GL ES 3 context could be made the presenter is SDL's and the game is drawn in
  // software; a context that cannot build the renderer's program shows software frames through GL.
  if (gl_context_) tarnix::use_gl_renderer(engine);
  engine.renderer().set_presenter(presenter_.get());
  resize();
  session_->launch(pixels.x, pixels.y);
}

// "Delete everything": the game goes first (so nothing it still holds is written back), then its
// files, then it starts again as on a new computer, the grown-ups' question on.
void DesktopHost::delete_everything_and_restart() {
  session_->engine().renderer().set_presenter(nullptr);
  swipe_.reset();
  services_.reset();
  extras_.reset();
  session_.reset();
  const bool all = delete_everything(data_places());
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  ui_ = HostUi();
  ui_.set_gate(!options_.no_gate);
  ui_.seed_gate(std::random_device{}());
  painted_revision_ = ~std::uint64_t{0};
  banner_shown_ = false;
  screen_views_seen_ = 0;
  host_touches_.clear();
  start_game();
  pacer_.restart(now());
  tarnix::log(all ? "corner: everything deleted; the game starts again"
                  : "corner: the game starts again; some files could not be deleted");
  if (!all) ui_.show_toast(std::string(host_text::kDeleteFailed), now());
}

DataPlaces DesktopHost::data_places() const {
  return {paths_.data_dir, paths_.pictures_dir, paths_.analytics_log};
}

// What the corner lists: one line per thing kept, with its size.
void DesktopHost::open_corner() {
  std::vector<std::string> lines;
  for (const StoredThing& thing : stored_things(data_places())) {
    lines.push_back(thing.label + ": " +
                    (thing.files == 0 ? std::string("none") : size_text(thing.bytes)));
  }
  ui_.show_corner(std::move(lines));
}

void DesktopHost::toggle_gate() {
  ui_.set_gate(!ui_.gate_on());
  write_gate_choice(paths_.data_dir, ui_.gate_on());
  open_corner();
}

// With --renderer gl (the default) a GL ES 3 context, else (or where none can be made) SDL's
// renderer.
void DesktopHost::open_window() {
  if (options_.renderer == RendererChoice::Gl) {
    GlPresenter::request_context();
    window_ = DesktopWindow::create(options_.window_size, true);
    if (window_) presenter_ = GlPresenter::create(window_->sdl());
    gl_context_ = presenter_ != nullptr;
    if (gl_context_) return;
  }
  if (!window_) window_ = DesktopWindow::create(options_.window_size);
  if (window_) presenter_ = SdlPresenter::create(window_->sdl());
}

int DesktopHost::no_display(const std::string& reason) {
  std::cerr << no_display_message(reason) << "\n";
  return kNoDisplayStatus;
}

// [loop] ------------------------------------------------------------------------------------------

int DesktopHost::run() {
  if (const int status = start(); status != 0) return status;
  pacer_.restart(now());
  while (!quit_) {
    SDL_Event event;
    const int wait_ms = static_cast<int>(std::ceil(wait_seconds(now()) * 1000.0));
    if (SDL_WaitEventTimeout(&event, std::max(wait_ms, 0)) != 0) {
      pacer_.before_input(*session_, now());
      do {
        for (const HostEvent& e : input_.translate(event)) handle(e, now());
      } while (!quit_ && SDL_PollEvent(&event) != 0);
    }
    const double t = now();
    note_screen_views();
    // The director is looked up at each use: "delete everything" starts a game with a new one.
    if (!input_.in_background() && pacer_.frame(*session_, t)) {
      note_screen_views();
      squeeze_new_screen();
    }
    services_->run_pending();
    ui_.update(t);
    command(ui_.take_command());
    place_photo_badge();
    place_extras();
    refresh_overlay();
    presenter_->flush();
    show_banner_once();
  }
  return 0;
}

double DesktopHost::wait_seconds(double now) const {
  double next = now + kIdleSeconds;
  if (!input_.in_background()) next = std::min(next, pacer_.next_frame_at(*session_));
  if (services_->pending() > 0) next = now;
  next = std::min(next, ui_.next_deadline());
  return std::max(0.0, next - now);
}

void DesktopHost::refresh_overlay() {
  if (ui_.revision() == painted_revision_) return;
  painted_revision_ = ui_.revision();
  presenter_->set_overlay(paint_overlay(ui_, now()));
}

// The banner appears once the game shows its first frame; then the game is told how much of the
// height it keeps (and again for every new screen, see squeeze_new_screen).
void DesktopHost::show_banner_once() {
  if (banner_shown_ || !options_.banner_percent || presenter_->frames_shown() == 0) return;
  banner_shown_ = true;
  ui_.show_banner(*options_.banner_percent);
  refresh_overlay();
  presenter_->flush();
  session_->scale_my_view(std::to_string(*options_.banner_percent));
}

void DesktopHost::note_screen_views() {
  if (services_->screen_views() == screen_views_seen_) return;
  screen_views_seen_ = services_->screen_views();
  squeeze_.screen_requested(session_->running_scene());
}

void DesktopHost::squeeze_new_screen() {
  if (!banner_shown_) return;
  if (squeeze_.due(session_->running_scene(), session_->in_transition()))
    session_->scale_my_view(std::to_string(*options_.banner_percent));
}

void DesktopHost::resize() {
  const SDL_Point pixels = presenter_->output_size();
  const WindowSize points = window_->size_in_points();
  input_.set_window_geometry(points.width, points.height, pixels.x, pixels.y);
  ui_.set_view_size(pixels.x, pixels.y);
  swipe_->set_min_travel(kSwipeShare * static_cast<float>(pixels.x));
  if (points.width > 0) ui_.set_pixel_ratio(static_cast<float>(pixels.x) / points.width);
  const tarnix::Director& director = session_->engine().director();
  const tarnix::Size frame{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
  if (director.has_view() && director.frame_size() != frame)
    session_->set_frame_size(pixels.x, pixels.y);
  presenter_->invalidate();
}

// [events] ----------------------------------------------------------------------------------------

void DesktopHost::handle(const HostEvent& event, double now) {
  using Kind = HostEvent::Kind;
  switch (event.kind) {
    case Kind::Touch:
      touch(event, now);
      break;
    case Kind::BackKey:
      if (!ui_.back_key(now)) session_->back_key();
      break;
    case Kind::Confirm:
      command(ui_.confirm_key(now));
      break;
    case Kind::Photo:
      command(ui_.photo_key(now));
      break;
    case Kind::Background:
      session_->pause();
      break;
    case Kind::Foreground:
      session_->resume();
      pacer_.restart(this->now());  // the time away is not game time
      break;
    case Kind::ToggleFullscreen:
      window_->toggle_fullscreen();
      break;
    case Kind::AdAvailable:
      session_->ad_available();
      break;
    case Kind::VideoShown:
      session_->video_shown();
      break;
    case Kind::Resized:
      resize();
      break;
    case Kind::Expose:
      presenter_->invalidate();
      break;
    // The drawing context is gone: the game's second surface initialisation rebuilds it, and the
    // renderer has the presenter make its textures again.
    case Kind::DeviceReset: {
      const SDL_Point pixels = presenter_->output_size();
      session_->surface_init(pixels.x, pixels.y);
      break;
    }
    case Kind::Quit:
      quit_ = true;
      break;
  }
}

// A gesture that begins on the overlay (or while a dialog is up) belongs to the host to its end;
// any other goes to the game.
void DesktopHost::touch(const HostEvent& event, double now) {
  using tarnix::TouchPhase;
  const int id = event.touch.id;
  const tarnix::Vec2 at = event.touch.location_in_view;
  if (event.phase == TouchPhase::Began && ui_.press(at.x, at.y, now)) host_touches_.insert(id);
  if (host_touches_.count(id) != 0) {
    if (event.phase == TouchPhase::Ended) command(ui_.release(at.x, at.y, now));
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
      host_touches_.erase(id);
    return;
  }
  if (swipe_->touch(event.phase, id, at)) return;
  session_->touch(event.phase, event.touch);
}

// [photo] -----------------------------------------------------------------------------------------

void DesktopHost::command(UiCommand command) {
  switch (command) {
    case UiCommand::Quit:
      quit_ = true;
      break;
    case UiCommand::TakePhoto:
      take_photo();
      break;
    case UiCommand::Share:
      services_->share_approved();
      break;
    case UiCommand::ToggleGate:
      toggle_gate();
      break;
    case UiCommand::DeleteEverything:
      delete_everything_and_restart();
      break;
    case UiCommand::None:
      break;
    default:
      extra(command);
      break;
  }
}

// [extras] ----------------------------------------------------------------------------------------

// The overlay's commands as the extras they press; the saves say how they went.
void DesktopHost::extra(UiCommand command) {
  struct Mapping {
    UiCommand command;
    driver::ExtraKind kind;
    std::string_view done;  // the toast when a save went through
  };
  static constexpr Mapping kMappings[] = {
      {UiCommand::Undo, driver::ExtraKind::Undo, {}},
      {UiCommand::StartOver, driver::ExtraKind::StartOver, {}},
      {UiCommand::Surprise, driver::ExtraKind::Surprise, {}},
      {UiCommand::SaveLook, driver::ExtraKind::SaveLook, host_text::kLookSaved},
      {UiCommand::ReplaceLook, driver::ExtraKind::ReplaceLook, host_text::kLookReplaced},
      {UiCommand::OpenLook, driver::ExtraKind::OpenLook, {}},
      {UiCommand::DeleteLook, driver::ExtraKind::DeleteLook, {}},
  };
  for (const Mapping& m : kMappings) {
    if (m.command != command) continue;
    const std::uint32_t n = m.kind == driver::ExtraKind::Surprise
                                ? std::random_device{}()
                                : static_cast<std::uint32_t>(ui_.command_look());
    const driver::ExtraResult result = extras_->run(m.kind, n);
    if (result == driver::ExtraResult::Full) ui_.ask_which_look_to_replace(now());
    if (result == driver::ExtraResult::NotSaved) {
      ui_.show_toast(std::string(host_text::kLookNotSaved), now());
    }
    if (result == driver::ExtraResult::Done && !m.done.empty()) {
      ui_.show_toast(std::string(m.done), now());
    }
  }
}

// The badges and portraits follow the room as the camera badge does; the portraits are drawn
// again only when the princess or her looks change.
void DesktopHost::place_extras() {
  driver::DressingExtras& extras = *extras_;
  const int princess = options_.no_extras ? 0 : extras.princess();
  ExtrasView view;
  if (princess != 0) {
    for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
      view.badges[i] = driver::room_badge_in_view(*session_, static_cast<driver::RoomBadge>(i));
    }
    const std::size_t looks = extras.look_count();
    for (std::size_t i = 0; i < looks; ++i) {
      if (auto box = driver::look_portrait_in_view(*session_, i)) view.portraits.push_back(*box);
    }
    view.can_undo = extras.can_undo();
    const std::pair<int, std::uint64_t> key{princess, extras.looks_revision()};
    if (key != portraits_key_) {
      portraits_key_ = key;
      portraits_ = extras.portraits();
      ++portraits_revision_;
    }
    view.pictures = portraits_;
    view.pictures_revision = portraits_revision_;
  } else {
    portraits_key_ = {0, 0};
  }
  ui_.set_extras(std::move(view));
}

// The badge sits where the game's frame has it, so it follows the room in and out and a banner's
// squeeze; the frame's pixels are the window's.
void DesktopHost::place_photo_badge() {
  ui_.set_photo_badge(driver::photo_badge_in_view(*session_));
  // The grown-ups' corner's badge: on the main menu, once it runs on its own.
  ui_.set_corner_badge(session_->screen_name() == outside_names::kMainMenuNode &&
                       !session_->in_transition());
  if (ui_.corner_requested()) open_corner();
}

// The photo is the game's own frame: the overlay (badge, toasts) is never in it.
void DesktopHost::take_photo() {
  const std::time_t when = std::time(nullptr);
  std::tm local{};
  localtime_r(&when, &local);
  const auto photo = driver::take_photo(*session_, local);
  const auto saved = photo ? save_photo(*photo, paths_.pictures_dir) : std::nullopt;
  if (!saved) {
    ui_.show_toast(std::string(host_text::kPhotoNotSaved), now());
    return;
  }
  tarnix::log("photo: saved as \"" + *saved + "\"");
  ui_.show_toast(std::string(host_text::kPhotoSaved), now(), *saved);
}

}  // namespace wardrova::desktop
