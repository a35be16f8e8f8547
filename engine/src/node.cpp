// SPDX-License-Identifier: MIT
// The scene-graph node. Children are kept sorted by (z, order added); a parent holds one reference
// to each child. Timers and actions live in the director and are dropped when the node dies.
//
// Sections: construction · transform and look · tree · running state · geometry · timers · actions
#include "tarnix/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "action_manager.h"
#include "scheduler.h"
#include "tarnix/actions.h"
#include "tarnix/engine.h"

namespace tarnix {

// --- Construction
// ---------------------------------------------------------------------------------

Node::Node() = default;

Node* Node::create() {
  auto* node = new Node();
  node->autorelease();
  return node;
}

// Children are released (not exited: a dying node is no longer in a running tree). Without an
// engine (a node outliving its context) there is no scheduler or action manager left to tell.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (has_engine()) {
    engine().director().scheduler().unschedule_all(this);
    engine().director().action_manager().remove_all(this);
  }
}

void Node::mark_dirty() const {
  if (has_engine()) engine().renderer().mark_dirty();
}

// --- Transform and look
// ---------------------------------------------------------------------------

void Node::set_position(Vec2 p) {
  if (p == position_) return;
  position_ = p;
  mark_dirty();
}

void Node::set_anchor_point(Vec2 anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  mark_dirty();
}

void Node::set_content_size(Size size) {
  if (size == content_size_) return;
  content_size_ = size;
  mark_dirty();
}

void Node::set_scale(float sx, float sy) {
  if (sx == scale_x_ && sy == scale_y_) return;
  scale_x_ = sx;
  scale_y_ = sy;
  mark_dirty();
}

void Node::set_rotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  mark_dirty();
}

void Node::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  mark_dirty();
}

void Node::set_opacity(std::uint8_t opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  mark_dirty();
}

// --- Tree
// -----------------------------------------------------------------------------------------

void Node::add_child(Node* child, int z) {
  assert(child && "add_child of a null node");
  assert(child != this && "a node cannot be its own child");
  assert(!child->parent_ && "the node already has a parent");
  child->retain();
  child->parent_ = this;
  child->z_order_ = z;
  child->arrival_ = ++children_added_;
  // Newest arrival: it goes after every child of the same or lower z.
  const auto at =
      std::upper_bound(children_.begin(), children_.end(), z,
                       [](int z_value, const Node* n) { return z_value < n->z_order_; });
  children_.insert(at, child);
  if (running_) child->on_enter();
  mark_dirty();
}

void Node::add_child(Node* child, int z, int tag) {
  assert(child && "add_child of a null node");
  child->set_tag(tag);
  add_child(child, z);
}

void Node::remove_child(Node* child) {
  const auto it = std::find(children_.begin(), children_.end(), child);
  assert(it != children_.end() && "remove_child of a node that is not a child");
  if (it == children_.end()) return;
  children_.erase(it);
  if (child->running_) child->on_exit();
  child->parent_ = nullptr;
  mark_dirty();
  child->release();
}

void Node::remove_all_children() {
  while (!children_.empty()) remove_child(children_.back());
}

// May destroy this node (its parent held the last reference).
void Node::remove_from_parent() {
  if (parent_) parent_->remove_child(this);
}

// A reordered child counts as added anew: it goes last among the children of its new z.
void Node::reorder_child(Node* child, int z) {
  assert(child && child->parent_ == this && "reorder_child of a node that is not a child");
  child->z_order_ = z;
  child->arrival_ = ++children_added_;
  sort_children();
  mark_dirty();
}

void Node::sort_children() {
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->z_order_ != b->z_order_ ? a->z_order_ < b->z_order_ : a->arrival_ < b->arrival_;
  });
}

Node* Node::child_by_tag(int tag) const {
  const auto it =
      std::find_if(children_.begin(), children_.end(), [tag](Node* n) { return n->tag_ == tag; });
  return it == children_.end() ? nullptr : *it;
}

// --- Running state
// --------------------------------------------------------------------------------

// Children are walked on a retained copy: an on_enter / on_exit override may change the tree.
void Node::on_enter() {
  running_ = true;
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : children) {
    if (child->parent_ == this && !child->running_) child->on_enter();
  }
}

void Node::on_exit() {
  running_ = false;
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const RefPtr<Node>& child : children) {
    if (child->parent_ == this && child->running_) child->on_exit();
  }
}

// --- Geometry
// -------------------------------------------------------------------------------------

// p_parent = origin + R(-rotation) * S * (p - anchor), where origin is the position (plus the
// anchor offset for nodes that place their bottom-left corner at the position).
Affine Node::node_to_parent_transform() const {
  const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  Affine m{c * scale_x_, -s * scale_x_, s * scale_y_, c * scale_y_, 0.0f, 0.0f};
  const Vec2 anchor{anchor_.x * content_size_.width, anchor_.y * content_size_.height};
  const Vec2 origin = ignores_anchor_for_position() ? position_ + anchor : position_;
  const Vec2 turned = m.apply(anchor);
  m.tx = origin.x - turned.x;
  m.ty = origin.y - turned.y;
  return m;
}

Affine Node::node_to_world_transform() const {
  Affine m = node_to_parent_transform();
  for (const Node* p = parent_; p; p = p->parent_) m = p->node_to_parent_transform() * m;
  return m;
}

Affine Node::world_to_node_transform() const {
  return node_to_world_transform().inverse();
}

Vec2 Node::convert_to_node_space(Vec2 world) const {
  return world_to_node_transform().apply(world);
}

Vec2 Node::convert_to_world_space(Vec2 local) const {
  return node_to_world_transform().apply(local);
}

Rect Node::bounding_box() const {
  return node_to_parent_transform().apply(Rect{{0.0f, 0.0f}, content_size_});
}

// --- Timers
// ---------------------------------------------------------------------------------------

void Node::schedule_once(std::string key, float delay, std::function<void()> callback) {
  engine().director().scheduler().schedule_once(this, std::move(key), delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
  engine().director().scheduler().unschedule(this, key);
}

bool Node::is_scheduled(std::string_view key) const {
  return engine().director().scheduler().is_scheduled(this, key);
}

void Node::unschedule_all() {
  engine().director().scheduler().unschedule_all(this);
}

// --- Actions
// --------------------------------------------------------------------------------------

Action* Node::run_action(Action* action) {
  engine().director().action_manager().add(action, this);
  return action;
}

void Node::stop_all_actions() {
  engine().director().action_manager().remove_all(this);
}

std::size_t Node::running_action_count() const {
  return engine().director().action_manager().count(this);
}

}  // namespace tarnix
