// SPDX-License-Identifier: MIT
// The dress-up pattern. Nodes are added in table order, so equal z-orders draw in construction
// order; hiding is parking, never removing. Sections: [places] [construction] [frame] [wardrobe]
// [panels] [views] [touch] [coupling] [leaving]
#include "dressup/dressup_room.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "app/navigation.h"
#include "dressup/panels.h"
#include "dressup/room_panels.h"
#include "tarnix/engine.h"
#include "tarnix/log.h"
#include "tarnix/scene.h"

namespace dressup {

using layout::kPark;
using layout::View;

namespace {

// Height of the button strip in design units, used when the strip is first built. On a change of
// view the strip takes its whole position from the view's table instead.
constexpr float kStripY = 520.0f;

// The window that makes the top menus of level2, level4 and level6 close up.
constexpr float kSmallWindowW = 320.0f;
// Width and height are both compared for exact equality, so a 320 by 481 window keeps the normal
// spacing. Both values are whole numbers that a float holds exactly.
constexpr float kSmallWindowH = 480.0f;
// Replaces the frame table's spacing by aligning the finished top menu a second time.
constexpr float kSmallWindowSpacing = 8.0f;

// Category button handlers, indexed by Category.
constexpr PerCategory<void (DressupRoom::*)()> kCategoryHandlers = {
    &DressupRoom::change_eye,      &DressupRoom::change_lipcolor,  &DressupRoom::change_eyelash,
    &DressupRoom::change_eyebrow,  &DressupRoom::change_eyeshadow, &DressupRoom::change_earring,
    &DressupRoom::change_nackless, &DressupRoom::change_hair,      &DressupRoom::change_char_color,
    &DressupRoom::change_dress,    &DressupRoom::changetop,        &DressupRoom::changescurt,
    &DressupRoom::change_sweter,   &DressupRoom::change_beslet,    &DressupRoom::change_shoues,
    &DressupRoom::change_bg,
};

}  // namespace

// [places] ----------------------------------------------------------------------------------------

DressupRoom::DressupRoom(const Princess& row) : layout_(*row.layout), wardrobe_(row.catalogue) {}

// Tables keep positions in their own units; the conversion happens here, at the moment of use,
// with the current window size. Code that sets a node's position should pass through this rather
// than use table numbers directly.
tarnix::Vec2 DressupRoom::place(panels::Place p) const {
  return to_window(p, window_size());
}

void DressupRoom::move(std::span<const panels::Move> moves) {
  apply_moves(nodes_, moves, window_size());
}

// The one place that knows which categories are not ordinary layers. Skin colour is the character
// sprite itself, and the background ignores the view. For the rest the result is null when the
// room built no such layer, so callers have to rule that out.
tarnix::Sprite* DressupRoom::layer_sprite(Category c, View v) const {
  switch (c) {
    case Category::SkinColour:
      return v == View::Half ? nodes_.half_character : nodes_.full_character;
    case Category::Background:
      return nodes_.background;
    default:
      return v == View::Half ? nodes_.half_layers[index_of(c)] : nodes_.full_layers[index_of(c)];
  }
}

// Requires a category the wardrobe contains, because a reference cannot express absence. Level 6,
// for instance, has no Dress or Bracelet, so its layout tables must not name them.
const CategoryCatalogue& DressupRoom::entry(Category c) const {
  const CategoryCatalogue* found = wardrobe_->find(c);
  assert(found != nullptr && "dressup: the room's tables name a category its wardrobe lacks");
  return *found;
}

// [construction] ----------------------------------------------------------------------------------

bool DressupRoom::init() {
  view_mode_ = 1;
  tarnix::Engine& e = tarnix::engine();
  begin_build();
  if (layout_.screen_before_init) GoogleAnalytics::sendScreen(layout_.screen_name);
  if (!Layer::init()) return false;
  if (!layout_.screen_before_init) GoogleAnalytics::sendScreen(layout_.screen_name);
  set_name(layout_.name);
  demoClass::AISPromotion_ShowHomeScreenPopup(false);
  demoClass::AISPromotion_HideMoreButton();
  set_touch_enabled(true);
  // The room's images are decoded on all cores first; the nodes are then made in order from the
  // cache, which reports any image that could not be loaded as it is asked for.
  std::vector<const char*> images;
  frame_images(images);
  wardrobe_images(images);
  e.texture_cache().prefetch({images.begin(), images.end()});
  build_frame();
  allsprite();
  opening_.take(*this);
  hold_back_key();
  return true;
}

tarnix::Sprite* DressupRoom::add_sprite(const char* image, panels::Place at, int z) {
  assert(image != nullptr && "dressup: sprite without an image name");
  return Screen::add_sprite(image, place(at), z);
}

// The handler is a member function pointer called on this room through a captured this, so the
// item must not outlive the room. One image is passed for both picture arguments.
tarnix::MenuItemImage* DressupRoom::make_item(const char* image, Handler handler) {
  tarnix::MenuItemImage* item = tarnix::MenuItemImage::create(
      image, image, [this, handler](tarnix::MenuItem*) { (this->*handler)(); });
  item->set_scale(scaleX, scaleY);
  return item;
}

tarnix::Menu* DressupRoom::add_one_item_menu(tarnix::MenuItemImage* item, panels::Place at, int z) {
  tarnix::Menu* menu = tarnix::Menu::create({item});
  menu->set_position(place(at));
  add_child(menu, z);
  return menu;
}

panels::Place DressupRoom::window_centre() const {
  return {W / 2.0f, H / 2.0f, panels::Units::Window, panels::Units::Window};
}

// The table is indexed by the enum's numeric value: Shoes is 14 and finds change_shoues in the
// fifteenth place. Inserting a category in the enum requires a handler at the same position.
DressupRoom::Handler DressupRoom::category_handler(Category c) {
  return kCategoryHandlers[index_of(c)];
}

// [frame] -----------------------------------------------------------------------------------------

// Levels 2-6. The order of the steps is the draw order of nodes with equal z.
void DressupRoom::build_frame() {
  assert(layout_.frame != nullptr && "dressup: room without a frame table");
  const layout::Frame& f = *layout_.frame;
  nodes_.background = add_sprite(wardrobe_->background, window_centre(), -1);
  build_top_menus(f.top_menus);
  build_view_buttons(f.half_view_image, f.full_view_image, f.view_buttons_z);
  // The two conditions on close_after_face_menu exclude each other, so the close button is made
  // once. The flag decides whether it is added before the strip and side panel or after the face
  // menu, and thereby what it covers at equal z.
  const auto add_close = [&] {
    nodes_.close_button =
        add_one_item_menu(make_item(f.close_image, &DressupRoom::closepanel), kPark, f.close_z);
  };
  if (!f.close_after_face_menu) add_close();
  nodes_.button_strip = add_sprite(f.strip_image, layout::design(f.strip_x, kStripY), f.strip_z);
  nodes_.side_panel = add_sprite(f.panel_image, kPark, f.panel_z);
  build_category_menus(f);
  if (f.close_after_face_menu) add_close();
  nodes_.full_character = add_sprite(wardrobe_->full_character, kPark, 0);
  // The body menu already exists at this point, made by build_category_menus but without a
  // position or parent. It starts at its own parking place, since the room opens in the half view.
  nodes_.body_menu->set_position(place(layout::kBodyMenuPark));
  add_child(nodes_.body_menu, f.body_menu_z);
}

// Names the images of the frame's nodes without creating anything. Both button lists are included,
// because the body menu is built at once even though it is out of sight at first.
void DressupRoom::frame_images(std::vector<const char*>& out) const {
  const layout::Frame& f = *layout_.frame;
  const layout::TopMenus& t = f.top_menus;
  out.insert(out.end(), {wardrobe_->background, t.home_image, t.sound_image, t.menu_image,
                         f.half_view_image, f.full_view_image, f.close_image, f.strip_image,
                         f.panel_image, wardrobe_->full_character});
  for (const layout::MenuButton& b : f.face_buttons) out.push_back(b.image);
  for (const layout::MenuButton& b : f.body_buttons) out.push_back(b.image);
}

// The sound button is parked with the hidden top menu. In the top menu the home button has zero
// size, so it is never seen nor touched; level1 parks it beside the sound button instead.
void DressupRoom::build_top_menus(const layout::TopMenus& t) {
  RoomNodes& n = nodes_;
  n.home_button = make_item(t.home_image, &DressupRoom::gohome);
  n.sound_button = make_item(t.sound_image, &DressupRoom::playsound);
  n.menu_button = make_item(t.menu_image, &DressupRoom::gomenu);
  // Three arrangements are possible: home with sound in the hidden menu, or home in the top menu
  // before or after the menu button. The hidden menu needs aligning in the first case alone, where
  // it holds two items. The order of adding the two menus also depends on this flag, which matters
  // when they overlap at the same z.
  const bool home_hidden = t.home == layout::HomeButton::InHiddenMenu;
  if (home_hidden) {
    n.hidden_top_menu = tarnix::Menu::create({n.home_button, n.sound_button});
    n.top_menu = tarnix::Menu::create({n.menu_button});
  } else {
    n.home_button->set_scale(scaleX * 0.0f, scaleY * 0.0f);
    n.hidden_top_menu = tarnix::Menu::create({n.sound_button});
    n.top_menu = t.home == layout::HomeButton::BeforeMenu
                     ? tarnix::Menu::create({n.home_button, n.menu_button})
                     : tarnix::Menu::create({n.menu_button, n.home_button});
  }
  n.hidden_top_menu->set_position(place(layout::kHiddenMenuPark));
  if (home_hidden) n.hidden_top_menu->align_items_horizontally_with_padding(t.spacing);
  n.top_menu->set_position(place(t.place));
  n.top_menu->align_items_horizontally_with_padding(t.spacing);
  if (t.small_realign && W == kSmallWindowW && H == kSmallWindowH) {
    n.top_menu->align_items_horizontally_with_padding(kSmallWindowSpacing);
  }
  if (home_hidden) add_child(n.hidden_top_menu, t.z);
  add_child(n.top_menu, t.z);
  if (!home_hidden) add_child(n.hidden_top_menu, t.z);
}

void DressupRoom::build_view_buttons(const char* half_image, const char* full_image, int z) {
  nodes_.half_view_button = add_one_item_menu(make_item(half_image, &DressupRoom::gohalfcharacter),
                                              layout::kViewButtonPlace, z);
  nodes_.full_view_button = add_one_item_menu(make_item(full_image, &DressupRoom::gofullcharacter),
                                              layout::kViewButtonPlace, z);
  // Both buttons lie at the same place, so this pair must start out opposite. It is the state
  // swap_view_buttons produces for the half view: the button leading to the full view is the one
  // that responds.
  nodes_.half_view_button->set_visible(false);
  nodes_.half_view_button->set_enabled(false);
  nodes_.full_view_button->set_visible(true);
  nodes_.full_view_button->set_enabled(true);
}

// Adds the face menu; the body menu is made here and added later, after the full character.
void DressupRoom::build_category_menus(const layout::Frame& f) {
  const auto make_menu = [this](std::span<const layout::MenuButton> buttons) {
    std::vector<tarnix::MenuItem*> items;
    for (const layout::MenuButton& b : buttons) {
      tarnix::MenuItemImage* item = make_item(b.image, category_handler(b.category));
      // Registering each item by category lets code find a button without knowing which menu holds
      // it. A category without a button gets no entry from this loop.
      nodes_.category_buttons[index_of(b.category)] = item;
      items.push_back(item);
    }
    return tarnix::Menu::create_with_items(items);
  };
  nodes_.face_menu = make_menu(f.face_buttons);
  nodes_.face_menu->set_position(place(f.face_menu_place));
  // The face menu's spacing depends on the window size, while the body menu uses one fixed value.
  // Items are spaced out here, whereas the menu's place is set separately, so moving a menu later
  // keeps its spacing.
  nodes_.face_menu->align_items_vertically_with_padding(f.face_spacing.at(W, H));
  add_child(nodes_.face_menu, f.face_menu_z);
  nodes_.body_menu = make_menu(f.body_buttons);
  nodes_.body_menu->align_items_vertically_with_padding(f.body_spacing);
}

// [wardrobe] --------------------------------------------------------------------------------------

void DressupRoom::allsprite() {
  const layout::Wardrobe& w = layout_.wardrobe;
  nodes_.half_character =
      add_sprite(wardrobe_->half_character, w.half_character, w.half_character_z);
  // Half-view layers go straight to their final places because this view is shown first. Full-view
  // layers are made parked in the steps below and get their places in enter_view.
  for (const layout::LayerPlace& lp : w.half_layers) {
    nodes_.half_layers[index_of(lp.category)] =
        add_sprite(entry(lp.category).initial_half, lp.place, lp.z);
  }
  // The steps run in table order, which is also the draw order for equal z. Reordering the table
  // can therefore put one layer over another without any change of z.
  for (const layout::MakeStep& step : w.rest) {
    switch (step.what) {
      case layout::Make::Thumbnails:
        make_thumbnails(step.category);
        break;
      case layout::Make::FullLayer:
        nodes_.full_layers[index_of(step.category)] =
            add_sprite(entry(step.category).initial_full, kPark, step.z);
        break;
      case layout::Make::NoneThumbnails:
        // Taking each pointer by reference is what stores the new sprite in the array. These
        // sprites share one image and are told apart by position, which a category's
        // none_thumbnail refers to counting from 1.
        for (tarnix::Sprite*& none : nodes_.none_thumbnails) {
          none = add_sprite(kNoneThumbnail, kPark, w.thumbnail_z);
        }
        break;
    }
  }
}

void DressupRoom::wardrobe_images(std::vector<const char*>& out) const {
  const layout::Wardrobe& w = layout_.wardrobe;
  out.push_back(wardrobe_->half_character);
  for (const layout::LayerPlace& lp : w.half_layers) out.push_back(entry(lp.category).initial_half);
  // The same walk as in allsprite, collecting names. A new kind of step needs a case in both
  // switches. The none image is listed once although several sprites use it.
  for (const layout::MakeStep& step : w.rest) {
    switch (step.what) {
      case layout::Make::Thumbnails:
        out.insert(out.end(), entry(step.category).thumbnails.begin(),
                   entry(step.category).thumbnails.end());
        break;
      case layout::Make::FullLayer:
        out.push_back(entry(step.category).initial_full);
        break;
      case layout::Make::NoneThumbnails:
        out.push_back(kNoneThumbnail);
        break;
    }
  }
}

void DressupRoom::make_thumbnails(Category c) {
  const layout::Wardrobe& w = layout_.wardrobe;
  const bool far =
      std::find(w.far_thumbnails.begin(), w.far_thumbnails.end(), c) != w.far_thumbnails.end();
  std::vector<tarnix::Sprite*>& group = nodes_.thumbnails[index_of(c)];
  for (const char* image : entry(c).thumbnails) {
    tarnix::Sprite* sprite = tarnix::Sprite::create_with_texture(
        tarnix::engine().texture_cache().add_image_if_present(image));
    sprite->set_position(place(far ? w.far_park : kPark));
    sprite->set_scale(scaleX, scaleY);
    add_child(sprite, w.thumbnail_z);
    group.push_back(sprite);
  }
}

void DressupRoom::fill_arrived_thumbnails() {
  for (const CategoryCatalogue& cat : wardrobe_->categories) fill_thumbnails(cat.category);
}

// Thumbnails whose pictures came after the room opened get them (a picture that never comes was
// reported, once, as the room opened).
void DressupRoom::fill_thumbnails(Category c) {
  const CategoryCatalogue* cat = wardrobe_->find(c);
  if (cat == nullptr) return;
  const std::vector<tarnix::Sprite*>& group = nodes_.thumbnails[index_of(c)];
  tarnix::TextureCache& cache = tarnix::engine().texture_cache();
  for (std::size_t i = 0; i < group.size() && i < cat->thumbnails.size(); ++i) {
    if (group[i]->image_name().empty())
      group[i]->set_texture(cache.add_image_if_present(cat->thumbnails[i]));
  }
}

// [panels] ----------------------------------------------------------------------------------------

// A handler of a category the room lacks (or level2's skin colour) opens nothing. Level2's top
// panel then keeps the skirt off a long top; once a skirt replaced the long top by a short one
// (top choice 0) no long top stands, so the panel must not hide the chosen skirt.
void DressupRoom::open_category(Category c) {
  fill_thumbnails(c);
  if (!open_panel(panels::room_panels(level()), nodes_, c, window_size())) return;
  const layout::TopSkirtCoupling* tc = coupling_of(c);
  if (c != Category::Top || tc == nullptr || !tc->top_panel_moves_skirt) return;
  const int standing_top = top_choice_ == 1 ? selected(Category::Top) : 0;
  place_skirt_for_top_panel(nodes_, *tc, window_size(), standing_top);
}

// The category handlers take no arguments so that they fit the pointer table used by make_item.
// Each one supplies its category, and the shared logic stays in open_category.
void DressupRoom::change_eye() {
  open_category(Category::EyeColour);
}
void DressupRoom::change_lipcolor() {
  open_category(Category::Lipstick);
}
void DressupRoom::change_eyelash() {
  open_category(Category::Eyelash);
}
void DressupRoom::change_eyebrow() {
  open_category(Category::Eyebrow);
}
void DressupRoom::change_eyeshadow() {
  open_category(Category::Eyeshadow);
}
void DressupRoom::change_earring() {
  open_category(Category::Earring);
}
void DressupRoom::change_nackless() {
  open_category(Category::Necklace);
}
void DressupRoom::change_hair() {
  open_category(Category::Hair);
}
void DressupRoom::change_char_color() {
  open_category(Category::SkinColour);
}
void DressupRoom::change_dress() {
  open_category(Category::Dress);
}
void DressupRoom::changetop() {
  open_category(Category::Top);
}
void DressupRoom::changescurt() {
  open_category(Category::Skirt);
}
void DressupRoom::change_sweter() {
  open_category(Category::Sweater);
}
void DressupRoom::change_beslet() {
  open_category(Category::Bracelet);
}
void DressupRoom::change_shoues() {
  open_category(Category::Shoes);
}
void DressupRoom::change_bg() {
  open_category(Category::Background);
}
void DressupRoom::closepanel() {
  close_panel(panels::room_panels(level()), nodes_, view_mode_, window_size());
}

// [views] -----------------------------------------------------------------------------------------

void DressupRoom::gofullcharacter() {
  if (!replaying_) history_.record({{LookAction::Kind::View, Category::EyeColour, 2}});
  enter_view(View::Full);
}
void DressupRoom::gohalfcharacter() {
  if (!replaying_) history_.record({{LookAction::Kind::View, Category::EyeColour, 1}});
  enter_view(View::Half);
}

// Closes any open panel, swaps the category buttons and the character, then brings the entering
// view's layers up to date with what was chosen in the other view.
void DressupRoom::enter_view(View v) {
  // The two directions differ in data alone: the table entry says where things go, and the view
  // picks the character and layers. view_mode_ is updated first and remains the record closepanel
  // passes on.
  const layout::ViewEntry& e = v == View::Full ? layout_.full : layout_.half;
  view_mode_ = v == View::Full ? 2 : 1;
  if (e.log_line != nullptr) tarnix::log(e.log_line);
  swap_view_buttons(v);
  nodes_.side_panel->set_position(place(kPark));
  nodes_.close_button->set_position(place(kPark));
  nodes_.button_strip->set_position(place(e.strip));
  park_leaving_view(e, v == View::Full ? View::Half : View::Full);
  // Buttons of the leaving view move away before those of the entering view come in. If a node
  // were listed in both tables, its place in the second would win.
  move(e.buttons_out);
  move(e.buttons_in);
  (v == View::Full ? nodes_.full_character : nodes_.half_character)
      ->set_position(place(e.character));
  for (const layout::LayerPlace& lp : e.layers) place_layer(lp, v);
  for (std::size_t i = 0; i < nodes_.none_thumbnails.size(); ++i) {
    // Parks and sprites are matched by index, so the view's table needs a parking place for each
    // none thumbnail.
    nodes_.none_thumbnails[i]->set_position(place(e.none_parks[i]));
  }
  for (const layout::ThumbnailPark& park : e.thumbnail_parks) park_thumbnails(park);
  // Carrying over comes last and changes pictures, not places: the layers have been positioned
  // above and now receive the item chosen in the other view.
  for (Category c : e.carry) carry_over(c, v);
}

// Thumbnails 1..n of the group, n the number a touch tests; those never shown need no parking.
void DressupRoom::park_thumbnails(const layout::ThumbnailPark& park) {
  const std::vector<tarnix::Sprite*>& group = nodes_.thumbnails[index_of(park.category)];
  // The tested count must not exceed the group's size. For level 6 eyeshadow this moves six of the
  // nine sprites; the other three stay where make_thumbnails put them.
  const std::size_t tested = static_cast<std::size_t>(entry(park.category).tested);
  for (std::size_t k = 0; k < tested; ++k) group[k]->set_position(place(park.to));
}

// Exactly one of the two buttons at (430, 980) is visible and enabled: the one leading away.
void DressupRoom::swap_view_buttons(View entering) {
  const bool full = entering == View::Full;
  nodes_.half_view_button->set_visible(full);
  nodes_.half_view_button->set_enabled(full);
  nodes_.full_view_button->set_visible(!full);
  nodes_.full_view_button->set_enabled(!full);
}

void DressupRoom::park_leaving_view(const layout::ViewEntry& e, View leaving) {
  (leaving == View::Half ? nodes_.half_character : nodes_.full_character)
      ->set_position(place(e.leaving_character));
  const PerCategory<tarnix::Sprite*>& layers =
      leaving == View::Half ? nodes_.half_layers : nodes_.full_layers;
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    // Slots are null for categories the room has no layer for in this view. The others go to the
    // common parking place unless the view's table names another; if a category is listed twice,
    // the later entry counts.
    if (layers[i] == nullptr) continue;
    panels::Place to = kPark;
    for (const layout::LayerPlace& lp : e.leaving_layer_parks) {
      if (index_of(lp.category) == i) to = lp.place;
    }
    layers[i]->set_position(place(to));
  }
}

