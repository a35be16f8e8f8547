// SPDX-License-Identifier: MIT
// The whole pack as a list of recipes: every frame name of the frame table and every name of the
// catalogues of the registry, each once, with what to draw and at what size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "dressup/category.h"
#include "tools/assetgen/figure_geometry.h"
#include "tools/assetgen/frame_table.h"
#include "tools/assetgen/pack_membership.h"

namespace assetgen {

enum class AssetKind {
  Frame,        // a row of the frame table
  Thumbnail,    // a wardrobe thumbnail
  Layer,        // a layer sprite: the feature of `category` in `view`, cut around `place`
  Body,         // a half or full character sprite in skin tone `item`, cut around `place`
  RoomPicture,  // a room background: scene `item`, 0 for the plain room of levels 2-6
  Blank,        // "png.png": fully transparent
  NoneIcon,     // "no images.png": a crossed circle
};

struct Asset {
  std::string name;
  AssetKind kind = AssetKind::Frame;
  int width = 0;
  int height = 0;
  int level = 0;  // room 1..6 (0 front screens)
  dressup::Category category = dressup::Category::EyeColour;
  View view = View::Half;
  int item = 1;   // palette index: item number, skin tone or background scene
  Point place{};  // layers and bodies: the sprite's design place, the image's centre
  const FrameAsset* frame = nullptr;
  Users users = 0;    // every screen that can load the file, whichever recipe drew it
  Users openers = 0;  // the rooms that load it as they open (their frame, princess, thumbnails)
  std::uint32_t panels = 0;  // the categories whose panel shows or puts it on, a bit each
  int panel = -1;            // the category of its one panel when it travels in that panel's pack

  std::string pack() const {
    return pack_of(
        name, users, openers,
        panel < 0 ? std::string() : panel_pack_part(static_cast<dressup::Category>(panel)));
  }

  bool is_jpeg() const;
  bool is_sound() const { return frame != nullptr && frame->kind == FrameKind::Sound; }
};

// The number of the item whose texture is `name` (an initial texture no item lists, such as
// level3's dress 10, gives the number written in its name).
int item_of_texture(const dressup::CategoryCatalogue& cat, std::string_view name);

// Every asset of the pack, in a fixed order; a name used in several places appears once, with
// the users of all those places.
std::vector<Asset> collect_assets();

}  // namespace assetgen
