// SPDX-License-Identifier: MIT
// The routine rooms: built through the shared fixture, their node records compared field by field.
#include "routine_room.h"

#include <algorithm>

#include "tarnix/director.h"
#include "tarnix/log.h"
#include "tarnix/menu.h"

namespace panels_open_test {

namespace {

// Builds a dressing room on a chosen window, presses its buttons through their menu items and
// compares its nodes before and after. A test calls build() first, since the other methods read
// room_ and want_at() scales by window_. It then takes a snapshot(), runs a handler such as open()
// or close(), and passes the snapshot to check_against() with its wants recorded in wants_. Both
// snapshot() and check_against() walk the list from all_nodes().
tarnix::MenuItem* only_item(const tarnix::Menu* menu) {
  // A null menu, an empty one, one with several children or a child that is no MenuItem all give
  // null, which callers assert on.
  if (menu == nullptr || menu->children().size() != 1) return nullptr;
  return dynamic_cast<tarnix::MenuItem*>(menu->children().front());
}

}  // namespace

std::vector<NamedNode> all_nodes(const dressup::RoomNodes& n) {
  std::vector<NamedNode> out = {
      {"background", n.background},
      {"button strip", n.button_strip},
      {"side panel", n.side_panel},
      {"close button", n.close_button},
      {"face menu", n.face_menu},
      {"body menu", n.body_menu},
      {"half view button", n.half_view_button},
      {"full view button", n.full_view_button},
      {"top menu", n.top_menu},
      {"hidden top menu", n.hidden_top_menu},
      {"menu button", n.menu_button},
      {"home button", n.home_button},
      {"sound button", n.sound_button},
      {"half character", n.half_character},
      {"full character", n.full_character},
  };
  for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
    const std::string cat(dressup::kCategoryNames[i]);
    out.push_back({cat + " button menu", n.category_button_menus[i]});
    out.push_back({cat + " button", n.category_buttons[i]});
    out.push_back({cat + " half layer", n.half_layers[i]});
    out.push_back({cat + " full layer", n.full_layers[i]});
    for (std::size_t k = 0; k < n.thumbnails[i].size(); ++k) {
      // Numbered from 1 to match thumbnail(c, k), so index 0 reads as "thumbnail 1" in a failure.
      out.push_back({cat + " thumbnail " + std::to_string(k + 1), n.thumbnails[i][k]});
    }
  }
  for (std::size_t k = 0; k < n.none_thumbnails.size(); ++k) {
    out.push_back({"none thumbnail " + std::to_string(k + 1), n.none_thumbnails[k]});
  }
  // Pieces a room lacks are null; dropping them here lets snapshot() and check_against()
  // dereference every entry.
  std::erase_if(out, [](const NamedNode& nn) { return nn.node == nullptr; });
  return out;
}

std::map<const tarnix::Node*, NodeState> snapshot(const dressup::RoomNodes& n) {
  std::map<const tarnix::Node*, NodeState> out;
  for (const NamedNode& nn : all_nodes(n)) {
    out[nn.node] = {nn.node->position(), nn.node->scale_x(), nn.node->scale_y(),
                    nn.node->visible()};
  }
  return out;
}

void RoutineRoomTest::build(int level, const Window& window) {
  window_ = window;
  start_engine(window.w, window.h, window.design_resolution);
  room_ = build_room(level);
  ASSERT_NE(room_, nullptr);
  // Clears what building the room logged, so later lines come from the test's own actions.
  engine().log().clear();
}

void RoutineRoomTest::show_full_view() {
  tarnix::MenuItem* item = only_item(nodes().full_view_button);
  ASSERT_NE(item, nullptr) << "the full view button is not a one-item menu";
  item->activate();
  ASSERT_EQ(room_->view_mode(), 2);
}

void RoutineRoomTest::open(Category c) {
  tarnix::MenuItemImage* button = nodes().category_buttons[dressup::index_of(c)];
  if (button != nullptr) {
    button->activate();
  } else if (c == SkinColour) {
    // level2 keeps the handler without a button.
    room_->change_char_color();
  } else {
    ADD_FAILURE() << "level" << room_->level() << " has no " << dressup::category_name(c)
                  << " button";
  }
}

void RoutineRoomTest::close() {
  tarnix::MenuItem* item = only_item(nodes().close_button);
  ASSERT_NE(item, nullptr) << "the close button is not a one-item menu";
  item->activate();
}

void RoutineRoomTest::check_against(const std::map<const tarnix::Node*, NodeState>& before) {
  for (const NamedNode& nn : all_nodes(nodes())) {
    // at() throws if the room has gained a node since the snapshot was taken.
    const NodeState& was = before.at(nn.node);
    const auto it = wants_.find(nn.node);
    // A node without a want gets an empty one, so each value_or below falls back to the snapshot.
    // With want_at(node, D(100, 200)) on the tall window, position must be (100, 400) while both
    // scales stay as they were.
    const Want want = it == wants_.end() ? Want{} : it->second;
    const tarnix::Vec2 pos = nn.node->position();
    const tarnix::Vec2 want_pos = want.position.value_or(was.position);
    EXPECT_FLOAT_EQ(pos.x, want_pos.x) << nn.name;
    EXPECT_FLOAT_EQ(pos.y, want_pos.y) << nn.name;
    EXPECT_FLOAT_EQ(nn.node->scale_x(), want.scale_x.value_or(was.scale_x)) << nn.name;
    EXPECT_FLOAT_EQ(nn.node->scale_y(), want.scale_y.value_or(was.scale_y)) << nn.name;
    // Want has no visibility part, so a handler that shows or hides a node fails here.
    EXPECT_EQ(nn.node->visible(), was.visible) << nn.name;
  }
  // The loop above visits only the room's current nodes, so a want on a null or foreign node would
  // otherwise go unnoticed.
  for (const auto& [node, want] : wants_) {
    EXPECT_TRUE(before.contains(node)) << "an expectation names a node the room does not keep";
  }
  // Emptied so that a second round in the same test starts without these wants.
  wants_.clear();
}

}  // namespace panels_open_test
