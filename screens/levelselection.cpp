// SPDX-License-Identifier: MIT
// The princess carousel. Sections: [construction] [paging] [leaving] [input].
// Every entry starts at princess 1, empties the texture cache and asks the host for an advert.
#include "screens/levelselection.h"

#include <string>

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "app/navigation.h"
#include "app/outside_names.h"
#include "screens/screen_parts.h"
#include "tarnix/actions.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"

namespace {

// The places are design coordinates, with the card at the centre of the 768 by 1024 design frame,
// and go through window_point before use. The two parking values skip that conversion, since they
// only have to lie far outside the window.
constexpr tarnix::Vec2 kCardPlace{384.0f, 512.0f};
constexpr tarnix::Vec2 kHomePlace{100.0f, 930.0f};
constexpr tarnix::Vec2 kNextPlace{650.0f, 150.0f};
constexpr tarnix::Vec2 kPreviousPlace{100.0f, 150.0f};
constexpr tarnix::Vec2 kArrowPark{12000.0f, 12000.0f};
constexpr float kCardParkX = 120000.0f;
constexpr int kButtonZ = 100;

}  // namespace

levelselection* levelselection::create() {
  return create_screen<levelselection>();
}

tarnix::Scene* levelselection::scene() {
  return scene_with_screen<levelselection>();
}

// [construction] --------------------------------------------------------------------------------

bool levelselection::init() {
  tarnix::Engine& e = tarnix::engine();
  begin_build();
  if (!Layer::init()) return false;
  set_name(std::string(outside_names::kCarouselNode));
  tarnix::log("1 ");
  GoogleAnalytics::sendScreen(outside_names::kCarouselScreenView);
  // Has to agree with the opening layout set at the end of init: card 1 in the middle and the
  // previous arrow parked.
  current_princess_ = 1;
  tarnix::log("2");
  // Textures still held by the outgoing scene stay alive until that scene is destroyed.
  e.texture_cache().remove_all_textures();
  tarnix::log("3 ");
  demoClass::ShowFullScreenAd();
  demoClass::AISPromotion_ShowHomeScreenPopup(false);
  demoClass::AISPromotion_ShowMoreButton();
  tarnix::log("4 ");

  set_touch_enabled(true);
  // Depth -1 keeps the background behind everything else here: the rings stand at the default
  // depth, the home button at 2, the cards and arrows at 100.
  add_sprite("levelbgg.png", {W / 2.0f, H / 2.0f}, -1);
  build_home();
  build_cards();
  build_arrows();

  tarnix::log("5 ");
  // The builders leave all the cards stacked in the middle and both arrows in view, so the opening
  // state is set only now. It also needs the pointers they fill in.
  out_of_screen();
  previous_arrow->set_position(kArrowPark);
  previous_ring->set_position(kArrowPark);
  cards[0]->set_position(window_point(kCardPlace));
  hold_back_key();
  tarnix::log("6");
  return true;
}

tarnix::Sprite* levelselection::add_ring(tarnix::Vec2 place, float seconds, float degrees) {
  tarnix::Sprite* ring = add_sprite("shopcircle.png", place);
  ring->run_action(turn_for_ever(seconds, degrees));
  return ring;
}

// The scale goes on the item and the position on the menu, so paging can park and restore a button
// by moving its menu without disturbing its scale or mirroring.
tarnix::Menu* levelselection::add_button(const char* image, tarnix::Vec2 place, tarnix::Vec2 scale,
                                         int z, tarnix::MenuCallback callback) {
  tarnix::MenuItemImage* item = tarnix::MenuItemImage::create(image, image, std::move(callback));
  item->set_scale(scale.x, scale.y);
  tarnix::Menu* menu = tarnix::Menu::create({item});
  menu->set_position(place);
  add_child(menu, z);
  return menu;
}

void levelselection::build_home() {
  const tarnix::Vec2 place = window_point(kHomePlace);
  // One full turn in 20 seconds, against the arrow rings' 40 and in the opposite direction.
  home_ring = add_ring(place, 20.0f, -360.0f);
  home_button = add_button("l6_home.png", place, {scaleX, scaleY}, 2,
                           [this](tarnix::MenuItem*) { goback(); });
}

// Card n shows princess n's picture and starts her room.
void levelselection::build_cards() {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const dressup::Princess& row = dressup::kPrincesses[i];
    // `row` refers to an entry of the princess table rather than to a loop copy, so the callback
    // can still use it after the loop has ended.
    cards[i] = add_button(row.card_image, window_point(kCardPlace), {scaleX, scaleY}, kButtonZ,
                          [this, &row](tarnix::MenuItem*) { start_princess(row); });
  }
}