void DressupRoom::place_layer(const layout::LayerPlace& lp, View entering) {
  tarnix::Sprite* sprite = layer_sprite(lp.category, entering);
  assert(sprite != nullptr && "dressup: view table places a layer the room lacks");
  sprite->set_position(place(lp.place));
  // Entering the full view, the skirt needs a second step, since its place and picture depend on
  // the top. In a room without a coupling it keeps the place just given.
  if (lp.category != Category::Skirt || entering != View::Full) return;
  if (const layout::TopSkirtCoupling* tc = coupling_of(Category::Skirt)) place_coupled_skirt(*tc);
}

// Selected index 0, or no texture for the item in this view: the layer keeps what it shows.
void DressupRoom::carry_over(Category c, View entering) {
  // A coupled top cannot be carried by its index alone, because the short top may have taken over
  // while the index still names the long one. Going to the full view needs no such case, as
  // choose_top and choose_skirt change that layer directly.
  if (c == Category::Top && entering == View::Half) {
    if (const layout::TopSkirtCoupling* tc = coupling_of(c)) return carry_coupled_top(*tc);
  }
  const int k = selected(c);
  if (k == 0) return;
  const Item& item = entry(c).item(k);
  const char* image = entering == View::Half ? item.half : item.full;
  if (image == nullptr) return;
  set_texture(layer_sprite(c, entering), image);
}

