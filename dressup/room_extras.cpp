// SPDX-License-Identifier: MIT
// The extras over the room's history. The surprise's random numbers are our own (splitmix32), so
// a seed gives the same look on every platform and library.
#include "dressup/room_extras.h"

#include <algorithm>

#include "dressup/room_panels.h"
#include "tarnix/menu.h"

namespace dressup {
namespace {

class SeededPicks {
 public:
  explicit SeededPicks(std::uint32_t seed) : state_(seed) {}
  // 1..n, n >= 1.
  int pick(int n) {
    state_ += 0x9E3779B9u;
    std::uint32_t z = state_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    return static_cast<int>(z % static_cast<std::uint32_t>(n)) + 1;
  }

 private:
  std::uint32_t state_;
};

// The thumbnails a player can tap in c's open panel: those tested that the panel shows.
int choosable(const DressupRoom& room, const CategoryCatalogue& cat) {
  const panels::CategoryPanel* panel = panels::room_panels(room.level()).find(cat.category);
  return panel != nullptr ? std::min(cat.tested, panel->shown()) : 0;
}

void add_view(LookActions& out, int view) {
  out.push_back({LookAction::Kind::View, Category::EyeColour, view});
}

}  // namespace

bool undo(DressupRoom& room) {
  if (!room.history().undo()) return false;
  room.replay(room.history().actions());
  return true;
}

void start_over(DressupRoom& room) {
  room.history().record({}, true);
  room.replay({});
}

LookActions surprise_look(const DressupRoom& room, std::uint32_t seed, int end_view) {
  SeededPicks picks(seed);
  LookActions out;
  for (TouchView group : {TouchView::Half, TouchView::Full}) {
    if (group == TouchView::Full) add_view(out, 2);
    for (Category c : room.touch_walk()) {
      const CategoryCatalogue* cat = room.wardrobe().find(c);
      // A category shown in both views (the background) has its button in the full view.
      if (cat == nullptr || choosable(room, *cat) < 1) continue;
      if ((cat->touch == TouchView::Half) != (group == TouchView::Half)) continue;
      const int k = picks.pick(choosable(room, *cat));
      out.push_back({LookAction::Kind::PutOn, c, cat->item_for_thumbnail(k)});
    }
  }
  if (end_view == 1) add_view(out, 1);
  return out;
}

void wear(DressupRoom& room, const LookActions& look) {
  room.history().record(look, true);
  room.replay(room.history().actions());
}

bool is_valid_look(const DressupRoom& room, const LookActions& look) {
  return std::all_of(look.begin(), look.end(), [&](const LookAction& a) {
    if (a.kind == LookAction::Kind::View) return a.value == 1 || a.value == 2;
    const auto walk = room.touch_walk();
    if (std::find(walk.begin(), walk.end(), a.category) == walk.end()) return false;
    const CategoryCatalogue* cat = room.wardrobe().find(a.category);
    return cat != nullptr && a.value >= 1 && a.value <= cat->item_count();
  });
}

std::vector<tarnix::Node*> room_controls(DressupRoom& room) {
  std::vector<tarnix::Node*> out;
  for (tarnix::Node* child : room.children()) {
    if (dynamic_cast<tarnix::Menu*>(child) != nullptr) out.push_back(child);
  }
  RoomNodes& n = room.nodes();
  out.push_back(n.button_strip);
  out.push_back(n.side_panel);
  for (const auto& group : n.thumbnails) out.insert(out.end(), group.begin(), group.end());
  out.insert(out.end(), n.none_thumbnails.begin(), n.none_thumbnails.end());
  std::erase(out, nullptr);
  return out;
}

}  // namespace dressup
