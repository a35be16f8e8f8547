// SPDX-License-Identifier: MIT
// What makes each of the six princesses herself: her face, her tiara, her four skin tones, her five
// hairstyles and their colours, and the colours of her wardrobe. One row per princess; item numbers
// wrap round their lists, so every item has a look.
#pragma once

#include <array>
#include <span>

#include "dressup/category.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

enum class EyeShape { Almond, Cat, Doe, Round, Narrow, Soft };
enum class FaceShape { Oval, Round, Heart, Soft };
enum class Nose { Button, Curve, Dot };
enum class LipShape { Full, Heart, Small, Wide };
enum class Tiara { Crown, Leaves, Heart, Bow, Band, Flowers };

enum class HairStyle {
  LongWavy,
  LongStraight,
  Curls,
  HighPonytail,
  Pigtails,
  Bun,
  Bob,
  SideBraid,
  Bangs,
  SpaceBuns,
  HalfUp,
  Pixie,
};

struct PrincessStyle {
  EyeShape eyes;
  FaceShape face;
  Nose nose;
  LipShape lips;
  bool freckles;
  bool beauty_mark;
  Tiara tiara;
  std::array<Rgb, 4> skin;  // skin colour items 1..4; item 1 is how she starts
  std::array<HairStyle, 5> hair;
  std::array<Rgb, 5> hair_colour;
  std::array<Rgb, 10> clothes;  // dresses, tops, skirts, sweaters, shoes
  std::array<Rgb, 6> jewels;    // earrings, necklaces, bracelets
  int cut_offset;               // where her dresses, tops and shoes start in the shared cut lists
};

const PrincessStyle& princess_style(int princess);

// The colour of item `item` of category `c` in room `level`: hair, clothes and jewellery from the
// princess's own lists, make-up from the shared palettes.
Rgb wardrobe_colour(int level, dressup::Category c, int item);
Rgb skin_of(int level, int tone);
HairStyle hair_style_of(int level, int item);

}  // namespace assetgen
