// SPDX-License-Identifier: MIT
// An off-screen premultiplied RGBA8 image (row 0 at the top) that node trees are drawn into with
// the design -> pixel mapping; read back and saved straight-alpha.
#include "tarnix/render_target.h"

#include <cassert>

#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/renderer.h"

namespace tarnix {
namespace {

// Design space fills the target, as it fills the frame: each axis scaled target / window size.
Affine design_to_target(int width, int height) {
  if (!has_engine()) return Affine::identity();
  const Size window = engine().director().window_size();
  if (window.width <= 0 || window.height <= 0) return Affine::identity();
  return Affine::scaling(static_cast<float>(width) / window.width,
                         static_cast<float>(height) / window.height);
}

// round(c * 255 / a); a fully transparent pixel stays all zero.
std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
}

}  // namespace

RenderTarget* RenderTarget::create(int width, int height) {
  assert(width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         "RenderTarget::create: size out of range");
  auto* target = new RenderTarget();
  target->pixels_.width = width;
  target->pixels_.height = height;
  target->pixels_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  target->autorelease();
  return target;
}

void RenderTarget::begin() {
  assert(!drawing_ && "RenderTarget::begin: already drawing");
  drawing_ = true;
}

void RenderTarget::visit(const Node& node) {
  assert(drawing_ && "RenderTarget::visit: call begin() first");
  Renderer::draw_tree(node, design_to_target(pixels_.width, pixels_.height), pixels_);
}

void RenderTarget::end() {
  assert(drawing_ && "RenderTarget::end: begin() was not called");
  drawing_ = false;
}

Image RenderTarget::read_image() const {
  Image out{pixels_.width, pixels_.height, pixels_.rgba};
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    const std::uint32_t a = out.rgba[i + 3];
    if (a == 255) continue;
    for (std::size_t k = 0; k < 3; ++k) out.rgba[i + k] = a ? unpremultiply(out.rgba[i + k], a) : 0;
  }
  return out;
}

bool RenderTarget::save_png(const std::string& path) const {
  return write_png_file(read_image(), path);
}

}  // namespace tarnix
