// The princess carousel. Sections: [construction] [paging] [leaving] [input].
// Every entry starts at princess 1, empties the texture cache and asks the host for an advert.
#include "screens/levelselection.h"

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "dressup/rooms.h"
#include "screens/hello_world.h"
#include "screens/screen_parts.h"
#include "tarnix/actions.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"
#include "tarnix/transitions.h"

namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr tarnix::Vec2 kCardPlace{384.0f, 512.0f};
constexpr tarnix::Vec2 kHomePlace{100.0f, 930.0f};
constexpr tarnix::Vec2 kNextPlace{650.0f, 150.0f};
constexpr tarnix::Vec2 kPreviousPlace{100.0f, 150.0f};
constexpr tarnix::Vec2 kArrowPark{12000.0f, 12000.0f};
constexpr float kCardParkX = 120000.0f;
constexpr int kButtonZ = 100;


// How each princess is started: her log line (if any) and whether her room slides in from the
// right (1-4) or fades in through black (5, 6).
struct PrincessStart {
  const char* log_line;
  bool slide_in;
};
constexpr PrincessStart kPrincessStarts[levelselection::kPrincessCount] = {
    {"in level1", true}, {nullptr, true},  {nullptr, true},
    {"hello", true},     {nullptr, false}, {nullptr, false}};

// Card N runs the N-th of these.
constexpr void (levelselection::*kStartHandlers[levelselection::kPrincessCount])() = {
    &levelselection::start_princess1, &levelselection::start_princess2,
    &levelselection::start_princess3, &levelselection::start_princess4,
    &levelselection::start_princess5, &levelselection::start_princess6};

// A ring turning for ever at a point, added at default z.
tarnix::Sprite* add_ring(tarnix::Layer& layer, tarnix::Vec2 place, tarnix::Vec2 scale,
                         float seconds, float degrees) {
  tarnix::Sprite* ring = add_sprite(layer, "shopcircle.png", place, scale);
  ring->run_action(turn_for_ever(seconds, degrees));
  return ring;
}

// A one-item menu at a point; the item shows one image in both states.
tarnix::Menu* add_button(tarnix::Layer& layer, const char* image, tarnix::Vec2 place,
                         tarnix::Vec2 scale, int z, tarnix::MenuCallback callback) {
  tarnix::MenuItemImage* item = tarnix::MenuItemImage::create(image, image, std::move(callback));
  item->set_scale(scale.x, scale.y);
  tarnix::Menu* menu = tarnix::Menu::create({item});
  menu->set_position(place);
  layer.add_child(menu, z);
  return menu;
}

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
  const tarnix::Size window = e.director().window_size();
  W = window.width;
  H = window.height;
  e.audio().stop_all_effects();
  if (!Layer::init()) return false;
  set_name("levelselection");
  tarnix::log("1 ");
  set_keypad_enabled(false);
  GoogleAnalytics::sendScreen("Wardrova_levelselection");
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
  scaleX = W / 768.0f;
  scaleY = H / 1024.0f;
  add_sprite(*this, "levelbgg.png", {W / 2.0f, H / 2.0f}, {scaleX, scaleY}, -1);
  build_home();
  build_cards();
  build_arrows();

  tarnix::log("5 ");
  out_of_screen();
  previous_arrow->set_position(kArrowPark);
  previous_ring->set_position(kArrowPark);
  cards[0]->set_position(design_point(kCardPlace));
  schedule_once("setkey_back_enable", 1.0f, [this] { setkey_back_enable(); });
  tarnix::log("6");
  return true;
}

tarnix::Vec2 levelselection::design_point(tarnix::Vec2 p) const {
  return window_point({W, H}, p);
}

void levelselection::build_home() {
  const tarnix::Vec2 place = design_point(kHomePlace);
  home_ring = add_ring(*this, place, {scaleX, scaleY}, 20.0f, -360.0f);
  home_button = add_button(*this, "l6_home.png", place, {scaleX, scaleY}, 2,
                           [this](tarnix::MenuItem*) { goback(); });
}

void levelselection::build_cards() {
  for (int n = 1; n <= kPrincessCount; ++n) {
    const auto handler = kStartHandlers[n - 1];
    cards[n - 1] = add_button(*this, levelselection::kCardImages[n - 1], design_point(kCardPlace), {scaleX, scaleY},
                              kButtonZ, [this, handler](tarnix::MenuItem*) { (this->*handler)(); });
  }
}

