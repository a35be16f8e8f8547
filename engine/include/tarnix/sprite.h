// SPDX-License-Identifier: MIT
// A textured node. Created from an image name through the texture cache; a missing or undecodable
// image gives an empty sprite (zero size, draws nothing, never hit), never a null. An empty sprite
// remembers the name it was asked to show, so that a picture arriving later can still be put on.
#pragma once

#include <string>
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
  // Shows image `name` through the texture cache; one that cannot be loaded now leaves the sprite
  // empty, waiting for it.
  void set_image(std::string_view name);
  // An empty sprite waiting for an image takes it once its file is there (a host that fetches
  // pictures while the game runs); true when it did.
  bool take_arrived_picture();
  Texture* texture() const { return texture_; }
  // Name of the current texture's image ("" when empty or made in memory).
  const std::string& image_name() const;

 protected:
  Sprite();

 private:
  Texture* texture_ = nullptr;  // retained
  std::string awaited_;         // the image asked for and not there; "" once any texture is set
};

}  // namespace tarnix
