// SPDX-License-Identifier: MIT
// Image menu items and menus. A menu tracks one touch at a time: the item it began on is shown
// pressed while the touch is over it and activated if the touch ends over it.
//
// Sections: items · image items · menus · alignment · touch tracking
#include "tarnix/menu.h"

#include <cassert>
#include <utility>

namespace tarnix {
namespace {

// A node is seen only if it and every ancestor are visible.
bool shown(const Node* node) {
  for (; node; node = node->parent()) {
    if (!node->visible()) return false;
  }
  return true;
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
  normal_->set_image(image_name);
  set_content_size(normal_->content_size());
  update_shown_image();
}

void MenuItemImage::set_selected_image(std::string_view image_name) {
  selected_sprite_->set_image(image_name);
  update_shown_image();
}

bool MenuItemImage::take_arrived_pictures() {
  const bool normal = normal_->take_arrived_picture();
  const bool selected = selected_sprite_->take_arrived_picture();
  if (normal) set_content_size(normal_->content_size());
  if (normal || selected) update_shown_image();
  return normal || selected;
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
  align(true, padding, current_scales());
}

void Menu::align_items_horizontally_with_padding(float padding) {
  align(false, padding, current_scales());
}

std::vector<Vec2> Menu::current_scales() const {
  std::vector<Vec2> scales;
  for (const Node* item : children()) scales.push_back({item->scale_x(), item->scale_y()});
  return scales;
}

// Each item's extent along the axis is its content size times the scale it had when aligned.
void Menu::align(bool vertical, float padding, const std::vector<Vec2>& scales) {
  const std::vector<Node*>& items = children();
  if (items.empty()) return;
  const auto extent = [&](std::size_t i) {
    const Size size = items[i]->content_size();
    return vertical ? size.height * scales[i].y : size.width * scales[i].x;
  };
  float total = padding * static_cast<float>(items.size() - 1);
  for (std::size_t i = 0; i < items.size(); ++i) total += extent(i);
  if (vertical) {
    float top = total / 2.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->set_position(0.0f, top - extent(i) / 2.0f);
      top -= extent(i) + padding;
    }
  } else {
    float left = -total / 2.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->set_position(left + extent(i) / 2.0f, 0.0f);
      left += extent(i) + padding;
    }
  }
  Alignment done{vertical, padding, scales, {}};
  for (const Node* item : items) done.placed.push_back(item->position());
  alignment_ = std::move(done);
}

bool Menu::align_again() {
  if (!alignment_) return false;
  const std::vector<Node*>& items = children();
  bool untouched = items.size() == alignment_->placed.size();
  for (std::size_t i = 0; untouched && i < items.size(); ++i)
    untouched = items[i]->position() == alignment_->placed[i];
  if (!untouched) {
    alignment_.reset();  // placed by hand since: the alignment is the game's no more
    return false;
  }
  const Alignment last = *alignment_;
  align(last.vertical, last.padding, last.scales);
  return true;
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