// The next arrow is the previous arrow's picture mirrored.
void levelselection::build_arrows() {
  next_ring = add_ring(*this, design_point(kNextPlace), {scaleX, scaleY}, 40.0f, 360.0f);
  next_arrow = add_button(*this, "levelselection_back.png", design_point(kNextPlace),
                          {-scaleX, scaleY}, kButtonZ, [this](tarnix::MenuItem*) { move_next(); });
  previous_ring = add_ring(*this, design_point(kPreviousPlace), {scaleX, scaleY}, 40.0f, 360.0f);
  previous_arrow =
      add_button(*this, "levelselection_back.png", design_point(kPreviousPlace), {scaleX, scaleY},
                 kButtonZ, [this](tarnix::MenuItem*) { move_previous(); });
  previous_arrow_item = static_cast<tarnix::MenuItemImage*>(previous_arrow->children().front());
}

// [paging] --------------------------------------------------------------------------------------

// Cards are parked at x = 120000 window units (unscaled) and the design height 512.
void levelselection::out_of_screen() {
  tarnix::log("5.1");
  for (tarnix::Menu* card : cards) card->set_position(kCardParkX, H / 1024.0f * kCardPlace.y);
  tarnix::log("5.2");
}

void levelselection::set_image_on_screen() {
  out_of_screen();
  if (current_princess_ >= 1 && current_princess_ <= kPrincessCount) {
    cards[current_princess_ - 1]->set_position(design_point(kCardPlace));
  }
}

void levelselection::move_next() {
  current_princess_ += 1;
  if (current_princess_ == kPrincessCount) {
    next_arrow->set_position(kArrowPark);
    next_ring->set_position(kArrowPark);
  }
  previous_ring->set_opacity(255);
  previous_arrow_item->set_opacity(255);
  previous_arrow->set_enabled(true);
  previous_arrow->set_position(design_point(kPreviousPlace));
  previous_ring->set_position(design_point(kPreviousPlace));
  set_image_on_screen();
}

void levelselection::move_previous() {
  current_princess_ -= 1;
  if (current_princess_ == 1) {
    previous_arrow->set_position(kArrowPark);
    previous_ring->set_position(kArrowPark);
  }
  set_image_on_screen();
  next_arrow->set_position(design_point(kNextPlace));
  next_ring->set_position(design_point(kNextPlace));
}

// [leaving] -------------------------------------------------------------------------------------

void levelselection::start_princess(int n) {
  const PrincessStart& start = kPrincessStarts[n - 1];
  demoClass::AISPromotion_HideMoreButton();
  if (start.log_line != nullptr) tarnix::log(start.log_line);
  tarnix::Scene* room = princess_scene(n);
  if (room == nullptr) return;
  tarnix::Scene* transition =
      start.slide_in
          ? static_cast<tarnix::Scene*>(tarnix::TransitionMoveInR::create(kTransitionSeconds, room))
          : static_cast<tarnix::Scene*>(tarnix::TransitionFade::create(kTransitionSeconds, room));
  tarnix::engine().director().replace_scene(transition);
}

void levelselection::start_princess1() {
  start_princess(1);
}
void levelselection::start_princess2() {
  start_princess(2);
}
void levelselection::start_princess3() {
  start_princess(3);
}
void levelselection::start_princess4() {
  start_princess(4);
}
void levelselection::start_princess5() {
  start_princess(5);
}
void levelselection::start_princess6() {
  start_princess(6);
}

void levelselection::goback() {
  tarnix::Engine& e = tarnix::engine();
  if (tarnix::Scene* menu = HelloWorld::scene()) {
    e.director().replace_scene(tarnix::TransitionFade::create(kTransitionSeconds, menu));
  }
  e.texture_cache().remove_unused_textures();
}

void levelselection::setkey_back_enable() {
  set_keypad_enabled(true);
}

// [input] ---------------------------------------------------------------------------------------

void levelselection::touches_began(const tarnix::TouchSet& touches) {
  tarnix::log("touch here");
  const tarnix::Vec2 world =
      tarnix::engine().director().convert_to_gl(touches.front().location_in_view);
  touch_point = convert_to_node_space(world);
  tarnix::logf(" x=%0.2f", touch_point.x);
  tarnix::logf(" y=%0.2f", touch_point.y);
}

void levelselection::touches_moved(const tarnix::TouchSet&) {}

void levelselection::touches_ended(const tarnix::TouchSet&) {}

// Unlike the home button, the back key leaves the texture cache alone.
void levelselection::key_back_clicked() {
  if (tarnix::Scene* menu = HelloWorld::scene()) {
    tarnix::engine().director().replace_scene(
        tarnix::TransitionFade::create(kTransitionSeconds, menu));
  }
}
