// SPDX-License-Identifier: MIT
// Touch ids: the mouse is 0, a finger takes the smallest id from 1 not in use, so ids stay small
// and a finger keeps its id from down to up.
#include "input_mapper.h"

#include <algorithm>

namespace wardrova::desktop {
namespace {

using Kind = HostEvent::Kind;
using tarnix::TouchPhase;

// Turns SDL events into the host's own events. translate() hands each event to a helper by type,
// and the result may be empty or hold several entries. Mouse positions arrive in window points and
// finger positions as fractions of the window; both leave as drawable pixels, so
// set_window_geometry() must have run first and again after a size change. The pressed mouse
// button and the fingers down are remembered between calls, so that a touch that began can be
// moved, ended or cancelled under the same id.
HostEvent touch_event(TouchPhase phase, int id, tarnix::Vec2 at) {
  HostEvent e;
  e.kind = Kind::Touch;
  e.phase = phase;
  e.touch = {id, at};
  return e;
}

HostEvent simple(Kind kind) {
  HostEvent e;
  e.kind = kind;
  return e;
}

struct KeyBinding {
  SDL_Keycode key;
  Kind kind;
};
// Keys not listed here produce no event.
constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Kind::BackKey},   {SDLK_BACKSPACE, Kind::BackKey},
    {SDLK_AC_BACK, Kind::BackKey},  {SDLK_RETURN, Kind::Confirm},
    {SDLK_KP_ENTER, Kind::Confirm}, {SDLK_F11, Kind::ToggleFullscreen},
    {SDLK_F2, Kind::AdAvailable},   {SDLK_F3, Kind::VideoShown},
    {SDLK_p, Kind::Photo},
};

}  // namespace

void InputMapper::set_window_geometry(int window_w, int window_h, int pixel_w, int pixel_h) {
  // A window 800 points wide with 1600 pixels gives 2, so a mouse x of 100 becomes 200. A size of
  // zero falls back to 1 instead of dividing by it.
  scale_x_ = window_w > 0 ? static_cast<float>(pixel_w) / window_w : 1.0f;
  scale_y_ = window_h > 0 ? static_cast<float>(pixel_h) / window_h : 1.0f;
  pixel_w_ = static_cast<float>(pixel_w);
  pixel_h_ = static_cast<float>(pixel_h);
}

std::size_t InputMapper::active_touches() const {
  return fingers_.size() + (mouse_down_ ? 1 : 0);
}

tarnix::Vec2 InputMapper::from_points(int x, int y) const {
  return {static_cast<float>(x) * scale_x_, static_cast<float>(y) * scale_y_};
}

std::vector<HostEvent> InputMapper::translate(const SDL_Event& event) {
  std::vector<HostEvent> out;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      mouse(event, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      finger(event, out);
      break;
    case SDL_KEYDOWN:
      key(event.key, out);
      break;
    case SDL_WINDOWEVENT:
      window(event.window, out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      lifecycle(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle(false, out);
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      out.push_back(simple(Kind::DeviceReset));
      break;
    case SDL_QUIT:
      out.push_back(simple(Kind::Quit));
      break;
    default:
      break;
  }
  return out;
}

void InputMapper::mouse(const SDL_Event& e, std::vector<HostEvent>& out) {
  // Mouse events SDL makes up from touches would count every finger twice.
  const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;
  if (e.type == SDL_MOUSEMOTION) {
    // Touches have no hover, so motion counts only while the left button is held.
    if (!mouse_down_) return;
    mouse_at_ = from_points(e.motion.x, e.motion.y);
    out.push_back(touch_event(TouchPhase::Moved, 0, mouse_at_));
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  mouse_at_ = from_points(e.button.x, e.button.y);
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  // The real release after cancel_touches() also stops here, so no Ended follows a Cancelled.
  if (down == mouse_down_) return;  // a release without a press (pressed outside the window)
  mouse_down_ = down;
  out.push_back(touch_event(down ? TouchPhase::Began : TouchPhase::Ended, 0, mouse_at_));
}

void InputMapper::finger(const SDL_Event& e, std::vector<HostEvent>& out) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  // SDL gives finger positions from 0 to 1: 0.5 across 1600 pixels is 800.
  const tarnix::Vec2 at{f.x * pixel_w_, f.y * pixel_h_};
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& g) { return g.sdl_id == f.fingerId; });
  if (e.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    // With ids 1 and 3 in use the search stops at 2, so a lifted finger's id is used again.
    int id = 1;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& g) { return g.id == id; }))
      ++id;
    fingers_.push_back({f.fingerId, id, at});
    out.push_back(touch_event(TouchPhase::Began, id, at));
    return;
  }
  // A finger that was cancelled, or whose press was not seen, has no entry, and its later events
  // are dropped.
  if (it == fingers_.end()) return;
  // The position is kept because a cancel comes without one; cancel_touches() reports this last
  // place.
  it->at = at;
  if (e.type == SDL_FINGERMOTION) {
    out.push_back(touch_event(TouchPhase::Moved, it->id, at));
    return;
  }
  out.push_back(touch_event(TouchPhase::Ended, it->id, at));
  // Erased last, since the event above still reads the id; from here on the id is free.
  fingers_.erase(it);
}

void InputMapper::key(const SDL_KeyboardEvent& e, std::vector<HostEvent>& out) {
  // A held key acts once; otherwise holding Escape could dismiss one queued dialog after another.
  if (e.repeat != 0) return;
  for (const KeyBinding& binding : kKeys) {
    if (binding.key == e.keysym.sym) {
      out.push_back(simple(binding.kind));
      return;
    }
  }
}

void InputMapper::window(const SDL_WindowEvent& e, std::vector<HostEvent>& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      lifecycle(true, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lifecycle(false, out);
      break;
    // SDL sends this one for size changes made by the program as well as by the user, such as the
    // full-screen switch.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.push_back(simple(Kind::Resized));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      out.push_back(simple(Kind::Expose));
      break;
    default:
      break;
  }
}

void InputMapper::lifecycle(bool background, std::vector<HostEvent>& out) {
  // One minimise can bring several window events, and the application events land here too; only a
  // real change of state passes.
  if (background == background_) return;
  background_ = background;
  // Touches are cancelled before the Background event, so the receiver has no gesture open when it
  // pauses.
  if (background) cancel_touches(out);
  out.push_back(simple(background ? Kind::Background : Kind::Foreground));
}

void InputMapper::cancel_touches(std::vector<HostEvent>& out) {
  if (mouse_down_) out.push_back(touch_event(TouchPhase::Cancelled, 0, mouse_at_));
  // Forgetting the button and the fingers lets the next press begin a fresh touch.
  mouse_down_ = false;
  for (const Finger& f : fingers_) out.push_back(touch_event(TouchPhase::Cancelled, f.id, f.at));
  fingers_.clear();
}

}  // namespace wardrova::desktop
