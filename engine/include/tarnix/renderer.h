// SPDX-License-Identifier: MIT
// The software compositor: draws the running scene (or a transition's two scenes) into an RGBA8
// frame of the frame size, mapping design space to the frame by the exact-fit policy. It redraws
// only when something changed, and then only the rectangles where the frame differs from the last.
#pragma once

#include <cstdint>
#include <memory>

#include "tarnix/geometry.h"
#include "tarnix/image.h"

namespace tarnix {

class Node;
class Director;
class Scene;
namespace detail {
class CpuBackend;
class FrameBackend;
class KeptFrame;
}  // namespace detail

// Rows [first, end) of a frame, top row 0.
struct FrameRows {
  int first = 0;
  int end = 0;
  bool operator==(const FrameRows&) const = default;
};

// A frame the GPU drew: a texture of the GL context current while the renderer draws, the frame's
// top row in the texture's row 0, premultiplied.
struct GlFrame {
  unsigned texture = 0;
  int width = 0, height = 0;
};

// Shows a finished frame (SDL window, nothing for headless runs).
class Presenter {
 public:
  virtual ~Presenter() = default;
  // A new frame, which differs from the last one this presenter was handed only in the rows
  // `changed` (all rows for its first frame and after a new size): the renderer knows its damage,
  // so a presenter need not look for it.
  virtual void present(const Image& frame, FrameRows changed) = 0;
  // A frame the GPU drew. A presenter that cannot show textures returns false and is handed the
  // same frame drawn in software through present() instead.
  virtual bool present_gl(const GlFrame& frame) {
    (void)frame;
    return false;
  }
  // The drawing context was recreated: rebuild device objects.
  virtual void rebuild_device_objects() {}
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Something drawn changed since the last frame.
  void mark_dirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  // The next frame is drawn whole, every pixel, as if nothing had been drawn before.
  void redraw_all();

  // True when the next render(director) would draw: something changed, the frame size or the
  // scene is new, or a transition runs.
  bool would_draw(const Director& director) const;
  // Draws the director's running scene if anything changed; returns true when it drew.
  bool render(const Director& director);
  // The last drawn frame: premultiplied RGBA8, row 0 at the top, frame size. On the GPU it is drawn
  // in software when asked for, the very pixels the software path would have shown.
  const Image& frame() const;
  std::uint64_t frames_drawn() const { return frames_drawn_; }
  // How many pixels the last drawn frame redrew.
  std::int64_t pixels_redrawn() const { return pixels_redrawn_; }

  // Draws `root` (and its visible descendants) into `target` (premultiplied RGBA8, row 0 at the
  // top) with `design_to_pixels` mapping world space to target pixels (origin bottom left).
  static void draw_tree(const Node& root, const Affine& design_to_pixels, Image& target);

  // Large frames are drawn in horizontal bands on `threads` threads, the caller's included (1: on
  // the caller's alone; 0: a few, by the machine). Frames too small to pay stay on one thread
  // unless `small_frames_too`. Either way the frame is bit for bit the same.
  void set_threads(int threads, bool small_frames_too = false);

  // From the next frame on, frames are drawn by `backend` (the GPU's: tarnix/gl_renderer.h makes
  // one); null returns to the software compositor. Either way the next frame is drawn whole.
  void set_gpu_backend(std::unique_ptr<detail::FrameBackend> backend);
  bool on_gpu() const { return gpu_ != nullptr; }

  // After the drawing context was recreated (second surface initialisation, a lost GL context).
  // Each forgets one thing and redraws in full: what was drawn from the textures (the resampled
  // sprites; on the GPU every uploaded texture) and what the frame shows; the programs (the
  // compositor's sampling buffers; the GPU's shader programs); the frames, buffers and render
  // targets and the presenter's device objects.
  void invalidate_state_cache();
  void reload_default_shaders();
  void reinit_primitives();
  void reset_defaults();
  // A presenter's first frame is handed over whole; one detached and attached again (a frame drawn
  // without showing it) is handed every row drawn meanwhile.
  void set_presenter(Presenter* presenter);
  Presenter* presenter() const { return presenter_; }

 private:
  // Drawing state that reset_defaults() restores.
  struct DrawDefaults {
    // Premultiplied RGBA packed little-endian: opaque black.
    std::uint32_t clear_colour = 0xFF000000u;
  };
  void allocate_frame(int width, int height);
  void build_list(const Director& director);
  void update_scene_frame(detail::KeptFrame& frame, const Scene& scene,
                          const Affine& design_to_frame);
  void claim(std::unique_ptr<detail::KeptFrame>& slot, const Scene* scene);
  detail::FrameBackend& backend() const;

  DrawDefaults defaults_;
  const Scene* last_scene_ = nullptr;  // what the frame shows; non-owning, compared only
  // The software compositor, which also draws the GPU's frames when their pixels are asked for.
  std::unique_ptr<detail::CpuBackend> cpu_;
  std::unique_ptr<detail::FrameBackend> gpu_;  // null: frames are drawn by cpu_
  // The screen's frame, and during a transition the kept frames of its outgoing and incoming
  // scenes.
  std::unique_ptr<detail::KeptFrame> screen_, out_, in_;
  // On the GPU: the kept frames' own pixels lag behind their lists until frame() draws them.
  mutable bool pixels_behind_ = false;
  bool dirty_ = true;
  std::uint64_t frames_drawn_ = 0;
  std::int64_t pixels_redrawn_ = 0;
  Presenter* presenter_ = nullptr;  // non-owning
  // The rows drawn since the presenter was last handed a frame (a frame drawn without one counts
  // too); whole when the presenter is new.
  FrameRows unpresented_;
  bool present_whole_ = true;
  const Presenter* last_presented_to_ = nullptr;  // compared only
};

}  // namespace tarnix
