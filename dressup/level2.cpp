// level2's top/skirt coupling: tops 1-3 are full length and hide the skirt; choosing a skirt over
// one puts top 4 back on (top choice 0), and the views follow the top choice.
#include "dressup/level2.h"

#include "dressup/level2_layout.h"
#include "tarnix/log.h"

namespace room2 = dressup::layout::room2;
using dressup::Category;
using dressup::index_of;
using dressup::layout::View;

namespace {

bool is_long_top(int k) {
  return k >= room2::kLongTopFirst && k <= room2::kLongTopLast;
}

}  // namespace

level2::level2() : DressupRoom(room2::kLayout) {}

level2* level2::create() {
  return create_screen<level2>();
}

tarnix::Scene* level2::scene() {
  return scene_with_screen<level2>();
}

bool level2::long_top_stands() const {
  return is_long_top(selected(Category::Top)) && top_choice() == 1;
}

void level2::put_on(Category c, int item) {
  if (c == Category::Top) return choose_top(item);
  if (c == Category::Skirt) return choose_skirt(item);
  DressupRoom::put_on(c, item);
}

void level2::choose_top(int k) {
  set_selected(Category::Top, k);
  set_top_choice(1);
  set_texture(nodes().full_layers[index_of(Category::Top)], entry(Category::Top).item(k).full);
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  skirt->set_position(place(is_long_top(k) ? dressup::layout::kPark : room2::kSkirtUnderTop));
}

// The top index stays as it was, even when the long top gives way to top 4.
void level2::choose_skirt(int k) {
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  skirt->set_visible(true);
  set_selected(Category::Skirt, k);
  if (is_long_top(selected(Category::Top))) {
    set_top_choice(0);
    set_texture(nodes().full_layers[index_of(Category::Top)], room2::kShortTopFull);
  } else {
    set_top_choice(1);
  }
  if (k <= room2::kLastPlacedSkirt) skirt->set_position(place(room2::kSkirtOwnPlace));
  set_texture(skirt, entry(Category::Skirt).item(k).full);
}

// Entering the full view the skirt starts under the top; under a long top it is reset to skirt 1,
// otherwise it goes to its own place with the skirt it shows.
void level2::place_layer(const dressup::layout::LayerPlace& lp, View entering) {
  DressupRoom::place_layer(lp, entering);
  if (lp.category != Category::Skirt || entering != View::Full) return;
  tarnix::Sprite* skirt = nodes().full_layers[index_of(Category::Skirt)];
  if (long_top_stands()) {
    set_texture(skirt, room2::kSkirtUnderLongTop);
  } else {
    tarnix::log("in passfull dress else condtion");
    skirt->set_position(place(room2::kSkirtOwnPlace));
  }
}

// The half-view top follows the top choice: top 4 after a skirt replaced a long top, else the top
// chosen last.
void level2::carry_over(Category c, View entering) {
  if (c != Category::Top || entering != View::Half) return DressupRoom::carry_over(c, entering);
  tarnix::Sprite* top = nodes().half_layers[index_of(Category::Top)];
  const int k = selected(Category::Top);
  if (top_choice() == 0) {
    tarnix::log("in default dress");
    set_texture(top, room2::kShortTopHalf);
  } else if (top_choice() == 1 && k >= 1 && k <= entry(Category::Top).item_count()) {
    tarnix::logf("in dress%d", k);
    set_texture(top, entry(Category::Top).item(k).half);
  }
}
