// SPDX-License-Identifier: MIT
// level4's frame, wardrobe set-up, view switches and touch walk. Hair is a face category here; top
// and skirt are coupled (see level4.cpp).
#pragma once

#include <array>

#include "dressup/catalogue/catalogue.h"
#include "dressup/room_layout.h"

namespace dressup::layout::room4 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtons = {
    MenuButton{EyeColour, "l4_eyecolor.png"}, MenuButton{Lipstick, "l4_lipstick.png"},
    MenuButton{Eyeshadow, "eyeglow_l4.png"},  MenuButton{Eyebrow, "l4_eyebrow.png"},
    MenuButton{Eyelash, "l4_eyelash.png"},    MenuButton{Hair, "l4_hair.png"},
    MenuButton{Earring, "l4_earing.png"},     MenuButton{Necklace, "l4_necklace.png"},
};
// Five body categories against eight face ones, together the thirteen of kWalk. Top and skirt are
// separate buttons because each is chosen by itself, with kCoupling settling how one affects the
// other.
inline constexpr std::array kBodyButtons = {
    MenuButton{Top, "l4_tshat.png"},     MenuButton{Skirt, "l4_pent.png"},
    MenuButton{Shoes, "l4_shoues.png"},  MenuButton{SkinColour, "l4_character_button.png"},
    MenuButton{Background, "l4_bg.png"},
};

// The face menu's place is the one kFaceMenuIn and kFaceMenuBack return it to, so it does not
// shift after the first switch or close. The strip does: it starts at x 660 and comes back at 650.
// The panel's z of 6 puts it over the strip and both menus at 5; the close button, at 8, stays in
// front of the panel and its thumbnails.
inline constexpr Frame kFrame{
    .top_menus = {.home_image = "l4_home.png",
                  .sound_image = "l4_sound.png",
                  .menu_image = "l4_menu.png",
                  .home = HomeButton::AfterMenu,
                  .place = design(140, 975),
                  .spacing = 20,
                  .small_realign = true,
                  .z = 0},
    .half_view_image = "l4_back.png",
    .full_view_image = "l4_next.png",
    .view_buttons_z = 6,
    .close_image = "l4_X.png",
    .close_z = 8,
    .close_after_face_menu = false,
    .strip_image = "l4_bt.png",
    .strip_x = 660,
    .strip_z = 5,
    .panel_image = "l4_sideview.png",
    .panel_z = 6,
    .face_buttons = kFaceButtons,
    .face_menu_place = design(660, 470),
    .face_spacing = {0, 0},
    .face_menu_z = 5,
    .body_buttons = kBodyButtons,
    .body_spacing = 20,
    .body_menu_z = 5,
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(292, 295), 4},      LayerPlace{EyeColour, design(360, 575), 1},
    LayerPlace{Eyelash, design(360, 585), 1},   LayerPlace{Eyebrow, design(360, 630), 1},
    LayerPlace{Eyeshadow, design(360, 590), 0}, LayerPlace{Lipstick, design(340, 450), 1},
    LayerPlace{Necklace, design(330, 30), 3},   LayerPlace{Earring, design(357, 447), 5},
    LayerPlace{Top, design(242, -442), 2},
};
// Covers thumbnails for the thirteen categories and eleven full-view layers, skirt and shoes among
// them. The top's depth of 2 against the skirt's 1 lays the top over the skirt's edge. Hair,
// necklace and earring are each one lower than in kHalfLayers (3, 2 and 4 against 4, 3 and 5), so
// a depth changed in one view does not carry to the other.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour), thumbnails_of(Eyelash),    thumbnails_of(Eyebrow),
    thumbnails_of(Eyeshadow), thumbnails_of(Necklace),   thumbnails_of(Earring),
    thumbnails_of(Lipstick),  thumbnails_of(Hair),       full_layer(Top, 2),
    full_layer(Skirt, 1),     full_layer(EyeColour, 1),  full_layer(Eyelash, 1),
    full_layer(Eyebrow, 1),   full_layer(Lipstick, 1),   full_layer(Hair, 3),
    full_layer(Necklace, 2),  full_layer(Earring, 4),    full_layer(Eyeshadow, 0),
    full_layer(Shoes, 0),     thumbnails_of(Top),        thumbnails_of(Skirt),
    thumbnails_of(Shoes),     thumbnails_of(SkinColour), thumbnails_of(Background),
    kNoneThumbnails,
};

// [views] -----------------------------------------------------------------------------------------

inline constexpr Place kEarringNonePark = kParkNear;

// Hair and lipstick are sent to kParkFarX, the same place as the half-view character, when the
// full view comes in. The other seven half-view layers are not named here.
inline constexpr std::array kHalfLayersAway = {LayerPlace{Hair, kParkFarX},
                                               LayerPlace{Lipstick, kParkFarX}};
