// level4's top/skirt coupling: top 4 is full length and hides the skirt; choosing a skirt over it
// puts top 9 on (top choice 0). The skirt keeps no selected index.
#include "dressup/level4.h"

#include "dressup/level4_layout.h"

namespace room4 = dressup::layout::room4;
using dressup::Category;
using dressup::index_of;
using dressup::layout::View;

level4::level4() : DressupRoom(room4::kLayout) {}

level4* level4::create() {
  return create_screen<level4>();
}

tarnix::Scene* level4::scene() {
  return scene_with_screen<level4>();
}

bool level4::long_top_stands() const {
  return selected(Category::Top) == room4::kLongTop && top_choice() == 1;
}

void level4::put_on(Category c, int item) {
  if (c == Category::Top) return choose_top(item);
  if (c == Category::Skirt) return choose_skirt(item);
  DressupRoom::put_on(c, item);
}

void level4::choose_top(int k) {
  set_selected(Category::Top, k);
  set_top_choice(1);
  set_texture(nodes().full_layers[index_of(Category::Top)], entry(Category::Top).item(k).full);
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  skirt->set_position(place(k == room4::kLongTop ? dressup::layout::kPark : room4::kSkirtPlace));
}

// The top index stays 4 when top 9 takes its place.
void level4::choose_skirt(int k) {
  if (selected(Category::Top) == room4::kLongTop) {
    set_top_choice(0);
    set_texture(nodes().full_layers[index_of(Category::Top)], room4::kShortTopFull);
  } else {
    set_top_choice(1);
  }
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  skirt->set_position(place(room4::kSkirtPlace));
  set_texture(skirt, entry(Category::Skirt).item(k).full);
}

// Entering the full view under the long top the skirt is blanked; otherwise it keeps its skirt.
void level4::place_layer(const dressup::layout::LayerPlace& lp, View entering) {
  DressupRoom::place_layer(lp, entering);
  if (lp.category != Category::Skirt || entering != View::Full) return;
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  if (long_top_stands()) {
    set_texture(skirt, dressup::kBlankTexture);
  } else {
    skirt->set_position(place(room4::kSkirtPlace));
  }
}

// The half-view top follows the top choice: top 1 after a skirt replaced top 4, else the top chosen
// last.
void level4::carry_over(Category c, View entering) {
  if (c != Category::Top || entering != View::Half) return DressupRoom::carry_over(c, entering);
  tarnix::Sprite* top = nodes().half_layers[index_of(Category::Top)];
  const int k = selected(Category::Top);
  if (top_choice() == 0) {
    set_texture(top, room4::kShortTopHalf);
  } else if (top_choice() == 1 && k >= 1 && k <= entry(Category::Top).item_count()) {
    set_texture(top, entry(Category::Top).item(k).half);
  }
}
