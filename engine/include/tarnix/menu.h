// SPDX-License-Identifier: MIT
// Image menu items and the menus that hold them. Menus see a touch before any layer; a claimed
// touch is swallowed, and the pressed item's callback runs on release inside it.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/layer.h"
#include "tarnix/sprite.h"

namespace tarnix {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

class MenuItem : public Node {
 public:
  const char* kind() const override { return "item"; }
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool selected() const { return selected_; }
  // Pressed / released visuals.
  virtual void select();
  virtual void unselect();
  // Runs the callback once.
  void activate();
  void set_callback(MenuCallback callback) { callback_ = std::move(callback); }

 protected:
  MenuItem();

 private:
  bool enabled_ = true;
  bool selected_ = false;
  MenuCallback callback_;
};

// Shows its normal image, and its selected image while pressed.
class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create(std::string_view normal_image, std::string_view selected_image,
                               MenuCallback callback);
  void set_normal_image(std::string_view image_name);
  void set_selected_image(std::string_view image_name);
  const std::string& normal_image_name() const;
  const std::string& selected_image_name() const;
  Sprite* normal_sprite() const { return normal_; }
  Sprite* selected_sprite() const { return selected_sprite_; }
  // Its images that were not there when asked for are put on once their files are, and its size
  // follows the normal one's as when it was made; true when one came.
  bool take_arrived_pictures();
  void select() override;
  void unselect() override;

 private:
  MenuItemImage() = default;
  void update_shown_image();
  Sprite* normal_ = nullptr;           // child
  Sprite* selected_sprite_ = nullptr;  // child
};

class Menu : public Layer {
 public:
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* create_with_items(const std::vector<MenuItem*>& items);
  const char* kind() const override { return "menu"; }

  void set_enabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  // Items stacked top to bottom (left to right), centred on the menu's origin; each item's extent
  // is its content size times its scale, with `padding` between neighbours.
  void align_items_vertically_with_padding(float padding);
  void align_items_horizontally_with_padding(float padding);
  // Items aligned and not moved since are aligned again with the scales they had then (their
  // sizes changed: pictures that arrived late); true when it did.
  bool align_again();

  // Touch handling, driven by the director.
  bool touch_began(Vec2 world);  // true: the menu claims (swallows) the touch
  void touch_moved(Vec2 world);
  void touch_ended(Vec2 world);
  void touch_cancelled();
  MenuItem* pressed_item() const { return pressed_; }

 protected:
  Menu() = default;

 private:
  // The last alignment, as it was done and where it put each item.
  struct Alignment {
    bool vertical = false;
    float padding = 0.0f;
    std::vector<Vec2> scales;
    std::vector<Vec2> placed;
  };
  std::vector<Vec2> current_scales() const;
  void align(bool vertical, float padding, const std::vector<Vec2>& scales);
  MenuItem* item_at(Vec2 world) const;
  void end_tracking();
  bool enabled_ = true;
  std::optional<Alignment> alignment_;
  // The item the tracked touch began on (held so that it outlives a removal mid-touch), and the
  // same item while the touch is over it (shown pressed), else null.
  RefPtr<MenuItem> tracked_;
  MenuItem* pressed_ = nullptr;
};

}  // namespace tarnix
