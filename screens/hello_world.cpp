// SPDX-License-Identifier: MIT
// The main menu. Sections: [construction] [settings panel] [share] [callbacks and input].
// Every construction applies the sound switch again; with sound on "MAIN1.mp3" restarts.
#include "screens/hello_world.h"

#include <cassert>
#include <string>

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/google_analytics.h"
#include "app/host_classes.h"
#include "app/navigation.h"
#include "app/outside_names.h"
#include "app/process_state.h"
#include "app/volumes.h"
#include "screens/screen_parts.h"
#include "tarnix/actions.h"
#include "tarnix/engine.h"
#include "tarnix/render_target.h"
#include "tarnix/scene.h"

namespace {

// One full turn in 20 seconds is 18 degrees a second. Both rings use it, so they turn in step.
constexpr float kRingTurnSeconds = 20.0f;
constexpr float kPanelFlightSeconds = 1.0f;
constexpr float kPanelGap = 15.0f;
constexpr tarnix::Vec2 kStartPlace{110.0f, 195.0f};
constexpr tarnix::Vec2 kPanelStackPlace{100.0f, 530.0f};
constexpr tarnix::Vec2 kSettingsMenuPlace{0.0f, 270.0f};
// Far outside any window, so share() can take the start button and its ring out of the picture
// without hiding them or stopping the ring's turn.
constexpr tarnix::Vec2 kSharePark{100000000.0f, 100000000.0f};
// Above the other children added here, whose highest z is 2, so the panel is drawn over the
// artwork and the start button.
constexpr int kSettingsMenuZ = 50000;
constexpr const char* kClickSound = "other button.mp3";

}  // namespace

HelloWorld* HelloWorld::create() {
  return create_screen<HelloWorld>();
}

tarnix::Scene* HelloWorld::scene() {
  return scene_with_screen<HelloWorld>();
}

// [construction] --------------------------------------------------------------------------------

bool HelloWorld::init() {
  tarnix::Engine& e = tarnix::engine();
  begin_build();
  // A failed base init leaves before any sprite or menu exists, so the pointers below are still
  // null.
  if (!Layer::init()) return false;
  set_name(std::string(outside_names::kMainMenuNode));
  GoogleAnalytics::sendScreen(outside_names::kMainMenuScreenView);
  demoClass::AISPromotion_ShowMoreButton();
  demoClass::AISPromotion_ShowHomeScreenPopup(true);
  set_touch_enabled(true);

  build_artwork();
  build_start_button();

  // The switch is not a field of this class: toggle_sound() writes it and a later menu reads it
  // here. Exactly 1 means on; other values take the silent branch.
  if (sound_On_Off == 1) {
    e.audio().play_background_music("MAIN1.mp3", true);
    set_game_volumes(kFullVolume);
  } else {
    set_game_volumes(kSilentVolume);
  }
  create_SettingPanel();
  hold_back_key();
  return true;
}

// Background, princess and the two rings, in the order that sets their draw order.
void HelloWorld::build_artwork() {
  // The z value, not the order of the calls, puts the princess (2) above her ring (0) although she
  // is added first.
  background = add_sprite("mainscreenbg.png", {W / 2.0f, H / 2.0f}, -1);
  princess = add_sprite("princess.png", window_point({535.0f, 300.0f}), 2);
  princess_ring = add_sprite("princesscircle.png", window_point({460.0f, 480.0f}), 0);
  princess_ring->run_action(turn_for_ever(kRingTurnSeconds, 360.0f));
  start_ring = add_sprite("startcircle.png", window_point(kStartPlace));
  start_ring->run_action(turn_for_ever(kRingTurnSeconds, 360.0f));
}

void HelloWorld::build_start_button() {
  start_item = tarnix::MenuItemImage::create("start.png", "start.png",
                                             [this](tarnix::MenuItem*) { startgame(); });
  start_item->set_scale(scaleX, scaleY);
  start_menu = tarnix::Menu::create({start_item});
  // The item keeps its default position in the menu, so moving the menu moves the button. share()
  // relies on this when it parks and restores it.
  start_menu->set_position(window_point(kStartPlace));
  add_child(start_menu, 2);
}

// [settings panel] ------------------------------------------------------------------------------

