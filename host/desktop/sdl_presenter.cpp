// SPDX-License-Identifier: MIT
// Streaming-texture presenter: uploads happen when a frame arrives, drawing and presenting only in
// flush(), so a still screen costs nothing and two updates in one loop turn show once.
#include "sdl_presenter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tarnix/log.h"

namespace wardrova::desktop {

// Keeps its own copy of the latest game frame and overlay and turns them into window contents on
// demand. present() and set_overlay() only copy pixels and mark them stale; flush() uploads what
// is stale, then draws the frame with the overlay over it. Because the copies outlive the
// textures, a device reset only has to drop the textures, and the next flush() refills them. The
// dirty flag gates drawing, while the two uploaded flags separately track whether each texture
// matches its copy.
std::unique_ptr<SdlPresenter> SdlPresenter::create(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    tarnix::log(std::string("presenter: no accelerated renderer (") + SDL_GetError() +
                "); drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    tarnix::log(std::string("presenter: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlPresenter>(new SdlPresenter(renderer));
}

SdlPresenter::~SdlPresenter() {
  // Textures go first: destroying the renderer frees its textures too, so the pointers would
  // dangle afterwards.
  destroy_textures();
  SDL_DestroyRenderer(renderer_);
}

void SdlPresenter::destroy_textures() {
  if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
  if (overlay_texture_ != nullptr) SDL_DestroyTexture(overlay_texture_);
  frame_texture_ = overlay_texture_ = nullptr;
  // With the flags cleared, flush() uploads both images again even though their pixels have not
  // changed.
  frame_uploaded_ = overlay_uploaded_ = false;
}

// Only the changed rows are kept and uploaded; rows changed since the last upload add up.
void SdlPresenter::present(const tarnix::Image& frame, tarnix::FrameRows changed) {
  if (frame_.width != frame.width || frame_.height != frame.height) {
    frame_.width = frame.width;
    frame_.height = frame.height;
    frame_.rgba.resize(frame.rgba.size());
    // The kept copy holds nothing usable at a new size, so the caller's row range is overridden
    // and the whole frame is copied.
    changed = {0, frame.height};
    frame_uploaded_ = false;
    frame_rows_ = {};
  }
  if (changed.first >= changed.end) return;
  const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
  // The range is not clamped here, so it must lie within the frame's rows.
  std::memcpy(&frame_.rgba[changed.first * row], &frame.rgba[changed.first * row],
              (changed.end - changed.first) * row);
  // Rows still waiting for upload are merged into one covering span: {10, 20} pending plus {50,
  // 60} gives {10, 60}. The rows between are sent again, harmlessly, since the copy holds their
  // current pixels.
  frame_rows_ = frame_uploaded_ || frame_rows_.first >= frame_rows_.end
                    ? changed
                    : tarnix::FrameRows{std::min(frame_rows_.first, changed.first),
                                        std::max(frame_rows_.end, changed.end)};
  frame_uploaded_ = false;
  dirty_ = true;
}

void SdlPresenter::set_overlay(const tarnix::Image& overlay) {
  overlay_.width = overlay.width;
  overlay_.height = overlay.height;
  overlay_.rgba.assign(overlay.rgba.begin(), overlay.rgba.end());
  overlay_uploaded_ = false;
  dirty_ = true;
}

void SdlPresenter::rebuild_device_objects() {
  destroy_textures();
  dirty_ = true;
}

bool SdlPresenter::upload(SDL_Texture*& texture, const tarnix::Image& image, SDL_BlendMode blend,
                          tarnix::FrameRows rows) {
  int w = 0, h = 0;
  if (texture != nullptr && (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
                             w != image.width || h != image.height)) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (texture == nullptr) {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                image.width, image.height);
    if (texture == nullptr) {
      tarnix::log(std::string("presenter: cannot create a texture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture, blend);
    // A new streaming texture has undefined contents, so a partial range would leave garbage in
    // the other rows.
    rows = {0, image.height};
  }
  rows = {std::clamp(rows.first, 0, image.height), std::clamp(rows.end, 0, image.height)};
  if (rows.first >= rows.end) return true;
  const SDL_Rect band{0, rows.first, image.width, rows.end - rows.first};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &band, &pixels, &pitch) != 0) {
    tarnix::log(std::string("presenter: cannot lock a texture: ") + SDL_GetError());
    return false;
  }
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = rows.first; y < rows.end; ++y) {
    // The locked pointer addresses the band's first row, hence y - rows.first on the target side
    // only. Rows are copied singly because pitch may exceed width * 4.
    std::memcpy(
        static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(y - rows.first) * pitch,
        image.rgba.data() + static_cast<std::size_t>(y) * row, row);
  }
  SDL_UnlockTexture(texture);
  return true;
}

bool SdlPresenter::flush() {
  if (!dirty_) return false;
  // Cleared before drawing, so a later change asks for another flush.
  dirty_ = false;
  const bool has_frame = frame_.width > 0 && frame_.height > 0;
  const bool has_overlay = overlay_.width > 0 && overlay_.height > 0;
  if (has_frame && !frame_uploaded_)
    frame_uploaded_ = upload(frame_texture_, frame_, SDL_BLENDMODE_NONE, frame_rows_);
  if (has_overlay && !overlay_uploaded_)
    overlay_uploaded_ =
        upload(overlay_texture_, overlay_, SDL_BLENDMODE_BLEND, {0, overlay_.height});
  // The game frame is premultiplied: copied without blending onto black it shows as composed.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The back buffer is not preserved across presents, so each redraw starts from a clear and draws
  // both layers in full.
  SDL_RenderClear(renderer_);
  if (has_frame && frame_uploaded_) SDL_RenderCopy(renderer_, frame_texture_, nullptr, nullptr);
  if (has_overlay && overlay_uploaded_)
    SDL_RenderCopy(renderer_, overlay_texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  ++frames_shown_;
  return true;
}

SDL_Point SdlPresenter::output_size() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

}  // namespace wardrova::desktop