void DressupRoom::set_texture(tarnix::Sprite* sprite, const char* image) {
  assert(sprite != nullptr && image != nullptr && "dressup: texture for a missing sprite");
  // The cache logs a failed load; the sprite then keeps the picture it has.
  if (tarnix::Texture* texture = tarnix::engine().texture_cache().add_image(image)) {
    sprite->set_texture(texture);
  }
}

// [touch] -----------------------------------------------------------------------------------------

// Every category is tested on every touch, in the room's order; the first hit within a category
// counts, and nothing stops the walk early.
void DressupRoom::touches_began(const tarnix::TouchSet& touches) {
  const std::optional<tarnix::Vec2> at = log_touch_began(touches, TouchSpace::Layer);
  if (!at) return;
  touch_point_ = *at;
  LookActions chosen;
  for (Category c : layout_.walk) {
    const CategoryCatalogue& cat = entry(c);
    const int hit = thumbnail_hit(cat);
    if (hit == 0) continue;
    const int item = hit > cat.tested ? cat.item_count() : cat.item_for_thumbnail(hit);
    put_on(c, item);
    chosen.push_back({LookAction::Kind::PutOn, c, item});
  }
  // One tap is one step to undo, whatever it put on.
  if (!replaying_) history_.record(std::move(chosen));
}

