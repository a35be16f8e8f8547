// SPDX-License-Identifier: MIT
// The quad program: the vertex stage passes its corners through, the fragment stage samples with
// the texture's own filter (bilinear, clamp-to-edge, set where textures are made) and multiplies
// by the tint, which for premultiplied texels is the compositor's opacity.
#include "gl_quads.h"

#include <string>

#include "tarnix/log.h"

namespace tarnix::detail {
namespace {

// Compiles and links one shader pair, then streams vertices through a single buffer to draw them.
// build() has to succeed before load(), and load() has to come before draw(), because draw() binds
// only the texture and relies on the program and vertex array that load() left bound. Attribute
// locations 0, 1 and 2 in the shader text are the ones build() describes from GlVertex, so a
// change to either side must be made in both. After a failed build() program_ is 0, which is what
// ready() tests.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_texel;
layout(location = 2) in vec4 a_tint;
out highp vec2 v_texel;
out mediump vec4 v_tint;
void main() {
  v_texel = a_texel;
  v_tint = a_tint;
  gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// highp texture coordinates: mediump cannot place a texel of a 2048-texel image.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
in highp vec2 v_texel;
in mediump vec4 v_tint;
out vec4 o_colour;
void main() {
  o_colour = texture(u_texture, v_texel) * v_tint;
}
)";

GLuint compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // Zero-filled, so the message is still a valid string if the driver writes nothing; longer logs
  // are cut at 511 characters.
  char info[512] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  log(std::string("gl: cannot compile a shader: ") + info);
  glDeleteShader(shader);
  return 0;
}

GLuint link(GLuint vertex, GLuint fragment) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  char info[512] = {};
  glGetProgramInfoLog(program, sizeof info, nullptr, info);
  log(std::string("gl: cannot link the quad program: ") + info);
  glDeleteProgram(program);
  return 0;
}

}  // namespace

// Both triangles share the edge between corners 1 and 2 and wind the same way. Each quad adds six
// vertices, so quad q starts at vertex q * 6: the third quad begins at 12.
void append_quad(std::vector<GlVertex>& out, const GlVertex (&c)[4]) {
  for (int i : {0, 1, 2, 2, 1, 3}) out.push_back(c[i]);
}

GlQuads::~GlQuads() {
  release();
}

// Zeroing the names makes a second call harmless, which build() and the destructor both rely on.
void GlQuads::release() {
  if (program_ != 0) glDeleteProgram(program_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  program_ = vao_ = vbo_ = 0;
}

bool GlQuads::build() {
  release();
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
  // The fragment stage is tried only after the vertex stage compiled, so a failure logs one line,
  // not two.
  const GLuint fragment = vertex != 0 ? compile(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
  if (fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    return false;
  }
  program_ = link(vertex, fragment);
  // GL keeps an attached shader alive until its program is deleted, so both can go here whether or
  // not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (program_ == 0) return false;
  sampler_ = glGetUniformLocation(program_, "u_texture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so vbo_ must be bound
  // before the attributes are described. With eight floats the stride is 32 bytes, and the
  // attributes start at bytes 0, 8 and 16.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei stride = sizeof(GlVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, r)));
  glBindVertexArray(0);
  return true;
}

void GlQuads::load(const std::vector<GlVertex>& vertices) {
  glUseProgram(program_);
  glUniform1i(sampler_, 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each time: the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
               vertices.data(), GL_STREAM_DRAW);
}

void GlQuads::draw(GLuint texture, std::size_t first, std::size_t count) const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Both numbers count vertices: the second quad alone is first = 6, count = 6.
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace tarnix::detail