void HelloWorld::create_SettingPanel() {
  // All three items start stacked on one place and share one callback, which tells them apart by
  // tag.
  auto make_item = [this](const char* image, int tag) {
    tarnix::MenuItemImage* item = tarnix::MenuItemImage::create(
        image, image, [this](tarnix::MenuItem* sender) { ActionOnSettingPanel(sender); });
    item->set_tag(tag);
    item->set_scale(scaleX, scaleY);
    item->set_position(window_point(kPanelStackPlace));
    return item;
  };
  settings_button = make_item("setting.png", kSettingsTag);
  panel_sound_button = make_item("soundon.png", kSoundTag);
  share_button = make_item("share.png", kShareTag);

  // The settings button comes last so that it is drawn over the two buttons stacked beneath it.
  settings_menu = tarnix::Menu::create({panel_sound_button, share_button, settings_button});
  add_child(settings_menu, kSettingsMenuZ);
  settings_menu->set_position(kSettingsMenuPlace);

  set_sound_button_image(sound_On_Off == 1);
  // The panel starts closed, and the covered buttons must not take hits meant for the settings
  // button. This needs both buttons to exist already.
  DisabledPanel();
  panel_open = 0;
}

void HelloWorld::set_sound_button_image(bool sound_on) {
  const char* image = sound_on ? "soundon.png" : "soundoff.png";
  // Both states change together; otherwise a press would flash the picture of the old setting.
  panel_sound_button->set_normal_image(image);
  panel_sound_button->set_selected_image(image);
}

// The previous click is cut off so that clicks never pile up.
void HelloWorld::play_click() {
  tarnix::AudioEngine& audio = tarnix::engine().audio();
  audio.stop_effect(click_effect_id);
  click_effect_id = audio.play_effect(kClickSound);
}

void HelloWorld::ActionOnSettingPanel(tarnix::MenuItem* item) {
  switch (item->tag()) {
    case kSettingsTag:
      toggle_panel();
      break;
    case kSoundTag:
      toggle_sound();
      break;
    case kShareTag:
      share();
      break;
    default:
      break;
  }
}

// The flag flips when a flight starts, not when it lands. A tap in mid-flight therefore turns the
// buttons round from wherever they are.
void HelloWorld::toggle_panel() {
  if (panel_open == 0) {
    open_panel();
  } else {
    close_panel();
  }
}

// The two buttons fly out to the right of the settings button in a row; they can be hit only
// once they have landed.
void HelloWorld::open_panel() {
  play_click();
  panel_open = 1;
  DisabledPanel();
  // The 1.0 has to match kPanelFlightSeconds. If only one changes, the buttons become active in
  // the air or stay dead after landing.
  schedule_once("EnabledPanel", 1.0f, [this] { EnabledPanel(); });
  const tarnix::Vec2 from = settings_button->position();
  tarnix::MenuItemImage* flying[] = {panel_sound_button, share_button};
  for (int i = 1; i <= 2; ++i) {
    tarnix::MenuItemImage* button = flying[i - 1];
    // A flight home may still be running, and two moves at once would fight over the position.
    button->stop_all_actions();
    button->set_scale(scaleX, scaleY);
    // Measured after the scale is set, because the bounding box includes it.
    const float w = button->bounding_box().size.width;
    // With buttons 80 wide and the settings button at x = 100, the sound button lands at 100 + 95
    // = 195 and the share button at 100 + 190 = 290.
    const tarnix::Vec2 to{from.x + static_cast<float>(i) * (w + kPanelGap), from.y};
    button->run_action(
        tarnix::EaseBackOut::create(tarnix::MoveTo::create(kPanelFlightSeconds, to)));
  }
}

void HelloWorld::close_panel() {
  // Cancels the pending enable, whether open_panel() or share() scheduled it under this key. Left
  // alone, it would switch the buttons on while they lie under the settings button.
  unschedule("EnabledPanel");
  play_click();
  panel_open = 0;
  const tarnix::Vec2 home = window_point(kPanelStackPlace);
  for (tarnix::MenuItemImage* button : {panel_sound_button, share_button}) {
    button->stop_all_actions();
    button->set_scale(scaleX, scaleY);
    button->set_enabled(false);
    button->run_action(tarnix::MoveTo::create(kPanelFlightSeconds, home));
  }
}