// Thumbnail 1..tested under the touch point, tested + 1 for the category's none thumbnail, else 0.
int DressupRoom::thumbnail_hit(const CategoryCatalogue& cat) const {
  const std::vector<tarnix::Sprite*>& group = nodes_.thumbnails[index_of(cat.category)];
  for (int k = 1; k <= cat.tested; ++k) {
    if (group[static_cast<std::size_t>(k - 1)]->bounding_box().contains(touch_point_)) return k;
  }
  // The none thumbnail is tested after the real ones, so a real thumbnail wins where they overlap.
  // The catalogue counts it from 1 with 0 for no such thumbnail, hence the check before
  // subtracting 1 for the index.
  if (cat.none_thumbnail != 0 &&
      nodes_.none_thumbnails[static_cast<std::size_t>(cat.none_thumbnail - 1)]
          ->bounding_box()
          .contains(touch_point_)) {
    return cat.tested + 1;
  }
  return 0;
}

void DressupRoom::put_on(Category c, int item) {
  // Coupled tops and skirts take their own path, since choosing one also affects the other. The
  // plain path below changes a single layer.
  if (const layout::TopSkirtCoupling* tc = coupling_of(c)) {
    return c == Category::Top ? choose_top(*tc, item) : choose_skirt(*tc, item);
  }
  const CategoryCatalogue& cat = entry(c);
  // The index is stored for categories whose choice must reach the other view. Only the view named
  // by the catalogue gets its picture here; Both counts as full, which is enough for the
  // background as it has one sprite.
  if (cat.has_selected_index) set_selected(c, item);
  const Item& it = cat.item(item);
  const View v = cat.touch == TouchView::Half ? View::Half : View::Full;
  set_texture(layer_sprite(c, v), v == View::Half ? it.half : it.full);
}

