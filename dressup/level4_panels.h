// SPDX-License-Identifier: MIT
// level4's category panels and close table. Hair is a face category here; the eye colour panel
// stands 10 units higher, and each ninth eye colour, lipstick, eyelash and eyeshadow thumbnail is
// sent far off to the right, so item 9 of those categories is never seen.
#pragma once

#include <array>

#include "dressup/panel_layout.h"

namespace dressup::panels::room4 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr Move kStripAway{kButtonStrip, kPark};

// Used by the eight face panels, hair among them. They open in the half view, where the body menu
// is not on show, so it is not moved.
inline constexpr std::array kParkFromFace = {kStripAway, Move{kFaceMenu, kParkFar}};
// Top, skirt and shoes leave the face menu alone.
inline constexpr std::array kParkBodyMenuOnly = {kStripAway, Move{kBodyMenu, kParkFar}};
// Skin colour and background.
inline constexpr std::array kParkBothMenus = {
    kStripAway,
    Move{kFaceMenu, kParkFarY},
    Move{kBodyMenu, kPark},
};

// For the panels without a "none" choice. The places agree with those in kCloseCommon.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kParkNear},
    Move{none_thumbnail(3), kPark},
};
// Omits thumbnail 1, which the necklace panel places at (645, 130). Thumbnail 2 goes to kParkNear,
// as it does in kNonesAll.
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kParkNear},
    Move{none_thumbnail(3), kPark},
};
// Omits thumbnail 2, which the earring panel places at (634, 120).
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};

// [extra moves] -----------------------------------------------------------------------------------

// Thumbnail 9 goes after thumbnail 8 to an x in window units and a y in design units, and takes the
// panel's scale with the others. Every x is exactly a float; 4545454592 is past the 32-bit integer
// range, not past float precision (it is 8877841 · 2^9).
inline constexpr std::array kEyeColourNinth = {
    Move{thumbnails(EyeColour, 9, 9), window_x_design_y(44544644.0f, 100)}};
// 7878645 is below 2^24 (16777216), the range in which a float holds every whole number. The y of
// 85 is 65 units under thumbnail 8 at 150.
inline constexpr std::array kLipstickNinth = {
    Move{thumbnails(Lipstick, 9, 9), window_x_design_y(7878645.0f, 85)}};
// 45454644 lies between 2^25 and 2^26, where floats are 4 apart, and it is 4 · 11363661. An edit
// that is not a multiple of 4 would be rounded.
inline constexpr std::array kEyelashNinth = {
    Move{thumbnails(Eyelash, 9, 9), window_x_design_y(45454644.0f, 85)}};
// Floats are 512 apart at this size, so a small change to the x has no effect: adding 100 rounds
// back to the same value. Keep it a float, since converting it to a 32-bit integer would be out of
// range.
inline constexpr std::array kEyeshadowNinth = {
    Move{thumbnails(Eyeshadow, 9, 9), window_x_design_y(4545454592.0f, 100)}};

