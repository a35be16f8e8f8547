// SPDX-License-Identifier: MIT
// Bands: the work of a frame estimated from its items' areas, then split by rows into a few tasks
// per thread (turned and stretched quads seldom spread their cost evenly down a frame).
#include "bands.h"

#include <algorithm>

#include "kept_frame.h"

namespace tarnix::detail {
namespace {

// Rough cost of a pixel of each kind of drawing, in copied pixels.
double cost_of(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Colour) return 3;
  switch (item.quad.kind) {
    case QuadKind::Translated:
      return item.quad.texture.opaque && item.quad.opacity == 255 ? 1 : 3;
    case QuadKind::Stretched:
      return 10;
    case QuadKind::Turned:
      return 17;
    case QuadKind::None:
      break;
  }
  return 0;
}

// Below this many copied pixels' worth (about 0.6 ms of one core) a frame stays on one thread:
// waking the workers costs tens of microseconds, more on a busy machine.
constexpr double kMinWork = 6.0e6;
constexpr int kTasksPerThread = 4;
constexpr int kMinBandRows = 16;

}  // namespace

Bands::Bands(int threads, bool small_frames_too) : small_frames_too_(small_frames_too) {
  if (threads <= 1) return;
  pool_ = std::make_unique<WorkerPool>(threads);
  for (int i = 1; i < pool_->threads(); ++i) scratch_.push_back(std::make_unique<DrawScratch>());
}

Bands::~Bands() = default;

bool Bands::worth(const DisplayList& list, const std::vector<PixelBox>& boxes) const {
  if (threads() <= 1) return false;
  if (small_frames_too_) return true;
  double work = 0;
  for (const PixelBox& box : boxes) {
    work += static_cast<double>(box.area()) * (list.clear ? 1 : 0);
    for (const DrawItem& item : list.items) {
      work += static_cast<double>(item.bounds.intersect(box).area()) * cost_of(item);
    }
  }
  return work >= kMinWork;
}

void Bands::draw(Surface& target, const DisplayList& list, const std::vector<PixelBox>& boxes,
                 DrawScratch& scratch, ResampleCache* cache) {
  // The cache as drawing the boxes one after the other would leave it, in the same order.
  if (cache) {
    for (const PixelBox& box : boxes) {
      for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Quad)
          prepare_cached(target, item.quad, box, scratch, *cache);
      }
    }
  }
  PixelBox all;
  for (const PixelBox& box : boxes) all = all.unite(box);
  const int rows = all.y1 - all.y0;
  const int tasks = std::clamp(rows / kMinBandRows, 1, threads() * kTasksPerThread);
  pool_->run(tasks, [&](int task, int thread) {
    DrawScratch& mine = thread == 0 ? scratch : *scratch_[static_cast<std::size_t>(thread - 1)];
    const int y0 = all.y0 + static_cast<int>(std::int64_t{rows} * task / tasks);
    const int y1 = all.y0 + static_cast<int>(std::int64_t{rows} * (task + 1) / tasks);
    for (const PixelBox& box : boxes) {
      const PixelBox band = box.intersect({box.x0, y0, box.x1, y1});
      if (!band.empty()) draw_box(target, list, band, mine, cache, true);
    }
  });
}

void Bands::end_frame() {
  for (auto& s : scratch_) s->end_frame();
}

}  // namespace tarnix::detail
