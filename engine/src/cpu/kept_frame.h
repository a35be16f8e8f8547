// SPDX-License-Identifier: MIT
// A frame kept from one render to the next with the display list it shows: brought to a new list by
// redrawing only where the two lists differ, so that it always holds exactly what drawing its list
// whole would give. The renderer keeps one for the screen and, during a transition, one for each
// scene, which the transition then draws as whole-frame textures.
#pragma once

#include <cstdint>
#include <memory>

#include "compositor.h"
#include "display_list.h"
#include "tarnix/image.h"

namespace tarnix {
class Scene;
}

namespace tarnix::detail {

class Bands;

// Redraws the pixels of `box` of a frame showing `list`: cleared if the list says so, then every
// item that touches it (the cache only read when `read_only`).
void draw_box(Surface& surface, const DisplayList& list, const PixelBox& box, DrawScratch& scratch,
              ResampleCache* cache, bool read_only = false);

class KeptFrame {
 public:
  KeptFrame();
  ~KeptFrame();

  // A frame of this size; a new size forgets what the frame held.
  void resize(int width, int height);
  // The next update redraws every pixel.
  void invalidate() { valid_ = false; }
  bool valid() const { return valid_; }

  // The list of the next update, to be built by the caller (reset first).
  DisplayList& next() { return *next_; }
  // Brings the frame to show next(), drawing only the damaged rectangles; returns the pixels
  // redrawn (0: the frame did not change).
  // With `bands`, a large frame is drawn in bands (the same bits).
  std::int64_t update(DrawScratch& scratch, ResampleCache* cache, Bands* bands = nullptr);
  // The same bookkeeping without touching the pixels, for a backend that draws the list elsewhere
  // (the GPU): next() becomes the list shown, and the damage it brings is returned (empty: the
  // frame did not change, and its texture id stays).
  Damage advance();
  // Every pixel drawn from the list shown, as update() would leave them (the GPU backend's frames
  // drawn in software, for exact captures).
  void draw_whole(DrawScratch& scratch);
  const DisplayList& shown() const { return *shown_; }
  // The box around what the last update (or advance) redrew (empty when it drew nothing).
  PixelBox last_damage() const { return last_damage_; }
  // Marks the cached resamplings of the quads the frame shows as still in use.
  void keep_cached(ResampleCache& cache);

  const Image& image() const { return image_; }
  Surface surface() { return {image_.rgba.data(), image_.width, image_.height}; }
  // The frame as a texture: its id changes whenever its pixels do.
  TexelImage texels() const;

  // The scene the frame was last brought to (compared only, never dereferenced).
  const Scene* scene = nullptr;

 private:
  Image image_;
  std::unique_ptr<DisplayList> shown_, next_;
  bool valid_ = false;
  std::uint64_t id_ = 0;
  PixelBox last_damage_;
};

}  // namespace tarnix::detail
