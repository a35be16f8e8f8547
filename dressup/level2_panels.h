// SPDX-License-Identifier: MIT
// level2's category panels and close table. level2 has no skin colour: its handler is inert. Its
// top panel also puts the full-view skirt layer where the worn top wants it.
#pragma once

#include <array>

#include "dressup/panel_layout.h"

namespace dressup::panels::room2 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr std::array kParkFromFace = {
    Move{kButtonStrip, kPark},
    Move{kFaceMenu, kParkFar},
};
// Body handlers run in the full view, where the switch has already parked the face menu; this list
// moves it to another parking spot and takes the body menu away. Closing in the full view returns
// the body menu alone, so the face menu stays parked until the half switch brings it in. One move
// per menu is enough here, where level1 has to park its buttons one by one.
inline constexpr std::array kParkFromBody = {
    Move{kButtonStrip, kPark},
    Move{kFaceMenu, kParkFarY},
    Move{kBodyMenu, kPark},
};

// Slot 2 goes to kParkFarY, as in the none_parks of level2_layout.h, while the close table sends
// it to kPark.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kParkFarY},
    Move{none_thumbnail(3), kPark},
};
// For the necklace panel, which places slot 1 itself and so must not have it parked here.
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// For the earring panel, which shows slot 2. Slot 3 is in all three lists because no panel in this
// room places it.
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(645, 470), design(568, 900)};

// Eight hand-set places, 75 to 120 units apart. As with the other columns, the number of entries
// must equal the upper bound for the same category in the close tables below, here
// thumbnails(EyeColour, 1, 8).
inline constexpr auto kEyeColour = column(645, {845, 770, 670, 565, 445, 325, 235, 125});
inline constexpr auto kLipstick = column(645, {855, 760, 670, 570, 450, 330, 230, 140});
// Six places at x 648; the eyebrow and eyeshadow columns share that x and count, with slightly
// different heights.
inline constexpr auto kEyelash = column(648, {845, 700, 560, 420, 280, 140});
inline constexpr auto kEyebrow = column(648, {839, 700, 560, 420, 260, 130});
inline constexpr auto kEyeshadow = column(648, {845, 720, 570, 430, 275, 135});
// The column ends at y 300, which keeps the space below clear for the "none" thumbnail at (650,
// 130).
inline constexpr auto kEarring = column(648, {845, 680, 500, 300});
inline constexpr auto kNecklace = column(648, {800, 670, 500, 300});
// Five places. Hair opens from the body menu in this room, so its range is found in
// kBodyThumbnailsAway.
inline constexpr auto kHair = column(648, {825, 665, 530, 340, 145});
// Two columns, x 590 and 700, filled left to right and then down, so the fourth entry is (700,
// 630). The ninth has a row of its own at (630, 155), between the columns. The order of the
// entries matters to the coupling in level2_layout.h, which refers to tops by number.
inline constexpr auto kTop = points({{590, 820},
                                     {700, 820},
                                     {590, 630},
                                     {700, 630},
                                     {590, 440},
                                     {700, 440},
                                     {590, 280},
                                     {700, 280},
                                     {630, 155}});
// Seven places in the same pattern: three rows of two and a last one alone at (641, 145). The
// coupling counts skirts too, treating 1 to 5 differently from 6 and 7.
inline constexpr auto kSkirt =
    points({{590, 820}, {700, 820}, {590, 630}, {700, 630}, {590, 400}, {700, 400}, {641, 145}});
inline constexpr auto kShoes = column(648, {815, 665, 515, 335, 150});
// Five places, parked on close at kParkFar rather than the kPark used for shoes and hair.
inline constexpr auto kBackground = column(648, {810, 660, 490, 330, 145});

// Seven face rows park with kParkFromFace and five body rows, hair included, with kParkFromBody; a
// row with the wrong list would leave its own menu on screen under the panel. Earring and necklace
// are the two rows with a .none, and their .hidden_nones omits that slot. SkinColour has no row
// and is listed in kInert instead.
inline constexpr std::array kPanels = {
    CategoryPanel{.category = EyeColour,
                  .frame = kFrame,
                  .thumbnails = kEyeColour,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Lipstick,
                  .frame = kFrame,
                  .thumbnails = kLipstick,
                  .scale = scale(0.45f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyebrow,
                  .frame = kFrame,
                  .thumbnails = kEyebrow,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyeshadow,
                  .frame = kFrame,
                  .thumbnails = kEyeshadow,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Earring,
                  .frame = kFrame,
                  .none = {2, design(650, 130)},
                  .thumbnails = kEarring,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(650, 130)},
                  .thumbnails = kNecklace,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideFirst},
    CategoryPanel{.category = Hair,
                  .frame = kFrame,
                  .thumbnails = kHair,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Top,
                  .frame = kFrame,
                  .thumbnails = kTop,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Skirt,
                  .frame = kFrame,
                  .thumbnails = kSkirt,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = keep_scale(),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
};

// `change_char_color` is wired to no button and changes nothing.
inline constexpr std::array kInert = {SkinColour};

// [close] -----------------------------------------------------------------------------------------

inline constexpr std::array kCloseCommon = {
    Move{kSidePanel, kPark},
    Move{kCloseButton, kParkNearY},
    Move{kButtonStrip, design(650, 520)},
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};

// A single move restores all seven face buttons, since they belong to one menu. The place has to
// match face_menu_place in level2_layout.h.
inline constexpr std::array kFaceMenuBack = {Move{kFaceMenu, design(660, 520)}};
// Parks the full range of each face category, 42 thumbnails, so closing does not depend on which
// panel was open.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 8), kPark}, Move{thumbnails(Lipstick, 1, 8), kPark},
    Move{thumbnails(Eyelash, 1, 6), kPark},   Move{thumbnails(Eyebrow, 1, 6), kPark},
    Move{thumbnails(Eyeshadow, 1, 6), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
    Move{thumbnails(Necklace, 1, 4), kPark},
};

// The same spot as the face menu. That works because the close table returns one menu per view,
// never both.
inline constexpr std::array kBodyMenuBack = {Move{kBodyMenu, design(660, 520)}};
// Covers 31 thumbnails, with bounds equal to the place counts above: 5, 5, 5, 7 and 9. Background,
// skirt and top go to kParkFar, shoes and hair to kPark.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},         Move{thumbnails(Hair, 1, 5), kPark},
    Move{thumbnails(Background, 1, 5), kParkFar}, Move{thumbnails(Skirt, 1, 7), kParkFar},
    Move{thumbnails(Top, 1, 9), kParkFar},
};

// On close, common clears the panel and the "none" thumbnails and restores the strip in either
// view; half then stands for the face menu and full for the body menu. The pairing must follow the
// view switches in level2_layout.h, or closing a panel would bring back the menu of the other
// view.
inline constexpr RoomPanels kRoom{
    .level = 2,
    .panels = kPanels,
    .inert = kInert,
    .close =
        {.common = kCloseCommon,
         .half = {.log_line = nullptr, .returns = kFaceMenuBack, .parking = kFaceThumbnailsAway},
         .full = {.log_line = nullptr, .returns = kBodyMenuBack, .parking = kBodyThumbnailsAway}},
};

}  // namespace dressup::panels::room2
