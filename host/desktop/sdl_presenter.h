// SPDX-License-Identifier: MIT
// Shows the compositor's frames in an SDL window through a streaming texture, with the host's
// overlay (dialogs, badge, banner) on top. The window is only redrawn when something new arrived.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "tarnix/image.h"
#include "window_presenter.h"

namespace wardrova::desktop {

class SdlPresenter final : public WindowPresenter {
 public:
  // A renderer for `window` with vsync, accelerated when possible; null (and a log line) when
  // SDL cannot make one at all.
  static std::unique_ptr<SdlPresenter> create(SDL_Window* window);
  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // A new game frame (premultiplied RGBA8, row 0 at the top) of which only the rows `changed`
  // differ from the last; shown at the next flush(), which uploads only the rows that changed.
  void present(const tarnix::Image& frame, tarnix::FrameRows changed) override;
  // The host's overlay at window pixel size, straight-alpha RGBA8; an empty image removes it.
  void set_overlay(const tarnix::Image& overlay) override;
  // The render device was reset: every texture is made again from the kept pixels.
  void rebuild_device_objects() override;
  // The window's contents were lost (exposed, resized): draw again at the next flush().
  void invalidate() override { dirty_ = true; }

  // Draws and shows the window when something changed; true when it did.
  bool flush() override;

  // The drawable size in pixels (differs from the window size on high-DPI displays).
  SDL_Point output_size() const override;
  std::uint64_t frames_shown() const override { return frames_shown_; }

 private:
  explicit SdlPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Makes `texture` match `image` in size and copies the rows `rows` in (every row of a texture
  // made anew); false on an SDL failure.
  bool upload(SDL_Texture*& texture, const tarnix::Image& image, SDL_BlendMode blend,
              tarnix::FrameRows rows);
  void destroy_textures();

  SDL_Renderer* renderer_;
  // The pixels are kept so that a device reset can rebuild the textures without a new frame.
  tarnix::Image frame_;
  tarnix::Image overlay_;
  SDL_Texture* frame_texture_ = nullptr;
  SDL_Texture* overlay_texture_ = nullptr;
  bool frame_uploaded_ = false;
  // The frame's rows not yet in its texture (meaningful while frame_uploaded_ is false).
  tarnix::FrameRows frame_rows_;
  bool overlay_uploaded_ = false;
  bool dirty_ = true;
  std::uint64_t frames_shown_ = 0;
};

}  // namespace wardrova::desktop