// The background and shoes panels also clear the other body thumbnails off the panel.
inline constexpr std::array kBackgroundClears = {
    Move{thumbnails(SkinColour, 1, 4), kPark},
    Move{thumbnails(Shoes, 1, 5), kPark},
};
// Skin colour goes in both lists, while shoes and background clear each other. Top and skirt
// thumbnails are in neither list. The ranges must follow the lengths of kSkinColour and
// kBackground.
inline constexpr std::array kShoesClears = {
    Move{thumbnails(SkinColour, 1, 4), kPark},
    Move{thumbnails(Background, 1, 5), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(628, 470), design(642, 790)};
// Both points are raised by the same 10 units, which keeps their distance. The thumbnails do not
// follow the frame: their columns hold positions of their own, so moving a frame means moving its
// column by hand.
inline constexpr PanelFrame kEyeColourFrame{design(628, 480), design(642, 800)};

// Eight places for nine thumbnails: item 1 is at (645, 730), item 8 at (645, 165), and item 9 gets
// its place from kEyeColourNinth. Adding a ninth y here would give that thumbnail two places.
inline constexpr auto kEyeColour = column(645, {730, 650, 575, 495, 405, 325, 245, 165});
inline constexpr auto kLipstick = column(645, {720, 640, 560, 480, 390, 310, 220, 150});
// The same places as lipstick, kept as a separate table so that either can be tuned alone.
inline constexpr auto kEyelash = column(645, {720, 640, 560, 480, 390, 310, 220, 150});
// Seven items with no extra move, so this column, unlike its neighbours, covers its whole
// category. The closing range is 1 to 7 to match.
inline constexpr auto kEyebrow = column(645, {690, 600, 510, 420, 320, 220, 130});
// Eight places again, with item 9 sent off by kEyeshadowNinth at y 100, 60 units under item 8.
inline constexpr auto kEyeshadow = column(645, {730, 650, 570, 490, 400, 320, 230, 160});
// Stops at y 230 to leave room for the "none" thumbnail at y 120.
inline constexpr auto kEarring = column(645, {710, 550, 370, 230});
// Stops at y 220, 90 units above the "none" thumbnail.
inline constexpr auto kNecklace = column(645, {705, 540, 360, 220});
inline constexpr auto kHair = column(645, {680, 540, 410, 270, 140});
inline constexpr auto kSkinColour = column(648, {700, 520, 320, 120});
// Top and skirt share one layout.
inline constexpr auto kTopSkirt = points({{565, 710},
                                          {710, 710},
                                          {565, 570},
                                          {710, 570},
                                          {565, 410},
                                          {710, 410},
                                          {565, 250},
                                          {710, 250},
                                          {620, 130}});
// Five places, matching the 1 to 5 range used both in kBackgroundClears and in the close table.
inline constexpr auto kShoes = column(648, {700, 580, 420, 260, 130});
inline constexpr auto kBackground = column(648, {710, 590, 460, 330, 220});

// Where .extra moves a ninth thumbnail, .scale_count is 9 so that the scale reaches it too,
// although the column lists eight. Eye colour, for example, places items 1 to 8 from its column,
// sends 9 away, then scales nine. Top and skirt have nine places in their grid and need neither
// field. For shoes and background, .extra instead clears other categories. Eyelash passes two
// scale factors, 0.75 and 0.25, so its thumbnails are not scaled evenly.
inline constexpr std::array kPanels = {
    CategoryPanel{.category = EyeColour,
                  .frame = kEyeColourFrame,
                  .thumbnails = kEyeColour,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll,
                  .extra = kEyeColourNinth,
                  .scale_count = 9},
    CategoryPanel{.category = Lipstick,
                  .frame = kFrame,
                  .thumbnails = kLipstick,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll,
                  .extra = kLipstickNinth,
                  .scale_count = 9},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = scale(0.75f, 0.25f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll,
                  .extra = kEyelashNinth,
                  .scale_count = 9},
    CategoryPanel{.category = Eyebrow,
                  .frame = kFrame,
                  .thumbnails = kEyebrow,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyeshadow,
                  .frame = kFrame,
                  .thumbnails = kEyeshadow,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll,
                  .extra = kEyeshadowNinth,
                  .scale_count = 9},
    CategoryPanel{.category = Earring,
                  .frame = kFrame,
                  .none = {2, design(634, 120)},
                  .thumbnails = kEarring,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(645, 130)},
                  .thumbnails = kNecklace,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideFirst},
    CategoryPanel{.category = Hair,
                  .frame = kFrame,
                  .thumbnails = kHair,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = SkinColour,
                  .frame = kFrame,
                  .thumbnails = kSkinColour,
                  .scale = scale(0.35f),
                  .right_edge = kParkBothMenus,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Top,
                  .frame = kFrame,
                  .thumbnails = kTopSkirt,
                  .scale = scale(0.3f),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Skirt,
                  .frame = kFrame,
                  .thumbnails = kTopSkirt,
                  .scale = scale(0.3f),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = scale(0.35f),
                  .right_edge = kParkBodyMenuOnly,
                  .hidden_nones = kNonesAll,
                  .extra = kShoesClears},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = scale(0.4f),
                  .right_edge = kParkBothMenus,
                  .hidden_nones = kNonesAll,
                  .extra = kBackgroundClears},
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

// The same place as kFaceMenuIn and the frame's face_menu_place in level4_layout.h; the three must
// agree or the menu would jump.
inline constexpr std::array kFaceMenuBack = {Move{kFaceMenu, design(660, 470)}};
// The ninth thumbnails are parked too, wherever their panel sent them.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 9), kPark}, Move{thumbnails(Lipstick, 1, 9), kPark},
    Move{thumbnails(Eyelash, 1, 9), kPark},   Move{thumbnails(Eyebrow, 1, 7), kPark},
    Move{thumbnails(Eyeshadow, 1, 9), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
    Move{thumbnails(Necklace, 1, 4), kPark},  Move{thumbnails(Hair, 1, 5), kPark},
};

// The same place as kBodyMenuIn in level4_layout.h.
inline constexpr std::array kBodyMenuBack = {Move{kBodyMenu, design(660, 470)}};
// The ranges match the body columns, with 9 for top and skirt because they share the nine-place
// grid. A thumbnail added to a column without widening its range here would stay in view after the
// close.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},      Move{thumbnails(SkinColour, 1, 4), kPark},
    Move{thumbnails(Background, 1, 5), kPark}, Move{thumbnails(Top, 1, 9), kPark},
    Move{thumbnails(Skirt, 1, 9), kPark},
};

// The common moves put away the panel, close button and "none" thumbnails in either view. The half
// view then gets the face menu back and parks the eight face categories; the full view gets the
// body menu back and parks the five body ones. A category moved from one menu to the other must
// change lists here as well.
inline constexpr RoomPanels kRoom{
    .level = 4,
    .panels = kPanels,
    .inert = {},
    .close =
        {.common = kCloseCommon,
         .half = {.log_line = nullptr, .returns = kFaceMenuBack, .parking = kFaceThumbnailsAway},
         .full = {.log_line = nullptr, .returns = kBodyMenuBack, .parking = kBodyThumbnailsAway}},
};

}  // namespace dressup::panels::room4
