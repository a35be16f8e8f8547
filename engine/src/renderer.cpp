// SPDX-License-Identifier: MIT
// The software renderer: walks a node tree (children with z < 0, the node, the other children)
// multiplying transforms and opacities down from the root into a display list, compares it with
// the list the frame shows, and has the compositor redraw only the damaged rectangles. The frame
// always holds exactly what a whole redraw of the list it shows would give.
//
// Sections: [walk] [lists] [frames] [context recreation]
#include "tarnix/renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cpu/compositor.h"
#include "cpu/cpu_backend.h"
#include "cpu/kept_frame.h"
#include "display_list.h"
#include "frame_backend.h"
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
    item.quad = detail::prepare_quad(surface, detail::TexelImage::of(*sprite.texture()), size.width,
                                     size.height, m, opacity);
    item.bounds = item.quad.bounds;
    list.items.push_back(item);
  };
  walk(root, to_pixels, 255, add);
}

bool is_identity(const Affine& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
}

detail::Xform inverse(const detail::Xform& m) {
  const double det = m.a * m.d - m.b * m.c;
  return {m.d / det,
          -m.b / det,
          -m.c / det,
          m.a / det,
          (m.c * m.ty - m.d * m.tx) / det,
          (m.b * m.tx - m.a * m.ty) / det};
}

// A kept scene frame as one quad of the transition's frame: the frame's own pixels (y down) mapped
// by the transition's transform, which acts about the window centre in design space.
void list_scene_frame(detail::KeptFrame& frame, const Affine& extra, const Affine& design_to_frame,
                      Size window, const detail::Surface& surface, detail::DisplayList& list) {
  if (!frame.valid()) return;
  const auto w = static_cast<double>(surface.width), h = static_cast<double>(surface.height);
  // The local rectangle (0, 0)-(w, h), y up, onto the frame's pixels.
  detail::Xform to_pixels{1, 0, 0, -1, 0, h};
  if (!is_identity(extra)) {
    const detail::Xform design = flipped(design_to_frame, surface.height);
    to_pixels =
        design * detail::Xform::from(about_centre(extra, window)) * inverse(design) * to_pixels;
  }
  detail::DrawItem item;
  const detail::TexelImage texels = frame.texels();
  item.texture_id = texels.id;
  item.width = w;
  item.height = h;
  item.to_pixels = to_pixels;
  item.quad = detail::prepare_quad(surface, texels, w, h, to_pixels, 255);
  item.bounds = item.quad.bounds;
  list.items.push_back(item);
}

