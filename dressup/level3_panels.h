// SPDX-License-Identifier: MIT
// level3's category panels and close table. Closing moves the button strip to x 650 and the face
// menu to (660, 520), not where the construction put them (672 and (663, 520)).
#pragma once

#include <array>

#include "dressup/panel_layout.h"

namespace dressup::panels::room3 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr Move kStripAway{kButtonStrip, kPark};

// Shared by the seven face panels. They open from the half view, where the face menu is the one on
// show, so the body menu needs no move here.
inline constexpr std::array kParkFromFace = {kStripAway, Move{kFaceMenu, kParkFar}};
// Hair and shoes leave the face menu alone.
inline constexpr std::array kParkBodyMenuOnly = {kStripAway, Move{kBodyMenu, kParkFar}};
// Skin colour and background.
inline constexpr std::array kParkBothMenus = {
    kStripAway,
    Move{kFaceMenu, kParkFarY},
    Move{kBodyMenu, kPark},
};
// Differs from kParkBothMenus in one place: the face menu goes to kParkFar, not kParkFarY. The
// dress panel alone uses it.
inline constexpr std::array kParkFromDress = {
    kStripAway,
    Move{kFaceMenu, kParkFar},
    Move{kBodyMenu, kPark},
};

// For panels that offer no "none" choice. The three places are the ones kCloseCommon uses, so
// opening such a panel after a close leaves these thumbnails where they were.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kParkNear},
    Move{none_thumbnail(3), kPark},
};
// As kNonesAll, but the second thumbnail goes to kParkNearX instead of kParkNear.
inline constexpr std::array kNonesFromDress = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kParkNearX},
    Move{none_thumbnail(3), kPark},
};
// Leaves out thumbnail 1 because the necklace panel shows it at (645, 130). Listing it here as
// well would give it two places for one opening.
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// The counterpart for earrings, whose panel shows thumbnail 2 at (640, 130) and so must not hide
// it.
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(628, 470), design(510, 924)};

// One x for the column, then a y for each thumbnail from the top down: item 1 is at (645, 855) and
// item 8 at (645, 130). The gaps are uneven, from 90 at the ends to 120 in the middle, so a y
// cannot be worked out from the item number. The count must match the 1 to 8 range in
// kFaceThumbnailsAway.
inline constexpr auto kEyeColour = column(645, {855, 765, 665, 560, 440, 320, 220, 130});
// Each y is 10 units below the eye colour one in the same position.
inline constexpr auto kLipstick = column(645, {845, 755, 655, 550, 430, 310, 210, 120});
inline constexpr auto kEyelash = column(645, {830, 720, 580, 420, 260, 130});
inline constexpr auto kEyebrow = column(645, {820, 700, 560, 410, 250, 140});
inline constexpr auto kEyeshadow = column(645, {830, 710, 570, 420, 250, 130});
// Four items that stop at y 280, leaving the space below for the "none" thumbnail at y 130, in the
// same column.
inline constexpr auto kEarring = column(640, {790, 650, 480, 280});
// Ends at y 280 for the same reason: "none" follows 150 units lower.
inline constexpr auto kNecklace = column(645, {790, 650, 500, 280});
inline constexpr auto kHair = column(648, {790, 600, 450, 280, 140});
inline constexpr auto kSkinColour = column(648, {810, 620, 400, 150});
// Two columns 145 units apart, filled row by row: odd items stand at x 565 and even ones at x 710,
// so item 3 is at (565, 610) and item 4 beside it at (710, 610).
inline constexpr auto kDress = points({{565, 810},
                                       {710, 810},
                                       {565, 610},
                                       {710, 610},
                                       {565, 390},
                                       {710, 390},
                                       {565, 180},
                                       {710, 180}});
inline constexpr auto kShoes = column(648, {810, 620, 470, 310, 145});
inline constexpr auto kBackground = column(648, {810, 630, 470, 300, 125});

// One entry for each of the twelve categories. A panel with a "none" choice must pair .none with
// the hidden list that skips the same number: earring uses 2 with kNonesBesideSecond, necklace 1
// with kNonesBesideFirst. Earring, necklace and shoes keep the scale their thumbnails already
// have. Designated initialisers have to stay in the order the members are declared.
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
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = scale(0.4f),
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
                  .none = {2, design(640, 130)},
                  .thumbnails = kEarring,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(645, 130)},
                  .thumbnails = kNecklace,
                  .scale = keep_scale(),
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
                  .scale = scale(0.35f),
                  .right_edge = kParkBothMenus,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Dress,
                  .frame = kFrame,
                  .thumbnails = kDress,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromDress,
                  .hidden_nones = kNonesFromDress},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = keep_scale(),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = scale(0.4f),
                  .right_edge = kParkBothMenus,
                  .hidden_nones = kNonesAll},
};

// [close] -----------------------------------------------------------------------------------------

inline constexpr std::array kCloseCommon = {
    Move{kSidePanel, kPark},
    Move{kCloseButton, kParkNearY},
    Move{kButtonStrip, design(650, 520)},
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kParkNear},
    Move{none_thumbnail(3), kPark},
};

// Matches kFaceMenuIn in level3_layout.h, so the menu stands in the same spot after a close as
// after a view switch.
inline constexpr std::array kFaceMenuBack = {Move{kFaceMenu, design(660, 520)}};
// Each range runs from 1 to the length of that category's column above. If a column grows and its
// range does not, the added thumbnail is left standing after the close.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 8), kPark}, Move{thumbnails(Lipstick, 1, 8), kPark},
    Move{thumbnails(Eyelash, 1, 6), kPark},   Move{thumbnails(Eyebrow, 1, 6), kPark},
    Move{thumbnails(Eyeshadow, 1, 6), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
    Move{thumbnails(Necklace, 1, 4), kPark},
};

// Matches kBodyMenuIn in level3_layout.h.
inline constexpr std::array kBodyMenuBack = {Move{kBodyMenu, design(660, 520)}};
// The ranges follow the body columns in the same way, up to 8 for the dress grid. Background goes
// to kParkNearY, as in the view switch.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},           Move{thumbnails(Hair, 1, 5), kPark},
    Move{thumbnails(SkinColour, 1, 4), kPark},      Move{thumbnails(Dress, 1, 8), kPark},
    Move{thumbnails(Background, 1, 5), kParkNearY},
};

// A close runs the common moves and those of the view in use. The half view gets the face menu
// back and the full view the body menu; swapping the two would bring back the menu of the other
// view.
inline constexpr RoomPanels kRoom{
    .level = 3,
    .panels = kPanels,
    .inert = {},
    .close =
        {.common = kCloseCommon,
         .half = {.log_line = nullptr, .returns = kFaceMenuBack, .parking = kFaceThumbnailsAway},
         .full = {.log_line = nullptr, .returns = kBodyMenuBack, .parking = kBodyThumbnailsAway}},
};

}  // namespace dressup::panels::room3