// [coupling] --------------------------------------------------------------------------------------

// The room's coupling when `c` is its top or its skirt; null otherwise.
const layout::TopSkirtCoupling* DressupRoom::coupling_of(Category c) const {
  // Filtering by category first lets callers pass any category. The result may still be null for a
  // top or skirt in a room whose layout has no coupling, so it has to be checked.
  if (c != Category::Top && c != Category::Skirt) return nullptr;
  return layout_.coupling;
}

bool DressupRoom::long_top_stands(const layout::TopSkirtCoupling& tc) const {
  // Both conditions are needed. The selected index remembers the last top picked from the panel,
  // and top_choice_ tells whether that top is still worn or was replaced by the short one.
  return tc.is_long_top(selected(Category::Top)) && top_choice_ == 1;
}

void DressupRoom::choose_top(const layout::TopSkirtCoupling& tc, int k) {
  set_selected(Category::Top, k);
  // Picking a top cancels an earlier replacement by the short top. The full view changes now; the
  // half view follows in carry_coupled_top. A long top sends the skirt to the parking place, any
  // other brings it back under the top.
  top_choice_ = 1;
  set_texture(layer_sprite(Category::Top, View::Full), entry(Category::Top).item(k).full);
  layer_sprite(Category::Skirt, View::Full)
      ->set_position(place(tc.is_long_top(k) ? kPark : tc.skirt_under_top));
}

