// SPDX-License-Identifier: MIT
// Every layer texture of the six rooms, standing at its sprite's design place, draws its feature
// where the princess's figure has that part: eyes on the eyes, lips on the mouth, shoes on the
// feet. Every character sprite shows her head, neck, body (and in the full view hands and feet)
// where the geometry puts them. A design place or a drawing that moves fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "body_regions.h"
#include "composition.h"
#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "tools/assetgen/room_tables.h"

namespace art_test {
namespace {

using assetgen::View;
using dressup::Category;

// Antialiased edges and outlines may reach this far past a part's box.
constexpr double kSlack = 2.0;

struct Texture {
  const char* name;
  View view;
};

// The distinct layer textures of a category: every item's, and the starting ones.
std::vector<Texture> textures_of(const dressup::CategoryCatalogue& cat) {
  std::set<std::string> seen{dressup::kBlankTexture};
  std::vector<Texture> out;
  const auto take = [&](const char* name, View v) {
    if (name && seen.insert(name).second) out.push_back({name, v});
  };
  for (const dressup::Item& it : cat.items) {
    take(it.half, View::Half);
    take(it.full, View::Full);
  }
  take(cat.initial_half, View::Half);
  take(cat.initial_full, View::Full);
  return out;
}

bool has_layers(Category c) {
  return c != Category::SkinColour && c != Category::Background;
}

TEST(LayerArt, EveryLayerTextureLiesOnItsPartOfTheBody) {
  std::string failures;
  int checked = 0;
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    for (const dressup::CategoryCatalogue& cat : dressup::catalogue(level).categories) {
      if (!has_layers(cat.category)) continue;
      for (const Texture& t : textures_of(cat)) {
        const std::optional<assetgen::LayerSlot> slot =
            assetgen::layer_slot(level, cat.category, t.view);
        const std::string where = "\n  level" + std::to_string(level) + " \"" + t.name + "\": ";
        if (!slot) {
          failures += where + "no layer sprite in its view";
          continue;
        }
        const std::optional<Placed> placed = place_image(t.name, slot->place);
        if (!placed) {
          failures += where + "cannot be read";
          continue;
        }
        const assetgen::Figure fig = assetgen::make_figure(level, t.view);
        const std::string why =
            misfit(placed->opaque_points(), region_of(fig, cat.category), kSlack);
        if (!why.empty()) failures += where + why;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 600) << "the six rooms have several hundred layer textures";
  EXPECT_TRUE(failures.empty()) << failures;
}

struct BodyPoint {
  const char* part;
  Point at;
  bool opaque;
};

std::vector<BodyPoint> body_points(const assetgen::Figure& f) {
  std::vector<BodyPoint> out = {
      {"face", {f.cx, f.head_cy}, true},
      {"left ear", {f.cx - f.ear_dx - f.ear_rx * 0.5, f.ear_y}, true},
      {"right ear", {f.cx + f.ear_dx + f.ear_rx * 0.5, f.ear_y}, true},
      {"neck", {f.cx, (f.chin_y + f.neck_base_y) / 2}, true},
      {"chest", {f.cx, f.shoulder_y - (f.shoulder_y - f.bust_y) * 0.5}, true},
      {"above the head", {f.cx, f.crown_y + 4}, false},
      {"beside the head", {f.cx + f.face_rx * 1.5, f.head_cy}, false},
  };
  if (f.view == View::Full) {
    for (int side = 0; side < 2; ++side) {
      const assetgen::Limb& arm = f.arms[static_cast<std::size_t>(side)];
      const assetgen::Limb& leg = f.legs[static_cast<std::size_t>(side)];
      out.push_back({"wrist", arm.end, true});
      out.push_back({"knee", leg.middle, true});
      out.push_back({"foot", {leg.end.x, f.floor_y + f.foot_h * 0.4}, true});
    }
    out.push_back({"between the feet", {f.cx, f.floor_y + f.foot_h * 0.3}, false});
  }
  return out;
}

TEST(BodyArt, CharacterSpritesShowTheFigureWhereItsGeometrySays) {
  std::string failures;
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    const dressup::Catalogue& room = dressup::catalogue(level);
    std::vector<Texture> bodies = {{room.half_character, View::Half},
                                   {room.full_character, View::Full}};
    if (const dressup::CategoryCatalogue* skin = room.find(Category::SkinColour))
      for (const Texture& t : textures_of(*skin)) bodies.push_back(t);
    for (const Texture& t : bodies) {
      const std::optional<Placed> body =
          place_image(t.name, assetgen::character_place(level, t.view));
      if (!body) {
        failures += std::string("\n  \"") + t.name + "\" cannot be read";
        continue;
      }
      for (const BodyPoint& p : body_points(assetgen::make_figure(level, t.view)))
        if (body->opaque_at(p.at) != p.opaque)
          failures += std::string("\n  \"") + t.name + "\": " + p.part +
                      (p.opaque ? " is not drawn" : " is not clear");
    }
  }
  EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace art_test
