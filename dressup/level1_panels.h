// SPDX-License-Identifier: MIT
// level1's category panels and close table. Each of level1's twelve one-button menus has one
// parking position, used by every handler that parks it; the earring button comes back two units
// higher.
#pragma once

#include <array>
#include <cassert>

#include "dressup/panel_layout.h"

namespace dressup::panels::room1 {

using enum Category;

// [right edge] ------------------------------------------------------------------------------------

inline constexpr Move kStripAway{kButtonStrip, kPark};

// The parking lists below take their button moves from this table through park_button, so a spot
// changed here changes for the face, body and all-button handlers together. Keep one entry per
// category: the lookup stops at the first match, and a second entry for the same button would have
// no effect.
inline constexpr std::array kButtonAway = {
    Move{button(EyeColour), kParkFarX},  Move{button(Lipstick), kPark},
    Move{button(Eyelash), kParkNearX},   Move{button(Eyebrow), kPark},
    Move{button(Eyeshadow), kParkNearX}, Move{button(Earring), kPark},
    Move{button(Necklace), kParkFarY},   Move{button(Hair), kPark},
    Move{button(SkinColour), kPark},     Move{button(Dress), kParkNearY},
    Move{button(Shoes), kPark},          Move{button(Background), kPark},
};

// The one parking move of category c's button.
constexpr Move park_button(Category c) {
  // A linear scan over twelve entries costs nothing at run time for the lists below, because they
  // are constexpr and the calls are evaluated while compiling. For example, park_button(Dress)
  // walks to the tenth entry and yields that button's move to kParkNearY.
  for (const Move& m : kButtonAway)
    if (m.node.category == c) return m;
  // Reached when c has no entry, as with Top or Skirt. In a constexpr list a failing assert is not
  // a constant expression, so the build stops at the list that asked. With NDEBUG defined the
  // assert expands to nothing and the caller gets a default Move, so a category must be added to
  // kButtonAway before a list names it.
  assert(false && "room1: no button for this category");
  return {};
}

// Face handlers except earring: the eight face buttons, dress, shoes, background (skin colour is
// left where the view switch parked it).
inline constexpr std::array kParkFromFace = {
    kStripAway,
    park_button(EyeColour),
    park_button(Eyebrow),
    park_button(Eyelash),
    park_button(Eyeshadow),
    park_button(Lipstick),
    park_button(Necklace),
    park_button(Hair),
    park_button(Earring),
    park_button(Dress),
    park_button(Shoes),
    park_button(Background),
};
// Earring and skin colour handlers: all twelve buttons.
inline constexpr std::array kParkAll = {
    kStripAway,
    park_button(EyeColour),
    park_button(Eyebrow),
    park_button(Eyelash),
    park_button(Eyeshadow),
    park_button(Lipstick),
    park_button(Necklace),
    park_button(Hair),
    park_button(Earring),
    park_button(SkinColour),
    park_button(Dress),
    park_button(Shoes),
    park_button(Background),
};
// Dress, shoes, background handlers: the face buttons except earring, and the four body buttons.
inline constexpr std::array kParkFromBody = {
    kStripAway,
    park_button(EyeColour),
    park_button(Eyebrow),
    park_button(Eyelash),
    park_button(Eyeshadow),
    park_button(Lipstick),
    park_button(Necklace),
    park_button(Hair),
    park_button(SkinColour),
    park_button(Dress),
    park_button(Shoes),
    park_button(Background),
};

// For the ten panels that set no .none of their own: the three "none" thumbnails all go away, so
// one left by an earring or necklace panel cannot stay on show in another category.
inline constexpr std::array kNonesAll = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// Goes with the necklace panel, which places "none" thumbnail 1 itself. That slot is left out here
// because a parking move for it would contend with the panel's own placement.
inline constexpr std::array kNonesBesideFirst = {
    Move{none_thumbnail(2), kPark},
    Move{none_thumbnail(3), kPark},
};
// The earring counterpart: slot 2 is the one its panel places, so slots 1 and 3 are parked.
inline constexpr std::array kNonesBesideSecond = {
    Move{none_thumbnail(1), kPark},
    Move{none_thumbnail(3), kPark},
};

// [panels] ----------------------------------------------------------------------------------------

inline constexpr PanelFrame kFrame{design(645, 470), design(550, 900)};

// One x for the whole column, then a y per thumbnail from the top down. The steps are set by hand,
// from 90 to 120 units. The eight entries match the range 1 to 8 that kFaceThumbnailsAway parks on
// close; a ninth place would need that range widened too, or its thumbnail would be left out of
// the parking.
inline constexpr auto kEyeColour = column(645, {870, 770, 670, 560, 450, 330, 235, 145});
// Eight places again, to match the lipstick range in kFaceThumbnailsAway; the steps here are 110
// units except the first and last, which are 100.
inline constexpr auto kLipstick = column(645, {870, 770, 660, 550, 440, 330, 220, 120});
// Written as points because x shifts from 660 to 662 after the third entry, and column takes a
// single x.
inline constexpr auto kEyelash =
    points({{660, 810}, {660, 700}, {660, 580}, {662, 460}, {662, 300}, {662, 160}});
// Six places, paired with the eyebrow range 1 to 6 in the close table.
inline constexpr auto kEyebrow = column(662, {850, 730, 580, 410, 290, 150});
inline constexpr auto kEyeshadow = column(660, {830, 710, 560, 430, 270, 160});
// Four places that end at y 280, which leaves the bottom of the panel free for the "none"
// thumbnail at y 125.
inline constexpr auto kEarring = column(662, {810, 660, 460, 280});
// Same places as the earrings; the necklace panel puts its "none" thumbnail below them at y 130.
inline constexpr auto kNecklace = column(662, {810, 660, 460, 280});
inline constexpr auto kHair = column(662, {810, 630, 490, 310, 130});
// Four places, closed by kBodyThumbnailsAway rather than the face table, since skin colour belongs
// to the body buttons in this room.
inline constexpr auto kSkinColour = column(648, {810, 600, 400, 170});
// The ninth dress thumbnail has no place here: it stays parked for the scene's whole life.
inline constexpr auto kDress = points({{565, 790},
                                       {710, 790},
                                       {565, 590},
                                       {710, 590},
                                       {565, 390},
                                       {710, 390},
                                       {565, 165},
                                       {710, 165}});
// Five places, matching the shoe range 1 to 5 in kBodyThumbnailsAway.
inline constexpr auto kShoes = column(662, {820, 650, 480, 300, 135});
inline constexpr auto kBackground = column(662, {810, 670, 520, 370, 230});

// One row per category, twelve in all, sharing one frame. Two fields have to agree: a slot placed
// by .none must be missing from .hidden_nones, as with earring, which places slot 2 and uses
// kNonesBesideSecond. The .right_edge list follows the button group, except that earring and skin
// colour park all twelve buttons. Designated initialisers must stay in the order the struct
// declares its fields.
inline constexpr std::array kPanels = {
    CategoryPanel{.category = EyeColour,
                  .frame = kFrame,
                  .thumbnails = kEyeColour,
                  .scale = scale(0.5f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Lipstick,
                  .frame = kFrame,
                  .thumbnails = kLipstick,
                  .scale = scale(0.6f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Eyelash,
                  .frame = kFrame,
                  .thumbnails = kEyelash,
                  .scale = scale(0.45f),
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
                  .scale = scale(0.7f, 0.35f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Earring,
                  .frame = kFrame,
                  .none = {2, design(655, 125)},
                  .thumbnails = kEarring,
                  .scale = keep_scale(),
                  .right_edge = kParkAll,
                  .hidden_nones = kNonesBesideSecond},
    CategoryPanel{.category = Necklace,
                  .frame = kFrame,
                  .none = {1, design(655, 130)},
                  .thumbnails = kNecklace,
                  .scale = keep_scale(),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesBesideFirst},
    CategoryPanel{.category = Hair,
                  .frame = kFrame,
                  .thumbnails = kHair,
                  .scale = scale(0.8f, 0.4f),
                  .right_edge = kParkFromFace,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = SkinColour,
                  .frame = kFrame,
                  .thumbnails = kSkinColour,
                  .scale = scale(0.85f),
                  .right_edge = kParkAll,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Dress,
                  .frame = kFrame,
                  .thumbnails = kDress,
                  .scale = scale(0.35f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Shoes,
                  .frame = kFrame,
                  .thumbnails = kShoes,
                  .scale = scale(0.85f, 0.41f),
                  .right_edge = kParkFromBody,
                  .hidden_nones = kNonesAll},
    CategoryPanel{.category = Background,
                  .frame = kFrame,
                  .thumbnails = kBackground,
                  .scale = scale(0.8f, 0.4f),
                  .right_edge = kParkFromBody,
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

// The earring button returns at y 220, not the 218 the construction used.
inline constexpr std::array kFaceButtonsBack = {
    Move{button(EyeColour), design(688, 800)}, Move{button(Lipstick), design(688, 718)},
    Move{button(Eyelash), design(688, 635)},   Move{button(Eyebrow), design(688, 553)},
    Move{button(Hair), design(688, 470)},      Move{button(Necklace), design(688, 388)},
    Move{button(Eyeshadow), design(688, 303)}, Move{button(Earring), design(688, 220)},
};
// Whole ranges are parked, whichever panel was open, so closing needs no record of the category.
// The upper bounds repeat the place counts above: 8, 8, 6, 6, 5, 4, 6 and 4, or 47 thumbnails.
inline constexpr std::array kFaceThumbnailsAway = {
    Move{thumbnails(EyeColour, 1, 8), kPark}, Move{thumbnails(Lipstick, 1, 8), kPark},
    Move{thumbnails(Eyelash, 1, 6), kPark},   Move{thumbnails(Eyebrow, 1, 6), kPark},
    Move{thumbnails(Hair, 1, 5), kPark},      Move{thumbnails(Necklace, 1, 4), kPark},
    Move{thumbnails(Eyeshadow, 1, 6), kPark}, Move{thumbnails(Earring, 1, 4), kPark},
};

// The four buttons of the full view, at the same x of 688 as the face buttons. Skin colour is
// among them, although its handler also parks the face buttons.
inline constexpr std::array kBodyButtonsBack = {
    Move{button(Dress), design(688, 620)},
    Move{button(Shoes), design(688, 535)},
    Move{button(SkinColour), design(688, 455)},
    Move{button(Background), design(688, 370)},
};
// The full view's counterpart, 22 thumbnails in all. The dress range stops at 8 to match the eight
// places in kDress, as the ninth is already parked.
inline constexpr std::array kBodyThumbnailsAway = {
    Move{thumbnails(Shoes, 1, 5), kPark},
    Move{thumbnails(Background, 1, 5), kPark},
    Move{thumbnails(SkinColour, 1, 4), kPark},
    Move{thumbnails(Dress, 1, 8), kPark},
};

// The close moves are split by view: common holds what both views share, half brings back the face
// buttons and full the body buttons. A new category therefore needs a panel row, a button move in
// one of the two return lists and a thumbnail range in the parking list beside it.
inline constexpr RoomPanels kRoom{
    .level = 1,
    .panels = kPanels,
    .inert = {},
    .close = {.common = kCloseCommon,
              .half = {.log_line = nullptr,
                       .returns = kFaceButtonsBack,
                       .parking = kFaceThumbnailsAway},
              .full = {.log_line = nullptr,
                       .returns = kBodyButtonsBack,
                       .parking = kBodyThumbnailsAway}},
};

}  // namespace dressup::panels::room1