// The top index stays as it was, even when the long top gives way to the short one.
void DressupRoom::choose_skirt(const layout::TopSkirtCoupling& tc, int k) {
  tarnix::Sprite* skirt = layer_sprite(Category::Skirt, View::Full);
  if (tc.skirt_shown_when_chosen) skirt->set_visible(true);
  const CategoryCatalogue& skirts = entry(Category::Skirt);
  if (skirts.has_selected_index) set_selected(Category::Skirt, k);
  // Say the selected top is a long one. The first skirt sets top_choice_ to 0 and shows the short
  // top; the index stays, so a second skirt takes the same branch again with the same result. With
  // another top selected, top_choice_ becomes 1 and the top's picture is left alone.
  if (tc.is_long_top(selected(Category::Top))) {
    top_choice_ = 0;
    set_texture(layer_sprite(Category::Top, View::Full), tc.short_top_full);
  } else {
    top_choice_ = 1;
  }
  // Skirts numbered above last_placed_skirt change their picture without being moved, so they
  // appear wherever the skirt sprite stands at that moment.
  if (k <= tc.last_placed_skirt) skirt->set_position(place(tc.skirt_place));
  set_texture(skirt, skirts.item(k).full);
}

// Entering the full view, after the skirt was placed under the top.
void DressupRoom::place_coupled_skirt(const layout::TopSkirtCoupling& tc) {
  tarnix::Sprite* skirt = layer_sprite(Category::Skirt, View::Full);
  // Under a standing long top the skirt keeps the place that place_layer has just set and gets a
  // special picture. In the other cases the picture stays and the place is corrected.
  if (long_top_stands(tc)) {
    set_texture(skirt, tc.skirt_under_long_top);
    return;
  }
  if (tc.skirt_place_log != nullptr) tarnix::log(tc.skirt_place_log);
  skirt->set_position(place(tc.skirt_place));
}

