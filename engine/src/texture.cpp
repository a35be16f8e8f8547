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

}  // namespace

Texture* Texture::create_retained(const Image& image, std::string name) {
  assert(image.width >= 0 && image.height >= 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
         "Texture::create: pixel buffer does not match the size");
  auto* texture = new Texture();
  texture->width_ = image.width;
  texture->height_ = image.height;
  texture->id_ = next_texture_id++;
  texture->name_ = std::move(name);
  texture->pixels_.resize(image.rgba.size());
  const std::uint8_t* src = image.rgba.data();
  std::uint8_t* dst = texture->pixels_.data();
  std::uint32_t all_alpha = 255;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    const std::uint32_t a = src[i + 3];
    dst[i + 0] = premultiply(src[i + 0], a);
    dst[i + 1] = premultiply(src[i + 1], a);
    dst[i + 2] = premultiply(src[i + 2], a);
    dst[i + 3] = static_cast<std::uint8_t>(a);
    all_alpha &= a;
  }
  texture->opaque_ = all_alpha == 255;
  return texture;
}

Texture* Texture::create(const Image& image, std::string name) {
  Texture* texture = create_retained(image, std::move(name));
  texture->autorelease();
  return texture;
}

}  // namespace tarnix
