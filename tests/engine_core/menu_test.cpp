// SPDX-License-Identifier: MIT
// Menus and image items: claiming and swallowing touches, activation on release, pass-through to
// layers, front-to-back order, pressed images and alignment.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using tarnix::Menu;
using tarnix::MenuItem;
using tarnix::MenuItemImage;
using tarnix::TouchPhase;
using tarnix::Vec2;

// The item spans x 250 to 350 and y 370 to 430. kInside is 10 units in from its right and top
// edges, and kOutside lies 70 units past its right edge, so both keep clear of the borders.
constexpr Vec2 kItemAt{300, 400};  // a 100 x 60 item centred here
constexpr Vec2 kInside{340, 420};
constexpr Vec2 kOutside{420, 400};

// The base fixture is fully constructed before this constructor's body runs, so the body can
// already write images and start a scene. The images must exist before add_item names them.
class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    write_image("button.png", 100, 60);
    write_image("pressed.png", 100, 60);
    // The nullptr initializer of layer runs before this body, so the assignment stands.
    layer = run_scene_with_layer();
  }

  // A one-item menu added to the layer; the item counts its activations.
  MenuItemImage* add_item(int* count, Vec2 at = kItemAt, int z = 0,
                          tarnix::Node* holder = nullptr) {
    // The callback keeps the pointer, not the number, so the caller's int must outlive the last
    // touch that can reach the item.
    MenuItemImage* item =
        MenuItemImage::create("button.png", "button.png", [count](MenuItem*) { ++*count; });
    // This position is in the menu's space. It matches the touch coordinates because the tests
    // leave the menu, the holder and the layer unmoved and unscaled.
    item->set_position(at);
    Menu* menu = Menu::create({item});
    (holder ? holder : layer)->add_child(menu, z);
    return item;
  }
  // The cast is unchecked: it holds only while the item's direct parent is the menu that add_item
  // made.
  Menu* menu_of(MenuItem* item) { return static_cast<Menu*>(item->parent()); }

  RecordingLayer* layer = nullptr;
};

TEST_F(MenuTest, TapOnAnItemRunsItsCallbackOnceOnReleaseAndTheLayerNeverSeesIt) {
  int taps = 0;
  MenuItemImage* item = add_item(&taps);
  MenuItem* sender = nullptr;
  // This replaces the counting callback from add_item. Both add to taps, so a final count of 1
  // also shows that the first one no longer runs; with both it would be 2.
  item->set_callback([&](MenuItem* s) {
    ++taps;
    sender = s;
  });
  director().handle_touches(TouchPhase::Began, touch_at(kItemAt));
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(item->selected());
  director().handle_touches(TouchPhase::Moved, touch_at(kInside));
  director().handle_touches(TouchPhase::Ended, touch_at(kInside));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(sender, item);
  EXPECT_FALSE(item->selected());
  // The layer records what it receives, so an empty list means that the press, the move and the
  // release were all swallowed.
  EXPECT_TRUE(layer->events.empty());
}