// Clears the right edge for kBodyMenuIn, which takes the same spot at (660, 470).
inline constexpr std::array kFaceMenuAway = {Move{panels::kFaceMenu, kPark}};
// Keep equal to kBodyMenuBack in level4_panels.h, or the menu would move when a panel closes.
inline constexpr std::array kBodyMenuIn = {Move{panels::kBodyMenu, design(660, 470)}};
// The nine half-view categories plus skirt and shoes. Here y grows upwards, from shoes at 72 to
// the eyebrow at 885. The skirt's place is written out again as kSkirtPlace for the coupling, so
// the two must change together or the skirt would shift when a top or skirt is chosen.
inline constexpr std::array kFullLayers = {
    LayerPlace{Hair, design(343, 802)},    LayerPlace{EyeColour, design(360, 870)},
    LayerPlace{Eyelash, design(360, 872)}, LayerPlace{Eyeshadow, design(360, 872)},
    LayerPlace{Eyebrow, design(360, 885)}, LayerPlace{Lipstick, design(355, 839)},
    LayerPlace{Earring, design(360, 840)}, LayerPlace{Necklace, design(353, 725)},
    LayerPlace{Top, design(329, 608)},     LayerPlace{Skirt, design(339, 324)},
    LayerPlace{Shoes, design(345, 72)},
};
// The skin colour thumbnails go too, although skin colour is a body category.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick},       ThumbnailPark{Eyelash},
    ThumbnailPark{Eyebrow},   ThumbnailPark{Eyeshadow},      ThumbnailPark{Earring},
    ThumbnailPark{Necklace},  ThumbnailPark{Hair, kParkFar}, ThumbnailPark{SkinColour},
};
// The eight face categories, hair included because its button is in the face menu here.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash,   Eyebrow,  Necklace,
                                            Earring,   Eyeshadow, Lipstick, Hair};

// Uses the body menu's own parking place, not the kPark that the face menu gets.
inline constexpr std::array kBodyMenuAway = {Move{panels::kBodyMenu, kBodyMenuPark}};
// Equal to the frame's face_menu_place, so the first return from the full view leaves the menu
// where it was built.
inline constexpr std::array kFaceMenuIn = {Move{panels::kFaceMenu, design(660, 470)}};
// The same nine places as kHalfLayers, without the depths; an edit to one must be made in the
// other, or a layer would move after the first trip to the full view. The top's y of -442 puts its
// reference point below the bottom of the design area, while its full-view place is (329, 608).
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(292, 295)},      LayerPlace{EyeColour, design(360, 575)},
    LayerPlace{Eyelash, design(360, 585)},   LayerPlace{Eyebrow, design(360, 630)},
    LayerPlace{Eyeshadow, design(360, 590)}, LayerPlace{Lipstick, design(340, 450)},
    LayerPlace{Necklace, design(330, 30)},   LayerPlace{Earring, design(357, 447)},
    LayerPlace{Top, design(242, -442)},
};
// The five categories of the body menu. Skin colour is in kFaceThumbnailsAway as well, so its
// thumbnails are parked on a switch in either direction.
inline constexpr std::array kBodyThumbnailsAway = {
    ThumbnailPark{Top},        ThumbnailPark{Skirt},      ThumbnailPark{Shoes},
    ThumbnailPark{SkinColour}, ThumbnailPark{Background},
};
// Skirt and shoes are left out because they have no half-view layer to update, and background
// because it has no layer at all.
inline constexpr std::array kCarryToHalf = {Top, SkinColour};

// Each of the thirteen categories once: the eight face ones, then the five body ones, in step with
// the two menus.
inline constexpr std::array kWalk = {EyeColour, Eyelash,    Eyebrow,   Necklace, Earring,
                                     Eyeshadow, Lipstick,   Hair,      Top,      Skirt,
                                     Shoes,     SkinColour, Background};

// [coupling] --------------------------------------------------------------------------------------

// Top 4 is full length and hides the skirt; a skirt chosen over it brings in top 9 (top 1 in the
// half view). Under the long top the skirt is blanked.
inline constexpr Place kSkirtPlace = design(339, 324);
// The long tops are a range from first to last, and with both ends at 4 it holds top 4 alone: top
// 3 and top 5 count as short. The last placed skirt, 9, is also the number of skirts on the panel,
// so a tenth skirt would need this raised. Both skirt places are the same point, so the skirt does
// not move whichever of the two is applied. The two short-top images name different tops because
// each view has its own picture.
inline constexpr TopSkirtCoupling kCoupling{
    .first_long_top = 4,
    .last_long_top = 4,
    .skirt_under_top = kSkirtPlace,
    .skirt_place = kSkirtPlace,
    .last_placed_skirt = 9,
    .skirt_shown_when_chosen = false,
    .short_top_full = "girl_in_frills_fulltshat9.png",
    .short_top_half = "girl_in_frills_tshat1.png",
    .skirt_under_long_top = kBlankTexture,
};

// [room] ------------------------------------------------------------------------------------------

inline constexpr RoomLayout kLayout{
    .level = 4,
    .name = "level4",
    .screen_name = "Wardrova_level4",
    .screen_before_init = false,
    .frame = &kFrame,
    .wardrobe = {.half_character = design(310, 390),
                 .half_character_z = 0,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 6,
                 .far_thumbnails = {}},
    .full = {.log_line = "in full",
             .strip = design(650, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = kHalfLayersAway,
             .buttons_out = kFaceMenuAway,
             .buttons_in = kBodyMenuIn,
             .character = design(340, 490),
             .layers = kFullLayers,
             .none_parks = {kPark, kEarringNonePark, kPark},
             .thumbnail_parks = kFaceThumbnailsAway,
             .carry = kCarryToFull},
    .half = {.log_line = nullptr,
             .strip = design(650, 520),
             .leaving_character = kPark,
             .leaving_layer_parks = {},
             .buttons_out = kBodyMenuAway,
             .buttons_in = kFaceMenuIn,
             .character = design(310, 390),
             .layers = kHalfLayersIn,
             .none_parks = {kPark, kEarringNonePark, kPark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
    .coupling = &kCoupling,
};

}  // namespace dressup::layout::room4
