// SPDX-License-Identifier: MIT
// level5's category panels and close table. The bracelet panel shows the third none thumbnail;
// closing in the half view parks the lipstick thumbnails apart from the other face thumbnails.
#pragma once

#include <array>

#include "dressup/panel_layout.h"

namespace dressup::panels::room5 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr Move kStripAway{kButtonStrip, kPark};

// Face panels are opened from the half view, where the body menu has already been moved out by
// kBodyMenuAway, so no move for it is listed.
inline constexpr std::array kParkFromFace = {kStripAway, Move{kFaceMenu, kParkFar}};
// Hair, shoes, background and bracelet leave the face menu alone.
inline constexpr std::array kParkBodyMenuOnly = {kStripAway, Move{kBodyMenu, kParkFar}};
// Names both menus, although the switch to the full view has already put the face menu at kPark;
// here it goes from one park to another. Closing in the full view returns the body menu alone, and
// the face menu stays away until kFaceMenuIn.
inline constexpr std::array kParkFromSkinColour = {
    kStripAway,
    Move{kFaceMenu, kParkFarY},
    Move{kBodyMenu, kPark},
};
// Differs from the skin colour list in the face menu's park alone, kParkFar in place of kParkFarY.
// The Dress panel is its one user.
inline constexpr std::array kParkFromDress = {
    kStripAway,
    Move{kFaceMenu, kParkFar},
    Move{kBodyMenu, kPark},
};

// For the ten panels that offer no none thumbnail. The third, which belongs to the bracelet panel,
// goes to kParkFarX here but to kPark in the other lists of this table.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kParkFarX},
};
// For Necklace. Number 1 is left out because that panel places it at (645, 130).
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// For Earring, which places number 2 at (640, 162).
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};
// For Bracelet, which places number 3 at (648, 310).
inline constexpr std::array kNonesBesideThird = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(628, 480), design(510, 924)};

// A column has one x and a y for each thumbnail from the top down: number 1 stands at (645, 860)
// and number 9 at (645, 130). The count has to agree with the range in the close table, here 1 to
// 9.
inline constexpr auto kEyeColour = column(645, {860, 760, 660, 570, 480, 390, 290, 200, 130});
// Nine thumbnails at nearly the same heights as the eye colours; the sixth to eighth differ by 10
// or 20 units.
inline constexpr auto kLipstick = column(645, {860, 760, 660, 570, 480, 400, 300, 220, 130});
// Six thumbnails, so the steps widen to between 110 and 130 units, against 70 to 100 for nine.
inline constexpr auto kEyelash = column(645, {830, 710, 580, 450, 330, 220});
// Uses x 642, not the 645 of its neighbours.
inline constexpr auto kEyebrow = column(642, {810, 670, 540, 410, 290, 170});
// The steps are uneven: 160 units between the third and fourth, 130 to 150 elsewhere.
inline constexpr auto kEyeshadow = column(645, {855, 720, 590, 430, 290, 140});
// Ends at y 280 to leave room for the none thumbnail, which the panel puts 118 units lower at the
// same x.
inline constexpr auto kEarring = column(640, {790, 650, 480, 280});
// The none thumbnail follows at y 130, 90 units under the last entry.
inline constexpr auto kNecklace = column(645, {770, 560, 420, 220});
// Five thumbnails, matching the range 1 to 5 in kBodyThumbnailsAway.
inline constexpr auto kHair = column(648, {850, 700, 510, 330, 160});
inline constexpr auto kSkinColour = column(648, {810, 600, 350, 150});
// Nine dresses fill two columns row by row, left before right, so number 3 is at (550, 645). The
// ninth has a row to itself and is centred: (550 + 690) / 2 = 620.
inline constexpr auto kDress = points({{550, 820},
                                       {690, 820},
                                       {550, 645},
                                       {690, 645},
                                       {550, 460},
                                       {690, 460},
                                       {550, 290},
                                       {690, 290},
                                       {620, 140}});
