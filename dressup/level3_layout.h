// SPDX-License-Identifier: MIT
// level3's frame, wardrobe set-up, view switches and touch walk. Its face menu and eyebrow come
// back from the full view a few units from where construction put them.
#pragma once

#include <array>

#include "dressup/room_layout.h"

namespace dressup::layout::room3 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtons = {
    MenuButton{EyeColour, "l3_eyecolor.png"},  MenuButton{Lipstick, "l3_lipstick.png"},
    MenuButton{Eyeshadow, "l3_eyeshadow.png"}, MenuButton{Eyebrow, "l3_eyebrow.png"},
    MenuButton{Eyelash, "l3_eyelash.png"},     MenuButton{Earring, "l3_earing.png"},
    MenuButton{Necklace, "l3_necklace.png"},
};
// Hair sits in the body menu here although it also has a half-view layer, which is why
// kCarryToHalf names it. These five and the seven in kFaceButtons make up the twelve categories of
// kWalk, so a category added to a menu needs an entry there too.
inline constexpr std::array kBodyButtons = {
    MenuButton{Hair, "l3_hair.png"},     MenuButton{Dress, "l3_dress.png"},
    MenuButton{Shoes, "l3_shoues.png"},  MenuButton{SkinColour, "l3_character.png"},
    MenuButton{Background, "l3_bg.png"},
};

// The strip and face menu places hold until the first panel close or view switch; from then on the
// tables put the strip at (650, 520) and the face menu at (660, 520). The close button's z of 6 is
// one above the panel and the thumbnails, both at 5, so that it stays in front of them.
inline constexpr Frame kFrame{
    .top_menus = {.home_image = "l3_home.png",
                  .sound_image = "l3_sound.png",
                  .menu_image = "l3_menu.png",
                  .home = HomeButton::AfterMenu,
                  .place = design(130, 975),
                  .spacing = 20,
                  .small_realign = false,
                  .z = 0},
    .half_view_image = "l3_back.png",
    .full_view_image = "l3_next.png",
    .view_buttons_z = 5,
    .close_image = "l3_X.png",
    .close_z = 6,
    .close_after_face_menu = false,
    .strip_image = "l3_half_bt.png",
    .strip_x = 672,
    .strip_z = 5,
    .panel_image = "l3_newsideview.png",
    .panel_z = 5,
    .face_buttons = kFaceButtons,
    .face_menu_place = design(663, 520),
    .face_spacing = {0, 0},
    .face_menu_z = 5,
    .body_buttons = kBodyButtons,
    .body_spacing = 20,
    .body_menu_z = 5,
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(280, 357), 3},      LayerPlace{EyeColour, design(215, 580), 2},
    LayerPlace{Eyelash, design(215, 590), 2},   LayerPlace{Eyebrow, design(212, 648), 1},
    LayerPlace{Eyeshadow, design(210, 590), 1}, LayerPlace{Lipstick, design(245, 465), 1},
    LayerPlace{Necklace, design(300, 240), 3},  LayerPlace{Earring, design(236, 474), 4},
    LayerPlace{Dress, design(300, 130), 2},
};
// Covers what kHalfLayers leaves out: thumbnails for the twelve categories and ten full-view
// layers. Skin colour and background get thumbnails but no layer. The depths are set apart from
// the half view's: the necklace is 3 there and 2 here, the eyebrow 1 there and 2 here.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour),  thumbnails_of(Eyelash),  thumbnails_of(Eyebrow),
    thumbnails_of(Eyeshadow),  thumbnails_of(Necklace), thumbnails_of(Earring),
    thumbnails_of(Lipstick),   full_layer(Dress, 2),    full_layer(EyeColour, 2),
    full_layer(Eyelash, 2),    full_layer(Eyebrow, 2),  full_layer(Lipstick, 1),
    full_layer(Hair, 3),       full_layer(Necklace, 2), full_layer(Earring, 4),
    full_layer(Eyeshadow, 1),  full_layer(Shoes, 1),    thumbnails_of(Dress),
    thumbnails_of(Hair),       thumbnails_of(Shoes),    thumbnails_of(SkinColour),
    thumbnails_of(Background), kNoneThumbnails,
};

