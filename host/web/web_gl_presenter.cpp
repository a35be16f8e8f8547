// SPDX-License-Identifier: MIT
// The WebGL2 presenter. The drawing buffer is preserved, so that a canvas read back (a test, a
// capture) between frames shows the last frame, as the software path's canvas does.
#include "web_gl_presenter.h"

#include <string>

#include "js_bridge.h"
#include "tarnix/log.h"

namespace wardrova::web {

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

void WebGlPresenter::present(const tarnix::Image& frame, tarnix::FrameRows changed) {
  show(screen_->upload_frame(frame, changed));
}

bool WebGlPresenter::present_gl(const tarnix::GlFrame& frame) {
  show(frame);
  return true;
}

// After a lost context was restored: the screen's program and textures are made again, and the
// renderer's next frame (drawn whole) is shown.
void WebGlPresenter::rebuild_device_objects() {
  screen_->rebuild();
}

}  // namespace wardrova::web