void DressupRoom::carry_coupled_top(const layout::TopSkirtCoupling& tc) {
  tarnix::Sprite* top = layer_sprite(Category::Top, View::Half);
  const int k = selected(Category::Top);
  // A top_choice_ of 0 means the short top is worn, whatever the index says. Otherwise the index
  // must lie within 1 to the item count; 0, meaning no top chosen yet, leaves the half view as it
  // was.
  if (top_choice_ == 0) {
    if (tc.short_top_log != nullptr) tarnix::log(tc.short_top_log);
    set_texture(top, tc.short_top_half);
  } else if (top_choice_ == 1 && k >= 1 && k <= entry(Category::Top).item_count()) {
    // The log text is a format string from the layout table and receives the item number, so it
    // must contain one matching integer conversion.
    if (tc.top_log != nullptr) tarnix::logf(tc.top_log, k);
    set_texture(top, entry(Category::Top).item(k).half);
  }
}

// [leaving] ---------------------------------------------------------------------------------------

// The room stays when the next screen cannot be built.
void DressupRoom::gomenu() {
  // The navigation call reports failure by returning false. In that case the room logs the error
  // and stays usable, as nothing has been taken down here beforehand.
  if (!navigation().show_carousel(ScreenTransition::FlipRightOver)) cannot_leave_for("carousel");
}

