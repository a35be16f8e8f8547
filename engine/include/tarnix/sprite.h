// SPDX-License-Identifier: MIT
// A textured node. Created from an image name through the texture cache; a missing or undecodable
// image gives an empty sprite (zero size, draws nothing, never hit), never a null.
#pragma once

#include <string_view>

#include "tarnix/node.h"
#include "tarnix/texture.h"

namespace tarnix {

class Sprite : public Node {
 public:
  static Sprite* create(std::string_view image_name);
  static Sprite* create_with_texture(Texture* texture);
  ~Sprite() override;
  const char* kind() const override { return "sprite"; }

  // Replaces the texture and sets the content size to its size (null: empty sprite).
  void set_texture(Texture* texture);
  Texture* texture() const { return texture_; }
  // Name of the current texture's image ("" when empty or made in memory).
  const std::string& image_name() const;

 protected:
  Sprite();

 private:
  Texture* texture_ = nullptr;  // retained
};

}  // namespace tarnix
