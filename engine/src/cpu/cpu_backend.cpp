// SPDX-License-Identifier: MIT
// The software backend: the kept frames' own damage rule (kept_frame.h) drawn by the compositor.
#include "cpu_backend.h"

#include "bands.h"
#include "compositor.h"
#include "kept_frame.h"
#include "tarnix/renderer.h"

namespace tarnix::detail {

CpuBackend::CpuBackend()
    : scratch_(std::make_unique<DrawScratch>()), resampled_(std::make_unique<ResampleCache>()) {}

CpuBackend::~CpuBackend() = default;

std::int64_t CpuBackend::update(KeptFrame& frame) {
  if (!bands_) {
    const int threads = threads_ > 0 ? threads_ : WorkerPool::default_threads();
    bands_ = std::make_unique<Bands>(threads, small_frames_in_bands_);
  }
  return frame.update(*scratch_, resampled_.get(), bands_.get());
}

void CpuBackend::end_frame(std::span<KeptFrame* const> frames) {
  for (KeptFrame* f : frames) {
    if (f->valid()) f->keep_cached(*resampled_);
  }
  resampled_->end_frame();
  scratch_->end_frame();
  if (bands_) bands_->end_frame();
}

bool CpuBackend::present(KeptFrame& screen, Presenter& presenter, FrameRows changed) {
  presenter.present(screen.image(), changed);
  return true;
}

void CpuBackend::set_frame_size(int width, int height) {
  resampled_->set_budget(static_cast<std::size_t>(width) * height * 4 * 4);
}

void CpuBackend::set_threads(int threads, bool small_frames_too) {
  threads_ = threads;
  small_frames_in_bands_ = small_frames_too;
  bands_.reset();
}

// The resampled sprites are what the compositor draws from its textures.
void CpuBackend::forget_textures() {
  resampled_->clear();
}

// The compositor's sampling programs work out of these buffers (texel columns, weights, rows).
void CpuBackend::reload_programs() {
  scratch_ = std::make_unique<DrawScratch>();
}

// The band workers' own row buffers; the renderer makes the frames again.
void CpuBackend::reinit_buffers() {
  bands_.reset();
}

}  // namespace tarnix::detail
