// SPDX-License-Identifier: MIT
// Texture uploads and their release.
#include "gl_textures.h"

#include <utility>

#include "cpu/compositor.h"

namespace tarnix::detail {

// Keeps one GL texture per image id and decides when each is deleted. get() uploads on first use
// and stamps the entry with the current frame number. Ids passed to add() wait behind a mutex
// until end_frame() takes them, so add() itself makes no GL calls.
void ReleasedTextures::add(std::uint64_t id) {
  const std::lock_guard lock(mutex_);
  ids_.push_back(id);
}

std::vector<std::uint64_t> ReleasedTextures::take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(ids_, {});
}

GLuint make_texture(int width, int height, const std::uint8_t* rgba) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return name;
}

GlTextures::~GlTextures() {
  clear();
}

GLuint GlTextures::get(const TexelImage& image) {
  auto it = textures_.find(image.id);
  if (it == textures_.end()) {
    if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) return 0;
    it = textures_.emplace(image.id, Entry{make_texture(image.width, image.height, image.pixels)})
             .first;
  }
  it->second.last_drawn = frame_;
  return it->second.name;
}

void GlTextures::end_frame() {
  // An id that was never uploaded, or has already been dropped as idle, is skipped.
  for (std::uint64_t id : released_->take()) {
    if (auto it = textures_.find(id); it != textures_.end()) {
      glDeleteTextures(1, &it->second.name);
      textures_.erase(it);
    }
  }
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The counter has just moved on, so a texture drawn in the ending frame has age 1. One last
    // drawn at frame 10 survives until the counter reaches 611.
    if (frame_ - it->second.last_drawn <= kIdleFrames) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.name);
    it = textures_.erase(it);
  }
}

void GlTextures::clear() {
  for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
  textures_.clear();
  // Pending ids are discarded because their textures have just been deleted.
  released_->take();
}

}  // namespace tarnix::detail
