// SPDX-License-Identifier: MIT
// Princess 1's frame: background, strip, panel, twelve one-button menus, close button, views, top
// menus, in this order. The home button shares the hidden top menu with the sound button.
#include "dressup/level1.h"

#include "dressup/level1_layout.h"

namespace room1 = dressup::layout::room1;
using dressup::layout::kPark;

level1::level1() : DressupRoom(dressup::princess(1)) {}

// The constructor is protected, so create_screen, a friend of the class, is what builds the room.
level1* level1::create() {
  return create_screen<level1>();
}

tarnix::Scene* level1::scene() {
  return scene_with_screen<level1>();
}

// Runs before the wardrobe sprites are made and reads the room1 constants directly, since this
// room's layout has a null frame table. Results go into nodes() because later moves look them up
// there.
void level1::build_frame() {
  dressup::RoomNodes& n = nodes();
  n.background = add_sprite(wardrobe().background, window_centre(), -1);
  n.button_strip = add_sprite(room1::kStripImage, room1::kStripPlace, room1::kStripZ);
  n.side_panel = add_sprite(room1::kPanelImage, kPark, room1::kPanelZ);
  add_own_buttons(room1::kFaceButtons);
  n.close_button = add_one_item_menu(make_item(room1::kCloseImage, &DressupRoom::closepanel), kPark,
                                     room1::kCloseZ);
  // Parked because the room opens on the half character; entering the full view brings it to
  // design (350, 490).
  n.full_character = add_sprite(wardrobe().full_character, kPark, 0);
  add_own_buttons(room1::kBodyButtons);
  build_view_buttons(room1::kHalfViewImage, room1::kFullViewImage, room1::kViewButtonsZ);
  build_top_menus(room1::kTopMenus);
}

// An image added to build_frame belongs here too, or it misses the early decode. The list comes to
// 22 names: ten fixed ones, eight face buttons and four body buttons.
void level1::frame_images(std::vector<const char*>& out) const {
  out.insert(out.end(), {wardrobe().background, room1::kStripImage, room1::kPanelImage,
                         room1::kCloseImage, wardrobe().full_character, room1::kHalfViewImage,
                         room1::kFullViewImage, room1::kTopMenus.home_image,
                         room1::kTopMenus.sound_image, room1::kTopMenus.menu_image});
  for (const dressup::layout::OwnMenuButton& b : room1::kFaceButtons) out.push_back(b.image);
  for (const dressup::layout::OwnMenuButton& b : room1::kBodyButtons) out.push_back(b.image);
}

void level1::add_own_buttons(std::span<const dressup::layout::OwnMenuButton> buttons) {
  dressup::RoomNodes& n = nodes();
  for (const dressup::layout::OwnMenuButton& b : buttons) {
    // Item and menu share the category's index, so the order of the table rows does not affect
    // which panel a button opens.
    const std::size_t i = dressup::index_of(b.category);
    n.category_buttons[i] = make_item(b.image, category_handler(b.category));
    n.category_button_menus[i] = add_one_item_menu(n.category_buttons[i], b.place, b.z);
  }
}
