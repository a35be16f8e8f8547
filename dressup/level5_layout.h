// SPDX-License-Identifier: MIT
// level5's frame, wardrobe set-up, view switches and touch walk. It has a bracelet, builds its
// close button after the face menu, and its strip and face menu come back from the full view
// elsewhere.
#pragma once

#include <array>

#include "dressup/room_layout.h"

namespace dressup::layout::room5 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtons = {
    MenuButton{EyeColour, "l5_eyecolor.png"},  MenuButton{Lipstick, "l5_lipstick.png"},
    MenuButton{Eyeshadow, "l5_eyeshadow.png"}, MenuButton{Eyebrow, "l5_eyebrow.png"},
    MenuButton{Eyelash, "l5_eyelash.png"},     MenuButton{Earring, "l5_earing.png"},
    MenuButton{Necklace, "l5_necklace.png"},
};
// With the seven face buttons, these six name the thirteen categories that kWalk lists and that
// have a panel in level5_panels.h. A category added here needs an entry in both of those tables as
// well.
inline constexpr std::array kBodyButtons = {
    MenuButton{Bracelet, "l5_beslet.png"},      MenuButton{Hair, "l5_hair.png"},
    MenuButton{Dress, "l5_dress.png"},          MenuButton{Shoes, "l5_shoues.png"},
    MenuButton{SkinColour, "l5_character.png"}, MenuButton{Background, "l5_bg.png"},
};

// The strip, side panel, menus, close button and view buttons share z 5, and so does thumbnail_z
// in kLayout, so z alone does not order them. The strip's x and the face menu's place recur in the
// close table of level5_panels.h, (685, 520) and (680, 520), and have to be changed there too.
// Designated initialisers must stay in the order in which the struct declares its fields.
inline constexpr Frame kFrame{
    .top_menus = {.home_image = "l5_home.png",
                  .sound_image = "l5_sound.png",
                  .menu_image = "l5_menu.png",
                  .home = HomeButton::BeforeMenu,
                  .place = design(130, 975),
                  .spacing = 10,
                  .small_realign = false,
                  .z = 6},
    .half_view_image = "l5_back.png",
    .full_view_image = "l5_next.png",
    .view_buttons_z = 5,
    .close_image = "l5_X.png",
    .close_z = 5,
    .close_after_face_menu = true,
    .strip_image = "l5_bt.png",
    .strip_x = 685,
    .strip_z = 5,
    .panel_image = "l5_sideview.png",
    .panel_z = 5,
    .face_buttons = kFaceButtons,
    .face_menu_place = design(680, 520),
    .face_spacing = {0, 0},
    .face_menu_z = 5,
    .body_buttons = kBodyButtons,
    .body_spacing = 0,
    .body_menu_z = 5,
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(360, 352), 3},      LayerPlace{EyeColour, design(325, 550), 2},
    LayerPlace{Eyelash, design(325, 560), 2},   LayerPlace{Eyebrow, design(325, 615), 1},
    LayerPlace{Eyeshadow, design(325, 560), 1}, LayerPlace{Lipstick, design(340, 423), 1},
    LayerPlace{Necklace, design(362, -290), 2}, LayerPlace{Earring, design(352, 460), 4},
    LayerPlace{Dress, design(355, 35), 1},
};
// Thirteen categories get thumbnails but eleven get a full layer: Background and SkinColour have
// none. The eleven are the ones kFullLayers places. The number given with a full layer is
// independent of the one in kHalfLayers: Hair has 3 there and 2 here, Earring 4 and 3, Necklace 2
// and 1, Eyebrow 1 and 2.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour),  thumbnails_of(Eyelash),   thumbnails_of(Eyebrow),
    thumbnails_of(Eyeshadow),  thumbnails_of(Necklace),  thumbnails_of(Earring),
    thumbnails_of(Lipstick),   full_layer(Dress, 1),     full_layer(Bracelet, 2),
    full_layer(EyeColour, 2),  full_layer(Eyelash, 2),   full_layer(Eyebrow, 2),
    full_layer(Lipstick, 1),   full_layer(Hair, 2),      full_layer(Necklace, 1),
    full_layer(Earring, 3),    full_layer(Eyeshadow, 1), full_layer(Shoes, 0),
    thumbnails_of(Dress),      thumbnails_of(Hair),      thumbnails_of(Shoes),
    thumbnails_of(Background), thumbnails_of(Bracelet),  thumbnails_of(SkinColour),
    kNoneThumbnails,
};

// [views] -----------------------------------------------------------------------------------------

inline constexpr Place kBraceletNonePark = kParkFarX;

