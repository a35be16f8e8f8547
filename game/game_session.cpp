// SPDX-License-Identifier: MIT
// The game session. Sections: [set-up] [lifecycle] [frames and input] [callbacks] [on show].
// Every call goes to the session's own engine context; the queries only look, they change nothing.
#include "game/game_session.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "app/design_space.h"
#include "app/host_callbacks.h"
#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "game/entry.h"
#include "game/room_extras.h"
#include "game/scene_lookup.h"
#include "screens/levelselection.h"
#include "tarnix/application.h"
#include "tarnix/arrived_pictures.h"
#include "tarnix/director.h"
#include "tarnix/transitions.h"

#ifndef WARDROVA_DEFAULT_RESOURCE_DIR
// Used only when the build defines no directory of its own. The path is relative, so it resolves
// against the process's working directory.
#define WARDROVA_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace game {
namespace {

// Null for a null screen as well as for one of another type, since dynamic_cast passes null
// through. Callers can therefore hand in screen() unchecked.
const levelselection* carousel_of(const tarnix::Layer* screen) {
  return dynamic_cast<const levelselection*>(screen);
}

dressup::DressupRoom* room_of(tarnix::Layer* screen) {
  return dynamic_cast<dressup::DressupRoom*>(screen);
}

// Shown only when it and every parent are.
bool shown(const tarnix::Node* node) {
  // Climbs from the node to the root, and one hidden ancestor is enough to answer no. A null node
  // skips the loop and is caught by the return below.
  for (const tarnix::Node* n = node; n != nullptr; n = n->parent()) {
    if (!n->visible()) return false;
  }
  return node != nullptr;
}

}  // namespace

// [set-up] --------------------------------------------------------------------------------------

std::string resolve_resource_dir(const std::string& explicit_dir) {
  // The explicit argument wins, then the environment variable, then the built-in default. A
  // variable that is set but empty counts as unset.
  if (!explicit_dir.empty()) return explicit_dir;
  if (const char* env = std::getenv("WARDROVA_RESOURCES"); env != nullptr && *env != '\0') {
    return env;
  }
  return WARDROVA_DEFAULT_RESOURCE_DIR;
}

// Borrows the engine: owned_ stays empty, so destroying this session neither ends the game nor
// destroys the context.
GameSession::GameSession(tarnix::Engine& engine) : engine_(&engine) {}

// engine_ is read out of owned_, and members initialise in declaration order, so owned_ must stay
// declared before engine_ in the class.
GameSession::GameSession(std::unique_ptr<tarnix::Engine> engine)
    : owned_(std::move(engine)), engine_(owned_.get()) {
  assert(engine_ != nullptr && "a session needs an engine context");
}

GameSession::~GameSession() {
  // After an explicit end() owned_ is already empty, so the game is not ended twice.
  if (owned_) end();
}

void GameSession::use_directories(const std::string& resource_dir,
                                  const std::string& writable_dir) {
  tarnix::FileSystem& files = engine_->files();
  files.set_resource_dir(resource_dir);
  files.set_writable_dir(writable_dir);
  // Must follow set_writable_dir(), because the settings path is built from the writable path.
  engine_->settings().open(files.writable_path() + kSettingsFile);
}

// [lifecycle] -----------------------------------------------------------------------------------

void GameSession::launch(int width, int height) {
  // wardrova_surface_init() branches on the same has_view(): with a view already present it would
  // only rebuild the renderer's state and start no game.
  assert(!engine_->director().has_view() && "the game is launched once");
  wardrova_surface_init(width, height);
}

void GameSession::surface_init(int width, int height) {
  wardrova_surface_init(width, height);
}

void GameSession::set_frame_size(int width, int height) {
  engine_->director().set_frame_size({static_cast<float>(width), static_cast<float>(height)});
}

void GameSession::pause() {
  if (tarnix::Application* app = engine_->application()) app->application_did_enter_background();
}

void GameSession::resume() {
  if (tarnix::Application* app = engine_->application()) app->application_will_enter_foreground();
}

