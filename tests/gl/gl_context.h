// SPDX-License-Identifier: MIT
// An OpenGL ES 3.0 context on a hidden SDL window, current on the test's thread, as the desktop
// host makes it (under Xvfb, Mesa's llvmpipe). Without one the tests skip, unless the run demands a
// GPU ($WARDROVA_GL_REQUIRED=1, set by run_under_xvfb.sh), and then they fail.
#pragma once

#include <SDL.h>

#include <string>

namespace gl_test {

class GlContext {
 public:
  GlContext();
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::string error_;
};

// Whether a missing context fails the run instead of skipping it.
bool gl_required();

}  // namespace gl_test