// A transition's frame: the scenes it shows, each from its kept frame, then the black overlay.
void list_transition(const TransitionScene::Look& look, detail::KeptFrame& out,
                     detail::KeptFrame& in, const Affine& design_to_frame, Size window,
                     const detail::Surface& surface, detail::DisplayList& list) {
  auto add_out = [&] {
    if (look.draw_out)
      list_scene_frame(out, look.out_transform, design_to_frame, window, surface, list);
  };
  auto add_in = [&] {
    if (look.draw_in)
      list_scene_frame(in, look.in_transform, design_to_frame, window, surface, list);
  };
  if (look.in_on_top) {
    add_out();
    add_in();
  } else {
    add_in();
    add_out();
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

}  // namespace

Renderer::Renderer()
    : cpu_(std::make_unique<detail::CpuBackend>()),
      screen_(std::make_unique<detail::KeptFrame>()),
      out_(std::make_unique<detail::KeptFrame>()),
      in_(std::make_unique<detail::KeptFrame>()) {}

Renderer::~Renderer() = default;

detail::FrameBackend& Renderer::backend() const {
  if (gpu_) return *gpu_;
  return *cpu_;
}

// The frames a transition shows are drawn before the screen's frame, which shows them.
const Image& Renderer::frame() const {
  if (pixels_behind_) {
    pixels_behind_ = false;
    for (detail::KeptFrame* f : {out_.get(), in_.get(), screen_.get()}) {
      if (f->valid()) f->draw_whole(cpu_->scratch());
    }
  }
  return screen_->image();
}

void Renderer::redraw_all() {
  for (detail::KeptFrame* f : {screen_.get(), out_.get(), in_.get()}) f->invalidate();
  dirty_ = true;
}

void Renderer::draw_tree(const Node& root, const Affine& design_to_pixels, Image& target) {
  detail::DrawScratch scratch;
  detail::Surface surface = surface_of(target);
  auto draw = [&](const Sprite& sprite, const detail::Xform& m, std::uint8_t opacity) {
    const Size size = sprite.content_size();
    const detail::PreparedQuad quad = detail::prepare_quad(
        surface, detail::TexelImage::of(*sprite.texture()), size.width, size.height, m, opacity);
    detail::draw_textured_quad(surface, quad, detail::whole(surface), scratch);
  };
  walk(root, flipped(design_to_pixels, target.height), 255, draw);
}

// --- [frames] ---
// Outside transitions the screen's frame shows the running scene's list. During a transition each
// scene it shows is kept in a frame of its own, brought up to date by its own damage (the outgoing
// scene, frozen, costs nothing after its first frame), and the screen's list holds those frames as
// one or two whole-frame quads. Kept frames change hands: the screen's frame of the outgoing scene
// becomes that scene's kept frame, and the incoming scene's kept frame becomes the screen's when
// the transition ends, so neither is drawn again from nothing.

// `frame` brought to show `scene` as it would be shown alone. Its clear colour is transparent so
// that a scene without a background of its own shows the other scene through it; drawn over the
// opaque black of the screen, its colour channels are those of the scene drawn over black directly.
void Renderer::update_scene_frame(detail::KeptFrame& frame, const Scene& scene,
                                  const Affine& design_to_frame) {
  detail::DisplayList& list = frame.next();
  list.reset(0);
  const detail::Surface surface = frame.surface();
  list_tree(scene, flipped(design_to_frame, surface.height), surface, list);
  list.clear = !first_item_covers(list, surface);
  frame.scene = &scene;
  backend().update(frame);
}

// Gives `slot` the kept frame that last showed `scene`, if one did: any kept frame holds exactly
// what its list gives, so handing frames round never changes a pixel, only what must be redrawn.
void Renderer::claim(std::unique_ptr<detail::KeptFrame>& slot, const Scene* scene) {
  if (slot->scene == scene && slot->valid()) return;
  for (auto* other : {&screen_, &out_, &in_}) {
    if (other != &slot && (*other)->scene == scene && (*other)->valid()) {
      std::swap(slot, *other);
      return;
    }
  }
}

void Renderer::build_list(const Director& director) {
  const Affine design_to_frame = director.design_to_frame();
  const TransitionScene* transition = director.transition();
  const Scene* scene = director.running_scene();
  const int width = screen_->image().width, height = screen_->image().height;
  // Frames change hands first: the lists below are built into the frames that keep them.
  if (transition) {
    const TransitionScene::Look look = transition->look();
    for (auto [slot, shown, wanted] : {std::tuple{&out_, transition->out_scene(), look.draw_out},
                                       std::tuple{&in_, transition->in_scene(), look.draw_in}}) {
      if (!shown || !wanted) continue;
      claim(*slot, shown);
      (*slot)->resize(width, height);
      update_scene_frame(**slot, *shown, design_to_frame);
    }
  } else if (scene) {
    claim(screen_, scene);
  }
  screen_->resize(width, height);
  screen_->scene = transition ? transition : scene;
  detail::DisplayList& list = screen_->next();
  list.reset(defaults_.clear_colour);
  const detail::Surface surface = screen_->surface();
  if (transition) {
    list_transition(transition->look(), *out_, *in_, design_to_frame, director.window_size(),
                    surface, list);
  } else if (scene) {
    list_tree(*scene, flipped(design_to_frame, height), surface, list);
  }
  list.clear = !first_item_covers(list, surface);
}

bool Renderer::would_draw(const Director& director) const {
  const Size frame = director.frame_size();
  const int width = static_cast<int>(std::lround(frame.width));
  const int height = static_cast<int>(std::lround(frame.height));
  if (!director.has_view() || width <= 0 || height <= 0) return false;
  const bool resized = width != screen_->image().width || height != screen_->image().height;
  return dirty_ || resized || director.running_scene() != last_scene_ || director.in_transition();
}

bool Renderer::render(const Director& director) {
  if (!would_draw(director)) return false;
  const Size frame = director.frame_size();
  const int width = static_cast<int>(std::lround(frame.width));
  const int height = static_cast<int>(std::lround(frame.height));
  const Scene* scene = director.running_scene();
  const bool resized = width != screen_->image().width || height != screen_->image().height;
  if (resized) allocate_frame(width, height);
  last_scene_ = scene;
  dirty_ = false;

  build_list(director);
  const std::int64_t redrawn = backend().update(*screen_);
  detail::KeptFrame* const frames[] = {screen_.get(), out_.get(), in_.get()};
  backend().end_frame(frames);
  if (!director.in_transition()) {
    // Kept scene frames are of no more use: their lists name textures that may go away.
    out_->invalidate();
    in_->invalidate();
  }
  if (redrawn == 0) return false;
  pixels_behind_ = gpu_ != nullptr;
  pixels_redrawn_ = redrawn;
  ++frames_drawn_;
  const detail::PixelBox damage = screen_->last_damage();
  if (unpresented_.first == unpresented_.end) {
    unpresented_ = {damage.y0, damage.y1};
  } else {
    unpresented_ = {std::min(unpresented_.first, damage.y0), std::max(unpresented_.end, damage.y1)};
  }
  if (presenter_) {
    const bool whole = present_whole_ || presenter_ != last_presented_to_;
    const FrameRows rows = whole ? FrameRows{0, height} : unpresented_;
    present_whole_ = false;
    unpresented_ = {};
    last_presented_to_ = presenter_;
    // A presenter shown a GPU frame keeps no pixels of it: its next frame of pixels goes whole.
    if (backend().present(*screen_, *presenter_, rows)) {
      if (gpu_) present_whole_ = true;
    } else {
      presenter_->present(this->frame(), rows);
    }
  }
  return true;
}

void Renderer::set_presenter(Presenter* presenter) {
  presenter_ = presenter;
}

void Renderer::set_threads(int threads, bool small_frames_too) {
  cpu_->set_threads(threads, small_frames_too);
}

void Renderer::set_gpu_backend(std::unique_ptr<detail::FrameBackend> backend) {
  gpu_ = std::move(backend);
  pixels_behind_ = false;
  redraw_all();
}

void Renderer::allocate_frame(int width, int height) {
  screen_->resize(width, height);
  present_whole_ = true;
  cpu_->set_frame_size(width, height);
  redraw_all();
}

// --- [context recreation] ---
// Nothing drawn before the context was lost is trusted afterwards: the sampling buffers (the GPU's
// programs, textures and render targets) and the frame are rebuilt, the defaults restored and the
// frame redrawn in full, identical to the last.

// Forgets the resampled sprites and what the frame shows, so the next render draws everything from
// the textures again.
void Renderer::invalidate_state_cache() {
  cpu_->forget_textures();
  if (gpu_) gpu_->forget_textures();
  last_scene_ = nullptr;
  redraw_all();
}

// The compositor's sampling programs work out of these buffers (texel columns, weights, rows).
void Renderer::reload_default_shaders() {
  cpu_->reload_programs();
  if (gpu_) gpu_->reload_programs();
  redraw_all();
}

void Renderer::reinit_primitives() {
  const int width = screen_->image().width, height = screen_->image().height;
  for (auto* f : {&screen_, &out_, &in_}) *f = std::make_unique<detail::KeptFrame>();
  cpu_->reinit_buffers();
  if (gpu_) gpu_->reinit_buffers();
  pixels_behind_ = false;
  if (width > 0 && height > 0) allocate_frame(width, height);
  if (presenter_) presenter_->rebuild_device_objects();
  redraw_all();
}

void Renderer::reset_defaults() {
  defaults_ = DrawDefaults{};
  mark_dirty();
}

}  // namespace tarnix
