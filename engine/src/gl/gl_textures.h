// SPDX-License-Identifier: MIT
// GL textures of the images drawn, by texture id: each image is uploaded once, premultiplied as the
// texture cache holds it, and deleted when the cache lets the texture go (or, for a texture made
// outside the cache, once it has not been drawn for a while). Bilinear, clamped to the edge.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "gl_api.h"

namespace tarnix::detail {

struct TexelImage;

// Ids of textures let go, queued by the texture cache and deleted at the GL backend's next frame
// (the cache may let go while no context is current).
class ReleasedTextures {
 public:
  void add(std::uint64_t id);
  std::vector<std::uint64_t> take();

 private:
  std::mutex mutex_;
  std::vector<std::uint64_t> ids_;
};

// A texture of `width` × `height` premultiplied RGBA8 texels (null: left undefined, a render
// target's), sampled bilinearly and clamped to the edge.
GLuint make_texture(int width, int height, const std::uint8_t* rgba);

class GlTextures {
 public:
  GlTextures() : released_(std::make_shared<ReleasedTextures>()) {}
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The texture of `image`, uploaded now if it is not yet; 0 when it has no pixels.
  GLuint get(const TexelImage& image);
  // Deletes the released textures and those not drawn in the last kIdleFrames drawn frames.
  void end_frame();
  // Every texture deleted (after a lost context the old names are deleted harmlessly: nothing
  // else in the context has been made yet).
  void clear();
  const std::shared_ptr<ReleasedTextures>& released() const { return released_; }
  std::size_t size() const { return textures_.size(); }

  static constexpr std::uint64_t kIdleFrames = 600;

 private:
  struct Entry {
    GLuint name = 0;
    std::uint64_t last_drawn = 0;
  };
  std::map<std::uint64_t, Entry> textures_;
  std::shared_ptr<ReleasedTextures> released_;
  std::uint64_t frame_ = 0;
};

}  // namespace tarnix::detail
