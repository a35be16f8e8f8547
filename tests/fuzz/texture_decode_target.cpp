// SPDX-License-Identifier: MIT
// Fuzz target: any bytes as an image file, loaded by name through the texture cache (PNG, JPEG or
// WebP by content). A picture that loads has a sane size and draws; one that does not leaves no
// cache entry and exactly one log line naming it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "tarnix/geometry.h"
#include "tarnix/image.h"
#include "tarnix/renderer.h"
#include "tarnix/sprite.h"
#include "tarnix/texture_cache.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

constexpr const char* kName = "fuzz picture.png";
constexpr int kTargetSide = 24;

// Draws the texture turned and shrunk (or grown) to the small target, over its whole box.
void draw(tarnix::Texture* texture) {
  tarnix::Sprite* sprite = tarnix::Sprite::create_with_texture(texture);
  const float side = static_cast<float>(std::max(texture->width(), texture->height()));
  sprite->set_scale(kTargetSide / side, kTargetSide / side * 0.75f);
  sprite->set_rotation(30.0f);
  sprite->set_position({kTargetSide / 2.0f, kTargetSide / 2.0f});
  tarnix::Image target{kTargetSide, kTargetSide,
                       std::vector<std::uint8_t>(kTargetSide * kTargetSide * 4, 0)};
  tarnix::Renderer::draw_tree(*sprite, tarnix::Affine::identity(), target);
  require(target.rgba.size() == kTargetSide * kTargetSide * 4, "drawing resized the target");
  for (std::size_t i = 0; i < target.rgba.size(); i += 4) {
    const std::uint8_t a = target.rgba[i + 3];
    require(target.rgba[i] <= a && target.rgba[i + 1] <= a && target.rgba[i + 2] <= a,
            "a drawn pixel is not premultiplied");
  }
}

}  // namespace

int texture_decode(const std::uint8_t* data, std::size_t size) {
  tarnix::Engine& e = engine();
  // A cache of its own for each input: a cache logs a name's failure only the first time.
  tarnix::TextureCache cache(e.files());
  write_file(scratch_dir() + "/" + kName, {data, size});
  // Odd sizes go through the cache's worker threads, even ones through a plain load.
  tarnix::Texture* texture = nullptr;
  if (size % 2 == 1) {
    cache.preload({kName});
    texture = cache.contains(kName) ? cache.add_image(kName) : nullptr;
  } else {
    texture = cache.add_image(kName);
  }
  if (texture == nullptr) {
    require(!cache.contains(kName), "a failed load left a cache entry");
    const auto lines = e.log().lines();
    require(lines.size() == 1, "a failed load is not exactly one log line");
    require(lines[0].starts_with(std::string("texture: cannot decode \"") + kName + "\": "),
            "the log line does not name the picture");
  } else {
    require(texture->width() >= 1 && texture->height() >= 1 &&
                texture->width() <= tarnix::kMaxDecodedSide &&
                texture->height() <= tarnix::kMaxDecodedSide &&
                std::int64_t{texture->width()} * texture->height() <= tarnix::kMaxDecodedPixels,
            "a loaded picture has an impossible size");
    require(texture->pixels().size() ==
                static_cast<std::size_t>(texture->width()) * texture->height() * 4,
            "pixel buffer and size disagree");
    require(e.log().lines().empty(), "a good load logged");
    draw(texture);
  }
  cache.remove_all_textures();
  frame();
  return 0;
}

}  // namespace fuzz
