// SPDX-License-Identifier: MIT
// The one GL program and vertex stream every GPU draw goes through: textured triangles whose
// texels are multiplied by a per-vertex tint (opacity, or a colour on a white texel), in clip
// space. Blending is the caller's. Made again whole after a lost context.
#pragma once

#include <cstddef>
#include <vector>

#include "gl_api.h"

namespace tarnix::detail {

// One corner of a quad: clip-space position, texture coordinate, premultiplied tint.
struct GlVertex {
  float x, y, u, v;
  float r, g, b, a;
};

// Two triangles of one quad, corners in the order p00, p10, p01, p11 (a strip's order).
void append_quad(std::vector<GlVertex>& out, const GlVertex (&corners)[4]);

class GlQuads {
 public:
  GlQuads() = default;
  ~GlQuads();
  GlQuads(const GlQuads&) = delete;
  GlQuads& operator=(const GlQuads&) = delete;

  // Builds (again) the program and the buffers in the current context; false (and one log line)
  // when the context cannot.
  bool build();
  bool ready() const { return program_ != 0; }

  // Puts `vertices` in the stream and binds the program; draw() then draws ranges of it.
  void load(const std::vector<GlVertex>& vertices);
  // Triangles [first, first + count) of the loaded stream, sampling `texture` (unit 0).
  void draw(GLuint texture, std::size_t first, std::size_t count) const;

 private:
  void release();
  GLuint program_ = 0;
  GLuint vao_ = 0, vbo_ = 0;
  GLint sampler_ = -1;
};

}  // namespace tarnix::detail
