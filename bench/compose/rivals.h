// SPDX-License-Identifier: MIT
// What a developer would pick instead of our compositor, each drawing the side-by-side scene:
// cairo's image backend (premultiplied ARGB32, bilinear patterns) and SDL2's software renderer on a
// surface (linear scale mode; it blends straight alpha, having no premultiplied mode, which gives
// the same picture). Textures are made once; a frame is drawn whole.
#pragma once

#include <map>

#include "compose_scene.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace compose {

class CairoCompositor {
 public:
  explicit CairoCompositor(const Scene& scene);
  ~CairoCompositor();
  CairoCompositor(const CairoCompositor&) = delete;
  CairoCompositor& operator=(const CairoCompositor&) = delete;

  void draw(const std::vector<Draw>& draws);
  // The last frame as straight RGBA.
  tarnix::Image frame() const;

 private:
  cairo_surface_t* source(const tarnix::Image& image, bool opaque);
  cairo_surface_t* target_;
  cairo_t* cr_;
  std::map<const tarnix::Image*, cairo_surface_t*> sources_;
};

class SdlCompositor {
 public:
  explicit SdlCompositor(const Scene& scene);
  ~SdlCompositor();
  SdlCompositor(const SdlCompositor&) = delete;
  SdlCompositor& operator=(const SdlCompositor&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  void draw(const std::vector<Draw>& draws);
  tarnix::Image frame() const;

 private:
  SDL_Texture* texture(const tarnix::Image& image, bool opaque);
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  std::map<const tarnix::Image*, SDL_Texture*> textures_;
};

}  // namespace compose
