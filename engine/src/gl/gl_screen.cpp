// SPDX-License-Identifier: MIT
// The presenting end of the GPU path: two quads into the default framebuffer, the game frame
// copied (premultiplied over black is its colour) and the overlay blended with straight alpha.
#include "tarnix/gl_screen.h"

#include <algorithm>
#include <vector>

#include "gl_quads.h"
#include "gl_textures.h"
#include "tarnix/log.h"

namespace tarnix {

// Shows a frame in the window with an optional overlay on top. upload_frame() turns software
// pixels into a texture and returns it as a GlFrame, the form draw() takes. set_overlay() only
// stores a copy of the image, and the next draw() uploads it. Because that copy stays in memory,
// rebuild() can drop the textures and let later calls make them again.
struct GlScreen::State {
  detail::GlQuads quads;
  Image overlay;
  GLuint overlay_texture = 0;
  bool overlay_uploaded = false;
  GLuint frame_texture = 0;  // the last software frame
  int frame_width = 0, frame_height = 0;
  std::vector<detail::GlVertex> vertices;
};

namespace {

// The whole of clip space; texture row 0 (the frame's top) at the top of the window (y = +1).
void add_full_screen(std::vector<detail::GlVertex>& out) {
  // Corner 0 is (-1, +1) with texel (0, 0), and corner 3 is (+1, -1) with texel (1, 1). The tint
  // of ones leaves the texels unchanged.
  detail::GlVertex c[4];
  for (int i = 0; i < 4; ++i) {
    const float x = (i & 1) ? 1.0f : -1.0f, y = i < 2 ? 1.0f : -1.0f;
    c[i] = {x, y, static_cast<float>(i & 1), i < 2 ? 0.0f : 1.0f, 1, 1, 1, 1};
  }
  detail::append_quad(out, c);
}

}  // namespace

std::unique_ptr<GlScreen> GlScreen::create() {
  auto state = std::make_unique<State>();
  // The program is built before the screen exists, so a caller never receives one whose first
  // build failed.
  if (!state->quads.build()) {
    log("presenter: the GL context cannot show frames");
    return nullptr;
  }
  return std::unique_ptr<GlScreen>(new GlScreen(std::move(state)));
}

GlScreen::GlScreen(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlScreen::~GlScreen() {
  for (GLuint t : {state_->overlay_texture, state_->frame_texture}) {
    if (t != 0) glDeleteTextures(1, &t);
  }
}

GlFrame GlScreen::upload_frame(const Image& premultiplied, FrameRows changed) {
  State& s = *state_;
  const int width = premultiplied.width, height = premultiplied.height;
  // Updating rows in place is only possible while the size is unchanged; otherwise the texture is
  // replaced and `changed` is ignored.
  if (s.frame_texture != 0 && s.frame_width == width && s.frame_height == height) {
    const int first = std::clamp(changed.first, 0, height);
    // Clamping the end to at least `first` turns a reversed range into zero rows. For a height of
    // 720, rows 700 to 800 become 700 to 720, so 20 rows are sent.
    const int end = std::clamp(changed.end, first, height);
    glBindTexture(GL_TEXTURE_2D, s.frame_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.rgba.data() + static_cast<std::size_t>(first) * width * 4);
  } else {
    if (s.frame_texture != 0) glDeleteTextures(1, &s.frame_texture);
    s.frame_texture = detail::make_texture(width, height, premultiplied.rgba.data());
    s.frame_width = width;
    s.frame_height = height;
  }
  return {s.frame_texture, width, height};
}

void GlScreen::set_overlay(const Image& straight_rgba) {
  state_->overlay = straight_rgba;
  state_->overlay_uploaded = false;
}

void GlScreen::draw(const GlFrame& frame, int width, int height) {
  State& s = *state_;
  // An empty image hides the overlay; its old texture stays until another overlay, rebuild() or
  // the destructor replaces or deletes it.
  const bool has_overlay = s.overlay.width > 0 && s.overlay.height > 0;
  if (has_overlay && !s.overlay_uploaded) {
    if (s.overlay_texture != 0) glDeleteTextures(1, &s.overlay_texture);
    s.overlay_texture =
        detail::make_texture(s.overlay.width, s.overlay.height, s.overlay.rgba.data());
    s.overlay_uploaded = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  s.vertices.clear();
  add_full_screen(s.vertices);
  // The same quad twice: vertices 0 to 5 serve the frame and 6 to 11 the overlay, so one load
  // covers both draws.
  add_full_screen(s.vertices);
  s.quads.load(s.vertices);
  // The previous draw() may have left blending on for its overlay.
  glDisable(GL_BLEND);
  if (frame.texture != 0) s.quads.draw(frame.texture, 0, 6);
  if (has_overlay) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it is not multiplied by itself. An overlay alpha of 0.5
    // over an opaque pixel gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    s.quads.draw(s.overlay_texture, 6, 6);
  }
  glBindVertexArray(0);
}

void GlScreen::rebuild() {
  if (!state_->quads.build()) log("presenter: the GL program could not be made again");
  // With frame_texture at 0, the next upload_frame() sends the whole image, however few rows are
  // said to have changed.
  for (GLuint* t : {&state_->overlay_texture, &state_->frame_texture}) {
    if (*t != 0) glDeleteTextures(1, t);
    *t = 0;
  }
  state_->overlay_uploaded = false;
}

}  // namespace tarnix