// Each case leaves the item unable to claim the touch: it passes to the layer whole.
TEST_F(MenuTest, AHiddenOrDisabledItemOrMenuLetsTheTouchThroughToTheLayer) {
  // The lambdas capture nothing, which lets them convert to plain function pointers. Each gets the
  // item, its menu and the holder above them, and changes one of the three.
  const struct Case {
    const char* what;
    void (*apply)(MenuItem* item, Menu* menu, tarnix::Node* holder);
  } kCases[] = {
      {"item invisible", [](MenuItem* i, Menu*, tarnix::Node*) { i->set_visible(false); }},
      {"item disabled", [](MenuItem* i, Menu*, tarnix::Node*) { i->set_enabled(false); }},
      {"item at zero scale", [](MenuItem* i, Menu*, tarnix::Node*) { i->set_scale(0.0f); }},
      {"item parked", [](MenuItem* i, Menu*, tarnix::Node*) { i->set_position(20000, 20000); }},
      {"menu invisible", [](MenuItem*, Menu* m, tarnix::Node*) { m->set_visible(false); }},
      {"menu disabled", [](MenuItem*, Menu* m, tarnix::Node*) { m->set_enabled(false); }},
      {"ancestor invisible", [](MenuItem*, Menu*, tarnix::Node* h) { h->set_visible(false); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    tarnix::Node* holder = tarnix::Node::create();
    layer->add_child(holder);
    int taps = 0;
    MenuItemImage* item = add_item(&taps, kItemAt, 0, holder);
    c.apply(item, menu_of(item), holder);
    // The previous case left its two events here; without the clear the size check below would see
    // four.
    layer->events.clear();
    tap(kItemAt, kItemAt);
    EXPECT_EQ(taps, 0);
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(layer->events.size(), 2u);
    EXPECT_EQ(layer->events[0].phase, TouchPhase::Began);
    EXPECT_EQ(layer->events[1].phase, TouchPhase::Ended);
    EXPECT_EQ(layer->events[1].ids, std::vector<int>{1});
    // Removing the holder takes its menu along, so the next case starts with a single menu under
    // the touch point.
    holder->remove_from_parent();
  }
}

TEST_F(MenuTest, OnlyAReleaseInsideThePressedItemActivatesIt) {
  int taps = 0;
  MenuItemImage* item = add_item(&taps);
  // tap sends a press and a release with no move between, so the release point itself must be
  // tested against the item, not just the state left by the last move.
  tap(kItemAt, kOutside);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(item->selected());

  // Moving off un-presses, moving back presses again; the release counts where it happens.
  director().handle_touches(TouchPhase::Began, touch_at(kItemAt));
  director().handle_touches(TouchPhase::Moved, touch_at(kOutside));
  EXPECT_FALSE(item->selected());
  director().handle_touches(TouchPhase::Moved, touch_at(kInside));
  EXPECT_TRUE(item->selected());
  director().handle_touches(TouchPhase::Ended, touch_at(kInside));
  EXPECT_EQ(taps, 1);

  // A touch that starts elsewhere and is released on the item is the layer's.
  tap(kOutside, kItemAt);
  EXPECT_EQ(taps, 1);
  // These two events are the press and release of the tap just above. The earlier touches add
  // none, even where they left the item, because a claimed touch stays with the menu.
  EXPECT_EQ(layer->events.size(), 2u);

  director().handle_touches(TouchPhase::Began, touch_at(kItemAt));
  // The cancel comes at a point inside the item, where a release would activate it; it un-presses
  // the item and leaves the count at 1.
  director().handle_touches(TouchPhase::Cancelled, touch_at(kItemAt));
  EXPECT_FALSE(item->selected());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(layer->events.size(), 2u);
}

TEST_F(MenuTest, MenusAreAskedFrontToBackInDrawOrder) {
  int back = 0, front = 0, later = 0;
  // The z = 5 menu is added before the z = 1 menu, so going by order of adding alone would pick
  // the wrong one.
  add_item(&front, kItemAt, 5);
  add_item(&back, kItemAt, 1);
  tap(kItemAt, kItemAt);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  // Same z: the one added later draws on top.
  add_item(&later, kItemAt, 5);
  tap(kItemAt, kItemAt);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(front, 1);
  // A menu deep in a subtree drawn later is in front, whatever its own z within that subtree.
  int nested = 0;
  tarnix::Node* holder = tarnix::Node::create();
  layer->add_child(holder, 10);
  // The -5 is compared only with siblings under the holder. Against the menus at z 5 the holder's
  // own 10 decides, so this menu is asked first.
  add_item(&nested, kItemAt, -5, holder);
  tap(kItemAt, kItemAt);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(later, 1);
}

TEST_F(MenuTest, ASetOfTouchesIsSplitBetweenMenuAndLayer) {
  int taps = 0;
  add_item(&taps);
  // Touch 7 lies on the item and touch 8 beside it, and both travel in one set. The menu takes 7
  // out and the layer receives a set holding just 8, for the press and again for the release.
  tarnix::TouchSet both = touch_at(kItemAt, 7);
  both.push_back(touch_at(kOutside, 8).front());
  director().handle_touches(TouchPhase::Began, both);
  director().handle_touches(TouchPhase::Ended, both);
  EXPECT_EQ(taps, 1);
  ASSERT_EQ(layer->events.size(), 2u);
  EXPECT_EQ(layer->events[0].ids, std::vector<int>{8});
  EXPECT_EQ(layer->events[1].ids, std::vector<int>{8});

  // When every touch of a set is swallowed the layer gets nothing at all.
  layer->events.clear();
  tap(kItemAt, kItemAt, 9);
  EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTest, TouchesReachOnlyLayersThatEnabledThem) {
  layer->set_touch_enabled(false);
  tap(kOutside, kOutside);
  EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTest, AnImageItemShowsItsSelectedImageWhilePressed) {
  int taps = 0;
  // The item is never given to a menu, and select and unselect are called directly, so no touch
  // handling takes part.
  MenuItemImage* item =
      MenuItemImage::create("button.png", "pressed.png", [&](MenuItem*) { ++taps; });
  EXPECT_EQ(item->content_size(), (tarnix::Size{100, 60}));
  EXPECT_EQ(item->anchor_point(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(item->normal_image_name(), "button.png");
  EXPECT_EQ(item->selected_image_name(), "pressed.png");
  EXPECT_TRUE(item->normal_sprite()->visible());
  EXPECT_FALSE(item->selected_sprite()->visible());
  item->select();
  EXPECT_FALSE(item->normal_sprite()->visible());
  EXPECT_TRUE(item->selected_sprite()->visible());
  item->unselect();
  EXPECT_TRUE(item->normal_sprite()->visible());

  write_image("wide.png", 140, 20);
  item->set_normal_image("wide.png");
  item->set_selected_image("wide.png");
  // The content size follows the new image: 100 x 60 becomes 140 x 20.
  EXPECT_EQ(item->content_size(), (tarnix::Size{140, 20}));
  EXPECT_EQ(item->selected_image_name(), "wide.png");
}

TEST_F(MenuTest, AlignmentStacksItemsCentredOnTheMenuOrigin) {
  write_image("tall.png", 40, 100);
  std::vector<MenuItem*> items;
  for (int i = 0; i < 3; ++i) items.push_back(MenuItemImage::create("tall.png", "tall.png", {}));
  items[1]->set_scale(0.5f);  // extent 20 x 50
  Menu* menu = Menu::create_with_items(items);
  EXPECT_EQ(menu->position(), (Vec2{0, 0}));
  EXPECT_EQ(menu->content_size(), kDesign);

  // Heights 100 + 50 + 100 + 2 * 10 = 270, first at the top.
  menu->align_items_vertically_with_padding(10);
  // The stack reaches from 135 to -135, half of 270 either way. The centres come out at 85, 0 and
  // -85; the scaled item counts with 50, not its unscaled 100.
  const float ys[] = {135 - 50, 135 - 100 - 10 - 25, 135 - 270 + 50};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->position(), (Vec2{0, ys[i]})) << i;

  // Widths 40 + 20 + 40 + 2 * 5 = 110, first at the left.
  menu->align_items_horizontally_with_padding(5);
  // The row reaches from -55 to 55, giving centres -35, 0 and 35. The expected y of 0 shows that
  // this call also undoes the vertical stacking before it.
  const float xs[] = {-55 + 20, -55 + 40 + 5 + 10, 55 - 20};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->position(), (Vec2{xs[i], 0})) << i;
}

TEST_F(MenuTest, AMenuItemCallbackMayReplaceOrRemoveItsOwnMenu) {
  int taps = 0;
  MenuItemImage* item = add_item(&taps);
  item->set_callback([&](MenuItem* sender) {
    ++taps;
    // This drops the layer's reference to the menu while one of its items is still inside its own
    // callback.
    sender->parent()->remove_from_parent();
  });
  tap(kItemAt, kItemAt);
  EXPECT_EQ(taps, 1);
  // The frame drains the pool, so no leftover reference keeps the menu alive for the second tap.
  frames(1);
  tap(kItemAt, kItemAt);
  EXPECT_EQ(taps, 1);
  // Both events come from the second tap, which finds no menu. The first was claimed at its press,
  // and removing the menu during the release does not hand it to the layer.
  EXPECT_EQ(layer->events.size(), 2u);
}

}  // namespace
}  // namespace engine_test
