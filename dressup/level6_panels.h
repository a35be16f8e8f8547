// SPDX-License-Identifier: MIT
// level6's category panels and close table. The top, skirt and sweater panels stand 10 units lower;
// the sweater panel shows the third none thumbnail; eyeshadow shows 6 of its 9 thumbnails.
#pragma once

#include <array>

#include "dressup/panel_layout.h"

namespace dressup::panels::room6 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr Move kStripAway{kButtonStrip, kPark};

// Shared by the seven face panels. The body menu needs no move, since it is already away while the
// half view is shown.
inline constexpr std::array kParkFromFace = {kStripAway, Move{kFaceMenu, kParkFar}};
// The background leaves the face menu alone.
inline constexpr std::array kParkFromBackground = {kStripAway, Move{kBodyMenu, kParkFar}};
// Every other body handler.
inline constexpr std::array kParkFromBody = {
    kStripAway,
    Move{kFaceMenu, kParkFarY},
    Move{kBodyMenu, kPark},
};

// Used by the eleven panels that have no none thumbnail. All three go to the same park in this
// room.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// For Necklace, which shows number 1 at (648, 195). Earring shows number 2 at that very place, so
// each panel has to send the other's away or the two would overlap.
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// For Earring; number 2 is left out because the panel itself places it.
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};
// For Sweater, whose number 3 stands at (620, 125), below the last row of its thumbnails at y 200.
inline constexpr std::array kNonesBesideThird = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(625, 520), design(632, 930)};
// Differs from kFrame in the first place alone. The second, (632, 930), is the same in both, so a
// change to it has to be made twice.
inline constexpr PanelFrame kClothesFrame{design(625, 510), design(632, 930)};

// Nine y values from the top down at x 642: number 1 is at (642, 860) and number 9 at (642, 130),
// in steps of 90 or 95.
inline constexpr auto kEyeColour = column(642, {860, 765, 675, 585, 495, 405, 310, 220, 130});
// Starts lower than the eye colours and packs nine thumbnails into 810 - 205 = 605 units, with
// steps of 65 to 80.
inline constexpr auto kLipstick = column(648, {810, 730, 650, 580, 500, 430, 365, 285, 205});
// As for the lipsticks, but the last one is 5 units higher.
inline constexpr auto kEyelash = column(648, {810, 730, 650, 580, 500, 430, 365, 285, 210});
// Holds the same numbers as kEyelash in a table of its own, so an edit to one does not move the
// other.
inline constexpr auto kEyebrow = column(648, {810, 730, 650, 580, 500, 430, 365, 285, 210});
// The number of entries decides how many thumbnails are placed. With six here, numbers 7 to 9 get
// no place, which is why the panel has to state scale_count separately.
inline constexpr auto kEyeshadow = column(648, {810, 690, 560, 430, 330, 225});
// Leaves the space under y 280 for the none thumbnail, 85 units further down at the same x.
inline constexpr auto kEarring = column(648, {750, 610, 460, 280});
// The last entry is at y 300, 105 units above the none thumbnail.
inline constexpr auto kNecklace = column(648, {750, 620, 480, 300});
inline constexpr auto kHair = column(648, {790, 660, 530, 380, 240});
// Four thumbnails with steps that grow downwards: 190, 220, 230.
inline constexpr auto kSkinColour = column(648, {810, 620, 400, 170});
// Top and skirt share one layout; their last row is filled right before left.
inline constexpr auto kTopSkirt = points({{550, 770},
                                          {690, 765},
                                          {550, 590},
                                          {690, 590},
                                          {550, 400},
                                          {690, 400},
                                          {690, 220},
                                          {550, 220}});
// Three thumbnails in the top row.
inline constexpr auto kSweater = points({{550, 820},
                                         {620, 820},
                                         {690, 830},
                                         {550, 650},
                                         {550, 470},
                                         {690, 650},
                                         {690, 470},
                                         {550, 340},
                                         {690, 340},
                                         {550, 200},
                                         {690, 200}});
