// SPDX-License-Identifier: MIT
// An off-screen w x h RGBA8 image, cleared to transparent, into which node trees are drawn with the
// design -> pixel mapping. Read back the right way up (row 0 is the top).
#pragma once

#include <string>

#include "tarnix/image.h"
#include "tarnix/ref.h"

namespace tarnix {

class Node;

class RenderTarget : public Ref {
 public:
  static RenderTarget* create(int width, int height);
  void begin();
  void visit(const Node& node);
  void end();
  // Straight-alpha copy of the pixels.
  Image read_image() const;
  // Saves as PNG with alpha at `path`; false on any failure (never reported as success).
  bool save_png(const std::string& path) const;
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }

 private:
  RenderTarget() = default;
  Image pixels_;  // premultiplied
  bool drawing_ = false;
};

}  // namespace tarnix
