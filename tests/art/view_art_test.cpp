// SPDX-License-Identifier: MIT
// Each room's half and full view put together from the pack the way the room builds it: the
// character sprite and item 1 of every category at the layers' design places, in the room's
// z-order. Every layer shows (nothing that should be seen is covered), lies over the body where it
// belongs, and long tops hide the skirt. Composed at the places the views are built with and at the
// places the view switches use, which differ by a few units in level2 and level3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

// How much of a layer must show, and how much of what shows must lie over her body (0: not
// checked: earrings and hair hang beside it, skirts flare past it).
struct Expectation {
  double shows;
  double over_body;
};

Expectation expected(Category c) {
  switch (c) {
    case Category::EyeColour:
      return {0.5, 0.98};
    case Category::Lipstick:
      return {0.95, 0.98};
    case Category::Eyelash:
      return {0.8, 0.85};
    case Category::Eyebrow:
      return {0.9, 0.95};
    case Category::Eyeshadow:
      return {0.25, 0.95};
    case Category::Earring:
      return {0.7, 0};
    case Category::Necklace:
      return {0.45, 0.75};
    case Category::Hair:
      return {0.85, 0};
    case Category::Dress:
      return {0.75, 0.35};
    case Category::Top:
      return {0.1, 0.35};
    case Category::Sweater:
      return {0.6, 0.6};
    case Category::Skirt:
      return {0.5, 0.2};
    case Category::Bracelet:
      return {0.7, 0.35};
    case Category::Shoes:
      return {0.55, 0.3};
    default:
      return {0, 0};
  }
}

// A view switch may put a layer this far from where the room built it (the feature moves along).
constexpr double kFewUnits = 12;

enum class Places { Built, Switched };

struct ViewCase {
  int level;
  View view;
  Places places;
};

std::string name_of(const ViewCase& c) {
  return "level" + std::to_string(c.level) + (c.view == View::Half ? " half" : " full") +
         (c.places == Places::Built ? " as built" : " after a switch");
}

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << name_of(c);
}

// Where a layer stands in the composition, and how far that is from where its image was cut.
struct Stand {
  Point place;
  double shift;
};

Stand stand_of(const ViewCase& vc, Category c, const assetgen::LayerSlot& slot) {
  if (vc.places == Places::Built) return {slot.place, 0};
  Point p = assetgen::switch_place(vc.level, c, vc.view).value_or(slot.place);
  // level2's skirt moves to its own place once one is chosen.
  if (vc.level == 2 && c == Category::Skirt)
    p = assetgen::point_of(dressup::layout::room2::kSkirtOwnPlace);
  return {p, std::max(std::abs(p.x - slot.place.x), std::abs(p.y - slot.place.y))};
}

struct Layer {
  Category category;
  int id;
  double shift;
};

class ComposedView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ComposedView, EveryItemOneShowsOnTheBodyWhereItBelongs) {
  const ViewCase vc = GetParam();
  const dressup::Catalogue& room = dressup::catalogue(vc.level);
  const bool half = vc.view == View::Half;
  const assetgen::Figure fig = assetgen::make_figure(vc.level, vc.view);
  Composition comp;
  std::optional<Placed> body = place_image(half ? room.half_character : room.full_character,
                                           assetgen::character_place(vc.level, vc.view));
  ASSERT_TRUE(body);
  const int body_id = comp.add(std::move(*body), assetgen::character_z(vc.level, vc.view));
  // Layers in the order the room adds them, so equal z-orders draw as in the room.
  std::vector<std::pair<int, Layer>> ordered;
  std::map<int, Placed> images;
  for (const dressup::CategoryCatalogue& cat : room.categories) {
    const char* texture = half ? cat.item(1).half : cat.item(1).full;
    const std::optional<assetgen::LayerSlot> slot =
        assetgen::layer_slot(vc.level, cat.category, vc.view);
    if (!texture || !slot || cat.category == Category::SkinColour) continue;
    const Stand st = stand_of(vc, cat.category, *slot);
    std::optional<Placed> im = place_image(texture, st.place);
    ASSERT_TRUE(im) << texture;
    images.emplace(slot->order, std::move(*im));
    ordered.push_back({slot->order, {cat.category, -1, st.shift}});
  }
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Layer> layers;
  for (auto& [order, layer] : ordered) {
    const assetgen::LayerSlot slot = *assetgen::layer_slot(vc.level, layer.category, vc.view);
    layer.id = comp.add(std::move(images.at(order)), slot.z);
    layers.push_back(layer);
  }
  comp.compose();

  const bool long_top = assetgen::full_length_top(vc.level, 1);
  for (const Layer& l : layers) {
    SCOPED_TRACE(std::string(dressup::category_name(l.category)));
    const int drawn = comp.drawn(l.id), shown = comp.visible(l.id);
    ASSERT_GT(drawn, 0) << "draws nothing inside the window";
    const double fraction = static_cast<double>(shown) / drawn;
    if (l.category == Category::Skirt && long_top) {
      EXPECT_LT(fraction, 0.02) << "a full-length top hides the skirt";
      continue;
    }
    EXPECT_LE(l.shift, kFewUnits) << "the view switch puts the layer far from where it was built";
    const Expectation e = expected(l.category);
    EXPECT_GE(fraction, e.shows) << "covered by the layers above it";
    if (e.over_body > 0) {
      EXPECT_GE(static_cast<double>(comp.visible_over(l.id, body_id)) / std::max(shown, 1),
                e.over_body)
          << "shows off her body";
    }
    // What shows stays where the part is, give or take the place's shift.
    std::vector<Box> within;
    for (const Box& b : region_of(fig, l.category).within) within.push_back(b.grown(2 + l.shift));
    int astray = 0;
    for (int y = 0; y < Composition::kHeight; ++y)
      for (int x = 0; x < Composition::kWidth; ++x) {
        const Point p{x + 0.5, y + 0.5};
        astray += comp.top_at(p) == l.id && !in_any(within, p);
      }
    EXPECT_EQ(astray, 0) << "shows away from its part of the body";
  }
  // Her face stays free: the eyes and the mouth show the face's own layers.
  for (const Point p : {Point{fig.cx - fig.eye_dx, fig.eye_y},
                        Point{fig.cx + fig.eye_dx, fig.eye_y}, Point{fig.cx, fig.mouth_y}}) {
    const int top = comp.top_at(p);
    const auto on =
        std::find_if(layers.begin(), layers.end(), [&](const Layer& l) { return l.id == top; });
    ASSERT_NE(on, layers.end()) << "nothing but the body at (" << p.x << ", " << p.y << ")";
    EXPECT_TRUE(on->category == Category::EyeColour || on->category == Category::Eyelash ||
                on->category == Category::Lipstick)
        << dressup::category_name(on->category) << " covers the face at (" << p.x << ", " << p.y
        << ")";
  }
}

std::vector<ViewCase> all_views() {
  std::vector<ViewCase> out;
  for (int level = 1; level <= dressup::kPrincessCount; ++level)
    for (View v : {View::Half, View::Full})
      for (Places p : {Places::Built, Places::Switched}) out.push_back({level, v, p});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Rooms, ComposedView, ::testing::ValuesIn(all_views()),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           std::string n = name_of(info.param);
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

}  // namespace
}  // namespace art_test
