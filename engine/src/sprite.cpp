// SPDX-License-Identifier: MIT
// Sprites: a texture (retained) and a content size that always equals the texture's size. A missing
// texture leaves an empty sprite: zero size, nothing drawn, never hit, until its image arrives.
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
  auto* sprite = new Sprite();
  sprite->set_image(image_name);
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::create_with_texture(Texture* texture) {
  auto* sprite = new Sprite();
  sprite->set_texture(texture);
  sprite->autorelease();
  return sprite;
}

void Sprite::set_texture(Texture* texture) {
  awaited_.clear();
  if (texture) texture->retain();
  if (texture_) texture_->release();
  const bool changed = texture != texture_;
  texture_ = texture;
  set_content_size(
      texture ? Size{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
              : Size{});
  if (changed) mark_dirty();
}

void Sprite::set_image(std::string_view name) {
  // A copy: `name` may view the name this sprite awaits, which set_texture clears.
  std::string wanted(name);
  set_texture(engine().texture_cache().add_image(wanted));
  if (texture_ == nullptr) awaited_ = std::move(wanted);
}

// The cache reported the missing image when it was first asked for; asking again is quiet.
bool Sprite::take_arrived_picture() {
  if (texture_ != nullptr || awaited_.empty()) return false;
  Texture* texture = engine().texture_cache().add_image_if_present(awaited_);
  if (texture == nullptr) return false;
  set_texture(texture);
  return true;
}

const std::string& Sprite::image_name() const {
  static const std::string none;
  return texture_ ? texture_->name() : none;
}

}  // namespace tarnix
