// The software renderer: walks a node tree (children with z < 0, the node, the other children)
// multiplying transforms and opacities down from the root, and hands each sprite to the
// compositor. A frame is drawn only when something changed since the last one.
#include "tarnix/renderer.h"

#include <algorithm>
#include <cmath>

#include "compositor.h"
#include "tarnix/director.h"
#include "tarnix/node.h"
#include "tarnix/sprite.h"
#include "tarnix/transitions.h"

namespace tarnix {
namespace {

struct Pass {
  detail::Surface surface;
  detail::DrawScratch scratch;
};

detail::Surface surface_of(Image& image) {
  return {image.rgba.data(), image.width, image.height};
}

void draw_self(Pass& pass, const Node& node, const detail::Xform& to_pixels, std::uint8_t opacity) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (!sprite || !sprite->texture()) return;
  const Size size = sprite->content_size();
  detail::draw_textured_quad(pass.surface, *sprite->texture(), size.width, size.height, to_pixels,
                             opacity, pass.scratch);
}

// `to_pixels` maps the parent's space to surface pixels; `opacity` is the parent's, cascaded.
void draw_node(Pass& pass, const Node& node, const detail::Xform& parent_to_pixels,
               std::uint32_t parent_opacity) {
  if (!node.visible()) return;
  const detail::Xform to_pixels =
      parent_to_pixels * detail::Xform::from(node.node_to_parent_transform());
  const std::uint32_t opacity = (parent_opacity * node.opacity() + 127) / 255;
  if (opacity == 0) return;
  const std::vector<Node*>& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->z_order() < 0; ++i) {
    draw_node(pass, *children[i], to_pixels, opacity);
  }
  draw_self(pass, node, to_pixels, static_cast<std::uint8_t>(opacity));
  for (; i < children.size(); ++i) draw_node(pass, *children[i], to_pixels, opacity);
}

// World space (origin bottom left) -> pixels with row 0 at the top.
detail::Xform flipped(const Affine& design_to_pixels, int height) {
  const detail::Xform flip{1, 0, 0, -1, 0, static_cast<double>(height)};
  return flip * detail::Xform::from(design_to_pixels);
}

// A transition's extra transform acts about the window centre, in design space.
Affine about_centre(const Affine& m, Size window) {
  const float cx = window.width / 2, cy = window.height / 2;
  return Affine::translation(cx, cy) * m * Affine::translation(-cx, -cy);
}

void draw_transition(Pass& pass, const TransitionScene& transition, const Affine& design_to_frame,
                     Size window) {
  const TransitionScene::Look look = transition.look();
  auto draw_scene = [&](const Scene* scene, bool wanted, const Affine& extra) {
    if (!scene || !wanted) return;
    const Affine mapping = design_to_frame * about_centre(extra, window);
    draw_node(pass, *scene, flipped(mapping, pass.surface.height), 255);
  };
  if (look.in_on_top) {
    draw_scene(transition.out_scene(), look.draw_out, look.out_transform);
    draw_scene(transition.in_scene(), look.draw_in, look.in_transform);
  } else {
    draw_scene(transition.in_scene(), look.draw_in, look.in_transform);
    draw_scene(transition.out_scene(), look.draw_out, look.out_transform);
  }
  const float overlay = std::clamp(look.black_overlay, 0.0f, 1.0f);
  const auto alpha = static_cast<std::uint32_t>(std::lround(overlay * 255.0f));
  if (alpha > 0) detail::blend_colour(pass.surface, alpha << 24);
}

}  // namespace

void Renderer::draw_tree(const Node& root, const Affine& design_to_pixels, Image& target) {
  Pass pass{surface_of(target), {}};
  draw_node(pass, root, flipped(design_to_pixels, target.height), 255);
}

bool Renderer::render(const Director& director) {
  const Size frame = director.frame_size();
  const int width = static_cast<int>(std::lround(frame.width));
  const int height = static_cast<int>(std::lround(frame.height));
  if (!director.has_view() || width <= 0 || height <= 0) return false;
  const Scene* scene = director.running_scene();
  const bool resized = width != frame_.width || height != frame_.height;
  if (!dirty_ && !resized && scene == last_scene_ && !director.in_transition()) return false;
  if (resized) allocate_frame(width, height);

  Pass pass{surface_of(frame_), {}};
  detail::fill(pass.surface, defaults_.clear_colour);
  const Affine design_to_frame = director.design_to_frame();
  if (const TransitionScene* transition = director.transition()) {
    draw_transition(pass, *transition, design_to_frame, director.window_size());
  } else if (scene) {
    draw_node(pass, *scene, flipped(design_to_frame, height), 255);
  }
  last_scene_ = scene;
  dirty_ = false;
  ++frames_drawn_;
  if (presenter_) presenter_->present(frame_);
  return true;
}

void Renderer::allocate_frame(int width, int height) {
  frame_.width = width;
  frame_.height = height;
  frame_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

// --- Drawing-context recreation --------------------------------------------------------------------
// Nothing drawn before the context was lost is trusted afterwards: the frame is rebuilt and redrawn
// in full, with the default state, so the next frame equals the one before the loss.

void Renderer::invalidate_state_cache() {
  last_scene_ = nullptr;
  mark_dirty();
}

void Renderer::reload_default_shaders() {
  mark_dirty();
}

void Renderer::reinit_primitives() {
  const int width = frame_.width, height = frame_.height;
  frame_ = Image{};
  if (width > 0 && height > 0) allocate_frame(width, height);
  if (presenter_) presenter_->rebuild_device_objects();
  mark_dirty();
}

void Renderer::reset_defaults() {
  defaults_ = DrawDefaults{};
  mark_dirty();
}

}  // namespace tarnix
