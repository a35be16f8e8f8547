// SPDX-License-Identifier: MIT
// level6's frame, wardrobe set-up, view switches and touch walk. Top, skirt and a sweater instead
// of a dress; nine eyeshadow thumbnails of which a touch tests six; no log line on either switch.
#pragma once

#include <array>

#include "dressup/room_layout.h"

namespace dressup::layout::room6 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtons = {
    MenuButton{EyeColour, "l6_eyecolor.png"},  MenuButton{Lipstick, "l6_lipstick.png"},
    MenuButton{Eyeshadow, "l6_eyeshadow.png"}, MenuButton{Eyebrow, "l6_eyebrow.png"},
    MenuButton{Eyelash, "l6_eyelash.png"},     MenuButton{Earring, "l6_earing.png"},
    MenuButton{Necklace, "l6_necklace.png"},
};
// Top, Skirt and Sweater each have a button, so this menu has seven entries like the face menu,
// and the room has fourteen categories in kWalk and in the panel table.
inline constexpr std::array kBodyButtons = {
    MenuButton{Top, "l6_tshirt.png"},    MenuButton{Skirt, "l6_pent.png"},
    MenuButton{Hair, "l6_hair.png"},     MenuButton{Sweater, "l6_sawetar.png"},
    MenuButton{Shoes, "l6_shoues.png"},  MenuButton{SkinColour, "l6_character.png"},
    MenuButton{Background, "l6_bg.png"},
};

// The z values form steps: 6 for the strip, side panel and menus, 7 for thumbnails (thumbnail_z in
// kLayout), 8 for the close button, 9 for the view buttons. A thumbnail thus ranks above the panel
// it stands on and below the button that closes it. Keep that order when changing one of them. The
// place (660, 490) is shared by both menus and recurs in the view switches and the close table.
inline constexpr Frame kFrame{
    .top_menus = {.home_image = "l6_home.png",
                  .sound_image = "l6_sound.png",
                  .menu_image = "l6_menu.png",
                  .home = HomeButton::BeforeMenu,
                  .place = design(125, 990),
                  .spacing = 10,
                  .small_realign = true,
                  .z = 6},
    .half_view_image = "l6_back.png",
    .full_view_image = "l6_next.png",
    .view_buttons_z = 9,
    .close_image = "l6_X.png",
    .close_z = 8,
    .close_after_face_menu = false,
    .strip_image = "l6_bt.png",
    .strip_x = 650,
    .strip_z = 6,
    .panel_image = "level6_sideview.png",
    .panel_z = 6,
    .face_buttons = kFaceButtons,
    .face_menu_place = design(660, 490),
    .face_spacing = {0, 0},
    .face_menu_z = 6,
    .body_buttons = kBodyButtons,
    .body_spacing = 0,
    .body_menu_z = 6,
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(290, 435), 5},      LayerPlace{EyeColour, design(260, 555), 1},
    LayerPlace{Eyelash, design(260, 560), 1},   LayerPlace{Eyebrow, design(280, 625), 1},
    LayerPlace{Eyeshadow, design(260, 590), 0}, LayerPlace{Lipstick, design(270, 425), 1},
    LayerPlace{Necklace, design(270, 165), 3},  LayerPlace{Earring, design(272, 456), 6},
    LayerPlace{Top, design(275, -537), 2},      LayerPlace{Sweater, design(240, 15), 4},
};
// Makes thumbnails for all fourteen categories and full layers for twelve; Background and
// SkinColour have no layer. Here the number given with a full layer equals the one in kHalfLayers
// wherever a category has both, so change them in pairs. For the clothes it rises from Skirt 1
// through Top 2 to Sweater 4, with Necklace 3 between top and sweater, then Hair 5 and Earring 6.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour),  thumbnails_of(Eyelash),    thumbnails_of(Eyebrow),
    thumbnails_of(Eyeshadow),  thumbnails_of(Necklace),   thumbnails_of(Earring),
    thumbnails_of(Lipstick),   full_layer(Top, 2),        full_layer(Skirt, 1),
    full_layer(Sweater, 4),    full_layer(EyeColour, 1),  full_layer(Eyelash, 1),
    full_layer(Eyebrow, 1),    full_layer(Lipstick, 1),   full_layer(Hair, 5),
    full_layer(Necklace, 3),   full_layer(Earring, 6),    full_layer(Eyeshadow, 0),
    full_layer(Shoes, 0),      thumbnails_of(Hair),       thumbnails_of(Shoes),
    thumbnails_of(Background), thumbnails_of(SkinColour), thumbnails_of(Top),
    thumbnails_of(Skirt),      thumbnails_of(Sweater),    kNoneThumbnails,
};

