// SPDX-License-Identifier: MIT
// The GPU backend: each kept frame is a render texture (a framebuffer object) drawn whole from its
// display list whenever the list changed, a transition's scene frames sampled from theirs exactly
// as the compositor samples its kept frames. Quads are batched by texture in drawing order and
// blended premultiplied source-over, as the compositor blends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "frame_backend.h"
#include "gl_quads.h"
#include "gl_textures.h"

namespace tarnix::detail {

struct DisplayList;

class GlBackend final : public FrameBackend {
 public:
  // A backend in the context current on this thread; null (and one log line) when the context
  // cannot build its program.
  static std::unique_ptr<GlBackend> create();
  ~GlBackend() override;

  std::int64_t update(KeptFrame& frame) override;
  void end_frame(std::span<KeptFrame* const> frames) override;
  bool present(KeptFrame& screen, Presenter& presenter, FrameRows changed) override;
  void forget_textures() override;
  void reload_programs() override;
  void reinit_buffers() override;

  // Where the texture cache queues the textures it lets go.
  const std::shared_ptr<ReleasedTextures>& released() const { return textures_.released(); }
  std::size_t texture_count() const { return textures_.size(); }

 private:
  GlBackend() = default;
  // A kept frame's render texture.
  struct Target {
    GLuint texture = 0, framebuffer = 0;
    int width = 0, height = 0;
    std::uint64_t frame_id = 0;  // the kept frame's texture id when it was drawn
    bool drawn = false;
  };
  Target& target_of(const KeptFrame& frame);
  void delete_target(Target& target);
  void draw(const DisplayList& list, const Target& target);
  // The texture an item samples: an image's, or a scene frame's render texture.
  GLuint texture_of(std::uint64_t id, const TexelImage& image);

  GlQuads quads_;
  GlTextures textures_;
  std::map<const KeptFrame*, Target> targets_;
  GLuint white_ = 0;  // one opaque white texel: colour items
  std::vector<GlVertex> vertices_;
  std::vector<GLuint> batch_textures_;  // per quad of vertices_
};

}  // namespace tarnix::detail
