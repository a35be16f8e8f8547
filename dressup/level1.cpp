// Princess 1's frame: background, strip, panel, twelve one-button menus, close button, views, top
// menus, in this order. The home button shares the hidden top menu with the sound button.
#include "dressup/level1.h"

#include "dressup/level1_layout.h"

namespace room1 = dressup::layout::room1;
using dressup::layout::kHiddenMenuPark;
using dressup::layout::kPark;

level1::level1() : DressupRoom(room1::kLayout) {}

level1* level1::create() {
  return create_screen<level1>();
}

tarnix::Scene* level1::scene() {
  return scene_with_screen<level1>();
}

void level1::build_frame() {
  dressup::RoomNodes& n = nodes();
  n.background = add_sprite(wardrobe().background, window_centre(), -1);
  n.button_strip = add_sprite(room1::kStripImage, room1::kStripPlace, room1::kStripZ);
  n.side_panel = add_sprite(room1::kPanelImage, kPark, room1::kPanelZ);
  add_own_buttons(room1::kFaceButtons);
  n.close_button = add_one_item_menu(make_item(room1::kCloseImage, &DressupRoom::closepanel), kPark,
                                     room1::kCloseZ);
  n.full_character = add_sprite(wardrobe().full_character, kPark, 0);
  add_own_buttons(room1::kBodyButtons);
  build_view_buttons(room1::kHalfViewImage, room1::kFullViewImage, room1::kViewButtonsZ);
  build_top_menus();
}

void level1::frame_images(std::vector<const char*>& out) const {
  out.insert(out.end(),
             {wardrobe().background, room1::kStripImage, room1::kPanelImage, room1::kCloseImage,
              wardrobe().full_character, room1::kHalfViewImage, room1::kFullViewImage,
              room1::kHomeImage, room1::kSoundImage, room1::kMenuImage});
  for (const dressup::layout::OwnMenuButton& b : room1::kFaceButtons) out.push_back(b.image);
  for (const dressup::layout::OwnMenuButton& b : room1::kBodyButtons) out.push_back(b.image);
}

void level1::add_own_buttons(std::span<const dressup::layout::OwnMenuButton> buttons) {
  dressup::RoomNodes& n = nodes();
  for (const dressup::layout::OwnMenuButton& b : buttons) {
    const std::size_t i = dressup::index_of(b.category);
    n.category_buttons[i] = make_item(b.image, category_handler(b.category));
    n.category_button_menus[i] = add_one_item_menu(n.category_buttons[i], b.place, b.z);
  }
}

void level1::build_top_menus() {
  dressup::RoomNodes& n = nodes();
  n.home_button = make_item(room1::kHomeImage, &DressupRoom::gohome);
  n.sound_button = make_item(room1::kSoundImage, &DressupRoom::playsound);
  n.menu_button = make_item(room1::kMenuImage, &DressupRoom::gomenu);
  n.hidden_top_menu = tarnix::Menu::create({n.home_button, n.sound_button});
  n.hidden_top_menu->set_position(place(kHiddenMenuPark));
  n.hidden_top_menu->align_items_horizontally_with_padding(room1::kTopMenuSpacing);
  add_child(n.hidden_top_menu, 0);
  n.top_menu = tarnix::Menu::create({n.menu_button});
  n.top_menu->set_position(place(room1::kTopMenuPlace));
  n.top_menu->align_items_horizontally_with_padding(room1::kTopMenuSpacing);
  add_child(n.top_menu, 0);
}