// Five entries, as many as kBodyThumbnailsAway parks for Shoes.
inline constexpr auto kShoes = column(648, {810, 690, 560, 410, 260});
// The one body column at x 645; the others use 648.
inline constexpr auto kBackground = column(645, {810, 690, 540, 390, 250});

// One entry for each of the fourteen categories. right_edge follows the menu: the face panels use
// kParkFromFace, the body panels kParkFromBody, and Background its own list. Where .none is given,
// hidden_nones has to name the other two: Sweater has {3, (620, 125)} with kNonesBesideThird. Top
// and Skirt differ in nothing but their category, down to the shared kTopSkirt, so moving one of
// those points moves a thumbnail in both panels.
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
                  .scale = scale(0.3f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = scale(0.2f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyebrow,
                  .frame = kFrame,
                  .thumbnails = kEyebrow,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    // All nine eyeshadow thumbnails take the scale; 7-9 are never placed.
    CategoryPanel{.category = Eyeshadow,
                  .frame = kFrame,
                  .thumbnails = kEyeshadow,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll,
                  .scale_count = 9},
    CategoryPanel{.category = Earring,
                  .frame = kFrame,
                  .none = {2, design(648, 195)},
                  .thumbnails = kEarring,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(648, 195)},
                  .thumbnails = kNecklace,
                  .scale = scale(0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideFirst},
    CategoryPanel{.category = Hair,
                  .frame = kFrame,
                  .thumbnails = kHair,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = SkinColour,
                  .frame = kFrame,
                  .thumbnails = kSkinColour,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Top,
                  .frame = kClothesFrame,
                  .thumbnails = kTopSkirt,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Skirt,
                  .frame = kClothesFrame,
                  .thumbnails = kTopSkirt,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Sweater,
                  .frame = kClothesFrame,
                  .none = {3, design(620, 125)},
                  .thumbnails = kSweater,
                  .scale = scale(0.3f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesBesideThird},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = scale(0.25f),
                  .right_edge = kParkFromBackground,
                  .hidden_nones = kNonesAll},
};

// [close] -----------------------------------------------------------------------------------------

inline constexpr std::array kCloseCommon = {
    Move{kSidePanel, kPark},
    Move{kCloseButton, kPark},
    Move{kButtonStrip, design(650, 520)},
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};

// The same point as in the layout's kFrame and kFaceMenuIn; the three have to change together.
inline constexpr std::array kFaceMenuBack = {Move{kFaceMenu, design(660, 490)}};
// Parks whole categories, so it works for whichever face panel was open. Ranges include both ends.
// Eyeshadow runs to 9 although its panel places six, so the range covers every thumbnail that
// scale_count reaches.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 9), kPark}, Move{thumbnails(Lipstick, 1, 9), kPark},
    Move{thumbnails(Eyelash, 1, 9), kPark},   Move{thumbnails(Eyebrow, 1, 9), kPark},
    Move{thumbnails(Eyeshadow, 1, 9), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
    Move{thumbnails(Necklace, 1, 4), kPark},
};

// The body menu's place from kBodyMenuIn. The face menu is not returned here, because it stays
// away for as long as the full view lasts.
inline constexpr std::array kBodyMenuBack = {Move{kBodyMenu, design(660, 490)}};
// Ranges match the point counts above: eleven sweaters, eight tops and eight skirts, five each of
// shoes, hairs and backgrounds, four skin colours. Tops and skirts occupy the same points, so a
// set left unparked would lie under or over the other when its panel opens next.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},      Move{thumbnails(Hair, 1, 5), kPark},
    Move{thumbnails(Background, 1, 5), kPark}, Move{thumbnails(SkinColour, 1, 4), kPark},
    Move{thumbnails(Sweater, 1, 11), kPark},   Move{thumbnails(Top, 1, 8), kParkFarX},
    Move{thumbnails(Skirt, 1, 8), kParkFarX},
};

// The common moves run for both views: they clear the side panel, the close button and the three
// none thumbnails, and bring the strip back to (650, 520), the place both view switches give it.
// The half or full part then adds the menu to return and the thumbnails to park. A category moved
// from one menu to the other must also change its parking list.
inline constexpr RoomPanels kRoom{
    .level = 6,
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

}  // namespace dressup::panels::room6
