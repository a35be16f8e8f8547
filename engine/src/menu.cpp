// SPDX-License-Identifier: MIT
// Image menu items and menus. A menu tracks one touch at a time: the item it began on is shown
// pressed while the touch is over it and activated if the touch ends over it.
//
// Sections: items · image items · menus · alignment · touch tracking
#include "tarnix/menu.h"

#include <cassert>

#include "tarnix/engine.h"

namespace tarnix {
namespace {

// A node is seen only if it and every ancestor are visible.
bool shown(const Node* node) {
  for (; node; node = node->parent()) {
    if (!node->visible()) return false;
  }
  return true;
}

// How much room an item takes along an axis: its content size times its scale.
float extent_x(const Node* n) {
  return n->content_size().width * n->scale_x();
}
float extent_y(const Node* n) {
  return n->content_size().height * n->scale_y();
}

}  // namespace

// --- Items
// ----------------------------------------------------------------------------------------

MenuItem::MenuItem() {
  set_anchor_point({0.5f, 0.5f});
}

void MenuItem::set_enabled(bool enabled) {
  enabled_ = enabled;
}

void MenuItem::select() {
  selected_ = true;
}

void MenuItem::unselect() {
  selected_ = false;
}

// The callback is copied and the item held: the callback may replace it or remove the item.
void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  const RefPtr<MenuItem> keep(this);
  const MenuCallback callback = callback_;
  callback(this);
}

// --- Image items
// ----------------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(std::string_view normal_image, std::string_view selected_image,
                                     MenuCallback callback) {
  auto* item = new MenuItemImage();
  item->normal_ = Sprite::create(normal_image);
  item->selected_sprite_ = Sprite::create(selected_image);
  for (Sprite* sprite : {item->normal_, item->selected_sprite_}) {
    sprite->set_anchor_point({0.0f, 0.0f});
    item->add_child(sprite);
  }
  item->set_content_size(item->normal_->content_size());
  item->set_callback(std::move(callback));
  item->update_shown_image();
  item->autorelease();
  return item;
}

void MenuItemImage::set_normal_image(std::string_view image_name) {
  normal_->set_texture(engine().texture_cache().add_image(image_name));
  set_content_size(normal_->content_size());
  update_shown_image();
}

void MenuItemImage::set_selected_image(std::string_view image_name) {
  selected_sprite_->set_texture(engine().texture_cache().add_image(image_name));
  update_shown_image();
}

const std::string& MenuItemImage::normal_image_name() const {
  return normal_->image_name();
}

const std::string& MenuItemImage::selected_image_name() const {
  return selected_sprite_->image_name();
}

void MenuItemImage::select() {
  MenuItem::select();
  update_shown_image();
}

void MenuItemImage::unselect() {
  MenuItem::unselect();
  update_shown_image();
}

// The selected image shows while pressed; without one the normal image stays.
void MenuItemImage::update_shown_image() {
  const bool show_selected = selected() && selected_sprite_->texture();
  normal_->set_visible(!show_selected);
  selected_sprite_->set_visible(show_selected);
}

// --- Menus
// ----------------------------------------------------------------------------------------

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return create_with_items(std::vector<MenuItem*>(items));
}

Menu* Menu::create_with_items(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  for (MenuItem* item : items) {
    assert(item && "null item in a menu");
    menu->add_child(item);
  }
  menu->autorelease();
  return menu;
}

// --- Alignment
// ------------------------------------------------------------------------------------

void Menu::align_items_vertically_with_padding(float padding) {
  const std::vector<Node*>& items = children();
  if (items.empty()) return;
  float total = padding * static_cast<float>(items.size() - 1);
  for (const Node* item : items) total += extent_y(item);
  float top = total / 2.0f;
  for (Node* item : items) {
    item->set_position(0.0f, top - extent_y(item) / 2.0f);
    top -= extent_y(item) + padding;
  }
}

void Menu::align_items_horizontally_with_padding(float padding) {
  const std::vector<Node*>& items = children();
  if (items.empty()) return;
  float total = padding * static_cast<float>(items.size() - 1);
  for (const Node* item : items) total += extent_x(item);
  float left = -total / 2.0f;
  for (Node* item : items) {
    item->set_position(left + extent_x(item) / 2.0f, 0.0f);
    left += extent_x(item) + padding;
  }
}

// --- Touch tracking
// -------------------------------------------------------------------------------

// Front to back: the item drawn last wins where items overlap.
MenuItem* Menu::item_at(Vec2 world) const {
  const Vec2 local = convert_to_node_space(world);
  const std::vector<Node*>& items = children();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->visible() && item->enabled() && item->bounding_box().contains(local)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::touch_began(Vec2 world) {
  if (tracked_ || !enabled_ || !shown(this)) return false;
  MenuItem* item = item_at(world);
  if (!item) return false;
  tracked_ = item;
  pressed_ = item;
  item->select();
  return true;
}

void Menu::touch_moved(Vec2 world) {
  if (!tracked_) return;
  MenuItem* over = item_at(world) == tracked_.get() ? tracked_.get() : nullptr;
  if (over == pressed_) return;
  if (pressed_) pressed_->unselect();
  pressed_ = over;
  if (over) over->select();
}

// Tracking ends before the callback runs: the callback may start another touch or a scene change.
void Menu::touch_ended(Vec2 world) {
  if (!tracked_) return;
  const RefPtr<MenuItem> item = tracked_;
  const bool inside = enabled_ && shown(this) && item_at(world) == item.get();
  end_tracking();
  if (inside) item->activate();
}

void Menu::touch_cancelled() {
  end_tracking();
}

void Menu::end_tracking() {
  if (pressed_) pressed_->unselect();
  pressed_ = nullptr;
  tracked_.reset();
}

}  // namespace tarnix
