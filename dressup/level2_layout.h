// SPDX-License-Identifier: MIT
// level2's frame, wardrobe set-up, view switches and touch walk. Its top and skirt are coupled (see
// level2.cpp); the skirt's full-view place here is where both switch rules start from.
#pragma once

#include <array>

#include "dressup/room_layout.h"

namespace dressup::layout::room2 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtons = {
    MenuButton{EyeColour, "l2_eyecolor.png"},  MenuButton{Lipstick, "l2_lipstick.png"},
    MenuButton{Eyeshadow, "l2_eyeshadow.png"}, MenuButton{Eyebrow, "l2_eyebrow.png"},
    MenuButton{Eyelash, "l2_eyelash.png"},     MenuButton{Earring, "l2_earing.png"},
    MenuButton{Necklace, "l2_necklace.png"},
};
// Hair sits with the body buttons in this room, while level1 returns its hair button with the face
// ones. The grouping decides which view a category is chosen in, so kBodyThumbnailsAway and
// kCarryToHalf below have to follow it.
inline constexpr std::array kBodyButtons = {
    MenuButton{Top, "l2_top.png"},       MenuButton{Skirt, "l2_scurt.png"},
    MenuButton{Hair, "l2_hair.png"},     MenuButton{Shoes, "l2_shoues.png"},
    MenuButton{Background, "l2_bg.png"},
};

// The face menu's place, (660, 520), is repeated in kFaceMenuIn and in the close table of
// level2_panels.h; change all three together or the menu will come back somewhere other than where
// it was built. The body menu has no place here, as it is brought in by kBodyMenuIn on the switch
// to the full view. The strip's x of 650 likewise recurs in both view switches.
inline constexpr Frame kFrame{
    .top_menus = {.home_image = "l2_home.png",
                  .sound_image = "l2_sound.png",
                  .menu_image = "l2_menu.png",
                  .home = HomeButton::BeforeMenu,
                  .place = design(140, 975),
                  .spacing = 20,
                  .small_realign = true,
                  .z = 5},
    .half_view_image = "l2_back.png",
    .full_view_image = "l2_next.png",
    .view_buttons_z = 5,
    .close_image = "l2_X.png",
    .close_z = 6,
    .close_after_face_menu = false,
    .strip_image = "l2_bt.png",
    .strip_x = 650,
    .strip_z = 5,
    .panel_image = "l2_newsidviewpanel.png",
    .panel_z = 5,
    .face_buttons = kFaceButtons,
    .face_menu_place = design(660, 520),
    .face_spacing = {20, 10},
    .face_menu_z = 6,
    .body_buttons = kBodyButtons,
    .body_spacing = 30,
    .body_menu_z = 5,
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(293, 291), 4},      LayerPlace{EyeColour, design(315, 469.8f), 1},
    LayerPlace{Eyelash, design(315, 479), 1},   LayerPlace{Eyebrow, design(320, 535), 1},
    LayerPlace{Eyeshadow, design(320, 475), 0}, LayerPlace{Lipstick, design(310, 345), 1},
    LayerPlace{Necklace, design(268, 80), 3},   LayerPlace{Earring, design(305, 372), 1},
    LayerPlace{Top, design(160, -170), 2},
};
// Eleven full-view layers, the same set that kFullLayers places, and the thumbnails of all twelve
// categories. Background has thumbnails but no layer entry. The numbers given to full_layer keep
// the skirt (1) below the top (2) and hair highest (3). Necklace and top share 2 here, whereas
// kHalfLayers gives them 3 and 2.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour), thumbnails_of(Eyelash),   thumbnails_of(Eyebrow),
    thumbnails_of(Eyeshadow), thumbnails_of(Necklace),  thumbnails_of(Earring),
    thumbnails_of(Lipstick),  kNoneThumbnails,          full_layer(Top, 2),
    full_layer(Skirt, 1),     full_layer(EyeColour, 1), full_layer(Eyelash, 1),
    full_layer(Eyebrow, 1),   full_layer(Lipstick, 1),  full_layer(Hair, 3),
    full_layer(Necklace, 2),  full_layer(Earring, 1),   full_layer(Eyeshadow, 0),
    full_layer(Shoes, 0),     thumbnails_of(Top),       thumbnails_of(Skirt),
    thumbnails_of(Hair),      thumbnails_of(Shoes),     thumbnails_of(Background),
};

// [views] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceMenuAway = {Move{panels::kFaceMenu, kPark}};
// The body menu takes the very spot the face menu uses, so this move relies on kFaceMenuAway
// having a place in the same switch; otherwise the two menus would overlap.
inline constexpr std::array kBodyMenuIn = {Move{panels::kBodyMenu, design(660, 520)}};
// No third value here, unlike kHalfLayers, as the switch gives places to layers the wardrobe
// set-up has already made. The skirt's (338, 328) equals skirt_under_top in kCoupling, so move the
// two together.
inline constexpr std::array kFullLayers = {
    LayerPlace{Hair, design(376.5f, 820)}, LayerPlace{EyeColour, design(378, 870)},
    LayerPlace{Eyelash, design(380, 873)}, LayerPlace{Eyeshadow, design(380, 872)},
    LayerPlace{Eyebrow, design(380, 884)}, LayerPlace{Lipstick, design(379, 836.75f)},
    LayerPlace{Earring, design(378, 843)}, LayerPlace{Necklace, design(370, 770)},
    LayerPlace{Top, design(345, 523)},     LayerPlace{Skirt, design(338, 328)},
    LayerPlace{Shoes, design(364, 89)},
};
// The seven categories of kFaceButtons, whose panel may still be open when the view changes. With
// no place named, ThumbnailPark falls back on its default.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick},  ThumbnailPark{Eyelash},
    ThumbnailPark{Eyebrow},   ThumbnailPark{Eyeshadow}, ThumbnailPark{Earring},
    ThumbnailPark{Necklace},
};
// Categories chosen in the half view, all of which also have a full-view layer. Top and hair have
// layers in both views too, but they are chosen in the full view and so travel the other way, in
// kCarryToHalf.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash,   Eyebrow, Necklace,
                                            Earring,   Eyeshadow, Lipstick};