// Used as buttons_out of the full switch, paired with kBodyMenuIn, so that one menu leaves as the
// other takes its place.
inline constexpr std::array kFaceMenuAway = {Move{panels::kFaceMenu, kPark}};
// The same point as kBodyMenuBack in level5_panels.h. If the two differ, the body menu shifts
// after the first panel is closed in the full view.
inline constexpr std::array kBodyMenuIn = {Move{panels::kBodyMenu, design(680, 520)}};
// The face is much smaller in this view: eyebrow and lipstick are 615 - 423 = 192 apart in
// kHalfLayers and 890 - 842 = 48 here, a quarter of that. Places can't be copied from one view to
// the other. Shoes and Bracelet appear here but have no half layer.
inline constexpr std::array kFullLayers = {
    LayerPlace{Hair, design(360, 827)},     LayerPlace{EyeColour, design(350, 870)},
    LayerPlace{Eyelash, design(350, 874)},  LayerPlace{Eyeshadow, design(350, 875)},
    LayerPlace{Eyebrow, design(350, 890)},  LayerPlace{Lipstick, design(355, 842)},
    LayerPlace{Earring, design(360, 845)},  LayerPlace{Necklace, design(355, 660)},
    LayerPlace{Dress, design(320, 422)},    LayerPlace{Shoes, design(372, 100)},
    LayerPlace{Bracelet, design(208, 585)},
};
// Covers the seven face categories, whose thumbnails have no menu button in the full view. Entries
// with no second value take the default park; Lipstick names its own.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick, kParkNearX},
    ThumbnailPark{Eyelash},   ThumbnailPark{Eyebrow},
    ThumbnailPark{Eyeshadow}, ThumbnailPark{Earring},
    ThumbnailPark{Necklace},
};
// The seven categories of kFaceButtons, which are the ones chosen from the half view.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash,   Eyebrow, Necklace,
                                            Earring,   Eyeshadow, Lipstick};

// Layers of the full view that get a park of their own on leaving it. The opposite switch leaves
// this list empty.
inline constexpr std::array kFullLayersAway = {LayerPlace{Dress, kParkFarY},
                                               LayerPlace{Bracelet, kParkFarX}};
// The body menu has its own park, kBodyMenuPark, while the face menu goes to kPark.
inline constexpr std::array kBodyMenuAway = {Move{panels::kBodyMenu, kBodyMenuPark}};
// This is 20 units left of face_menu_place in kFrame: the menu starts at x 680, stands at 660
// after a trip to the full view, and is at 680 again once a panel is closed in the half view.
inline constexpr std::array kFaceMenuIn = {Move{panels::kFaceMenu, design(660, 520)}};
// Repeats the nine places of kHalfLayers without their third value. Edit both together, or a layer
// will stand in one place when the room opens and in another after the first return from the full
// view. Necklace has a negative y in both.
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(360, 352)},      LayerPlace{EyeColour, design(325, 550)},
    LayerPlace{Eyelash, design(325, 560)},   LayerPlace{Eyebrow, design(325, 615)},
    LayerPlace{Eyeshadow, design(325, 560)}, LayerPlace{Lipstick, design(340, 423)},
    LayerPlace{Necklace, design(362, -290)}, LayerPlace{Earring, design(352, 460)},
    LayerPlace{Dress, design(355, 35)},
};
// The six categories of kBodyButtons. Background has its own park on this path, whereas closing a
// panel sends it to kPark with the rest.
inline constexpr std::array kBodyThumbnailsAway = {
    ThumbnailPark{Dress}, ThumbnailPark{Bracelet},   ThumbnailPark{Hair},
    ThumbnailPark{Shoes}, ThumbnailPark{SkinColour}, ThumbnailPark{Background, kParkFarX},
};
// Of the six body categories, Hair and Dress have a half layer and SkinColour belongs to the
// character. Shoes and Bracelet have nothing to show in the half view, so they are left out, as is
// Background.
inline constexpr std::array kCarryToHalf = {Hair, SkinColour, Dress};

// Names each of the room's thirteen categories once, from both menus, so the list itself does not
// depend on the current view.
inline constexpr std::array kWalk = {EyeColour,  Eyelash,  Eyebrow,   Necklace, Earring,
                                     Eyeshadow,  Lipstick, Dress,     Shoes,    Bracelet,
                                     Background, Hair,     SkinColour};

// [room] ------------------------------------------------------------------------------------------

inline constexpr RoomLayout kLayout{
    .level = 5,
    .name = "level5",
    .screen_name = "Wardrova_level5",
    .screen_before_init = false,
    .frame = &kFrame,
    .wardrobe = {.half_character = design(365, 410),
                 .half_character_z = 1,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 5,
                 .far_thumbnails = {}},
    .full = {.log_line = "in full",
             .strip = design(685, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = {},
             .buttons_out = kFaceMenuAway,
             .buttons_in = kBodyMenuIn,
             .character = design(380, 490),
             .layers = kFullLayers,
             .none_parks = {kPark, kPark, kBraceletNonePark},
             .thumbnail_parks = kFaceThumbnailsAway,
             .carry = kCarryToFull},
    .half = {.log_line = nullptr,
             .strip = design(650, 520),
             .leaving_character = kPark,
             .leaving_layer_parks = kFullLayersAway,
             .buttons_out = kBodyMenuAway,
             .buttons_in = kFaceMenuIn,
             .character = design(365, 410),
             .layers = kHalfLayersIn,
             .none_parks = {kPark, kPark, kBraceletNonePark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
};

}  // namespace dressup::layout::room5
