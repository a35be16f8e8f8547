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
struct DrawScratch;
class Bands;
class KeptFrame;
class ResampleCache;
}  // namespace detail

// Rows [first, end) of a frame, top row 0.
struct FrameRows {
  int first = 0;
  int end = 0;
  bool operator==(const FrameRows&) const = default;
};

// Shows a finished frame (SDL window, nothing for headless runs).
class Presenter {
 public:
  virtual ~Presenter() = default;
  // A new frame, which differs from the last one this presenter was handed only in the rows
  // `changed` (all rows for its first frame and after a new size): the renderer knows its damage,
  // so a presenter need not look for it.
  virtual void present(const Image& frame, FrameRows changed) = 0;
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
  // The last drawn frame: premultiplied RGBA8, row 0 at the top, frame size.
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

  // After the drawing context was recreated (second surface initialisation). The names are those
  // of a GPU engine's context rebuild; in this software renderer each forgets one thing and
  // redraws in full: the resampled sprites and what the frame shows; the sampling buffers the
  // compositor works out of (its "shaders"); the frame itself and the presenter's device objects.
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

  DrawDefaults defaults_;
  const Scene* last_scene_ = nullptr;  // what the frame shows; non-owning, compared only
  // The compositor's sampling state, kept from frame to frame: row buffers, resampled sprites.
  std::unique_ptr<detail::DrawScratch> scratch_;
  std::unique_ptr<detail::ResampleCache> resampled_;
  // The screen's frame, and during a transition the kept frames of its outgoing and incoming
  // scenes.
  std::unique_ptr<detail::KeptFrame> screen_, out_, in_;
  // The worker threads of band drawing, started at the first frame.
  std::unique_ptr<detail::Bands> bands_;
  int threads_ = 0;
  bool small_frames_in_bands_ = false;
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
