// SPDX-License-Identifier: MIT
// Kept frames: the damage rule (display_list.h) applied to one frame, and the ids that name its
// pixels as a texture.
#include "kept_frame.h"

#include <atomic>

#include "bands.h"

namespace tarnix::detail {
namespace {

// The item (after the first) that covers the most of `box` with exactly placed texels: the ones
// drawn before it need not paint where it copies opaque texels. Its index, or 0 for none.
std::size_t best_cover(const DisplayList& list, const PixelBox& box) {
  std::size_t best = 0;
  std::int64_t most = 0;
  for (std::size_t i = 1; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind != DrawItem::Kind::Quad || !can_cover(item.quad)) continue;
    const std::int64_t area = item.bounds.intersect(box).area();
    if (area > most) best = i, most = area;
  }
  return best;
}

// Redraws the pixels of `box`: cleared if the list says so, then every item that touches it.
}  // namespace

void draw_box(Surface& surface, const DisplayList& list, const PixelBox& box, DrawScratch& scratch,
              ResampleCache* cache, bool read_only) {
  if (list.clear) fill(surface, list.clear_colour, box);
  const std::size_t cover = best_cover(list, box);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.bounds.intersect(box).empty()) continue;
    if (item.kind == DrawItem::Kind::Colour) {
      blend_colour(surface, item.colour, box);
    } else {
      draw_textured_quad(surface, item.quad, box, scratch, cache,
                         i < cover ? &list.items[cover].quad : nullptr, read_only);
    }
  }
}

namespace {

// Kept frames are named apart from textures (whose ids count up from 1) by the top bit.
std::uint64_t new_frame_id() {
  static std::atomic<std::uint64_t> next{1};
  return (std::uint64_t{1} << 63) | next++;
}

}  // namespace

KeptFrame::KeptFrame()
    : shown_(std::make_unique<DisplayList>()), next_(std::make_unique<DisplayList>()) {}

KeptFrame::~KeptFrame() = default;

void KeptFrame::resize(int width, int height) {
  if (width == image_.width && height == image_.height && !image_.rgba.empty()) return;
  image_.width = width;
  image_.height = height;
  image_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  valid_ = false;
}

Damage KeptFrame::advance() {
  Damage damage(whole(surface()));
  if (valid_ && shown_->clear == next_->clear && shown_->clear_colour == next_->clear_colour) {
    add_differences(*shown_, *next_, damage);
  } else {
    damage.add_all();
  }
  std::swap(shown_, next_);
  valid_ = true;
  last_damage_ = {};
  for (const PixelBox& box : damage.boxes()) last_damage_ = last_damage_.unite(box);
  if (!damage.empty()) id_ = new_frame_id();
  return damage;
}

std::int64_t KeptFrame::update(DrawScratch& scratch, ResampleCache* cache, Bands* bands) {
  const Damage damage = advance();
  if (damage.empty()) return 0;
  Surface target = surface();
  if (bands && bands->worth(*shown_, damage.boxes())) {
    bands->draw(target, *shown_, damage.boxes(), scratch, cache);
  } else {
    for (const PixelBox& box : damage.boxes()) draw_box(target, *shown_, box, scratch, cache);
  }
  return damage.area();
}

void KeptFrame::draw_whole(DrawScratch& scratch) {
  Surface target = surface();
  draw_box(target, *shown_, whole(target), scratch, nullptr);
}

void KeptFrame::keep_cached(ResampleCache& cache) {
  const Surface target = surface();
  for (const DrawItem& item : shown_->items) detail::keep_cached(target, item.quad, cache);
}

// Cleared to the list's clear colour or covered by an opaque first item, a frame is opaque where
// that colour is; a frame whose list does not clear it is opaque throughout.
TexelImage KeptFrame::texels() const {
  const bool opaque = valid_ && (!shown_->clear || (shown_->clear_colour >> 24) == 0xFFu);
  return {id_, image_.rgba.data(), image_.width, image_.height, opaque};
}

}  // namespace tarnix::detail
