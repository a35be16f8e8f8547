// SPDX-License-Identifier: MIT
// Runs a room's panel tables on its nodes. All moves are immediate and land in one frame; nothing
// records which panel is open, so closing works from the view mode alone.
#include "dressup/panels.h"

#include <cassert>
#include <cstddef>
#include <optional>
#include <vector>

#include "tarnix/log.h"
#include "tarnix/node.h"

namespace dressup {

namespace {

tarnix::Node* single_node(RoomNodes& nodes, const panels::NodeRef& n) {
  switch (n.role) {
    case panels::Role::ButtonStrip:
      return nodes.button_strip;
    case panels::Role::SidePanel:
      return nodes.side_panel;
    case panels::Role::CloseButton:
      return nodes.close_button;
    case panels::Role::CategoryButton:
      return nodes.category_button_menus[index_of(n.category)];
    case panels::Role::FaceMenu:
      return nodes.face_menu;
    case panels::Role::BodyMenu:
      return nodes.body_menu;
    case panels::Role::NoneThumbnail:
      assert(n.first >= 1 && n.first <= nodes.none_thumbnails.size() &&
             "panels: none thumbnail must be 1..3");
      return nodes.none_thumbnails[n.first - 1u];
    case panels::Role::Thumbnails:
      break;
  }
  assert(false && "panels: a thumbnail range is not a single node");
  return nullptr;
}

// Thumbnails first..last (1-based) of category c; the room must have made that many.
std::span<tarnix::Sprite* const> thumbnail_range(const RoomNodes& nodes, Category c, int first,
                                                 int last) {
  const std::vector<tarnix::Sprite*>& group = nodes.thumbnails[index_of(c)];
  assert(first >= 1 && last >= first && static_cast<std::size_t>(last) <= group.size() &&
         "panels: thumbnail range beyond what the room created");
  return std::span(group).subspan(static_cast<std::size_t>(first - 1),
                                  static_cast<std::size_t>(last - first + 1));
}

// Thumbnails 1..n of the panel's category to their design points, in order.
void lay_out_thumbnails(RoomNodes& nodes, const panels::CategoryPanel& p, tarnix::Size window) {
  if (p.shown() == 0) return;
  const auto shown = thumbnail_range(nodes, p.category, 1, p.shown());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    shown[k]->set_position(to_window(p.thumbnails[k], window));
  }
}

// The panel's scale replaces the creation scale on both axes; a panel without one leaves it.
void scale_thumbnails(RoomNodes& nodes, const panels::CategoryPanel& p, tarnix::Size window) {
  const std::optional<float> s = p.scale.at(window.width, window.height);
  if (!s || p.scaled() == 0) return;
  for (tarnix::Sprite* t : thumbnail_range(nodes, p.category, 1, p.scaled())) t->set_scale(*s);
}

}  // namespace

tarnix::Vec2 to_window(panels::Place p, tarnix::Size window) {
  const panels::WindowPoint w = panels::resolve(p, window.width, window.height);
  return {w.x, w.y};
}

// Parking positions are used exactly as tabled on every window, (2000, 2000) included: it lies
// outside any window at most 2000 units wide or high. Only a window wider and taller than that
// would show a node parked there, and the game never builds one (the director reports 768 × 1024).
void apply_move(RoomNodes& nodes, const panels::Move& m, tarnix::Size window) {
  const tarnix::Vec2 to = to_window(m.to, window);
  const panels::NodeRef& n = m.node;
  if (n.role == panels::Role::Thumbnails) {
    for (tarnix::Sprite* t : thumbnail_range(nodes, n.category, n.first, n.last)) {
      t->set_position(to);
    }
    return;
  }
  tarnix::Node* node = single_node(nodes, n);
  assert(node != nullptr && "panels: the table moves a node this room does not have");
  node->set_position(to);
}

void apply_moves(RoomNodes& nodes, std::span<const panels::Move> moves, tarnix::Size window) {
  for (const panels::Move& m : moves) apply_move(nodes, m, window);
}

// The steps run in the order of the handler: right edge, frame, thumbnails, scale.
bool open_panel(const panels::RoomPanels& room, RoomNodes& nodes, Category c, tarnix::Size window) {
  if (room.is_inert(c)) return false;
  const panels::CategoryPanel* p = room.find(c);
  if (p == nullptr) return false;

  apply_moves(nodes, p->right_edge, window);
  apply_moves(nodes, p->hidden_nones, window);

  apply_move(nodes, {panels::kSidePanel, p->frame.side_panel}, window);
  apply_move(nodes, {panels::kCloseButton, p->frame.close_button}, window);
  if (p->none.index != 0) {
    apply_move(nodes, {panels::none_thumbnail(p->none.index), p->none.at}, window);
  }

  lay_out_thumbnails(nodes, *p, window);
  apply_moves(nodes, p->extra, window);
  scale_thumbnails(nodes, *p, window);
  return true;
}

void place_skirt_for_top_panel(RoomNodes& nodes, const layout::TopSkirtCoupling& coupling,
                               tarnix::Size window, int top_index) {
  tarnix::Sprite* skirt = nodes.full_layers[index_of(Category::Skirt)];
  assert(skirt != nullptr && "panels: the top panel's room has no full-view skirt layer");
  if (coupling.is_long_top(top_index)) {
    if (coupling.top_panel_log != nullptr) tarnix::log(coupling.top_panel_log);
    skirt->set_position(to_window(layout::kPark, window));
  } else {
    skirt->set_position(to_window(coupling.skirt_place, window));
  }
}

// The log line, when the view has one, comes first in that view's branch.
void close_panel(const panels::RoomPanels& room, RoomNodes& nodes, int view_mode,
                 tarnix::Size window) {
  apply_moves(nodes, room.close.common, window);
  const panels::ViewClose* v = room.close.for_view(view_mode);
  if (v == nullptr) return;
  if (v->log_line != nullptr) tarnix::log(v->log_line);
  apply_moves(nodes, v->returns, window);
  apply_moves(nodes, v->parking, window);
}

}  // namespace dressup
