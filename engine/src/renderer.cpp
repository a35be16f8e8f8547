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
  detail::DrawScratch& scratch;
  detail::ResampleCache* cache = nullptr;  // only for frames, which are redrawn over and over
};

detail::Surface surface_of(Image& image) {
  return {image.rgba.data(), image.width, image.height};
}

// Calls visit(sprite, to_pixels, opacity) for every sprite with a texture, in draw order: children
// with z < 0, the node, the other children, skipping invisible and fully transparent subtrees.
// Returns false as soon as `visit` does.
template <typename Visit>
bool walk(const Node& node, const detail::Xform& parent_to_pixels, std::uint32_t parent_opacity,
          Visit& visit) {
  if (!node.visible()) return true;
  const detail::Xform to_pixels =
      parent_to_pixels * detail::Xform::from(node.node_to_parent_transform());
  const std::uint32_t opacity = (parent_opacity * node.opacity() + 127) / 255;
  if (opacity == 0) return true;
  const std::vector<Node*>& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->z_order() < 0; ++i) {
    if (!walk(*children[i], to_pixels, opacity, visit)) return false;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && sprite->texture() &&
      !visit(*sprite, to_pixels, static_cast<std::uint8_t>(opacity))) {
    return false;
  }
  for (; i < children.size(); ++i) {
    if (!walk(*children[i], to_pixels, opacity, visit)) return false;
  }
  return true;
}

void draw_node(Pass& pass, const Node& root, const detail::Xform& to_pixels) {
  auto draw = [&](const Sprite& sprite, const detail::Xform& m, std::uint8_t opacity) {
    const Size size = sprite.content_size();
    detail::draw_textured_quad(pass.surface, *sprite.texture(), size.width, size.height, m, opacity,
                               pass.scratch, pass.cache);
    return true;
  };
  walk(root, to_pixels, 255, draw);
}

// True when the first sprite that reaches the surface covers all of it opaquely (the usual
// full-screen background), so clearing the frame first would be wasted.
bool first_sprite_covers(const Pass& pass, const Node& root, const detail::Xform& to_pixels) {
  detail::Coverage found = detail::Coverage::None;
  auto probe = [&](const Sprite& sprite, const detail::Xform& m, std::uint8_t opacity) {
    const Size size = sprite.content_size();
    found =
        detail::quad_coverage(pass.surface, *sprite.texture(), size.width, size.height, m, opacity);
    return found == detail::Coverage::None;
  };
  walk(root, to_pixels, 255, probe);
  return found == detail::Coverage::Full;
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
    draw_node(pass, *scene, flipped(mapping, pass.surface.height));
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

Renderer::Renderer()
    : scratch_(std::make_unique<detail::DrawScratch>()),
      resampled_(std::make_unique<detail::ResampleCache>()) {}

Renderer::~Renderer() = default;

void Renderer::draw_tree(const Node& root, const Affine& design_to_pixels, Image& target) {
  detail::DrawScratch scratch;
  Pass pass{surface_of(target), scratch};
  draw_node(pass, root, flipped(design_to_pixels, target.height));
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

  Pass pass{surface_of(frame_), *scratch_, resampled_.get()};
  const Affine design_to_frame = director.design_to_frame();
  if (const TransitionScene* transition = director.transition()) {
    detail::fill(pass.surface, defaults_.clear_colour);
    draw_transition(pass, *transition, design_to_frame, director.window_size());
  } else {
    const detail::Xform to_pixels = flipped(design_to_frame, height);
    if (!scene || !first_sprite_covers(pass, *scene, to_pixels)) {
      detail::fill(pass.surface, defaults_.clear_colour);
    }
    if (scene) draw_node(pass, *scene, to_pixels);
  }
  resampled_->end_frame();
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
  resampled_->set_budget(frame_.rgba.size() * 4);
}

// --- Drawing-context recreation ---
// Nothing drawn before the context was lost is trusted afterwards: the sampling buffers and the
// frame are rebuilt, the defaults restored and the frame redrawn in full, identical to the last.

// Forgets the resampled sprites and what the frame shows, so the next render draws everything from
// the textures again.
void Renderer::invalidate_state_cache() {
  resampled_->clear();
  last_scene_ = nullptr;
  mark_dirty();
}

// The compositor's sampling programs work out of these buffers (texel columns, weights, rows).
void Renderer::reload_default_shaders() {
  scratch_ = std::make_unique<detail::DrawScratch>();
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
