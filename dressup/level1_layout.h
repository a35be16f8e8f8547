// SPDX-License-Identifier: MIT
// level1's frame, wardrobe set-up, view switches and touch walk. Its twelve category buttons each
// stand in a one-item menu of their own; the body buttons start parked at two different places.
#pragma once

#include <array>

#include "dressup/room_layout.h"

namespace dressup::layout::room1 {

using enum Category;

// [frame] -----------------------------------------------------------------------------------------

inline constexpr const char* kStripImage = "l1_bt.png";
// The full and half entries of kLayout state this place again as their strip position, so moving
// the strip means changing all three.
inline constexpr Place kStripPlace = design(685, 520);
inline constexpr int kStripZ = 5;
inline constexpr const char* kPanelImage = "l1_sideviewpanel1.png";
// The thumbnails use z 5 as well (thumbnail_z in kLayout), while the close button sits one step
// higher at 6.
inline constexpr int kPanelZ = 5;
inline constexpr const char* kCloseImage = "l1_X.png";
inline constexpr int kCloseZ = 6;
inline constexpr const char* kHalfViewImage = "l1_back.png";
inline constexpr const char* kFullViewImage = "l1_next.png";
inline constexpr int kViewButtonsZ = 5;
inline constexpr TopMenus kTopMenus{.home_image = "l1_home.png",
                                    .sound_image = "l1_Speaker--ON.png",
                                    .menu_image = "l1_menu.png",
                                    .home = HomeButton::InHiddenMenu,
                                    .place = design(640, 985),
                                    .spacing = 20,
                                    .small_realign = false,
                                    .z = 0};

// Rows run down the strip at x 688, from y 800 to 218 in steps of 82 to 85, while z falls from 15
// to 8. kFaceButtonsIn repeats these places, so a button moved here but not there would jump after
// the first return from the full view.
inline constexpr std::array kFaceButtons = {
    OwnMenuButton{EyeColour, "eyecolor.png", design(688, 800), 15},
    OwnMenuButton{Lipstick, "lipstick.png", design(688, 718), 14},
    OwnMenuButton{Eyelash, "eyelash.png", design(688, 635), 13},
    OwnMenuButton{Eyebrow, "eyebrow.png", design(688, 553), 12},
    OwnMenuButton{Hair, "hair.png", design(688, 470), 11},
    OwnMenuButton{Necklace, "necklace.png", design(688, 388), 10},
    OwnMenuButton{Eyeshadow, "eyeshadow.png", design(688, 303), 9},
    OwnMenuButton{Earring, "earring.png", design(688, 218), 8},
};
// All four start off the strip because the room opens on the half view; kBodyButtonsIn holds their
// visible places.
inline constexpr std::array kBodyButtons = {
    OwnMenuButton{Dress, "l1_dress.png", kPark, 10},
    OwnMenuButton{Shoes, "l1_shoues.png", kParkNearX, 9},
    OwnMenuButton{SkinColour, "character.png", kPark, 8},
    OwnMenuButton{Background, "l1_BG-BT.png", kParkNearX, 7},
};

// [wardrobe] --------------------------------------------------------------------------------------

inline constexpr std::array kHalfLayers = {
    LayerPlace{Hair, design(193.25f, 418), 3},  LayerPlace{EyeColour, design(260, 525), 1},
    LayerPlace{Eyelash, design(250, 534), 1},   LayerPlace{Eyebrow, design(250, 575), 1},
    LayerPlace{Eyeshadow, design(250, 540), 0}, LayerPlace{Lipstick, design(250, 400), 1},
    LayerPlace{Necklace, design(208, 120), 1},  LayerPlace{Earring, design(70, 430), 4},
    LayerPlace{Dress, design(340, 38), 0},
};
// The number given to full_layer is the sprite's z. Above the full character at 0 come shoes and
// most face details at 1, dress, hair and necklace at 2, and earrings at 3. Shoes get a full layer
// although kHalfLayers has no row for them, because the half view shows no shoes.
inline constexpr std::array kMakeRest = {
    thumbnails_of(EyeColour),  thumbnails_of(Lipstick),  thumbnails_of(Eyelash),
    thumbnails_of(Eyebrow),    thumbnails_of(Hair),      thumbnails_of(Necklace),
    thumbnails_of(Earring),    thumbnails_of(Eyeshadow), full_layer(Dress, 2),
    full_layer(EyeColour, 1),  full_layer(Eyelash, 1),   full_layer(Eyebrow, 1),
    full_layer(Lipstick, 1),   full_layer(Hair, 2),      full_layer(Necklace, 2),
    full_layer(Earring, 3),    full_layer(Eyeshadow, 0), full_layer(Shoes, 1),
    thumbnails_of(SkinColour), thumbnails_of(Shoes),     thumbnails_of(Background),
    thumbnails_of(Dress),      kNoneThumbnails,
};
inline constexpr std::array kFarThumbnails = {Shoes, Dress};

// [views] -----------------------------------------------------------------------------------------

inline constexpr std::array kFaceButtonsAway = {
    Move{panels::button(EyeColour), kParkFarX}, Move{panels::button(Lipstick), kParkFarX},
    Move{panels::button(Eyelash), kParkFarX},   Move{panels::button(Eyeshadow), kParkFarX},
    Move{panels::button(Necklace), kParkFarX},  Move{panels::button(Eyebrow), kParkFarX},
    Move{panels::button(Hair), kParkFarX},      Move{panels::button(Earring), kParkFar},
};
// These places lie in the same column as the face buttons: Dress at y 620 is only 15 units from
// Eyelash at 635. The face buttons therefore have to be moved off by kFaceButtonsAway in the same
// switch, or the two sets would overlap.
inline constexpr std::array kBodyButtonsIn = {
    Move{panels::button(Dress), design(688, 620)},
    Move{panels::button(Shoes), design(688, 535)},
    Move{panels::button(SkinColour), design(688, 455)},
    Move{panels::button(Background), design(688, 370)},
};
// Holds the same ten categories that kMakeRest creates with full_layer, where their z is set. Skin
// colour and background need no row, since layer_sprite answers with the character and background
// sprites for them.
inline constexpr std::array kFullLayers = {
    LayerPlace{Dress, design(358, 412)},   LayerPlace{EyeColour, design(345, 888)},
    LayerPlace{Eyelash, design(342, 892)}, LayerPlace{Eyeshadow, design(342, 893)},
    LayerPlace{Eyebrow, design(342, 905)}, LayerPlace{Lipstick, design(338, 855)},
    LayerPlace{Shoes, design(360, 40)},    LayerPlace{Hair, design(329.5f, 857.5f)},
    LayerPlace{Earring, design(287, 875)}, LayerPlace{Necklace, design(330, 780)},
};
// Covers the same eight categories as the face buttons, so that thumbnails of a face panel do not
// stay behind in a view that no longer offers its button.
inline constexpr std::array kFaceThumbnailsAway = {
    ThumbnailPark{EyeColour}, ThumbnailPark{Lipstick}, ThumbnailPark{Eyelash},
    ThumbnailPark{Eyebrow},   ThumbnailPark{Hair},     ThumbnailPark{Eyeshadow},
    ThumbnailPark{Necklace},  ThumbnailPark{Earring},
};
// Face items are chosen from the half view's buttons, so the full view's sprites have to catch up
// on entry. If hair 3 was tapped, selected_ holds 3 for Hair and carry_over uses it to texture the
// full hair sprite. Dress and shoes are absent because their buttons belong to the full view
// itself.
inline constexpr std::array kCarryToFull = {EyeColour, Eyelash, Eyebrow,   Hair,
                                            Necklace,  Earring, Eyeshadow, Lipstick};

// Only Dress goes back to the park it started at. The other three get a different one, so a hidden
// button's position depends on whether the full view has been visited, and code should not test
// for one fixed park.
inline constexpr std::array kBodyButtonsAway = {
    Move{panels::button(Dress), kPark},
    Move{panels::button(Shoes), kParkFar},
    Move{panels::button(SkinColour), kParkFarY},
    Move{panels::button(Background), kPark},
};
// Brings back each of the eight buttons that kFaceButtonsAway sent off; one missing here would
// stay parked after the first visit to the full view.
inline constexpr std::array kFaceButtonsIn = {
    Move{panels::button(EyeColour), design(688, 800)},
    Move{panels::button(Lipstick), design(688, 718)},
    Move{panels::button(Eyelash), design(688, 635)},
    Move{panels::button(Eyebrow), design(688, 553)},
    Move{panels::button(Hair), design(688, 470)},
    Move{panels::button(Necklace), design(688, 388)},
    Move{panels::button(Eyeshadow), design(688, 303)},
    Move{panels::button(Earring), design(688, 218)},
};
// The places equal those in kHalfLayers, so the half view is laid out after a return as it was at
// opening: hair goes to (193.25, 418) both times. Shifting a layer means editing both tables. The
// z values appear only in kHalfLayers, where the sprites are created.
inline constexpr std::array kHalfLayersIn = {
    LayerPlace{Hair, design(193.25f, 418)},  LayerPlace{EyeColour, design(260, 525)},
    LayerPlace{Eyelash, design(250, 534)},   LayerPlace{Eyebrow, design(250, 575)},
    LayerPlace{Eyeshadow, design(250, 540)}, LayerPlace{Lipstick, design(250, 400)},
    LayerPlace{Necklace, design(208, 120)},  LayerPlace{Earring, design(70, 430)},
    LayerPlace{Dress, design(340, 38)},
};
inline constexpr std::array kBodyThumbnailsAway = {ThumbnailPark{Dress}, ThumbnailPark{Shoes},
                                                   ThumbnailPark{SkinColour},
                                                   ThumbnailPark{Background}};
// Shoes are left out because the half view has no shoe layer, and Background because both views
// share one background sprite. SkinColour is needed because the half and full characters are
// separate sprites.
inline constexpr std::array kCarryToHalf = {Dress, SkinColour};

// Names all twelve categories that get thumbnails in kMakeRest, the eight face ones before the
// four body ones. A category left out would still show its thumbnails, but no touch would test
// them.
inline constexpr std::array kWalk = {EyeColour, Eyelash,  Eyebrow, Hair,  Necklace,   Earring,
                                     Eyeshadow, Lipstick, Dress,   Shoes, SkinColour, Background};

// [room] ------------------------------------------------------------------------------------------

inline constexpr RoomLayout kLayout{
    .level = 1,
    .name = "level1",
    .screen_name = "Wardrova_level1",
    .screen_before_init = true,
    .frame = nullptr,
    .wardrobe = {.half_character = design(270, 390),
                 .half_character_z = 0,
                 .half_layers = kHalfLayers,
                 .rest = kMakeRest,
                 .thumbnail_z = 5,
                 .far_thumbnails = kFarThumbnails},
    .full = {.log_line = "in full",
             .strip = design(685, 520),
             .leaving_character = kParkFarX,
             .leaving_layer_parks = {},
             .buttons_out = kFaceButtonsAway,
             .buttons_in = kBodyButtonsIn,
             .character = design(350, 490),
             .layers = kFullLayers,
             .none_parks = {kPark, kPark, kPark},
             .thumbnail_parks = kFaceThumbnailsAway,
             .carry = kCarryToFull},
    .half = {.log_line = nullptr,
             .strip = design(685, 520),
             .leaving_character = kPark,
             .leaving_layer_parks = {},
             .buttons_out = kBodyButtonsAway,
             .buttons_in = kFaceButtonsIn,
             .character = design(270, 390),
             .layers = kHalfLayersIn,
             .none_parks = {kPark, kPark, kPark},
             .thumbnail_parks = kBodyThumbnailsAway,
             .carry = kCarryToHalf},
    .walk = kWalk,
};

}  // namespace dressup::layout::room1