// The game's application object goes first, while the engine it registered with still exists.
void GameSession::end() {
  // A second call stops here. Once engine_ is null the other methods must not be called, as they
  // dereference it unchecked. For a borrowed engine the reset below does nothing and the context
  // lives on with its owner.
  if (engine_ == nullptr) return;
  wardrova_shutdown();
  owned_.reset();
  engine_ = nullptr;
}

// [frames and input] ----------------------------------------------------------------------------

// The frame loop advances the audio clock even while stopped (music plays on in the background).
void GameSession::frame(float dt) {
  engine_->director().main_loop(dt);
}

void GameSession::touch(tarnix::TouchPhase phase, const tarnix::Touch& touch) {
  engine_->director().handle_touches(phase, {touch});
}

void GameSession::back_key() {
  engine_->director().handle_back_key();
}

// [callbacks] -----------------------------------------------------------------------------------

void GameSession::scale_my_view(std::string_view text) {
  ScaleMyView(text);
}

void GameSession::ad_available() {
  isAdColonyAdAvailable();
}

void GameSession::video_shown() {
  AdColonyVideoShown();
}

void GameSession::share_done() {
  saveShareCallback();
}

// [on show] -------------------------------------------------------------------------------------

tarnix::Scene* GameSession::running_scene() const {
  return engine_->director().running_scene();
}

bool GameSession::in_transition() const {
  return engine_->director().in_transition();
}

// The first direct child of the running scene that is a layer with a name; unnamed layers are
// passed over. Null during a transition, so the queries built on it answer 0, an empty name or
// nullopt until the new scene runs alone.
tarnix::Layer* GameSession::screen() const {
  tarnix::Scene* scene = running_scene();
  if (scene == nullptr || scene->is_transition()) return nullptr;
  for (tarnix::Node* child : scene->children()) {
    auto* layer = dynamic_cast<tarnix::Layer*>(child);
    if (layer != nullptr && !layer->name().empty()) return layer;
  }
  return nullptr;
}

std::string GameSession::screen_name() const {
  const tarnix::Layer* layer = screen();
  return layer != nullptr ? layer->name() : std::string();
}

// View y grows downwards and design y upwards, hence the flip. With a 1536 x 2048 frame and the
// 768 x 1024 design space, view (300, 400) gives x = 300 * 768 / 1536 = 150 and y = 1024 - 400 *
// 1024 / 2048 = 824. The frame must have a non-zero size.
tarnix::Vec2 GameSession::view_to_design(tarnix::Vec2 view) const {
  const tarnix::Size frame = engine_->director().frame_size();
  return {view.x * kDesignWidth / frame.width,
          kDesignHeight - view.y * kDesignHeight / frame.height};
}

// The inverse of view_to_design(): in the same frame, design (150, 824) returns to view (300,
// 400).
tarnix::Vec2 GameSession::design_to_view(tarnix::Vec2 design) const {
  const tarnix::Size frame = engine_->director().frame_size();
  return {design.x * frame.width / kDesignWidth,
          (kDesignHeight - design.y) * frame.height / kDesignHeight};
}

// The compositor keeps premultiplied pixels; pictures are handed out with straight alpha.
tarnix::Image GameSession::current_frame() {
  engine_->renderer().render(engine_->director());
  tarnix::Image image = engine_->renderer().frame();
  // Converts in place; the count is in pixels, four bytes each.
  tarnix::unpremultiply(image.rgba.data(), image.rgba.data(), image.rgba.size() / 4);
  return image;
}

int GameSession::carousel_princess() const {
  const levelselection* carousel = carousel_of(screen());
  return carousel != nullptr ? carousel->current_princess() : 0;
}

// The cards are found by their pictures: every card of the six is in the scene, the others parked.
int GameSession::carousel_card_at(tarnix::Vec2 view) const {
  if (carousel_of(screen()) == nullptr) return 0;
  const tarnix::Vec2 design = view_to_design(view);
  // Princesses count from 1, which leaves 0 free to mean no card. Where boxes overlap, the lowest
  // number wins, whatever the drawing order.
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    for (const tarnix::Node* card :
         find_by_image(running_scene(), dressup::princess(n).card_image)) {
      if (world_box(*card).contains(design)) return n;
    }
  }
  return 0;
}

