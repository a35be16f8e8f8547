// SPDX-License-Identifier: MIT
// The director: view and design resolution, scene changes and the frame loop, and input dispatch.
// Scene changes happen at the start of a frame; while a transition runs no input is delivered and
// further changes wait for its end.
//
// Sections: view · scenes · frame loop · input
#include "tarnix/director.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

#include "action_manager.h"
#include "autorelease_pool.h"
#include "scheduler.h"
#include "tarnix/engine.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/transitions.h"

namespace tarnix {

// A touch that a menu claimed at its start; the menu sees the rest of it.
struct Director::Claim {
  int touch_id;
  RefPtr<Menu> menu;
};

namespace {

// Appends the nodes of `node`'s subtree that are T, front to back: the reverse of drawing order,
// in which children below z 0 draw before their parent and the others after it.
template <typename T>
void collect_front_to_back(Node* node, bool skip_invisible, std::vector<RefPtr<T>>& found) {
  if (skip_invisible && !node->visible()) return;
  const std::vector<Node*>& children = node->children();
  auto it = children.rbegin();
  for (; it != children.rend() && (*it)->z_order() >= 0; ++it) {
    collect_front_to_back(*it, skip_invisible, found);
  }
  if (auto* t = dynamic_cast<T*>(node)) found.emplace_back(t);
  for (; it != children.rend(); ++it) collect_front_to_back(*it, skip_invisible, found);
}

// Held while input handlers run, since a handler may change the tree.
template <typename T>
std::vector<RefPtr<T>> front_to_back(Node* root, bool skip_invisible) {
  std::vector<RefPtr<T>> found;
  collect_front_to_back(root, skip_invisible, found);
  return found;
}

// Layers proper: menus are layers too but take their touches through their own tracking.
std::vector<RefPtr<Layer>> input_layers(Scene* scene) {
  std::vector<RefPtr<Layer>> layers = front_to_back<Layer>(scene, false);
  std::erase_if(layers, [](const RefPtr<Layer>& l) { return dynamic_cast<Menu*>(l.get()); });
  return layers;
}

void exit_scene(Scene* scene) {
  if (scene->is_running()) scene->on_exit();
  if (!scene->is_transition()) return;
  Scene* incoming = static_cast<TransitionScene*>(scene)->in_scene();
  if (incoming->is_running()) incoming->on_exit();
}

}  // namespace

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      claims_(std::make_unique<std::vector<Claim>>()) {}

Director::~Director() {
  end();
}

// --- View
// -----------------------------------------------------------------------------------------

void Director::set_frame_size(Size frame_pixels) {
  has_view_ = true;
  frame_size_ = frame_pixels;
  engine().renderer().mark_dirty();
}

void Director::set_design_resolution(Size design, ResolutionPolicy policy) {
  assert(design.width > 0.0f && design.height > 0.0f && "the design resolution must not be empty");
  assert(policy == ResolutionPolicy::ExactFit);
  (void)policy;
  design_size_ = design;
  has_design_ = true;
  engine().renderer().mark_dirty();
}

Size Director::window_size() const {
  return has_design_ ? design_size_ : frame_size_;
}

// Exact fit: each axis scaled on its own, no borders.
Affine Director::design_to_frame() const {
  const Size window = window_size();
  if (window.width <= 0.0f || window.height <= 0.0f) return Affine::identity();
  return Affine::scaling(frame_size_.width / window.width, frame_size_.height / window.height);
}

Vec2 Director::convert_to_gl(Vec2 view) const {
  return design_to_frame().inverse().apply(Vec2{view.x, frame_size_.height - view.y});
}

Vec2 Director::convert_to_ui(Vec2 world) const {
  const Vec2 frame = design_to_frame().apply(world);
  return {frame.x, frame_size_.height - frame.y};
}

void Director::set_gl_default_values() {
  engine().renderer().reset_defaults();
  engine().renderer().mark_dirty();
}

// --- Scenes
// ---------------------------------------------------------------------------------------

void Director::run_with_scene(Scene* scene) {
  assert(scene && "run_with_scene of a null scene");
  assert(!running_ && "a scene already runs: use replace_scene");
  scene->retain();
  if (scene->is_transition()) {
    start_transition(static_cast<TransitionScene*>(scene));
  } else {
    set_running(scene);
  }
}

// The latest request wins; an earlier one that was never shown is released.
void Director::replace_scene(Scene* scene) {
  assert(scene && "replace_scene of a null scene");
  scene->retain();
  if (pending_) pending_->release();
  pending_ = scene;
}

TransitionScene* Director::transition() const {
  return running_ && running_->is_transition() ? static_cast<TransitionScene*>(running_) : nullptr;
}

void Director::end() {
  cancel_claims();
  if (pending_) std::exchange(pending_, nullptr)->release();
  if (running_) {
    Scene* scene = std::exchange(running_, nullptr);
    exit_scene(scene);
    scene->release();
  }
}

void Director::apply_pending_scene() {
  if (!pending_ || in_transition()) return;
  Scene* next = std::exchange(pending_, nullptr);
  if (next->is_transition()) {
    start_transition(static_cast<TransitionScene*>(next));
  } else {
    set_running(next);
  }
}

// Takes over one reference to `scene`; the old scene is exited and released (usually destroyed).
void Director::set_running(Scene* scene) {
  cancel_claims();
  Scene* old = std::exchange(running_, scene);
  if (old) exit_scene(old);
  scene->on_enter();
  if (old) old->release();
  engine().renderer().mark_dirty();
}

// Takes over one reference to `transition`. The outgoing scene stops (its timers and actions
// freeze, it still draws); the incoming one starts running now.
void Director::start_transition(TransitionScene* transition) {
  cancel_claims();
  Scene* out = std::exchange(running_, transition);
  transition->start(out);
  if (out) {
    exit_scene(out);
    out->release();
  }
  transition->on_enter();
  transition->in_scene()->on_enter();
  engine().renderer().mark_dirty();
}

// The incoming scene, already running, becomes the running scene; releasing the transition
// releases the outgoing scene, which is destroyed unless something else holds it.
void Director::finish_transition() {
  TransitionScene* transition = this->transition();
  Scene* incoming = transition->in_scene();
  incoming->retain();
  running_ = incoming;
  transition->on_exit();
  transition->release();
  engine().renderer().mark_dirty();
}

// --- Frame loop
// -----------------------------------------------------------------------------------

void Director::main_loop(float dt) {
  engine().audio().advance(dt);
  if (!animating_) return;
  input_since_frame_ = false;
  dt = std::max(0.0f, dt);
  apply_pending_scene();
  time_ += dt;
  ++frames_;
  scheduler_->tick(dt);
  actions_->step(dt);
  if (TransitionScene* transition = this->transition()) {
    transition->advance(dt);
    if (transition->finished()) finish_transition();
  }
  engine().pool().drain();
  engine().renderer().render(*this);
}

double Director::next_tick_in() const {
  if (!animating_) return std::numeric_limits<double>::infinity();
  if (pending_ || in_transition() || input_since_frame_ || actions_->moving() ||
      engine().renderer().would_draw(*this))
    return 0.0;
  return scheduler_->next_due();
}

// --- Input
// ----------------------------------------------------------------------------------------

void Director::handle_touches(TouchPhase phase, const TouchSet& touches) {
  input_since_frame_ = true;
  if (!running_ || in_transition()) return;
  const RefPtr<Scene> scene(running_);
  TouchSet unclaimed;
  for (const Touch& touch : touches) {
    if (!route_to_menu(phase, touch)) unclaimed.push_back(touch);
  }
  if (!unclaimed.empty()) deliver_to_layers(phase, unclaimed);
}

bool Director::route_to_menu(TouchPhase phase, const Touch& touch) {
  const Vec2 world = convert_to_gl(touch.location_in_view);
  const auto claim = std::find_if(claims_->begin(), claims_->end(),
                                  [&](const Claim& c) { return c.touch_id == touch.id; });
  RefPtr<Menu> menu = claim == claims_->end() ? RefPtr<Menu>() : claim->menu;
  if (claim != claims_->end() && phase != TouchPhase::Moved) claims_->erase(claim);
  switch (phase) {
    case TouchPhase::Began:
      // A new touch reusing a tracked id: the host lost the old one's end.
      if (menu) menu->touch_cancelled();
      for (const RefPtr<Menu>& candidate : front_to_back<Menu>(running_, true)) {
        if (!candidate->touch_began(world)) continue;
        claims_->push_back({touch.id, candidate});
        return true;
      }
      return false;
    case TouchPhase::Moved:
      if (menu) menu->touch_moved(world);
      return static_cast<bool>(menu);
    case TouchPhase::Ended:
      if (menu) menu->touch_ended(world);
      return static_cast<bool>(menu);
    case TouchPhase::Cancelled:
      if (menu) menu->touch_cancelled();
      return static_cast<bool>(menu);
  }
  return false;
}

// A handler may turn touches off for a layer (or another one) while the set is delivered.
void Director::deliver_to_layers(TouchPhase phase, const TouchSet& touches) {
  for (const RefPtr<Layer>& layer : input_layers(running_)) {
    if (!layer->touch_enabled() || !layer->is_running()) continue;
    switch (phase) {
      case TouchPhase::Began:
        layer->touches_began(touches);
        break;
      case TouchPhase::Moved:
        layer->touches_moved(touches);
        break;
      case TouchPhase::Ended:
        layer->touches_ended(touches);
        break;
      case TouchPhase::Cancelled:
        layer->touches_cancelled(touches);
        break;
    }
  }
}

void Director::handle_back_key() {
  input_since_frame_ = true;
  if (!running_ || in_transition()) return;
  for (const RefPtr<Layer>& layer : input_layers(running_)) {
    if (layer->keypad_enabled() && layer->is_running()) layer->key_back_clicked();
  }
}

void Director::cancel_claims() {
  std::vector<Claim> claims = std::exchange(*claims_, {});
  for (Claim& claim : claims) claim.menu->touch_cancelled();
}

}  // namespace tarnix
