// The whole pack as a list of recipes: every frame name of the frame table and every name of the
// six catalogues, each once, with what to draw and at what size.
#pragma once

#include <string>
#include <vector>

#include "dressup/category.h"
#include "tools/assetgen/frame_table.h"

namespace assetgen {

enum class AssetKind {
  Frame,        // a row of the frame table
  Thumbnail,    // a wardrobe thumbnail
  Layer,        // a layer sprite: the feature of `category` in `view`
  Body,         // a half or full character sprite in skin tone `item`
  RoomPicture,  // a room background: scene `item`, 0 for the plain room of levels 2-6
  Blank,        // "png.png": fully transparent
  NoneIcon,     // "no images.png": a crossed circle
};

enum class View { Half, Full };

struct Asset {
  std::string name;
  AssetKind kind = AssetKind::Frame;
  int width = 0;
  int height = 0;
  int level = 0;  // room 1..6 (0 front screens)
  dressup::Category category = dressup::Category::EyeColour;
  View view = View::Half;
  int item = 1;    // palette index: item number, skin tone or background scene
  int number = 0;  // thumbnails: position on the panel, written on the image
  const FrameAsset* frame = nullptr;

  bool is_jpeg() const;
  bool is_sound() const { return frame != nullptr && frame->kind == FrameKind::Sound; }
};

// Every asset of the pack, in a fixed order; a name used in several places appears once.
std::vector<Asset> collect_assets();

}  // namespace assetgen
