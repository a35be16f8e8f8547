// SPDX-License-Identifier: MIT
// The GL presenter: the renderer's render texture is kept by the renderer between frames, so a new
// overlay or an exposed window is shown again without the game drawing anything.
#include "gl_presenter.h"

#include <string>

#include "tarnix/log.h"

namespace wardrova::desktop {

void GlPresenter::request_context() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GlPresenter> GlPresenter::create(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    tarnix::log(std::string("presenter: no GL ES 3 context (") + SDL_GetError() +
                "); drawing in software");
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  std::unique_ptr<tarnix::GlScreen> screen = tarnix::GlScreen::create();
  if (!screen) {
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  return std::unique_ptr<GlPresenter>(new GlPresenter(window, context, std::move(screen)));
}

GlPresenter::~GlPresenter() {
  screen_.reset();
  SDL_GL_DeleteContext(context_);
}

// A software frame (the renderer without a GL backend) is shown from a texture of the screen's.
void GlPresenter::present(const tarnix::Image& frame, tarnix::FrameRows changed) {
  frame_ = screen_->upload_frame(frame, changed);
  dirty_ = true;
}

bool GlPresenter::present_gl(const tarnix::GlFrame& frame) {
  frame_ = frame;
  dirty_ = true;
  return true;
}

void GlPresenter::set_overlay(const tarnix::Image& overlay) {
  screen_->set_overlay(overlay);
  dirty_ = true;
}

void GlPresenter::rebuild_device_objects() {
  screen_->rebuild();
  frame_ = {};
  dirty_ = true;
}

bool GlPresenter::flush() {
  if (!dirty_) return false;
  dirty_ = false;
  const SDL_Point size = output_size();
  screen_->draw(frame_, size.x, size.y);
  SDL_GL_SwapWindow(window_);
  ++frames_shown_;
  return true;
}

SDL_Point GlPresenter::output_size() const {
  SDL_Point size{0, 0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace wardrova::desktop
