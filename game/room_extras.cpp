// SPDX-License-Identifier: MIT
// The hosts' way to the dressing room extras: screen -> room, plain steps <-> room actions, and the
// drawings made with the room's controls hidden for the moment of the drawing.
#include "game/room_extras.h"

#include "dressup/dressup_room.h"
#include "dressup/room_extras.h"
#include "tarnix/render_target.h"

namespace extras {
namespace {

using dressup::DressupRoom;
using dressup::LookAction;
using dressup::LookActions;

// Turns calls on the screen a host shows into actions on a dressing room, and does so without
// keeping any state of its own. Each call first casts the screen; a null pointer or another kind
// of screen casts to null and ends in 0, false or nothing. Looks leave as named steps made from
// the room's compacted history, and come in through to_actions and is_valid_look before the room
// is touched. Pictures go through one helper that draws the room's parent off screen.
DressupRoom* room_of(tarnix::Layer* screen) {
  return dynamic_cast<DressupRoom*>(screen);
}
const DressupRoom* room_of(const tarnix::Layer* screen) {
  return dynamic_cast<const DressupRoom*>(screen);
}

// The index in kCategoryNames is taken as the enum's value, so the table and the enum must keep
// the same order.
std::optional<dressup::Category> category_named(const std::string& name) {
  for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
    if (dressup::kCategoryNames[i] == name) return static_cast<dressup::Category>(i);
  }
  return std::nullopt;
}

Look to_look(const LookActions& actions) {
  Look out;
  for (const LookAction& a : actions) {
    out.push_back({a.kind == LookAction::Kind::View ? std::string(kViewStep)
                                                    : std::string(category_name(a.category)),
                   a.value});
  }
  return out;
}

// Turns the steps into actions, or gives nothing at the first unknown name, so a look is never
// taken in part. {"view", 2} becomes {View, EyeColour, 2}; the category there only fills the
// field, and to_look ignores it on the way back. Values are not checked here, which is why callers
// go on to is_valid_look.
std::optional<LookActions> to_actions(const Look& look) {
  LookActions out;
  for (const LookStep& s : look) {
    if (s.what == kViewStep) {
      out.push_back({LookAction::Kind::View, dressup::Category::EyeColour, s.value});
      continue;
    }
    const std::optional<dressup::Category> c = category_named(s.what);
    if (!c) return std::nullopt;
    out.push_back({LookAction::Kind::PutOn, *c, s.value});
  }
  return out;
}

// Hides the controls for one drawing and shows again exactly those that were shown.
std::optional<tarnix::Image> draw_without_controls(DressupRoom& room, int width, int height) {
  // The parent is what gets drawn, so a room without one has no picture.
  if (width <= 0 || height <= 0 || width > tarnix::kMaxImageSide ||
      height > tarnix::kMaxImageSide || room.parent() == nullptr) {
    return std::nullopt;
  }
  // Controls already hidden stay out of this list; otherwise the loop after the drawing would show
  // ones the room itself had hidden.
  std::vector<tarnix::Node*> hidden;
  for (tarnix::Node* n : dressup::room_controls(room)) {
    if (!n->visible()) continue;
    n->set_visible(false);
    hidden.push_back(n);
  }
  tarnix::RenderTarget* target = tarnix::RenderTarget::create(width, height);
  target->begin();
  target->visit(*room.parent());
  target->end();
  for (tarnix::Node* n : hidden) n->set_visible(true);
  return target->read_image();
}

}  // namespace

int room_princess(const tarnix::Layer* screen) {
  const DressupRoom* room = room_of(screen);
  return room != nullptr ? room->level() : 0;
}

std::size_t undoable(const tarnix::Layer* screen) {
  const DressupRoom* room = room_of(screen);
  return room != nullptr ? room->history().undoable() : 0;
}

bool undo(tarnix::Layer* screen) {
  DressupRoom* room = room_of(screen);
  return room != nullptr && dressup::undo(*room);
}

bool start_over(tarnix::Layer* screen) {
  DressupRoom* room = room_of(screen);
  if (room == nullptr) return false;
  dressup::start_over(*room);
  return true;
}

bool surprise(tarnix::Layer* screen, std::uint32_t seed) {
  DressupRoom* room = room_of(screen);
  if (room == nullptr) return false;
  // The room's present view mode is handed in along with the seed.
  dressup::wear(*room, dressup::surprise_look(*room, seed, room->view_mode()));
  return true;
}

std::optional<Look> current_look(const tarnix::Layer* screen) {
  const DressupRoom* room = room_of(screen);
  if (room == nullptr) return std::nullopt;
  return to_look(dressup::compact(room->history().actions()));
}

bool wear(tarnix::Layer* screen, const Look& look) {
  DressupRoom* room = room_of(screen);
  if (room == nullptr) return false;
  const std::optional<LookActions> actions = to_actions(look);
  // Both checks come before wear, so a refused look leaves the princess dressed as she was.
  if (!actions || !dressup::is_valid_look(*room, *actions)) return false;
  dressup::wear(*room, *actions);
  return true;
}

std::optional<tarnix::Image> draw_princess(tarnix::Layer* screen, int width, int height) {
  DressupRoom* room = room_of(screen);
  if (room == nullptr) return std::nullopt;
  return draw_without_controls(*room, width, height);
}

std::optional<tarnix::Image> draw_look(tarnix::Layer* screen, const Look& look, int width,
                                       int height) {
  DressupRoom* room = room_of(screen);
  if (room == nullptr) return std::nullopt;
  const std::optional<LookActions> actions = to_actions(look);
  if (!actions || !dressup::is_valid_look(*room, *actions)) return std::nullopt;
  // Replayed rather than worn, because the last step needs the history still to hold the visitor's
  // own actions.
  room->replay(*actions);
  std::optional<tarnix::Image> drawn = draw_without_controls(*room, width, height);
  // Puts the visitor's look back from the history. It runs even when the drawing gave nothing, so
  // no early return may come between the two replays.
  room->replay(room->history().actions());
  return drawn;
}

}  // namespace extras
