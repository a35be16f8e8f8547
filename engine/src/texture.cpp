// SPDX-License-Identifier: MIT
// Textures keep premultiplied RGBA8 so that the compositor blends with one multiply per channel;
// `opaque` is exact (every alpha is 255), so the copy fast path never drops translucency.
#include "tarnix/texture.h"

#include <atomic>
#include <cassert>

namespace tarnix {
namespace {

// round(c * a / 255) without a division.
constexpr std::uint8_t premultiply(std::uint32_t c, std::uint32_t a) {
  const std::uint32_t t = c * a + 128;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// Textures may be made on preloading threads.
std::atomic<std::uint64_t> next_texture_id{1};

// Premultiplies RGBA pixels where they are; true when every alpha is 255.
bool premultiply_in_place(std::vector<std::uint8_t>& rgba) {
  std::uint32_t all_alpha = 255;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const std::uint32_t a = rgba[i + 3];
    rgba[i + 0] = premultiply(rgba[i + 0], a);
    rgba[i + 1] = premultiply(rgba[i + 1], a);
    rgba[i + 2] = premultiply(rgba[i + 2], a);
    all_alpha &= a;
  }
  return all_alpha == 255;
}

}  // namespace

Texture* Texture::create_retained(Image&& image, std::string name) {
  assert(image.width >= 0 && image.height >= 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
         "Texture::create: pixel buffer does not match the size");
  auto* texture = new Texture();
  texture->width_ = image.width;
  texture->height_ = image.height;
  texture->id_ = next_texture_id++;
  texture->name_ = std::move(name);
  texture->opaque_ = premultiply_in_place(image.rgba);
  texture->pixels_ = std::move(image.rgba);
  return texture;
}

Texture* Texture::create_retained(const Image& image, std::string name) {
  return create_retained(Image{image}, std::move(name));
}

Texture* Texture::create(const Image& image, std::string name) {
  Texture* texture = create_retained(image, std::move(name));
  texture->autorelease();
  return texture;
}

}  // namespace tarnix
