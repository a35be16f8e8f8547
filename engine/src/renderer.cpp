// The software renderer: walks a node tree (children with z < 0, the node, the other children)
// multiplying transforms and opacities down from the root into a display list, compares it with
// the list the frame shows, and has the compositor redraw only the damaged rectangles. The frame
// always holds exactly what a whole redraw of the list it shows would give.
//
// Sections: [walk] [lists] [frames] [context recreation]
#include "tarnix/renderer.h"

#include <algorithm>
#include <cmath>

#include "compositor.h"
#include "display_list.h"
#include "tarnix/director.h"
#include "tarnix/node.h"
#include "tarnix/sprite.h"
#include "tarnix/transitions.h"

namespace tarnix {
namespace {

// --- [walk] ---

detail::Surface surface_of(Image& image) {
  return {image.rgba.data(), image.width, image.height};
}

// Calls visit(sprite, to_pixels, opacity) for every sprite with a texture, in draw order: children
// with z < 0, the node, the other children, skipping invisible and fully transparent subtrees.
template <typename Visit>
void walk(const Node& node, const detail::Xform& parent_to_pixels, std::uint32_t parent_opacity,
          Visit& visit) {
  if (!node.visible()) return;
  const detail::Xform to_pixels =
      parent_to_pixels * detail::Xform::from(node.node_to_parent_transform());
  const std::uint32_t opacity = (parent_opacity * node.opacity() + 127) / 255;
  if (opacity == 0) return;
  const std::vector<Node*>& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->z_order() < 0; ++i) {
    walk(*children[i], to_pixels, opacity, visit);
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && sprite->texture()) visit(*sprite, to_pixels, static_cast<std::uint8_t>(opacity));
  for (; i < children.size(); ++i) walk(*children[i], to_pixels, opacity, visit);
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

// --- [lists] ---

// Appends root's sprites to `list`, each prepared for `surface`.
void list_tree(const Node& root, const detail::Xform& to_pixels, const detail::Surface& surface,
               detail::DisplayList& list) {
  auto add = [&](const Sprite& sprite, const detail::Xform& m, std::uint8_t opacity) {
    const Size size = sprite.content_size();
    detail::DrawItem item;
    item.texture_id = sprite.texture()->id();
    item.width = size.width;
    item.height = size.height;
    item.to_pixels = m;
    item.quad =
        detail::prepare_quad(surface, *sprite.texture(), size.width, size.height, m, opacity);
    item.bounds = item.quad.bounds;
    list.items.push_back(item);
  };
  walk(root, to_pixels, 255, add);
}

void list_transition(const TransitionScene& transition, const Affine& design_to_frame, Size window,
                     const detail::Surface& surface, detail::DisplayList& list) {
  const TransitionScene::Look look = transition.look();
  auto list_scene = [&](const Scene* scene, bool wanted, const Affine& extra) {
    if (!scene || !wanted) return;
    const Affine mapping = design_to_frame * about_centre(extra, window);
    list_tree(*scene, flipped(mapping, surface.height), surface, list);
  };
  if (look.in_on_top) {
    list_scene(transition.out_scene(), look.draw_out, look.out_transform);
    list_scene(transition.in_scene(), look.draw_in, look.in_transform);
  } else {
    list_scene(transition.in_scene(), look.draw_in, look.in_transform);
    list_scene(transition.out_scene(), look.draw_out, look.out_transform);
  }
  const float overlay = std::clamp(look.black_overlay, 0.0f, 1.0f);
  const auto alpha = static_cast<std::uint32_t>(std::lround(overlay * 255.0f));
  if (alpha == 0) return;
  detail::DrawItem black;
  black.kind = detail::DrawItem::Kind::Colour;
  black.colour = alpha << 24;
  black.bounds = detail::whole(surface);
  list.items.push_back(black);
}

// The frame need not be cleared when the first item that reaches it covers all of it opaquely
// (the usual full-screen background).
bool first_item_covers(const detail::DisplayList& list, const detail::Surface& surface) {
  for (const detail::DrawItem& item : list.items) {
    if (item.kind != detail::DrawItem::Kind::Quad) return false;
    const detail::Coverage c = detail::quad_coverage(surface, item.quad);
    if (c != detail::Coverage::None) return c == detail::Coverage::Full;
  }
  return false;
}

// The item (after the first) that covers the most of `box` with exactly placed texels: the ones
// drawn before it need not paint where it copies opaque texels. Its index, or 0 for none.
std::size_t best_cover(const detail::DisplayList& list, const detail::PixelBox& box) {
  std::size_t best = 0;
  std::int64_t most = 0;
  for (std::size_t i = 1; i < list.items.size(); ++i) {
    const detail::DrawItem& item = list.items[i];
    if (item.kind != detail::DrawItem::Kind::Quad || !detail::can_cover(item.quad)) continue;
    const std::int64_t area = item.bounds.intersect(box).area();
    if (area > most) best = i, most = area;
  }
  return best;
}

// Redraws the pixels of `box`: cleared if the list says so, then every item that touches it.
void draw_box(detail::Surface& surface, const detail::DisplayList& list,
              const detail::PixelBox& box, detail::DrawScratch& scratch,
              detail::ResampleCache* cache) {
  if (list.clear) detail::fill(surface, list.clear_colour, box);
  const std::size_t cover = best_cover(list, box);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const detail::DrawItem& item = list.items[i];
    if (item.bounds.intersect(box).empty()) continue;
    if (item.kind == detail::DrawItem::Kind::Colour) {
      detail::blend_colour(surface, item.colour, box);
    } else {
      detail::draw_textured_quad(surface, item.quad, box, scratch, cache,
                                 i < cover ? &list.items[cover].quad : nullptr);
    }
  }
}

}  // namespace

