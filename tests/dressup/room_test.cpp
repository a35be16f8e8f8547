// SPDX-License-Identifier: MIT
// The dressing-room tests' helpers: walk orders, panels by hand, touches and children by image.
#include "room_test.h"

#include "dressup/room_panels.h"
#include "tarnix/director.h"

namespace rooms_test {

// Lets a test work a room by hand: lay a category's thumbnails out, touch one at its centre, then
// look up the layer's children by the image they show. The helpers act on the room opened last, so
// open comes first, and show_panel must come before touch_thumbnail so that the thumbnail is off
// its parking place. The walk order differs by room: Hair is fourth in level 1 but last in level
// 6, which the default case serves.
std::vector<Category> walk_order(int level) {
  switch (level) {
    case 1:
      return {EyeColour, Eyelash,  Eyebrow, Hair,  Necklace,   Earring,
              Eyeshadow, Lipstick, Dress,   Shoes, SkinColour, Background};
    case 2:
      return {EyeColour, Eyelash, Eyebrow, Necklace, Earring, Eyeshadow,
              Lipstick,  Top,     Skirt,   Shoes,    Hair,    Background};
    case 3:
      return {EyeColour, Eyelash, Eyebrow, Necklace, Earring,    Eyeshadow,
              Lipstick,  Dress,   Hair,    Shoes,    SkinColour, Background};
    case 4:
      return {EyeColour, Eyelash, Eyebrow, Necklace, Earring,    Eyeshadow, Lipstick,
              Hair,      Top,     Skirt,   Shoes,    SkinColour, Background};
    case 5:
      return {EyeColour, Eyelash, Eyebrow,  Necklace,   Earring, Eyeshadow, Lipstick,
              Dress,     Shoes,   Bracelet, Background, Hair,    SkinColour};
    default:
      return {EyeColour, Eyelash, Eyebrow, Necklace, Earring,    Eyeshadow,  Lipstick,
              Top,       Skirt,   Sweater, Shoes,    SkinColour, Background, Hair};
  }
}

DressupRoom& RoomTest::open(int level) {
  room_ = build_room(level);
  return *room_;
}

void RoomTest::show_panel(Category c) {
  const dressup::panels::CategoryPanel* panel =
      dressup::panels::room_panels(room_->level()).find(c);
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_NE(panel, nullptr) << "level" << room_->level() << " " << dressup::category_name(c);
  const tarnix::Size window = room_->window_size();
  // Thumbnails beyond shown() stay where they are, since a room can create more than its panel
  // lays out. k counts from 1 and the vectors from 0.
  for (int k = 1; k <= panel->shown(); ++k) {
    tarnix::Sprite* t = thumbnail(c, k);
    t->set_position(room_->place(panel->thumbnails[static_cast<std::size_t>(k - 1)]));
    // With no scale for this window size the thumbnail keeps the one it has.
    if (auto s = panel->scale.at(window.width, window.height)) t->set_scale(*s);
  }
  // Index 0 means the panel has no none thumbnail; index 1 is the first element of
  // none_thumbnails.
  if (panel->none.index != 0) {
    room_->nodes().none_thumbnails[static_cast<std::size_t>(panel->none.index - 1)]->set_position(
        room_->place(panel->none.at));
  }
}

void RoomTest::hide_panel(Category c) {
  // Covers the whole group, shown or not. One touch tests every category, so a thumbnail left in
  // place could be chosen along with the next panel's.
  for (tarnix::Sprite* t : room_->nodes().thumbnails[dressup::index_of(c)]) {
    t->set_position(20000, 20000);
  }
  for (tarnix::Sprite* none : room_->nodes().none_thumbnails) none->set_position(20000, 20000);
}

void RoomTest::touch(tarnix::Vec2 at) {
  // The room takes touches in view coordinates, so the layer point goes through world space first.
  const tarnix::Vec2 view = engine_->director().convert_to_ui(room_->convert_to_world_space(at));
  room_->touches_began({tarnix::Touch{7, view}});
}

tarnix::Vec2 RoomTest::centre(const tarnix::Node& node) {
  const tarnix::Rect box = node.bounding_box();
  return {box.min_x() + box.size.width / 2.0f, box.min_y() + box.size.height / 2.0f};
}

void RoomTest::touch_thumbnail(Category c, int k) {
  touch(centre(*thumbnail(c, k)));
}

void RoomTest::touch_none(int which) {
  touch(centre(*room_->nodes().none_thumbnails[static_cast<std::size_t>(which - 1)]));
}

tarnix::Sprite* RoomTest::thumbnail(Category c, int k) const {
  const auto& group = room_->nodes().thumbnails[dressup::index_of(c)];
  EXPECT_GE(k, 1);
  EXPECT_LE(static_cast<std::size_t>(k), group.size()) << dressup::category_name(c);
  // The expectations above only record a failure; at() then throws for a bad k, including 0, which
  // wraps to a huge index.
  return group.at(static_cast<std::size_t>(k - 1));
}

std::vector<tarnix::Node*> RoomTest::children_showing(std::string_view name) const {
  std::vector<tarnix::Node*> out;
  for (tarnix::Node* child : room_->children()) {
    if (auto* sprite = dynamic_cast<tarnix::Sprite*>(child)) {
      if (sprite->image_name() == name) out.push_back(child);
    } else if (auto* menu = dynamic_cast<tarnix::Menu*>(child)) {
      for (tarnix::Node* item : menu->children()) {
        auto* image_item = dynamic_cast<tarnix::MenuItemImage*>(item);
        // The menu is returned, not its item, because the menu is the layer's child.
        if (image_item != nullptr && image_item->normal_image_name() == name) out.push_back(child);
      }
    }
  }
  return out;
}

tarnix::Node* RoomTest::child_showing(std::string_view name) const {
  const std::vector<tarnix::Node*> found = children_showing(name);
  EXPECT_EQ(found.size(), 1u) << "level" << room_->level() << " \"" << name << "\"";
  // With several matches the test is marked failed but the first is still returned; with none the
  // caller gets null.
  return found.empty() ? nullptr : found.front();
}

}  // namespace rooms_test
