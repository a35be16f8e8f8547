// SPDX-License-Identifier: MIT
// Every image and sound of the front screens and the rooms' frames, letter for letter, with what it
// shows and its size in pixels (1 pixel = 1 design unit). Wardrobe names come from the catalogue.
#pragma once

#include <array>
#include <cstdint>

#include "dressup/category.h"

namespace assetgen {

enum class FrameKind : std::uint8_t {
  Picture,         // full-screen picture
  Button,          // round or pill button with an icon and maybe a word
  CategoryButton,  // a room's category button: the category's pictogram and its word
  ViewSwitch,      // a room's half view / full view button
  Ring,            // a ring drawn behind a button or the princess
  Card,            // a princess card of the carousel
  Artwork,         // the main menu's princess
  Strip,           // the tall strip behind a room's category buttons
  SidePanel,       // the drawer a room lays its thumbnails on
  Sound,
};

enum class Icon : std::uint8_t {
  None,
  Play,
  Gear,
  SoundOn,
  SoundOff,
  Share,
  Home,
  ArrowLeft,
  Close,
  MenuBars,
  Speaker,
  FullFigure,  // view switch into the full character view
  Face,        // view switch back into the half character view
};

enum class Scene : std::uint8_t {
  None,
  SplashPortrait,
  SplashLandscape,
  MainMenu,
  Carousel,
};

enum class Tune : std::uint8_t { None, Calm, Gentle, Click };

struct FrameAsset {
  const char* name;
  FrameKind kind;
  int width;
  int height;
  int level = 0;  // 1..6: the room whose colours it wears (a card: its princess); 0 front screens
  Icon icon = Icon::None;
  const char* label = nullptr;                                // word written on a button
  dressup::Category category = dressup::Category::EyeColour;  // CategoryButton only
  Scene scene = Scene::None;                                  // Picture only
  Tune tune = Tune::None;                                     // Sound only
  bool front_too = false;  // a room's piece that a front screen shows as well
};

// Category buttons. level1 stacks its buttons in one column at 82-unit steps (80 for the body
// buttons), so they are 72 high. Levels 2-6 stack 7 or 8 buttons in a vertical menu with padding
// 0-30 around y 470-520; 100 high keeps the tallest (level2's 7 at padding 20, level4's 8 at 0)
// inside the window. Widths keep them on their strip and inside the window at x 650-688.
inline constexpr int kLevel1ButtonWidth = 150;
inline constexpr int kLevel1ButtonHeight = 72;
inline constexpr int kMenuButtonWidth = 132;
inline constexpr int kMenuButtonHeight = 100;

constexpr FrameAsset picture(const char* name, Scene scene, int w = 768, int h = 1024) {
  return {.name = name, .kind = FrameKind::Picture, .width = w, .height = h, .scene = scene};
}
constexpr FrameAsset button(const char* name, int size, Icon icon, const char* label = nullptr,
                            int level = 0) {
  return {.name = name,
          .kind = FrameKind::Button,
          .width = size,
          .height = size,
          .level = level,
          .icon = icon,
          .label = label};
}
// A pill-shaped button, wider than high.
constexpr FrameAsset pill(const char* name, int w, int h, Icon icon, const char* label, int level) {
  return {.name = name,
          .kind = FrameKind::Button,
          .width = w,
          .height = h,
          .level = level,
          .icon = icon,
          .label = label};
}
// The top menu's menu button stands at y 975-990: 68 high keeps it under the top edge.
constexpr FrameAsset menu_button(const char* name, int level) {
  return pill(name, 110, 68, Icon::MenuBars, "Menu", level);
}
constexpr FrameAsset category_button(const char* name, int level, dressup::Category c) {
  const bool column = level == 1;
  return {.name = name,
          .kind = FrameKind::CategoryButton,
          .width = column ? kLevel1ButtonWidth : kMenuButtonWidth,
          .height = column ? kLevel1ButtonHeight : kMenuButtonHeight,
          .level = level,
          .category = c};
}
constexpr FrameAsset view_switch(const char* name, int level, Icon icon, const char* label) {
  return {.name = name,
          .kind = FrameKind::ViewSwitch,
          .width = 140,
          .height = 80,
          .level = level,
          .icon = icon,
          .label = label};
}
constexpr FrameAsset ring(const char* name, int size) {
  return {.name = name, .kind = FrameKind::Ring, .width = size, .height = size};
}
constexpr FrameAsset card(const char* name, int princess) {
  return {.name = name, .kind = FrameKind::Card, .width = 420, .height = 620, .level = princess};
}
constexpr FrameAsset strip(const char* name, int level) {
  return {.name = name,
          .kind = FrameKind::Strip,
          .width = level == 1 ? 166 : 160,
          .height = level == 1 ? 720 : 900,
          .level = level};
}
constexpr FrameAsset side_panel(const char* name, int level) {
  return {.name = name, .kind = FrameKind::SidePanel, .width = 290, .height = 900, .level = level};
}
constexpr FrameAsset sound(const char* name, Tune tune) {
  return {.name = name, .kind = FrameKind::Sound, .width = 0, .height = 0, .tune = tune};
}
// A room's piece that a front screen borrows.
constexpr FrameAsset also_front(FrameAsset f) {
  f.front_too = true;
  return f;
}

using C = dressup::Category;

inline constexpr std::array kFrameAssets = {
    // Splash screen.
    picture("splash_orvelle_portarit.png", Scene::SplashPortrait),
    picture("splash_orvelle_landscape.png", Scene::SplashLandscape, 1024, 768),
    button("play_portrait.png", 150, Icon::Play, "Play"),
    sound("BG.mp3", Tune::Gentle),
    // Main menu and its settings panel.
    picture("mainscreenbg.png", Scene::MainMenu),
    FrameAsset{.name = "princess.png", .kind = FrameKind::Artwork, .width = 440, .height = 560},
    ring("princesscircle.png", 560),
    ring("startcircle.png", 200),
    button("start.png", 140, Icon::Play, "Start"),
    button("setting.png", 100, Icon::Gear),
    button("soundon.png", 100, Icon::SoundOn),
    button("soundoff.png", 100, Icon::SoundOff),
    button("share.png", 100, Icon::Share),
    sound("MAIN1.mp3", Tune::Calm),
    sound("other button.mp3", Tune::Click),
    // Princess carousel.
    picture("levelbgg.png", Scene::Carousel),
    ring("shopcircle.png", 170),
    button("levelselection_back.png", 110, Icon::ArrowLeft),
    card("dressup1.png", 1),
    card("dressup2.png", 2),
    card("dressup3.png", 3),
    card("dressup4.png", 4),
    card("dressup5.png", 5),
    card("dressup6.png", 6),
    // level1: its own button names, each button in a menu of its own.
    strip("l1_bt.png", 1),
    side_panel("l1_sideviewpanel1.png", 1),
    category_button("eyecolor.png", 1, C::EyeColour),
    category_button("lipstick.png", 1, C::Lipstick),
    category_button("eyelash.png", 1, C::Eyelash),
    category_button("eyebrow.png", 1, C::Eyebrow),
    category_button("hair.png", 1, C::Hair),
    category_button("necklace.png", 1, C::Necklace),
    category_button("eyeshadow.png", 1, C::Eyeshadow),
    category_button("earring.png", 1, C::Earring),
    category_button("l1_dress.png", 1, C::Dress),
    category_button("l1_shoues.png", 1, C::Shoes),
    category_button("character.png", 1, C::SkinColour),
    category_button("l1_BG-BT.png", 1, C::Background),
    button("l1_home.png", 100, Icon::Home, nullptr, 1),
    button("l1_Speaker--ON.png", 100, Icon::Speaker, nullptr, 1),
    menu_button("l1_menu.png", 1),
    view_switch("l1_back.png", 1, Icon::Face, "Face"),
    view_switch("l1_next.png", 1, Icon::FullFigure, "Full"),
    button("l1_X.png", 80, Icon::Close, nullptr, 1),
    // level2
    strip("l2_bt.png", 2),
    side_panel("l2_newsidviewpanel.png", 2),
    category_button("l2_eyecolor.png", 2, C::EyeColour),
    category_button("l2_lipstick.png", 2, C::Lipstick),
    category_button("l2_eyeshadow.png", 2, C::Eyeshadow),
    category_button("l2_eyebrow.png", 2, C::Eyebrow),
    category_button("l2_eyelash.png", 2, C::Eyelash),
    category_button("l2_earing.png", 2, C::Earring),
    category_button("l2_necklace.png", 2, C::Necklace),
    category_button("l2_top.png", 2, C::Top),
    category_button("l2_scurt.png", 2, C::Skirt),
    category_button("l2_hair.png", 2, C::Hair),
    category_button("l2_shoues.png", 2, C::Shoes),
    category_button("l2_bg.png", 2, C::Background),
    button("l2_home.png", 100, Icon::Home, nullptr, 2),
    button("l2_sound.png", 100, Icon::Speaker, nullptr, 2),
    menu_button("l2_menu.png", 2),
    view_switch("l2_back.png", 2, Icon::Face, "Face"),
    view_switch("l2_next.png", 2, Icon::FullFigure, "Full"),
    button("l2_X.png", 80, Icon::Close, nullptr, 2),
    // level3
    strip("l3_half_bt.png", 3),
    side_panel("l3_newsideview.png", 3),
    category_button("l3_eyecolor.png", 3, C::EyeColour),
    category_button("l3_lipstick.png", 3, C::Lipstick),
    category_button("l3_eyeshadow.png", 3, C::Eyeshadow),
    category_button("l3_eyebrow.png", 3, C::Eyebrow),
    category_button("l3_eyelash.png", 3, C::Eyelash),
    category_button("l3_earing.png", 3, C::Earring),
    category_button("l3_necklace.png", 3, C::Necklace),
    category_button("l3_hair.png", 3, C::Hair),
    category_button("l3_dress.png", 3, C::Dress),
    category_button("l3_shoues.png", 3, C::Shoes),
    category_button("l3_character.png", 3, C::SkinColour),
    category_button("l3_bg.png", 3, C::Background),
    button("l3_home.png", 100, Icon::Home, nullptr, 3),
    button("l3_sound.png", 100, Icon::Speaker, nullptr, 3),
    menu_button("l3_menu.png", 3),
    view_switch("l3_back.png", 3, Icon::Face, "Face"),
    view_switch("l3_next.png", 3, Icon::FullFigure, "Full"),
    button("l3_X.png", 80, Icon::Close, nullptr, 3),
    // level4
    strip("l4_bt.png", 4),
    side_panel("l4_sideview.png", 4),
    category_button("l4_eyecolor.png", 4, C::EyeColour),
    category_button("l4_lipstick.png", 4, C::Lipstick),
    category_button("eyeglow_l4.png", 4, C::Eyeshadow),
    category_button("l4_eyebrow.png", 4, C::Eyebrow),
    category_button("l4_eyelash.png", 4, C::Eyelash),
    category_button("l4_hair.png", 4, C::Hair),
    category_button("l4_earing.png", 4, C::Earring),
    category_button("l4_necklace.png", 4, C::Necklace),
    category_button("l4_tshat.png", 4, C::Top),
    category_button("l4_pent.png", 4, C::Skirt),
    category_button("l4_shoues.png", 4, C::Shoes),
    category_button("l4_character_button.png", 4, C::SkinColour),
    category_button("l4_bg.png", 4, C::Background),
    button("l4_home.png", 100, Icon::Home, nullptr, 4),
    button("l4_sound.png", 100, Icon::Speaker, nullptr, 4),
    menu_button("l4_menu.png", 4),
    view_switch("l4_back.png", 4, Icon::Face, "Face"),
    view_switch("l4_next.png", 4, Icon::FullFigure, "Full"),
    button("l4_X.png", 80, Icon::Close, nullptr, 4),
    // level5
    strip("l5_bt.png", 5),
    side_panel("l5_sideview.png", 5),
    category_button("l5_eyecolor.png", 5, C::EyeColour),
    category_button("l5_lipstick.png", 5, C::Lipstick),
    category_button("l5_eyeshadow.png", 5, C::Eyeshadow),
    category_button("l5_eyebrow.png", 5, C::Eyebrow),
    category_button("l5_eyelash.png", 5, C::Eyelash),
    category_button("l5_earing.png", 5, C::Earring),
    category_button("l5_necklace.png", 5, C::Necklace),
    category_button("l5_beslet.png", 5, C::Bracelet),
    category_button("l5_hair.png", 5, C::Hair),
    category_button("l5_dress.png", 5, C::Dress),
    category_button("l5_shoues.png", 5, C::Shoes),
    category_button("l5_character.png", 5, C::SkinColour),
    category_button("l5_bg.png", 5, C::Background),
    button("l5_home.png", 100, Icon::Home, nullptr, 5),
    button("l5_sound.png", 100, Icon::Speaker, nullptr, 5),
    menu_button("l5_menu.png", 5),
    view_switch("l5_back.png", 5, Icon::Face, "Face"),
    view_switch("l5_next.png", 5, Icon::FullFigure, "Full"),
    button("l5_X.png", 80, Icon::Close, nullptr, 5),
    // level6 (its home button is also the carousel's).
    strip("l6_bt.png", 6),
    side_panel("level6_sideview.png", 6),
    category_button("l6_eyecolor.png", 6, C::EyeColour),
    category_button("l6_lipstick.png", 6, C::Lipstick),
    category_button("l6_eyeshadow.png", 6, C::Eyeshadow),
    category_button("l6_eyebrow.png", 6, C::Eyebrow),
    category_button("l6_eyelash.png", 6, C::Eyelash),
    category_button("l6_earing.png", 6, C::Earring),
    category_button("l6_necklace.png", 6, C::Necklace),
    category_button("l6_tshirt.png", 6, C::Top),
    category_button("l6_pent.png", 6, C::Skirt),
    category_button("l6_hair.png", 6, C::Hair),
    category_button("l6_sawetar.png", 6, C::Sweater),
    category_button("l6_shoues.png", 6, C::Shoes),
    category_button("l6_character.png", 6, C::SkinColour),
    category_button("l6_bg.png", 6, C::Background),
    also_front(button("l6_home.png", 100, Icon::Home, nullptr, 6)),
    button("l6_sound.png", 100, Icon::Speaker, nullptr, 6),
    menu_button("l6_menu.png", 6),
    view_switch("l6_back.png", 6, Icon::Face, "Face"),
    view_switch("l6_next.png", 6, Icon::FullFigure, "Full"),
    button("l6_X.png", 80, Icon::Close, nullptr, 6),
};

}  // namespace assetgen