Renderer::Renderer()
    : scratch_(std::make_unique<detail::DrawScratch>()),
      resampled_(std::make_unique<detail::ResampleCache>()),
      shown_(std::make_unique<detail::DisplayList>()),
      next_(std::make_unique<detail::DisplayList>()) {}

Renderer::~Renderer() = default;

void Renderer::draw_tree(const Node& root, const Affine& design_to_pixels, Image& target) {
  detail::DrawScratch scratch;
  detail::Surface surface = surface_of(target);
  auto draw = [&](const Sprite& sprite, const detail::Xform& m, std::uint8_t opacity) {
    const Size size = sprite.content_size();
    const detail::PreparedQuad quad =
        detail::prepare_quad(surface, *sprite.texture(), size.width, size.height, m, opacity);
    detail::draw_textured_quad(surface, quad, detail::whole(surface), scratch);
  };
  walk(root, flipped(design_to_pixels, target.height), 255, draw);
}

// --- [frames] ---

void Renderer::build_list(const Director& director, detail::DisplayList& list) {
  list.reset(defaults_.clear_colour);
  const detail::Surface surface = surface_of(frame_);
  const Affine design_to_frame = director.design_to_frame();
  if (const TransitionScene* transition = director.transition()) {
    list_transition(*transition, design_to_frame, director.window_size(), surface, list);
  } else if (const Scene* scene = director.running_scene()) {
    list_tree(*scene, flipped(design_to_frame, surface.height), surface, list);
  }
  list.clear = !first_item_covers(list, surface);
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
  last_scene_ = scene;
  dirty_ = false;

  build_list(director, *next_);
  detail::Surface surface = surface_of(frame_);
  detail::Damage damage(detail::whole(surface));
  if (frame_valid_) {
    detail::add_differences(*shown_, *next_, damage);
  } else {
    damage.add_all();
  }
  std::swap(shown_, next_);
  frame_valid_ = true;
  if (damage.empty()) return false;

  for (const detail::PixelBox& box : damage.boxes()) {
    draw_box(surface, *shown_, box, *scratch_, resampled_.get());
  }
  for (const detail::DrawItem& item : shown_->items) {
    detail::keep_cached(surface, item.quad, *resampled_);
  }
  resampled_->end_frame();
  scratch_->end_frame();
  pixels_redrawn_ = damage.area();
  ++frames_drawn_;
  if (presenter_) presenter_->present(frame_);
  return true;
}

void Renderer::allocate_frame(int width, int height) {
  frame_.width = width;
  frame_.height = height;
  frame_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  resampled_->set_budget(frame_.rgba.size() * 4);
  frame_valid_ = false;
}

// --- [context recreation] ---
// Nothing drawn before the context was lost is trusted afterwards: the sampling buffers and the
// frame are rebuilt, the defaults restored and the frame redrawn in full, identical to the last.

// Forgets the resampled sprites and what the frame shows, so the next render draws everything from
// the textures again.
void Renderer::invalidate_state_cache() {
  resampled_->clear();
  last_scene_ = nullptr;
  redraw_all();
}

// The compositor's sampling programs work out of these buffers (texel columns, weights, rows).
void Renderer::reload_default_shaders() {
  scratch_ = std::make_unique<detail::DrawScratch>();
  redraw_all();
}

void Renderer::reinit_primitives() {
  const int width = frame_.width, height = frame_.height;
  frame_ = Image{};
  if (width > 0 && height > 0) allocate_frame(width, height);
  if (presenter_) presenter_->rebuild_device_objects();
  redraw_all();
}

void Renderer::reset_defaults() {
  defaults_ = DrawDefaults{};
  mark_dirty();
}

}  // namespace tarnix