// Three entries at steps of 150; the none thumbnail continues the column 140 units below the last.
inline constexpr auto kBracelet = column(648, {750, 600, 450});
inline constexpr auto kShoes = column(648, {840, 690, 500, 330, 150});
inline constexpr auto kBackground = column(648, {840, 690, 540, 390, 210});

// One entry for each of the thirteen categories. A panel with a none thumbnail gives its number
// and place in .none, and its hidden_nones must then list the other two: Earring has {2, (640,
// 162)} and kNonesBesideSecond. Panels without .none use kNonesAll. Menus are handled by
// right_edge, which follows the view the category belongs to: face panels share one list, while
// body panels use three.
inline constexpr std::array kPanels = {
    CategoryPanel{.category = EyeColour,
                  .frame = kFrame,
                  .thumbnails = kEyeColour,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Lipstick,
                  .frame = kFrame,
                  .thumbnails = kLipstick,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyebrow,
                  .frame = kFrame,
                  .thumbnails = kEyebrow,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyeshadow,
                  .frame = kFrame,
                  .thumbnails = kEyeshadow,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Earring,
                  .frame = kFrame,
                  .none = {2, design(640, 162)},
                  .thumbnails = kEarring,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(645, 130)},
                  .thumbnails = kNecklace,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideFirst},
    CategoryPanel{.category = Hair,
                  .frame = kFrame,
                  .thumbnails = kHair,
                  .scale = scale(0.35f),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = SkinColour,
                  .frame = kFrame,
                  .thumbnails = kSkinColour,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromSkinColour,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Dress,
                  .frame = kFrame,
                  .thumbnails = kDress,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromDress,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Bracelet,
                  .frame = kFrame,
                  .none = {3, design(648, 310)},
                  .thumbnails = kBracelet,
                  .scale = keep_scale(),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesBesideThird},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = keep_scale(),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = keep_scale(),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
};

// [close] -----------------------------------------------------------------------------------------

inline constexpr std::array kCloseCommon = {
    Move{kSidePanel, kPark},
    Move{kCloseButton, kParkNearY},
    Move{kButtonStrip, design(685, 520)},
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};

// Equals face_menu_place in the layout's kFrame, not the x of 660 that the return from the full
// view uses.
inline constexpr std::array kFaceMenuBack = {Move{kFaceMenu, design(680, 520)}};
// Parks the thumbnails of every face category, so a close need not know which panel was open. The
// ranges include both ends and match the columns above; a thumbnail added to a column needs its
// range widened, or nothing in this table parks it.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 9), kPark}, Move{thumbnails(Lipstick, 1, 9), kParkFarX},
    Move{thumbnails(Eyelash, 1, 6), kPark},   Move{thumbnails(Eyebrow, 1, 6), kPark},
    Move{thumbnails(Eyeshadow, 1, 6), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
    Move{thumbnails(Necklace, 1, 4), kPark},
};

// Same place as kBodyMenuIn in level5_layout.h.
inline constexpr std::array kBodyMenuBack = {Move{kBodyMenu, design(680, 520)}};
// Ranges follow the column and point counts: five shoes, hairs and backgrounds, three bracelets,
// nine dresses, four skin colours. They all go to kPark.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},      Move{thumbnails(Hair, 1, 5), kPark},
    Move{thumbnails(Background, 1, 5), kPark}, Move{thumbnails(Bracelet, 1, 3), kPark},
    Move{thumbnails(Dress, 1, 9), kPark},      Move{thumbnails(SkinColour, 1, 4), kPark},
};

// A close combines the common moves with those of the current view. The common part parks all
// three none thumbnails, including whichever one the panel was showing, and puts the strip at x
// 685. In the half view that can shift it, since the return from the full view leaves it at x 650.
inline constexpr RoomPanels kRoom{
    .level = 5,
    .panels = kPanels,
    .inert = {},
    .close = {.common = kCloseCommon,
              .half = {.log_line = nullptr,
                       .returns = kFaceMenuBack,
                       .parking = kFaceThumbnailsAway},
              .full = {.log_line = "in closefalg2",
                       .returns = kBodyMenuBack,
                       .parking = kBodyThumbnailsAway}},
};

}  // namespace dressup::panels::room5