inline constexpr std::array kBodyMenuAway = {Move{panels::kBodyMenu, kBodyMenuPark}};
// Brings the menu back to the frame's face_menu_place.
inline constexpr std::array kFaceMenuIn = {Move{panels::kFaceMenu, design(660, 520)}};
// Eyeshadow and top land a few units from where the wardrobe set-up put them.
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(293, 291)},      LayerPlace{EyeColour, design(315, 469.8f)},
    LayerPlace{Eyelash, design(315, 479)},   LayerPlace{Eyebrow, design(320, 535)},
    LayerPlace{Eyeshadow, design(320, 479)}, LayerPlace{Lipstick, design(310, 345)},
    LayerPlace{Necklace, design(268, 80)},   LayerPlace{Earring, design(305, 372)},
    LayerPlace{Top, design(160, -160)},
};
// The five body categories. Background names kParkFar explicitly, the same spot the close table in
// level2_panels.h uses for it.
inline constexpr std::array kBodyThumbnailsAway = {
    ThumbnailPark{Top},
    ThumbnailPark{Skirt},
    ThumbnailPark{Hair},
    ThumbnailPark{Shoes},
    ThumbnailPark{Background, kParkFar},
};
// Of the five body categories, these two have a place in kHalfLayersIn. Skirt, shoes and
// background have none, so there is no half-view layer to carry them to.
inline constexpr std::array kCarryToHalf = {Top, Hair};

// Each category with a button appears once: the seven face ones in the order of kCarryToFull, then
// the five body ones. SkinColour is absent because this room has no button for it.
inline constexpr std::array kWalk = {EyeColour, Eyelash, Eyebrow, Necklace, Earring, Eyeshadow,
                                     Lipstick,  Top,     Skirt,   Shoes,    Hair,    Background};

// [coupling] --------------------------------------------------------------------------------------

// Tops 1-3 are full length and hide the skirt; a skirt chosen over one brings back top 4. Skirts 6
// and 7 are not moved when chosen. The top panel keeps the skirt off a long top, as choosing one
// does.
inline constexpr Place kSkirtOwnPlace = design(340, 332);
// With top 2 worn, 2 lies within 1 to 3, so the skirt is hidden; choosing skirt 5 then brings back
// top 4 and puts the skirt at (340, 332), while skirt 6 is past last_placed_skirt and stays where
// it was. The short top needs two images because a top has a layer in both views; the skirt has
// one in the full view alone. Tops 4 to 9 count as short, so renumbering the tops means revising
// the bounds and the image names together.
inline constexpr TopSkirtCoupling kCoupling{
    .first_long_top = 1,
    .last_long_top = 3,
    .skirt_under_top = design(338, 328),
    .skirt_place = kSkirtOwnPlace,
    .last_placed_skirt = 5,
    .skirt_shown_when_chosen = true,
    .short_top_full = "citrus_hued_fashion_fullldress4.png",
    .short_top_half = "citrus_hued_fashion_dress4.png",
    .skirt_under_long_top = "citrus_hued_fashion_fulllpent1.png",
    .skirt_place_log = "in passfull dress else condtion",
    .short_top_log = "in default dress",
    .top_log = "in dress%d",
    .top_panel_moves_skirt = true,
    .top_panel_log = "in dress flag",
};

// [room] ------------------------------------------------------------------------------------------

inline constexpr Place kEarringNonePark = kParkFarY;

// Frame and coupling are held by address, which is sound because both are namespace-scope
// constants with static storage. The half switch puts the character back at (280, 360), the place
// the wardrobe set-up gave it, so keep those two equal. Slot 2 of none_parks is the earring's
// "none" thumbnail and has its own parking spot in both switches.
inline constexpr RoomLayout kLayout{
    .level = 2,
    .name = "level2",
    .screen_name = "Wardrova_level2",
    .screen_before_init = false,
    .frame = &kFrame,
    .wardrobe = {.half_character = design(280, 360),
                 .half_character_z = 0,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 5,
                 .far_thumbnails = {}},
    // The log line of this switch depends on the top (level2.cpp).
    .full = {.log_line = nullptr,
             .strip = design(650, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = {},
             .buttons_out = kFaceMenuAway,
             .buttons_in = kBodyMenuIn,
             .character = design(350, 490),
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
             .character = design(280, 360),
             .layers = kHalfLayersIn,
             .none_parks = {kPark, kEarringNonePark, kPark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
    .coupling = &kCoupling,
};

}  // namespace dressup::layout::room2
