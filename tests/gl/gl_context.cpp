// SPDX-License-Identifier: MIT
// The test's GL context.
#include "gl_context.h"

#include <cstdlib>
#include <cstring>

namespace gl_test {

// Brings up SDL video, a hidden 64 by 64 window and an ES 3.0 context in that order, and stops at
// the first failure with SDL's message in error_. Whatever was not reached stays null, which is
// what ok() and the destructor go by.
GlContext::GlContext() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no video: ") + SDL_GetError();
    return;
  }
  // SDL reads these attributes while creating the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  window_ = SDL_CreateWindow("gl test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error_ = std::string("no GL window: ") + SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error_ = std::string("no GL ES 3 context: ") + SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
}

GlContext::~GlContext() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool gl_required() {
  const char* v = std::getenv("WARDROVA_GL_REQUIRED");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

}  // namespace gl_test
