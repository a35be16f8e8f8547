// SPDX-License-Identifier: MIT
// Pictures that arrive after a scene was built: the sprites and image items waiting for them take
// them with the size they would have had, a button built without its picture then takes taps, and
// a menu aligned without them is aligned again; what was given another picture (or none), or
// placed by hand, since is left as it is.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using tarnix::Menu;
using tarnix::MenuItem;
using tarnix::MenuItemImage;
using tarnix::Sprite;
using tarnix::Vec2;

constexpr Vec2 kButtonAt{300, 400};

class ArrivedPicturesTest : public EngineTest {
 protected:
  ArrivedPicturesTest() {
    write_image("here.png", 10, 10);
    engine.texture_cache().pictures_come_later(true);  // as a host fetching pictures says
    layer = run_scene_with_layer();
  }
  int put_on() { return tarnix::put_on_arrived_pictures(*director().running_scene()); }

  RecordingLayer* layer = nullptr;
};

TEST_F(ArrivedPicturesTest, AButtonBuiltWithoutItsPicturesTakesThemAndThenItsTaps) {
  int taps = 0;
  MenuItemImage* item =
      MenuItemImage::create("button.png", "pressed.png", [&taps](MenuItem*) { ++taps; });
  item->set_position(kButtonAt);
  layer->add_child(Menu::create({item}));
  Sprite* backdrop = Sprite::create("backdrop.png");
  layer->add_child(backdrop);
  tap(kButtonAt, kButtonAt);
  EXPECT_EQ(taps, 0) << "an empty button is never hit";
  EXPECT_EQ(put_on(), 0) << "nothing has arrived";

  write_image("button.png", 100, 60);
  write_image("pressed.png", 100, 60);
  write_image("backdrop.png", 40, 30);
  EXPECT_EQ(put_on(), 2);
  EXPECT_EQ(item->normal_image_name(), "button.png");
  EXPECT_EQ(item->selected_image_name(), "pressed.png");
  EXPECT_EQ(item->content_size(), (tarnix::Size{100, 60}));
  EXPECT_EQ(backdrop->content_size(), (tarnix::Size{40, 30}));
  tap(kButtonAt, kButtonAt);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(put_on(), 0) << "taken once";
}

// What the sprite shows by the time the file comes decides; only a name still awaited is taken.
TEST_F(ArrivedPicturesTest, OnlyTheImageStillAwaitedIsTaken) {
  const struct {
    const char* what;
    void (*after_create)(Sprite* sprite);
    const char* shown;
  } kCases[] = {
      {"still waiting", [](Sprite*) {}, "late.png"},
      {"asked for another late one", [](Sprite* s) { s->set_image("later.png"); }, "later.png"},
      {"given a picture that is here", [](Sprite* s) { s->set_image("here.png"); }, "here.png"},
      {"emptied on purpose", [](Sprite* s) { s->set_texture(nullptr); }, ""},
  };
  for (const auto& c : kCases) {
    Sprite* sprite = Sprite::create("late.png");
    layer->add_child(sprite);
    c.after_create(sprite);
    write_image("late.png", 8, 8);
    write_image("later.png", 6, 6);
    put_on();
    EXPECT_EQ(sprite->image_name(), c.shown) << c.what;
    std::filesystem::remove(resource_dir / "late.png");
    std::filesystem::remove(resource_dir / "later.png");
    engine.texture_cache().remove_all_textures();
    layer->remove_all_children();
  }
}

// A menu aligned by its items' sizes while their pictures were missing is aligned again as they
// come, as if they had been there; one whose item was placed by hand since keeps that place.
TEST_F(ArrivedPicturesTest, AMenuAlignedWithoutItsPicturesIsAlignedAgainUnlessPlacedByHand) {
  const auto aligned_menu = [this](bool by_hand) {
    MenuItemImage* a = MenuItemImage::create("wide.png", "wide.png", [](MenuItem*) {});
    MenuItemImage* b = MenuItemImage::create("narrow.png", "narrow.png", [](MenuItem*) {});
    a->set_scale(0.5f);
    Menu* menu = Menu::create({a, b});
    menu->align_items_horizontally_with_padding(10.0f);
    b->set_scale(2.0f);  // after the alignment: it keeps the extent it was aligned with
    if (by_hand) b->set_position(70.0f, 5.0f);
    layer->add_child(menu);
    return std::pair{a, b};
  };
  const auto [waiting_a, waiting_b] = aligned_menu(false);
  const auto [moved_a, moved_b] = aligned_menu(true);
  write_image("wide.png", 100, 20);
  write_image("narrow.png", 40, 20);
  const auto [built_a, built_b] = aligned_menu(false);
  put_on();
  EXPECT_EQ(built_a->position(), (Vec2{-25.0f, 0.0f}));
  EXPECT_EQ(built_b->position(), (Vec2{30.0f, 0.0f}));
  EXPECT_EQ(waiting_a->position(), built_a->position());
  EXPECT_EQ(waiting_b->position(), built_b->position());
  EXPECT_EQ(moved_a->position(), (Vec2{-5.0f, 0.0f})) << "aligned when both were empty";
  EXPECT_EQ(moved_b->position(), (Vec2{70.0f, 5.0f}));
}

}  // namespace
}  // namespace engine_test