void DressupRoom::gohome() {
  if (!navigation().show_main_menu(ScreenTransition::Fade)) cannot_leave_for("main menu");
}

// The back key leads to the same carousel as the menu button but uses a fade instead of the flip.
void DressupRoom::key_back_clicked() {
  if (!navigation().show_carousel(ScreenTransition::Fade)) cannot_leave_for("carousel");
}

void DressupRoom::cannot_leave_for(const char* screen) {
  tarnix::log_tagged(tarnix::LogLevel::Error, "dressup", std::string("cannot build the ") + screen);
}

void DressupRoom::playsound() {}

// [replay] ----------------------------------------------------------------------------------------

// The opening snapshot holds every node; the room's own state goes back to init()'s values.
void DressupRoom::replay(const LookActions& actions) {
  opening_.restore();
  view_mode_ = 1;
  selected_ = {};
  top_choice_ = 0;
  replaying_ = true;
  for (const LookAction& a : actions) run(a);
  replaying_ = false;
}

// An item the room's wardrobe lacks is refused here, so a stored look never reaches put_on wrong.
// An item goes on as by hand: its panel opened, the thumbnail's choice, the panel closed.
void DressupRoom::run(const LookAction& a) {
  if (a.kind == LookAction::Kind::View) {
    if (a.value == 2 && view_mode_ != 2) gofullcharacter();
    if (a.value == 1 && view_mode_ != 1) gohalfcharacter();
    return;
  }
  if (std::find(layout_.walk.begin(), layout_.walk.end(), a.category) == layout_.walk.end()) return;
  const CategoryCatalogue& cat = entry(a.category);
  if (a.value < 1 || a.value > cat.item_count()) return;
  (this->*category_handler(a.category))();
  put_on(a.category, a.value);
  closepanel();
  if (!replaying_) history_.record({a});
}

}  // namespace dressup
