// SPDX-License-Identifier: MIT
// The WebGL2 presenter. The drawing buffer is preserved, so that a canvas read back (a test, a
// capture) between frames shows the last frame, as the software path's canvas does. The page's
// bars follow the frame's edges: a GPU frame's four thin edge strips are read back, never the
// frame.
#include "web_gl_presenter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "js_bridge.h"
#include "tarnix/log.h"

namespace wardrova::web {
namespace {

// The pixels of a box of the framebuffer bound for reading (row 0 at the frame's top).
tarnix::Image read_box(int x, int y, int width, int height) {
  tarnix::Image box{width, height, {}};
  box.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, box.rgba.data());
  return box;
}

// The edge colours of a GPU frame from its strips alone: a few hundred pixels a side, not 7 MB.
driver::EdgeColours gpu_edges(const tarnix::GlFrame& frame) {
  const int w = frame.width, h = frame.height;
  if (w <= 0 || h <= 0) return {};
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.texture, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const int rows = std::min(driver::kEdgeDepth, h), columns = std::min(driver::kEdgeDepth, w);
  const driver::EdgeColours edges =
      driver::edge_colours(read_box(0, 0, w, rows), read_box(0, h - rows, w, rows),
                           read_box(0, 0, columns, h), read_box(w - columns, 0, columns, h));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return edges;
}

}  // namespace

std::unique_ptr<WebGlPresenter> WebGlPresenter::create(const char* selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = true;
  attributes.preserveDrawingBuffer = true;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector, &attributes);
  if (context <= 0) {
    tarnix::log("renderer: the browser gives no WebGL2 context (" + std::to_string(context) +
                "); drawing in software");
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<tarnix::GlScreen> screen = tarnix::GlScreen::create();
  if (!screen) {
    emscripten_webgl_destroy_context(context);
    return nullptr;
  }
  return std::unique_ptr<WebGlPresenter>(new WebGlPresenter(selector, context, std::move(screen)));
}

WebGlPresenter::~WebGlPresenter() {
  screen_.reset();
  emscripten_webgl_destroy_context(context_);
}

void WebGlPresenter::show(const tarnix::GlFrame& frame) {
  if (frame.width != width_ || frame.height != height_) {
    emscripten_set_canvas_element_size(selector_, frame.width, frame.height);
    width_ = frame.width;
    height_ = frame.height;
  }
  screen_->draw(frame, width_, height_);
  last_ = frame;
  ++frames_presented_;
  wardrova_js_shown_on_gpu(width_, height_);
}

void WebGlPresenter::send_edges(const driver::EdgeColours& now) {
  if (now == edges_) return;
  edges_ = now;
  wardrova_js_edges(now.top, now.bottom, now.left, now.right);
}

// A frame of pixels after GPU frames comes whole (the renderer's rule), so the tracker, which saw
// none of the GPU frames, reads every row of it again.
void WebGlPresenter::present(const tarnix::Image& frame, tarnix::FrameRows changed) {
  show(screen_->upload_frame(frame, changed));
  tracker_.update(frame, changed);
  send_edges(tracker_.colours());
}

// The renderer hands a GPU frame only when it drew something new.
bool WebGlPresenter::present_gl(const tarnix::GlFrame& frame) {
  send_edges(gpu_edges(frame));
  show(frame);
  return true;
}

// After a lost context was restored: the screen's program and textures are made again, and the
// renderer's next frame (drawn whole) is shown.
void WebGlPresenter::rebuild_device_objects() {
  screen_->rebuild();
}

}  // namespace wardrova::web
