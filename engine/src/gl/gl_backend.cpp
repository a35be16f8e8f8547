// SPDX-License-Identifier: MIT
// Drawing display lists on the GPU. A render texture keeps the frame's top row in its row 0, so
// that a kept frame is sampled like any image; the presenter turns the screen's the right way up.
//
// Sections: [targets] [drawing] [frames] [context recreation]
#include "gl_backend.h"

#include <cmath>

#include "cpu/kept_frame.h"
#include "display_list.h"
#include "tarnix/log.h"
#include "tarnix/renderer.h"

namespace tarnix::detail {
namespace {

// Kept frames' texture ids carry the top bit (kept_frame.cpp).
bool names_kept_frame(std::uint64_t id) {
  return (id >> 63) != 0;
}

// Premultiplied RGBA packed little-endian (R in the low byte) as a tint.
void unpack(std::uint32_t rgba, GlVertex& v) {
  v.r = static_cast<float>(rgba & 0xFFu) / 255.0f;
  v.g = static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f;
  v.b = static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f;
  v.a = static_cast<float>(rgba >> 24) / 255.0f;
}

// The four corners of a quad item: its local rectangle (y up, the texture's top row at y = height)
// through its transform to frame pixels (y down), then to clip space with pixel row 0 at y = -1.
void quad_corners(const DrawItem& item, int width, int height, GlVertex (&c)[4]) {
  const double lx[4] = {0, item.width, 0, item.width};
  const double ly[4] = {0, 0, item.height, item.height};
  const float op = static_cast<float>(item.quad.opacity) / 255.0f;
  for (int i = 0; i < 4; ++i) {
    const Xform& m = item.to_pixels;
    const double px = m.a * lx[i] + m.c * ly[i] + m.tx;
    const double py = m.b * lx[i] + m.d * ly[i] + m.ty;
    c[i] = {static_cast<float>(2.0 * px / width - 1.0),
            static_cast<float>(2.0 * py / height - 1.0),
            static_cast<float>(i & 1),
            static_cast<float>(i < 2 ? 1 : 0),
            op,
            op,
            op,
            op};
  }
}

void colour_corners(std::uint32_t rgba, GlVertex (&c)[4]) {
  for (int i = 0; i < 4; ++i) {
    c[i] = {(i & 1) ? 1.0f : -1.0f, i < 2 ? -1.0f : 1.0f, 0.5f, 0.5f, 0, 0, 0, 0};
    unpack(rgba, c[i]);
  }
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::create() {
  std::unique_ptr<GlBackend> backend(new GlBackend());
  if (!backend->quads_.build()) return nullptr;
  static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
  backend->white_ = make_texture(1, 1, kWhite);
  return backend;
}

GlBackend::~GlBackend() {
  for (auto& [frame, target] : targets_) delete_target(target);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

// --- [targets] ---

GlBackend::Target& GlBackend::target_of(const KeptFrame& frame) {
  Target& t = targets_[&frame];
  const int width = frame.image().width, height = frame.image().height;
  if (t.framebuffer != 0 && t.width == width && t.height == height) return t;
  delete_target(t);
  t.width = width;
  t.height = height;
  t.texture = make_texture(width, height, nullptr);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log("gl: a render target of " + std::to_string(width) + "x" + std::to_string(height) +
        " is incomplete");
  }
  return t;
}

void GlBackend::delete_target(Target& t) {
  if (t.framebuffer != 0) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.texture != 0) glDeleteTextures(1, &t.texture);
  t = Target{};
}

// --- [drawing] ---

GLuint GlBackend::texture_of(std::uint64_t id, const TexelImage& image) {
  if (!names_kept_frame(id)) return textures_.get(image);
  for (const auto& [frame, target] : targets_) {
    if (target.drawn && target.frame_id == id) return target.texture;
  }
  return 0;
}

// The whole list, in order; consecutive items sampling one texture are one draw call.
void GlBackend::draw(const DisplayList& list, const Target& target) {
  vertices_.clear();
  batch_textures_.clear();
  GlVertex corners[4];
  for (const DrawItem& item : list.items) {
    if (item.bounds.empty()) continue;
    GLuint texture = white_;
    if (item.kind == DrawItem::Kind::Colour) {
      colour_corners(item.colour, corners);
    } else {
      texture = texture_of(item.texture_id, item.quad.texture);
      if (texture == 0) continue;
      quad_corners(item, target.width, target.height, corners);
    }
    append_quad(vertices_, corners);
    batch_textures_.push_back(texture);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  for (GLenum off : {GL_DITHER, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
    glDisable(off);
  }
  // A list that needs no clear covers every pixel opaquely with its first item: clearing anyway
  // changes nothing and spares the driver the frame's old contents.
  GlVertex clear{};
  unpack(list.clear ? list.clear_colour : 0u, clear);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (vertices_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  quads_.load(vertices_);
  for (std::size_t q = 0; q < batch_textures_.size();) {
    std::size_t end = q + 1;
    while (end < batch_textures_.size() && batch_textures_[end] == batch_textures_[q]) ++end;
    quads_.draw(batch_textures_[q], q * 6, (end - q) * 6);
    q = end;
  }
  glBindVertexArray(0);
}

// --- [frames] ---

std::int64_t GlBackend::update(KeptFrame& frame) {
  const Damage damage = frame.advance();
  Target& target = target_of(frame);
  if (damage.empty() && target.drawn) return 0;
  draw(frame.shown(), target);
  target.drawn = true;
  target.frame_id = frame.texels().id;
  return std::int64_t{target.width} * target.height;
}

void GlBackend::end_frame(std::span<KeptFrame* const> frames) {
  for (auto it = targets_.begin(); it != targets_.end();) {
    bool kept = false;
    for (KeptFrame* f : frames) kept = kept || (f == it->first && f->valid());
    if (kept) {
      ++it;
      continue;
    }
    delete_target(it->second);
    it = targets_.erase(it);
  }
  textures_.end_frame();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A texture is shown whole: the changed rows are of use to presenters of pixels only.
bool GlBackend::present(KeptFrame& screen, Presenter& presenter, FrameRows) {
  const auto it = targets_.find(&screen);
  if (it == targets_.end()) return false;
  return presenter.present_gl({it->second.texture, it->second.width, it->second.height});
}

// --- [context recreation] ---

void GlBackend::forget_textures() {
  textures_.clear();
}

void GlBackend::reload_programs() {
  if (!quads_.build()) log("gl: the quad program could not be made again; frames stay empty");
}

void GlBackend::reinit_buffers() {
  for (auto& [frame, target] : targets_) delete_target(target);
  targets_.clear();
  if (white_ != 0) glDeleteTextures(1, &white_);
  static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
  white_ = make_texture(1, 1, kWhite);
}

}  // namespace tarnix::detail
