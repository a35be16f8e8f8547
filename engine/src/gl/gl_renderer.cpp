// SPDX-License-Identifier: MIT
// The engine's GPU entry points: the GL backend given to the renderer, the texture cache's releases
// routed to it, and frames read back for the tests that hold the GPU to the software frames.
#include "tarnix/gl_renderer.h"

#include "gl_backend.h"
#include "tarnix/engine.h"
#include "tarnix/log.h"
#include "tarnix/texture_cache.h"

namespace tarnix {

bool use_gl_renderer(Engine& engine) {
  std::unique_ptr<detail::GlBackend> backend = detail::GlBackend::create();
  if (!backend) {
    log("renderer: the GL context cannot draw the game; drawing in software");
    return false;
  }
  std::weak_ptr<detail::ReleasedTextures> released = backend->released();
  engine.texture_cache().set_release_listener([released](std::uint64_t id) {
    if (auto queue = released.lock()) queue->add(id);
  });
  engine.renderer().set_gpu_backend(std::move(backend));
  return true;
}

void use_software_renderer(Engine& engine) {
  engine.texture_cache().set_release_listener(nullptr);
  engine.renderer().set_gpu_backend(nullptr);
}

Image read_gl_frame(const GlFrame& frame) {
  Image image;
  image.width = frame.width;
  image.height = frame.height;
  image.rgba.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.texture, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // The texture's row 0 is the frame's top row, and glReadPixels starts at row 0.
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}

}  // namespace tarnix
