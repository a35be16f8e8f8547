// SPDX-License-Identifier: MIT
// Screen-reaching helpers. The places are the game's own: play button, start button, next arrow,
// princess card; category, view and close buttons are found in the room's nodes.
#include "play.h"

#include <cassert>

#include "app/process_state.h"
#include "tarnix/renderer.h"

namespace play {
namespace {

constexpr tarnix::Vec2 kPlay{398, 236};
constexpr tarnix::Vec2 kStart{110, 195};
constexpr tarnix::Vec2 kNext{650, 150};
constexpr tarnix::Vec2 kCard{384, 512};
// Long enough for any transition (0.5 s) and the settings panel's flight (1 s).
constexpr double kSettle = 1.2;

bool on_screen(tarnix::Vec2 p) {
  return p.x > 0 && p.x < 768 && p.y > 0 && p.y < 1024;
}

int band_threads = 0;  // the renderer's default

}  // namespace

void set_band_threads(int threads) {
  band_threads = threads;
}

std::unique_ptr<driver::GameRunner> launch() {
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  auto r = std::make_unique<driver::GameRunner>();
  r->engine().renderer().set_threads(band_threads);
  r->launch();
  r->step();
  return r;
}

tarnix::Vec2 centre(const tarnix::Node& node) {
  const tarnix::Rect box = driver::GameRunner::world_box(node);
  return {box.min_x() + box.size.width / 2, box.min_y() + box.size.height / 2};
}

void to_main_menu(driver::GameRunner& r) {
  r.tap(kPlay);
  r.wait(kSettle);
}

void to_carousel(driver::GameRunner& r) {
  r.tap(kStart);
  r.wait(kSettle);
}

void to_room(driver::GameRunner& r, int princess) {
  for (int k = 1; k < princess; ++k) r.tap(kNext);
  r.tap(kCard);
  r.wait(kSettle);
  assert(room(r) != nullptr && room(r)->level() == princess);
}

dressup::DressupRoom* room(driver::GameRunner& r) {
  return dynamic_cast<dressup::DressupRoom*>(r.screen());
}

dressup::Category open_first_panel(driver::GameRunner& r) {
  dressup::DressupRoom* shown = room(r);
  for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
    const tarnix::MenuItemImage* button = shown->nodes().category_buttons[c];
    if (button == nullptr || !on_screen(centre(*button))) continue;
    r.tap(centre(*button));
    r.wait(kSettle);
    return static_cast<dressup::Category>(c);
  }
  assert(false && "play: no category button on screen");
  return dressup::Category::Background;
}

void switch_view(driver::GameRunner& r, bool full) {
  const dressup::RoomNodes& n = room(r)->nodes();
  const tarnix::Menu* button = full ? n.full_view_button : n.half_view_button;
  r.tap(centre(*button->children().front()));
  r.wait(kSettle);
}

std::uint64_t frames_drawn(driver::GameRunner& r) {
  return r.engine().renderer().frames_drawn();
}

}  // namespace play