// [views] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceMenuAway = {Move{panels::kFaceMenu, kPark}};
// Must agree with kBodyMenuBack in level3_panels.h, or the body menu would jump when a panel
// closes in the full view.
inline constexpr std::array kBodyMenuIn = {Move{panels::kBodyMenu, design(660, 520)}};
// The nine half-view categories plus shoes, which have no place in the half view. The face is
// drawn closer together here: eye colour stands 30 units above lipstick (840 and 810), against 115
// in the half view (580 and 465), so an offset cannot be copied from one table to the other.
inline constexpr std::array kFullLayers = {
    LayerPlace{Hair, design(387, 788)},    LayerPlace{EyeColour, design(375, 840)},
    LayerPlace{Eyelash, design(375, 845)}, LayerPlace{Eyeshadow, design(375, 845)},
    LayerPlace{Eyebrow, design(372, 860)}, LayerPlace{Lipstick, design(385, 810)},
    LayerPlace{Earring, design(375, 818)}, LayerPlace{Necklace, design(390, 755)},
    LayerPlace{Dress, design(387, 392)},   LayerPlace{Shoes, design(399, 69)},
};
// The same seven categories as kFaceButtons. The full view takes the face menu away, so thumbnails
// left out on the panel would have no menu to belong to.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick},  ThumbnailPark{Eyelash},
    ThumbnailPark{Eyebrow},   ThumbnailPark{Eyeshadow}, ThumbnailPark{Earring},
    ThumbnailPark{Necklace},
};
// The face categories, whose menu belongs to the half view. No category is in both this list and
// kCarryToHalf.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash,   Eyebrow, Necklace,
                                            Earring,   Eyeshadow, Lipstick};

// Applied on the way back to the half view. The dress is the one layer named, while in the other
// direction the list is empty.
inline constexpr std::array kFullLayersAway = {LayerPlace{Dress, kParkFarY}};
// The body menu has a parking place of its own, whereas the face menu goes to kPark.
inline constexpr std::array kBodyMenuAway = {Move{panels::kBodyMenu, kBodyMenuPark}};
// The same place as kFaceMenuBack in level3_panels.h, 3 units left of the constructed 663. Change
// the two together.
inline constexpr std::array kFaceMenuIn = {Move{panels::kFaceMenu, design(660, 520)}};
// Repeats the places of kHalfLayers without the depths, except for the eyebrow: (212, 648) at
// construction becomes (215, 645) here, 3 units right and 3 down. Moving any other layer means
// editing both tables.
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(280, 357)},      LayerPlace{EyeColour, design(215, 580)},
    LayerPlace{Eyelash, design(215, 590)},   LayerPlace{Eyebrow, design(215, 645)},
    LayerPlace{Eyeshadow, design(210, 590)}, LayerPlace{Lipstick, design(245, 465)},
    LayerPlace{Necklace, design(300, 240)},  LayerPlace{Earring, design(236, 474)},
    LayerPlace{Dress, design(300, 130)},
};
// Background thumbnails go to kParkNearY, as they do in the close table of level3_panels.h; the
// other four take ThumbnailPark's default place.
inline constexpr std::array kBodyThumbnailsAway = {
    ThumbnailPark{Hair},
    ThumbnailPark{Dress},
    ThumbnailPark{Shoes},
    ThumbnailPark{SkinColour},
    ThumbnailPark{Background, kParkNearY},
};
// Shoes are absent because they have no half-view layer, and background because it has no layer in
// either view.
inline constexpr std::array kCarryToHalf = {Hair, SkinColour, Dress};

// Holds each of the twelve categories once, the seven face ones before the five body ones.
inline constexpr std::array kWalk = {EyeColour, Eyelash, Eyebrow, Necklace, Earring,    Eyeshadow,
                                     Lipstick,  Dress,   Hair,    Shoes,    SkinColour, Background};

// [room] ------------------------------------------------------------------------------------------

inline constexpr RoomLayout kLayout{
    .level = 3,
    .name = "level3",
    .screen_name = "Wardrova_level3",
    .screen_before_init = false,
    .frame = &kFrame,
    .wardrobe = {.half_character = design(365, 410),
                 .half_character_z = 1,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 5,
                 .far_thumbnails = {}},
    .full = {.log_line = "in full",
             .strip = design(650, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = {},
             .buttons_out = kFaceMenuAway,
             .buttons_in = kBodyMenuIn,
             .character = design(350, 470),
             .layers = kFullLayers,
             .none_parks = {kParkNear, kPark, kPark},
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
             .none_parks = {kPark, kPark, kPark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
};

}  // namespace dressup::layout::room3
