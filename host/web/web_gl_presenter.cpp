// SPDX-License-Identifier: MIT
// The WebGL2 presenter. The drawing buffer is preserved, so that a canvas read back (a test, a
// capture) between frames shows the last frame, as the software path's canvas does. The page's
// bars follow the frame's edges: a GPU frame's four thin edge strips are read back into a pack
// buffer behind a fence and collected on a later frame, so the main thread never waits on the GPU.
#include "web_gl_presenter.h"

#include <GLES3/gl3.h>
#include <webgl/webgl2.h>  // glGetBufferSubData: WebGL2 has it, GL ES 3.0 does not

#include <algorithm>
#include <array>
#include <string>

#include "js_bridge.h"
#include "tarnix/log.h"

namespace wardrova::web {
namespace {

// The four edge strips of a w × h frame (row 0 at the frame's top), in the order
// driver::edge_colours takes them: a few hundred pixels a side, never the whole frame.
struct Strip {
  int x, y, width, height;
  GLsizeiptr bytes() const { return static_cast<GLsizeiptr>(width) * height * 4; }
};
std::array<Strip, 4> edge_strips(int w, int h) {
  const int rows = std::min(driver::kEdgeDepth, h), columns = std::min(driver::kEdgeDepth, w);
  return {
      {{0, 0, w, rows}, {0, h - rows, w, rows}, {0, 0, columns, h}, {w - columns, 0, columns, h}}};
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
  if (fence_ != nullptr) glDeleteSync(fence_);
  if (pack_buffer_ != 0) glDeleteBuffers(1, &pack_buffer_);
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

// The renderer hands a GPU frame only when it drew something new. Its edges are read back without
// waiting for the GPU: they reach the bars a frame or so later.
bool WebGlPresenter::present_gl(const tarnix::GlFrame& frame) {
  show(frame);
  edges_owed_ = true;
  if (fence_ == nullptr) start_readback();
  return true;
}

// Collected before the next frame's GL calls are queued: reading the buffer is a round trip to the
// GPU, and behind a new frame's drawing it would wait for that drawing to finish.
bool WebGlPresenter::collect_edges() {
  if (fence_ != nullptr) {
    const GLenum state = glClientWaitSync(fence_, 0, 0);
    if (state == GL_TIMEOUT_EXPIRED) return true;
    if (state == GL_WAIT_FAILED) {
      // A lost context: its objects are gone, and the frame drawn after the restore is read.
      fence_ = nullptr;
      pack_buffer_ = 0;
      pack_size_ = 0;
      edges_owed_ = false;
      return false;
    }
    finish_readback();
  }
  if (edges_owed_ && last_.width > 0 && last_.height > 0) start_readback();
  return fence_ != nullptr;
}

void WebGlPresenter::start_readback() {
  edges_owed_ = false;
  const int w = last_.width, h = last_.height;
  const std::array<Strip, 4> strips = edge_strips(w, h);
  GLsizeiptr size = 0;
  for (const Strip& s : strips) size += s.bytes();
  if (pack_buffer_ == 0) glGenBuffers(1, &pack_buffer_);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, pack_buffer_);
  if (size != pack_size_) {
    glBufferData(GL_PIXEL_PACK_BUFFER, size, nullptr, GL_STREAM_READ);
    pack_size_ = size;
  }
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, last_.texture, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  GLsizeiptr offset = 0;
  for (const Strip& s : strips) {
    glReadPixels(s.x, s.y, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 reinterpret_cast<void*>(offset));
    offset += s.bytes();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  // Unbound again: every other glReadPixels (a capture, the test's) reads into memory.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // No fence (a context lost meanwhile): nothing is owed until the restored context's next frame.
  read_width_ = w;
  read_height_ = h;
}

void WebGlPresenter::finish_readback() {
  glDeleteSync(fence_);
  fence_ = nullptr;
  std::array<tarnix::Image, 4> boxes;
  const std::array<Strip, 4> strips = edge_strips(read_width_, read_height_);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, pack_buffer_);
  GLsizeiptr offset = 0;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    boxes[i] = tarnix::Image{strips[i].width, strips[i].height, {}};
    boxes[i].rgba.assign(static_cast<std::size_t>(strips[i].bytes()), 0);
    glGetBufferSubData(GL_PIXEL_PACK_BUFFER, offset, strips[i].bytes(), boxes[i].rgba.data());
    offset += strips[i].bytes();
  }
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  send_edges(driver::edge_colours(boxes[0], boxes[1], boxes[2], boxes[3]));
}

// After a lost context was restored: the screen's program and textures are made again, and the
// renderer's next frame (drawn whole) is shown. The pack buffer and fence went with the old
// context; they are made again on the next readback.
void WebGlPresenter::rebuild_device_objects() {
  fence_ = nullptr;
  pack_buffer_ = 0;
  pack_size_ = 0;
  edges_owed_ = false;  // the frame shown last went with the old context; the next one is read
  screen_->rebuild();
}

}  // namespace wardrova::web