void HelloWorld::toggle_sound() {
  play_click();
  tarnix::AudioEngine& audio = tarnix::engine().audio();
  if (sound_On_Off == 1) {
    sound_On_Off = 0;
    set_game_volumes(kSilentVolume);
    set_sound_button_image(false);
  } else {
    sound_On_Off = 1;
    set_game_volumes(kFullVolume);
    // A menu built with the sound off never started the track, so raising the volume alone would
    // not be enough.
    audio.play_background_music("MAIN1.mp3", true);
    set_sound_button_image(true);
  }
}

// [share] ---------------------------------------------------------------------------------------

// The picture shows the background, the princess and her ring: the start button, its ring and
// the panel are moved away or hidden while it is drawn, and put back at once.
void HelloWorld::share() {
  tarnix::Engine& e = tarnix::engine();
  demoClass::AISPromotion_HideMoreButton();
  DisabledPanel();
  start_item->set_enabled(false);
  // Same key as in open_panel(), so closing the panel within the two seconds cancels this as well.
  schedule_once("EnabledPanel", 2.0f, [this] { EnabledPanel(); });
  schedule_once("More_delay", 0.5f, [this] { More_delay(); });
  set_touch_enabled(false);
  schedule_once("TouchEnable", 2.0f, [this] { TouchEnable(); });
  e.audio().play_effect(kClickSound);
  // Only the cache lets go; textures held by the sprites stay alive and can still be drawn below.
  e.texture_cache().remove_all_textures();

  tarnix::RenderTarget* target =
      tarnix::RenderTarget::create(static_cast<int>(W / kDesignWidth * kDesignWidth),
                                   static_cast<int>(H / kDesignHeight * kDesignHeight));
  start_ring->set_position(kSharePark);
  start_menu->set_position(kSharePark);
  HideSettingPanel();
  assert(parent() != nullptr && "the main menu shares the scene it belongs to");
  target->begin();
  // Visits the parent, so the whole scene is drawn and not just this layer. Everything to be left
  // out must be parked or hidden before this.
  target->visit(*parent());
  target->end();
  const std::string path = e.files().writable_path() + std::string(outside_names::kSharePicture);
  const bool saved = target->save_png(path);
  if (saved) {
    tarnix::log("Image Captured Successfully");
  } else {
    tarnix::log("share: cannot save \"" + path + "\"; the share sheet stays closed");
  }
  // Runs whether or not the file was saved, so a failed save still gives the menu back.
  ShowSettingPanel();
  const tarnix::Vec2 start = window_point(kStartPlace);
  start_ring->set_position(start);
  start_menu->set_position(start);
  if (saved) demoClass::Open_Share_Sheet();
}

// [callbacks and input] -------------------------------------------------------------------------

void HelloWorld::startgame() {
  navigation().show_carousel(ScreenTransition::Fade);
  tarnix::engine().texture_cache().remove_unused_textures();
}

void HelloWorld::EnabledPanel() {
  panel_sound_button->set_enabled(true);
  share_button->set_enabled(true);
}

void HelloWorld::DisabledPanel() {
  panel_sound_button->set_enabled(false);
  share_button->set_enabled(false);
}

// Undoes two steps of share() after half a second: the hidden badge and the disabled start button.
// Touches on the layer stay off until TouchEnable().
void HelloWorld::More_delay() {
  demoClass::AISPromotion_ShowMoreButton();
  start_item->set_enabled(true);
}

void HelloWorld::TouchEnable() {
  set_touch_enabled(true);
}

void HelloWorld::ShowSettingPanel() {
  for (tarnix::MenuItemImage* item : {settings_button, panel_sound_button, share_button}) {
    item->set_visible(true);
  }
}

// Changes visibility only. Positions, running flights and the enabled state stay as they are, so
// ShowSettingPanel() restores the panel open or closed.
void HelloWorld::HideSettingPanel() {
  for (tarnix::MenuItemImage* item : {settings_button, panel_sound_button, share_button}) {
    item->set_visible(false);
  }
}

void HelloWorld::touches_began(const tarnix::TouchSet& touches) {
  // When no point comes back, the last one is kept.
  if (auto p = log_touch_began(touches, TouchSpace::World)) touch_point = *p;
}

void HelloWorld::key_back_clicked() {
  if (demoClass::call_activity(host_classes::kGetInstance)) tarnix::log("Open Web View......");
}
