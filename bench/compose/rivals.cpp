// SPDX-License-Identifier: MIT
// cairo and SDL2 drawing the side-by-side scene the way their documentation suggests: one paint
// (cairo) or one copy (SDL) per sprite, transforms about the sprite's centre.
#include "rivals.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace compose {
namespace {

// Adding 127 rounds to nearest: 100 at alpha 130 is 13127 / 255 = 51, where plain division would
// give 50.
std::uint8_t premultiply(std::uint32_t c, std::uint32_t a) {
  return static_cast<std::uint8_t>((c * a + 127) / 255);
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

}  // namespace

// --- cairo ---

CairoCompositor::CairoCompositor(const Scene& scene)
    : target_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight)),
      cr_(cairo_create(target_)) {
  // Converts the images up front, so that draw() finds them in the map and its time holds no
  // conversion.
  for (const Draw& d : scene.draws(0)) source(*d.image, d.opaque);
}

CairoCompositor::~CairoCompositor() {
  for (auto& [image, surface] : sources_) cairo_surface_destroy(surface);
  cairo_destroy(cr_);
  cairo_surface_destroy(target_);
}

// ARGB32 is premultiplied B, G, R, A in memory on little-endian machines; an opaque image is given
// as RGB24, which lets pixman copy it.
cairo_surface_t* CairoCompositor::source(const tarnix::Image& image, bool opaque) {
  // The key is the image's address, so images must stay in place and unchanged while the
  // compositor lives; on a hit `opaque` is not looked at.
  if (auto it = sources_.find(&image); it != sources_.end()) return it->second;
  cairo_surface_t* s = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                  image.width, image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Cairo chooses the stride, so rows are stepped by it and not by width * 4.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      unsigned char* q = data + static_cast<std::size_t>(y) * stride + x * 4;
      // At alpha 255 premultiplying returns the colour unchanged, so opaque images pass through
      // the same code.
      q[0] = premultiply(p[2], p[3]), q[1] = premultiply(p[1], p[3]);
      q[2] = premultiply(p[0], p[3]), q[3] = p[3];
    }
  }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(s);
  sources_[&image] = s;
  return s;
}

// Nothing clears the target: the opaque background, drawn first, covers the last frame.
void CairoCompositor::draw(const std::vector<Draw>& draws) {
  for (const Draw& d : draws) {
    cairo_save(cr_);
    // The transform set last acts first on the image: scale, rotate, then move. Design y points up
    // and cairo's down, so the figure at y 480 lands 544 from the top.
    cairo_translate(cr_, d.x, kHeight - d.y);
    // With y pointing down, a positive angle turns clockwise, as Draw wants.
    cairo_rotate(cr_, radians(d.degrees));
    cairo_scale(cr_, d.scale, d.scale);
    // The offset puts the image's centre on the origin, the point that scaling and rotation leave
    // fixed.
    cairo_set_source_surface(cr_, source(*d.image, d.opaque), -d.image->width / 2.0,
                             -d.image->height / 2.0);
    // Setting the source makes a new pattern, so the filter has to be set again after it for each
    // draw.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }
  cairo_surface_flush(target_);
}

// Swaps B and R but does not divide by alpha: the opaque background leaves alpha at 255, where
// premultiplied and straight colours are equal.
tarnix::Image CairoCompositor::frame() const {
  tarnix::Image out{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
  const unsigned char* data = cairo_image_surface_get_data(target_);
  const int stride = cairo_image_surface_get_stride(target_);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* q = data + static_cast<std::size_t>(y) * stride + x * 4;
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      p[0] = q[2], p[1] = q[1], p[2] = q[0], p[3] = q[3];
    }
  }
  return out;
}

// --- SDL2 ---

SdlCompositor::SdlCompositor(const Scene& scene)
    : target_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr) {
  // Without a renderer ok() is false and no textures are made; the destructor copes with either
  // pointer being null.
  if (!renderer_) return;
  for (const Draw& d : scene.draws(0)) texture(*d.image, d.opaque);
}

// Textures go before the renderer, which would free them itself, and the surface it draws into
// goes last.
SdlCompositor::~SdlCompositor() {
  for (auto& [image, texture] : textures_) SDL_DestroyTexture(texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

// RGBA32 is R, G, B, A in memory, the layout of tarnix::Image.
SDL_Texture* SdlCompositor::texture(const tarnix::Image& image, bool opaque) {
  if (auto it = textures_.find(&image); it != textures_.end()) return it->second;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  textures_[&image] = t;
  return t;
}

void SdlCompositor::draw(const std::vector<Draw>& draws) {
  for (const Draw& d : draws) {
    const float w = static_cast<float>(d.image->width * d.scale);
    const float h = static_cast<float>(d.image->height * d.scale);
    // SDL places by the top-left corner: the figure, centred at (300, 480), starts at 300 - 250 =
    // 50 and 1024 - 480 - 400 = 144.
    const SDL_FRect to{static_cast<float>(d.x) - w / 2, static_cast<float>(kHeight - d.y) - h / 2,
                       w, h};
    // A null centre turns the sprite about the middle of `to`; SDL's angles are already clockwise
    // degrees.
    SDL_RenderCopyExF(renderer_, texture(*d.image, d.opaque), nullptr, &to, d.degrees, nullptr,
                      SDL_FLIP_NONE);
  }
  // SDL may queue copies, so they are flushed to the surface before frame() reads its pixels.
  SDL_RenderFlush(renderer_);
}

tarnix::Image SdlCompositor::frame() const {
  tarnix::Image out{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
  for (int y = 0; y < kHeight; ++y) {
    // Copied row by row because the surface's pitch may be larger than the packed row of the
    // output.
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * kWidth * 4],
                static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch, kWidth * 4);
  }
  return out;
}

}  // namespace compose
