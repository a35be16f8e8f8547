// SPDX-License-Identifier: MIT
// The scene-graph node: transform, visibility, opacity, z-ordered children, timers and actions.
// Children are kept sorted by (z, order added); drawing and menu hit-tests walk that order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/geometry.h"
#include "tarnix/ref.h"

namespace tarnix {

class Action;

class Node : public Ref {
 public:
  static Node* create();
  ~Node() override;

  // What the node is, for diagnostics and dumps: "scene", "layer", "sprite", "menu", "item",
  // "node".
  virtual const char* kind() const { return "node"; }

  // --- Transform -------------------------------------------------------------------------------
  void set_position(Vec2 p);
  void set_position(float x, float y) { set_position(Vec2{x, y}); }
  Vec2 position() const { return position_; }
  // 0..1 of the content size; the point that lands on the position and about which the node turns.
  void set_anchor_point(Vec2 anchor);
  Vec2 anchor_point() const { return anchor_; }
  void set_content_size(Size size);
  Size content_size() const { return content_size_; }
  void set_scale(float s) { set_scale(s, s); }
  void set_scale(float sx, float sy);
  void set_scale_x(float sx) { set_scale(sx, scale_y_); }
  void set_scale_y(float sy) { set_scale(scale_x_, sy); }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  // Degrees, clockwise.
  void set_rotation(float degrees);
  float rotation() const { return rotation_; }

  void set_visible(bool visible);
  bool visible() const { return visible_; }
  void set_opacity(std::uint8_t opacity);
  std::uint8_t opacity() const { return opacity_; }

  void set_tag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  // --- Tree -------------------------------------------------------------------------------------
  void add_child(Node* child) { add_child(child, 0); }
  void add_child(Node* child, int z);
  void add_child(Node* child, int z, int tag);
  void remove_child(Node* child);
  void remove_all_children();
  void remove_from_parent();
  void reorder_child(Node* child, int z);
  int z_order() const { return z_order_; }
  Node* parent() const { return parent_; }
  // Sorted by (z, order added).
  const std::vector<Node*>& children() const { return children_; }
  Node* child_by_tag(int tag) const;

  // True while the node belongs to the running scene (or a scene a transition is bringing in).
  bool is_running() const { return running_; }
  virtual void on_enter();
  virtual void on_exit();

  // --- Geometry ---------------------------------------------------------------------------------
  // Scenes, layers and menus place their bottom-left corner at the position (the anchor point does
  // not offset them) but still scale and rotate about the anchor point.
  virtual bool ignores_anchor_for_position() const { return false; }
  // Local space -> parent space: translate to the position, rotate and scale about the anchor
  // point.
  Affine node_to_parent_transform() const;
  Affine node_to_world_transform() const;
  Affine world_to_node_transform() const;
  Vec2 convert_to_node_space(Vec2 world) const;
  Vec2 convert_to_world_space(Vec2 local) const;
  // The content rectangle after the node's own transform, in the parent's space.
  Rect bounding_box() const;

  // --- Timers -----------------------------------------------------------------------------------
  // Runs `callback` once, `delay` seconds of frame-loop time from now, while the node is running.
  // Scheduling a key that is pending replaces it. Timers die with their node.
  void schedule_once(std::string key, float delay, std::function<void()> callback);
  void unschedule(std::string_view key);
  bool is_scheduled(std::string_view key) const;
  void unschedule_all();

  // --- Actions ----------------------------------------------------------------------------------
  // Starts `action` on this node (the node keeps it until it is done); returns it.
  Action* run_action(Action* action);
  void stop_all_actions();
  std::size_t running_action_count() const;

 protected:
  Node();
  // Called on every change that alters what is drawn, so that a still screen costs nothing.
  void mark_dirty() const;

 private:
  void sort_children();

  Vec2 position_;
  Vec2 anchor_;
  Size content_size_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  float rotation_ = 0.0f;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  int tag_ = -1;
  int z_order_ = 0;
  std::uint64_t arrival_ = 0;         // order in which this node was added to its parent
  std::uint64_t children_added_ = 0;  // arrivals handed out to children so far
  bool running_ = false;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
};

}  // namespace tarnix