int GameSession::room_princess() const {
  return extras::room_princess(screen());
}

std::optional<CategoryButton> GameSession::category_at(tarnix::Vec2 view) const {
  const dressup::DressupRoom* room = room_of(screen());
  if (room == nullptr) return std::nullopt;
  const tarnix::Vec2 design = view_to_design(view);
  const auto& buttons = room->nodes().category_buttons;
  // The index doubles as the dressup::Category value, so the buttons must stay in the enum's
  // order.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!shown(buttons[i])) continue;
    const tarnix::Rect box = world_box(*buttons[i]);
    if (!box.contains(design)) continue;
    // The flip turns the box's lower edge into the larger view y, so origin and size are taken
    // with min and abs. In a 1536 x 2048 frame, design corners (100, 200) and (150, 260) become
    // (200, 1648) and (300, 1528): origin (200, 1528), size 100 x 120.
    const tarnix::Vec2 a = design_to_view({box.min_x(), box.min_y()});
    const tarnix::Vec2 b = design_to_view({box.max_x(), box.max_y()});
    const tarnix::Rect in_view{{std::min(a.x, b.x), std::min(a.y, b.y)},
                               {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    return CategoryButton{room->level(), dressup::category_name(static_cast<dressup::Category>(i)),
                          in_view};
  }
  return std::nullopt;
}

// A screen may be built before its pictures and music are in (a script plays on without waiting
// for them, as the headless driver does): it takes them now, and is then the screen it would have
// been. During a transition both of its scenes do.
void GameSession::pictures_arrived() {
  // Comes before the scene check, so arrived music starts even when no scene is running.
  engine_->audio().start_arrived_music();
  tarnix::Scene* scene = running_scene();
  if (scene == nullptr) return;
  if (scene->is_transition()) {
    const auto* transition = static_cast<const tarnix::TransitionScene*>(scene);
    // The outgoing scene is null when the transition started with nothing on show.
    for (tarnix::Scene* shown : {transition->out_scene(), transition->in_scene()})
      if (shown != nullptr) tarnix::put_on_arrived_pictures(*shown);
  } else {
    tarnix::put_on_arrived_pictures(*scene);
  }
  if (dressup::DressupRoom* room = room_of(screen())) room->fill_arrived_thumbnails();
}

std::optional<tarnix::Rect> GameSession::room_rect_in_view(const tarnix::Rect& design) const {
  const tarnix::Layer* room = screen();
  // The room is dereferenced next, so this relies on room_princess() giving 0 for a null screen.
  if (extras::room_princess(room) == 0) return std::nullopt;
  const tarnix::Rect world = room->node_to_world_transform().apply(design);
  const tarnix::Vec2 top_left = design_to_view({world.min_x(), world.max_y()});
  const tarnix::Vec2 bottom_right = design_to_view({world.max_x(), world.min_y()});
  const float side = std::min(bottom_right.x - top_left.x, bottom_right.y - top_left.y);
  // Written as a negated comparison so that a NaN side is refused too.
  if (!(side > 0.0f)) return std::nullopt;
  constexpr float kMidX = kDesignWidth / 2.0f;
  constexpr float kMidY = kDesignHeight / 2.0f;
  const float cx = design.min_x() + design.size.width / 2.0f;
  const float cy = design.min_y() + design.size.height / 2.0f;
  // The square takes the shorter side and is pushed towards the screen edge nearest the rect's
  // centre. A view box from (40, 60) to (140, 210) has side 100; centred in the lower left of the
  // design space, it lands at x = 40, y = 210 - 100 = 110. A centre exactly on a midline goes
  // right or top.
  const float x = cx < kMidX ? top_left.x : bottom_right.x - side;
  const float y = cy < kMidY ? bottom_right.y - side : top_left.y;
  return tarnix::Rect{{x, y}, {side, side}};
}

std::optional<tarnix::Rect> GameSession::photo_badge_in_view() const {
  return room_rect_in_view(kPhotoBadgeDesignRect);
}

}  // namespace game
