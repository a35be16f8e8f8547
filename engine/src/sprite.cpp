// SPDX-License-Identifier: MIT
// Sprites: a texture (retained) and a content size that always equals the texture's size. A missing
// texture leaves an empty sprite: zero size, nothing drawn, never hit.
#include "tarnix/sprite.h"

#include "tarnix/engine.h"

namespace tarnix {

Sprite::Sprite() {
  set_anchor_point({0.5f, 0.5f});
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

// The texture cache logs the image that could not be loaded.
Sprite* Sprite::create(std::string_view image_name) {
  return create_with_texture(engine().texture_cache().add_image(image_name));
}

Sprite* Sprite::create_with_texture(Texture* texture) {
  auto* sprite = new Sprite();
  sprite->set_texture(texture);
  sprite->autorelease();
  return sprite;
}

void Sprite::set_texture(Texture* texture) {
  if (texture) texture->retain();
  if (texture_) texture_->release();
  const bool changed = texture != texture_;
  texture_ = texture;
  set_content_size(
      texture ? Size{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
              : Size{});
  if (changed) mark_dirty();
}

const std::string& Sprite::image_name() const {
  static const std::string none;
  return texture_ ? texture_->name() : none;
}

}  // namespace tarnix