// [views] -----------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayersAway = {LayerPlace{Sweater, kParkFar}};
// Runs with kBodyMenuIn on the switch to the full view, so that the two menus trade places.
inline constexpr std::array kFaceMenuAway = {Move{panels::kFaceMenu, kPark}};
// The point the face menu has just left, and the one kBodyMenuBack uses after a close.
inline constexpr std::array kBodyMenuIn = {Move{panels::kBodyMenu, design(660, 490)}};
// These places belong to a smaller figure: eyebrow and lipstick are 625 - 425 = 200 apart in the
// half view and 890 - 840 = 50 here. Skirt and Shoes are placed in this view alone. Hair's x is a
// half unit, 384.5, so the value has to stay a float.
inline constexpr std::array kFullLayers = {
    LayerPlace{Hair, design(384.5f, 835)}, LayerPlace{EyeColour, design(380, 868)},
    LayerPlace{Eyelash, design(380, 870)}, LayerPlace{Eyeshadow, design(380, 878)},
    LayerPlace{Eyebrow, design(380, 890)}, LayerPlace{Lipstick, design(380, 840)},
    LayerPlace{Earring, design(378, 843)}, LayerPlace{Necklace, design(380, 770)},
    LayerPlace{Top, design(385, 586)},     LayerPlace{Skirt, design(391, 312)},
    LayerPlace{Sweater, design(370, 592)}, LayerPlace{Shoes, design(395, 80)},
};
// The seven face categories, each at the default park; none needs a park of its own in this room.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick},  ThumbnailPark{Eyelash},
    ThumbnailPark{Eyebrow},   ThumbnailPark{Eyeshadow}, ThumbnailPark{Earring},
    ThumbnailPark{Necklace},
};
// The choices made from the face menu, in the same order as the first seven entries of kWalk
// except that none of the body categories follow.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash,   Eyebrow, Necklace,
                                            Earring,   Eyeshadow, Lipstick};

// Uses the body menu's own park, not the kPark that a face menu gets in kFaceMenuAway.
inline constexpr std::array kBodyMenuAway = {Move{panels::kBodyMenu, kBodyMenuPark}};
// Matches face_menu_place in kFrame and kFaceMenuBack in level6_panels.h, so the menu stands at
// (660, 490) whichever way it comes back.
inline constexpr std::array kFaceMenuIn = {Move{panels::kFaceMenu, design(660, 490)}};
// The ten places of kHalfLayers again, without the third value. A place changed in one list alone
// would make that layer move after the first trip to the full view and back. Top has y -537 and
// still belongs in this view: the negative value is its real place, not a park. Skirt and Shoes
// are absent because the half view has no layer for them.
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(290, 435)},      LayerPlace{EyeColour, design(260, 555)},
    LayerPlace{Eyelash, design(260, 560)},   LayerPlace{Eyebrow, design(280, 625)},
    LayerPlace{Eyeshadow, design(260, 590)}, LayerPlace{Lipstick, design(270, 425)},
    LayerPlace{Necklace, design(270, 165)},  LayerPlace{Earring, design(272, 456)},
    LayerPlace{Top, design(275, -537)},      LayerPlace{Sweater, design(240, 15)},
};
// The seven body categories. Background alone names a park here, while the close table in
// level6_panels.h sends Background to kPark and gives Top and Skirt the separate one.
inline constexpr std::array kBodyThumbnailsAway = {
    ThumbnailPark{Top},
    ThumbnailPark{Skirt},
    ThumbnailPark{Sweater},
    ThumbnailPark{Hair},
    ThumbnailPark{Shoes},
    ThumbnailPark{SkinColour},
    ThumbnailPark{Background, kParkFarX},
};
// Body choices that the half view can show: three with a half layer, plus SkinColour for the
// character. Skirt and Shoes have no half layer, and Background is not carried either.
inline constexpr std::array kCarryToHalf = {Hair, SkinColour, Top, Sweater};

// Fourteen categories, each named once, covering both menus. The list holds categories alone, so
// the number of thumbnails a touch tests is not set here.
inline constexpr std::array kWalk = {EyeColour, Eyelash,    Eyebrow,    Necklace, Earring,
                                     Eyeshadow, Lipstick,   Top,        Skirt,    Sweater,
                                     Shoes,     SkinColour, Background, Hair};

// [room] ------------------------------------------------------------------------------------------

inline constexpr RoomLayout kLayout{
    .level = 6,
    .name = "level6",
    .screen_name = "Wardrova_level6",
    .screen_before_init = false,
    .frame = &kFrame,
    .wardrobe = {.half_character = design(300, 415),
                 .half_character_z = 0,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 7,
                 .far_thumbnails = {}},
    .full = {.log_line = nullptr,
             .strip = design(650, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = kHalfLayersAway,
             .buttons_out = kFaceMenuAway,
             .buttons_in = kBodyMenuIn,
             .character = design(350, 490),
             .layers = kFullLayers,
             .none_parks = {kPark, kPark, kPark},
             .thumbnail_parks = kFaceThumbnailsAway,
             .carry = kCarryToFull},
    .half = {.log_line = nullptr,
             .strip = design(650, 520),
             .leaving_character = kPark,
             .leaving_layer_parks = {},
             .buttons_out = kBodyMenuAway,
             .buttons_in = kFaceMenuIn,
             .character = design(300, 415),
             .layers = kHalfLayersIn,
             .none_parks = {kPark, kPark, kPark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
};

}  // namespace dressup::layout::room6
