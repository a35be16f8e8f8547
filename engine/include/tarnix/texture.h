// SPDX-License-Identifier: MIT
// A decoded image held for drawing: premultiplied RGBA8 pixels, row 0 at the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarnix/image.h"
#include "tarnix/ref.h"

namespace tarnix {

class Texture : public Ref {
 public:
  // Takes a straight-alpha image and stores it premultiplied; autoreleased.
  static Texture* create(const Image& image, std::string name);
  // The same, with its one reference handed to the caller instead of the autorelease pool (the
  // texture cache owns its textures outright, so "unused" means exactly that).
  static Texture* create_retained(const Image& image, std::string name);
  // The same, premultiplying the image's own pixels in place and keeping them (no copy).
  static Texture* create_retained(Image&& image, std::string name);

  int width() const { return width_; }
  int height() const { return height_; }
  // The image name it was loaded from (empty for textures made in memory).
  const std::string& name() const { return name_; }
  // width * height * 4 bytes, premultiplied RGBA, row 0 at the top.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // True when every pixel has alpha 255 (lets the compositor copy instead of blend).
  bool opaque() const { return opaque_; }
  // Unique for the life of the process: drawing caches key on it, never on the address.
  std::uint64_t id() const { return id_; }

 private:
  Texture() = default;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::uint64_t id_ = 0;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tarnix