// The next arrow is the previous arrow's picture mirrored.
void levelselection::build_arrows() {
  next_ring = add_ring(window_point(kNextPlace), 40.0f, 360.0f);
  next_arrow = add_button("levelselection_back.png", window_point(kNextPlace), {-scaleX, scaleY},
                          kButtonZ, [this](tarnix::MenuItem*) { move_next(); });
  previous_ring = add_ring(window_point(kPreviousPlace), 40.0f, 360.0f);
  previous_arrow =
      add_button("levelselection_back.png", window_point(kPreviousPlace), {scaleX, scaleY},
                 kButtonZ, [this](tarnix::MenuItem*) { move_previous(); });
  // The cast holds because add_button puts exactly one MenuItemImage in the menu. The item is kept
  // because move_next sets its opacity.
  previous_arrow_item = static_cast<tarnix::MenuItemImage*>(previous_arrow->children().front());
}

// [paging] --------------------------------------------------------------------------------------

// Cards are parked at x = 120000 window units (unscaled) and the design height 512.
void levelselection::out_of_screen() {
  tarnix::log("5.1");
  for (tarnix::Menu* card : cards) card->set_position(kCardParkX, window_point(kCardPlace).y);
  tarnix::log("5.2");
}

// Parking every card first means at most one is in view, whichever was showing before. Princess
// numbers start at 1 and the array at 0, so princess 3 is cards[2]; a number outside the range
// leaves all of them parked.
void levelselection::set_image_on_screen() {
  out_of_screen();
  if (current_princess_ >= 1 && current_princess_ <= dressup::kPrincessCount) {
    cards[current_princess_ - 1]->set_position(window_point(kCardPlace));
  }
}

// There is no range check on the step itself: it must not be called at the last princess, which
// parking the next arrow there ensures for taps. With six princesses, the step from 5 to 6 parks
// the arrow and its ring.
void levelselection::move_next() {
  current_princess_ += 1;
  if (current_princess_ == dressup::kPrincessCount) {
    next_arrow->set_position(kArrowPark);
    next_ring->set_position(kArrowPark);
  }
  previous_ring->set_opacity(255);
  previous_arrow_item->set_opacity(255);
  previous_arrow->set_enabled(true);
  // After a step forward the number is at least 2, so there is always a princess to go back to and
  // the previous arrow can be shown without a test.
  previous_arrow->set_position(window_point(kPreviousPlace));
  previous_ring->set_position(window_point(kPreviousPlace));
  set_image_on_screen();
}

// Mirrors move_next and must not be called at princess 1. The step from 2 to 1 parks the previous
// arrow; the next arrow returns unconditionally, because a step back always leaves a princess
// ahead.
void levelselection::move_previous() {
  current_princess_ -= 1;
  if (current_princess_ == 1) {
    previous_arrow->set_position(kArrowPark);
    previous_ring->set_position(kArrowPark);
  }
  set_image_on_screen();
  next_arrow->set_position(window_point(kNextPlace));
  next_ring->set_position(window_point(kNextPlace));
}

// [leaving] -------------------------------------------------------------------------------------

void levelselection::start_princess(const dressup::Princess& row) {
  demoClass::AISPromotion_HideMoreButton();
  // A princess without a log line has a null pointer here and is started silently.
  if (row.start_log != nullptr) tarnix::log(row.start_log);
  // Any entry kind other than Fade slides in from the right.
  const ScreenTransition how = row.entry == dressup::CardEntry::Fade
                                   ? ScreenTransition::Fade
                                   : ScreenTransition::MoveInFromRight;
  // The room comes from the row, not from current_princess_, so the result does not depend on
  // which card is showing.
  navigation().show_room(row.layout->level, how);
}

// This and the five forwards after it pass a fixed princess number; the cards' own callbacks call
// start_princess directly.
void levelselection::start_princess1() {
  start_princess(dressup::princess(1));
}
void levelselection::start_princess2() {
  start_princess(dressup::princess(2));
}
void levelselection::start_princess3() {
  start_princess(dressup::princess(3));
}
void levelselection::start_princess4() {
  start_princess(dressup::princess(4));
}
void levelselection::start_princess5() {
  start_princess(dressup::princess(5));
}
void levelselection::start_princess6() {
  start_princess(dressup::princess(6));
}

void levelselection::goback() {
  navigation().show_main_menu(ScreenTransition::Fade);
  // Milder than the clearing in init: textures that something still holds stay in the cache.
  tarnix::engine().texture_cache().remove_unused_textures();
}

// [input] ---------------------------------------------------------------------------------------

void levelselection::touches_began(const tarnix::TouchSet& touches) {
  // When no point comes back, touch_point keeps its previous value.
  if (auto p = log_touch_began(touches, TouchSpace::Layer)) touch_point = *p;
}

// Unlike the home button, the back key leaves the texture cache alone.
void levelselection::key_back_clicked() {
  navigation().show_main_menu(ScreenTransition::Fade);
}
