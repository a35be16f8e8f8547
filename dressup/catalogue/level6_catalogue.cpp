// SPDX-License-Identifier: MIT
// Princess 6's wardrobe (knit cardigans): every name letter for letter, item k in row k.
// Top, skirt and sweater instead of a dress; several categories number their pictures out of item
// order.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "knitcardigans_sideview_eyecolors1.png", "knitcardigans_sideview_eyecolors2.png",
    "knitcardigans_sideview_eyecolors3.png", "knitcardigans_sideview_eyecolors4.png",
    "knitcardigans_sideview_eyecolors5.png", "knitcardigans_sideview_eyecolors6.png",
    "knitcardigans_sideview_eyecolors7.png", "knitcardigans_sideview_eyecolors8.png",
    "knitcardigans_sideview_eyecolors9.png",
};
// Columns are thumbnail, half-view picture, full-view picture. The initialisers are positional and
// all three are C strings, so the compiler accepts two swapped columns; the mistake would show up
// as the wrong picture in a view.
constexpr Item kEyeColourItems[] = {
    {"knitcardigans_sideview_eyecolors1.png", "knitcardigans_eyecolors1.png",
     "knit_cardigans_fulleyecolor1.png"},
    {"knitcardigans_sideview_eyecolors2.png", "knitcardigans_eyecolors2.png",
     "knit_cardigans_fulleyecolor2.png"},
    {"knitcardigans_sideview_eyecolors3.png", "knitcardigans_eyecolors3.png",
     "knit_cardigans_fulleyecolor3.png"},
    {"knitcardigans_sideview_eyecolors4.png", "knitcardigans_eyecolors4.png",
     "knit_cardigans_fulleyecolor4.png"},
    {"knitcardigans_sideview_eyecolors5.png", "knitcardigans_eyecolors5.png",
     "knit_cardigans_fulleyecolor5.png"},
    {"knitcardigans_sideview_eyecolors6.png", "knitcardigans_eyecolors6.png",
     "knit_cardigans_fulleyecolor6.png"},
    {"knitcardigans_sideview_eyecolors7.png", "knitcardigans_eyecolors7.png",
     "knit_cardigans_fulleyecolor7.png"},
    {"knitcardigans_sideview_eyecolors8.png", "knitcardigans_eyecolors8.png",
     "knit_cardigans_fulleyecolor8.png"},
    {"knitcardigans_sideview_eyecolors9.png", "knitcardigans_eyecolors9.png",
     "knit_cardigans_fulleyecolor9.png"},
};
// A touch changes the half-view layer at once and stores the item number. The full-view layer
// follows later, when carry_over reads that number. Designated initialisers must keep the order in
// which the struct declares its fields.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "knitcardigans_eyecolors1.png",
    .initial_full = "knit_cardigans_fulleyecolor1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "knitcardigans_sideview_lipstick1.png", "knitcardigans_sideview_lipstick2.png",
    "knitcardigans_sideview_lipstick3.png", "knitcardigans_sideview_lipstick4.png",
    "knitcardigans_sideview_lipstick5.png", "knitcardigans_sideview_lipstick6.png",
    "knitcardigans_sideview_lipstick7.png", "knitcardigans_sideview_lipstick8.png",
    "knitcardigans_sideview_lipstick9.png",
};
// Rows stand in the same order as the thumbnails, so row 4 pairs
// knitcardigans_sideview_lipstick4.png with lipstick 4 in both views. The half-view names start
// with "knitcardigans_", the full-view names with "knit_cardigans_full"; they are asked for
// exactly as written.
constexpr Item kLipstickItems[] = {
    {"knitcardigans_sideview_lipstick1.png", "knitcardigans_lipstick1.png",
     "knit_cardigans_fulllipstick1.png"},
    {"knitcardigans_sideview_lipstick2.png", "knitcardigans_lipstick2.png",
     "knit_cardigans_fulllipstick2.png"},
    {"knitcardigans_sideview_lipstick3.png", "knitcardigans_lipstick3.png",
     "knit_cardigans_fulllipstick3.png"},
    {"knitcardigans_sideview_lipstick4.png", "knitcardigans_lipstick4.png",
     "knit_cardigans_fulllipstick4.png"},
    {"knitcardigans_sideview_lipstick5.png", "knitcardigans_lipstick5.png",
     "knit_cardigans_fulllipstick5.png"},
    {"knitcardigans_sideview_lipstick6.png", "knitcardigans_lipstick6.png",
     "knit_cardigans_fulllipstick6.png"},
    {"knitcardigans_sideview_lipstick7.png", "knitcardigans_lipstick7.png",
     "knit_cardigans_fulllipstick7.png"},
    {"knitcardigans_sideview_lipstick8.png", "knitcardigans_lipstick8.png",
     "knit_cardigans_fulllipstick8.png"},
    {"knitcardigans_sideview_lipstick9.png", "knitcardigans_lipstick9.png",
     "knit_cardigans_fulllipstick9.png"},
};
// The tested value bounds the loop in thumbnail_hit, which reads one sprite per step, so it may
// not exceed the length of the thumbnails list. Here both are 9. With none_thumbnail at 0 there is
// no way to take the lipstick off.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "knitcardigans_lipstick1.png",
    .initial_full = "knit_cardigans_fulllipstick1.png",
};

// Eyelash. Items 7-9 have no full-view picture: the full view keeps what it had.
constexpr const char* kEyelashThumbnails[] = {
    "knitcardigans_sideview_eyelash1.png", "knitcardigans_sideview_eyelash2.png",
    "knitcardigans_sideview_eyelash3.png", "knitcardigans_sideview_eyelash4.png",
    "knitcardigans_sideview_eyelash5.png", "knitcardigans_sideview_eyelash6.png",
    "knitcardigans_sideview_eyelash7.png", "knitcardigans_sideview_eyelash8.png",
    "knitcardigans_sideview_eyelash9.png",
};
// A null third column is a legal value here because touches on this category write the half view,
// and carry_over returns early on a null name. Pick item 3, visit the full view, come back and
// pick item 8: the next full view still shows knit_cardigans_fulleyelash3.png. The second column
// has no such freedom, since put_on hands it straight to set_texture, which asserts on null.
constexpr Item kEyelashItems[] = {
    {"knitcardigans_sideview_eyelash1.png", "knitcardigans_eyelash1.png",
     "knit_cardigans_fulleyelash1.png"},
    {"knitcardigans_sideview_eyelash2.png", "knitcardigans_eyelash2.png",
     "knit_cardigans_fulleyelash2.png"},
    {"knitcardigans_sideview_eyelash3.png", "knitcardigans_eyelash3.png",
     "knit_cardigans_fulleyelash3.png"},
    {"knitcardigans_sideview_eyelash4.png", "knitcardigans_eyelash4.png",
     "knit_cardigans_fulleyelash4.png"},
    {"knitcardigans_sideview_eyelash5.png", "knitcardigans_eyelash5.png",
     "knit_cardigans_fulleyelash5.png"},
    {"knitcardigans_sideview_eyelash6.png", "knitcardigans_eyelash6.png",
     "knit_cardigans_fulleyelash6.png"},
    {"knitcardigans_sideview_eyelash7.png", "knitcardigans_eyelash7.png", nullptr},
    {"knitcardigans_sideview_eyelash8.png", "knitcardigans_eyelash8.png", nullptr},
    {"knitcardigans_sideview_eyelash9.png", "knitcardigans_eyelash9.png", nullptr},
};
// Both initial names belong to item 1. While the selected index is 0, carry_over leaves the layers
// alone, so these two pictures have to show the same lashes for the views to agree before the
// first choice.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "knitcardigans_eyelash1.png",
    .initial_full = "knit_cardigans_fulleyelash1.png",
};

// Eyebrow. Items 7-9 have no full-view picture: the full view keeps what it had.
constexpr const char* kEyebrowThumbnails[] = {
    "knitcardigans_sideview_eyebrow1.png", "knitcardigans_sideview_eyebrow2.png",
    "knitcardigans_sideview_eyebrow3.png", "knitcardigans_sideview_eyebrow4.png",
    "knitcardigans_sideview_eyebrow5.png", "knitcardigans_sideview_eyebrow6.png",
    "knitcardigans_sideview_eyebrow7.png", "knitcardigans_sideview_eyebrow8.png",
    "knitcardigans_sideview_eyebrow9.png",
};
// Rows 7-9 can still be chosen and are stored as the selected index like the others; the null name
// just stops the copy to the full view. A full-view picture added to one of these rows would be
// used without any change in the code.
constexpr Item kEyebrowItems[] = {
    {"knitcardigans_sideview_eyebrow1.png", "knitcardigans_eyebrow1.png",
     "knit_cardigans_fulleyebrow1.png"},
    {"knitcardigans_sideview_eyebrow2.png", "knitcardigans_eyebrow2.png",
     "knit_cardigans_fulleyebrow2.png"},
    {"knitcardigans_sideview_eyebrow3.png", "knitcardigans_eyebrow3.png",
     "knit_cardigans_fulleyebrow3.png"},
    {"knitcardigans_sideview_eyebrow4.png", "knitcardigans_eyebrow4.png",
     "knit_cardigans_fulleyebrow4.png"},
    {"knitcardigans_sideview_eyebrow5.png", "knitcardigans_eyebrow5.png",
     "knit_cardigans_fulleyebrow5.png"},
    {"knitcardigans_sideview_eyebrow6.png", "knitcardigans_eyebrow6.png",
     "knit_cardigans_fulleyebrow6.png"},
    {"knitcardigans_sideview_eyebrow7.png", "knitcardigans_eyebrow7.png", nullptr},
    {"knitcardigans_sideview_eyebrow8.png", "knitcardigans_eyebrow8.png", nullptr},
    {"knitcardigans_sideview_eyebrow9.png", "knitcardigans_eyebrow9.png", nullptr},
};
// All nine thumbnails are tested although three items lack a full-view picture, because a touch
// needs the half-view name alone. Lowering the tested value to 6 would make brows 7-9 impossible
// to pick.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "knitcardigans_eyebrow1.png",
    .initial_full = "knit_cardigans_fulleyebrow1.png",
};

// Eyeshadow. Thumbnails 7-9 are created but never shown or tested.
constexpr const char* kEyeshadowThumbnails[] = {
    "knitcardigans_sideview_eyeshadow1.png", "knitcardigans_sideview_eyeshadow2.png",
    "knitcardigans_sideview_eyeshadow3.png", "knitcardigans_sideview_eyeshadow4.png",
    "knitcardigans_sideview_eyeshadow5.png", "knitcardigans_sideview_eyeshadow6.png",
    "knitcardigans_sideview_eyeshadow7.png", "knitcardigans_sideview_eyeshadow8.png",
    "knitcardigans_sideview_eyeshadow9.png",
};
// Six rows for nine thumbnails: the rows need to reach as far as the tested value, not as far as
// the thumbnail list. A touch can yield at most hit 6, whose row is the last one here.
constexpr Item kEyeshadowItems[] = {
    {"knitcardigans_sideview_eyeshadow1.png", "knitcardigans_eyeshadow1.png",
     "knit_cardigans_fulleyeshadow1.png"},
    {"knitcardigans_sideview_eyeshadow2.png", "knitcardigans_eyeshadow2.png",
     "knit_cardigans_fulleyeshadow2.png"},
    {"knitcardigans_sideview_eyeshadow3.png", "knitcardigans_eyeshadow3.png",
     "knit_cardigans_fulleyeshadow3.png"},
    {"knitcardigans_sideview_eyeshadow4.png", "knitcardigans_eyeshadow4.png",
     "knit_cardigans_fulleyeshadow4.png"},
    {"knitcardigans_sideview_eyeshadow5.png", "knitcardigans_eyeshadow5.png",
     "knit_cardigans_fulleyeshadow5.png"},
    {"knitcardigans_sideview_eyeshadow6.png", "knitcardigans_eyeshadow6.png",
     "knit_cardigans_fulleyeshadow6.png"},
};
// The tested value of 6 is what keeps thumbnails 7-9 out of thumbnail_hit and park_thumbnails,
// while make_thumbnails still creates a sprite for each of the nine names. Raising it to 7 would
// first need a seventh item row.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "knitcardigans_eyeshadow1.png",
    .initial_full = "knit_cardigans_fulleyeshadow1.png",
};

// Earring
constexpr const char* kEarringThumbnails[] = {
    "knitcardigans_sideview_earring1.png",
    "knitcardigans_sideview_earring2.png",
    "knitcardigans_sideview_earring3.png",
    "knitcardigans_sideview_earring4.png",
};
// The fifth row is the none choice and has no name in the thumbnail list. touches_began turns a
// hit on the none thumbnail into the last item, so this row must stay at the end; a new earring
// goes above it. Layer names are spelt "earing" and thumbnail names "earring", and both spellings
// are needed to find the images.
constexpr Item kEarringItems[] = {
    {"knitcardigans_sideview_earring1.png", "knitcardigans_earing1.png",
     "knit_cardigans_fullearing1.png"},
    {"knitcardigans_sideview_earring2.png", "knitcardigans_earing2.png",
     "knit_cardigans_fullearing2.png"},
    {"knitcardigans_sideview_earring3.png", "knitcardigans_earing3.png",
     "knit_cardigans_fullearing3.png"},
    {"knitcardigans_sideview_earring4.png", "knitcardigans_earing4.png",
     "knit_cardigans_fullearing4.png"},
    {"no images.png", "png.png", "png.png"},
};
// The none_thumbnail value counts from 1, so 2 means the sprite at index 1 of the room's none
// thumbnails. With four tested thumbnails, a touch on that sprite gives hit 5, which is above the
// tested value and so selects item 5, the none row.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "knitcardigans_earing1.png",
    .initial_full = "knit_cardigans_fullearing1.png",
};

// Necklace
constexpr const char* kNecklaceThumbnails[] = {
    "knitcardigans_sideview_necklace1.png",
    "knitcardigans_sideview_necklace2.png",
    "knitcardigans_sideview_necklace3.png",
    "knitcardigans_sideview_necklace4.png",
};
// As with the earrings, the none row closes the table and is reached through the none thumbnail
// rather than through a name in the thumbnail list. Placed any higher, it would push a real
// necklace to the end, and the none thumbnail would put that necklace on.
constexpr Item kNecklaceItems[] = {
    {"knitcardigans_sideview_necklace1.png", "knitcardigans_necklace1.png",
     "knit_cardigans_fullnecklace1.png"},
    {"knitcardigans_sideview_necklace2.png", "knitcardigans_necklace2.png",
     "knit_cardigans_fullnecklace2.png"},
    {"knitcardigans_sideview_necklace3.png", "knitcardigans_necklace3.png",
     "knit_cardigans_fullnecklace3.png"},
    {"knitcardigans_sideview_necklace4.png", "knitcardigans_necklace4.png",
     "knit_cardigans_fullnecklace4.png"},
    {"no images.png", "png.png", "png.png"},
};
// This category takes the first none thumbnail, the earrings the second and the sweater the third.
// Separate sprites keep the touches apart: two categories sharing one would both react, since
// touches_began goes on to the next category after a hit.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "knitcardigans_necklace1.png",
    .initial_full = "knit_cardigans_fullnecklace1.png",
};

// Hair
constexpr const char* kHairThumbnails[] = {
    "knitcardigans_sideview_hair1.png", "knitcardigans_sideview_hair2.png",
    "knitcardigans_sideview_hair3.png", "knitcardigans_sideview_hair4.png",
    "knitcardigans_sideview_hair5.png",
};
// Both picture columns are filled because hair is chosen on the full view and carried to the half
// view. Picking item 3 sets knit_cardigans_fullhair3.png immediately; knitcardigans_hair3.png is
// for the half-view layer, set when that view is entered.
constexpr Item kHairItems[] = {
    {"knitcardigans_sideview_hair1.png", "knitcardigans_hair1.png", "knit_cardigans_fullhair1.png"},
    {"knitcardigans_sideview_hair2.png", "knitcardigans_hair2.png", "knit_cardigans_fullhair2.png"},
    {"knitcardigans_sideview_hair3.png", "knitcardigans_hair3.png", "knit_cardigans_fullhair3.png"},
    {"knitcardigans_sideview_hair4.png", "knitcardigans_hair4.png", "knit_cardigans_fullhair4.png"},
    {"knitcardigans_sideview_hair5.png", "knitcardigans_hair5.png", "knit_cardigans_fullhair5.png"},
};
// With TouchView::Full the stored index serves the opposite direction from the face categories:
// put_on writes the full-view layer, and carry_over brings the choice to the half view. Without a
// selected index the half view would go on showing hair 1.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "knitcardigans_hair1.png",
    .initial_full = "knit_cardigans_fullhair1.png",
};

// Skin colour
constexpr const char* kSkinColourThumbnails[] = {
    "knitcardigans_sideview_charactercolors1.png",
    "knitcardigans_sideview_charactercolors2.png",
    "knitcardigans_sideview_charactercolors3.png",
    "knitcardigans_sideview_charactercolors4.png",
};
// These pictures replace the whole character, not a layer over it: layer_sprite maps this category
// to the half and full character sprites. The half-view names start with "knit_cardigans_" here,
// unlike the half-view names of the makeup and hair.
constexpr Item kSkinColourItems[] = {
    {"knitcardigans_sideview_charactercolors1.png", "knit_cardigans_character1.png",
     "knit_cardigans_fullcharacter1.png"},
    {"knitcardigans_sideview_charactercolors2.png", "knit_cardigans_character2.png",
     "knit_cardigans_fullcharacter2.png"},
    {"knitcardigans_sideview_charactercolors3.png", "knit_cardigans_character3.png",
     "knit_cardigans_fullcharacter3.png"},
    {"knitcardigans_sideview_charactercolors4.png", "knit_cardigans_character4.png",
     "knit_cardigans_fullcharacter4.png"},
};
// The room builds the two character sprites from the names in kLevel6Catalogue, not from the
// initial names here. The two places hold the same pair, character 1, and have to be changed
// together.
constexpr CategoryCatalogue kSkinColour = {
    .category = Category::SkinColour,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkinColourThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkinColourItems,
    .initial_half = "knit_cardigans_character1.png",
    .initial_full = "knit_cardigans_fullcharacter1.png",
};

// Top. Item k carries the number k + 3 in its names.
constexpr const char* kTopThumbnails[] = {
    "knitcardigans_sideview_dress4.png",  "knitcardigans_sideview_dress5.png",
    "knitcardigans_sideview_dress6.png",  "knitcardigans_sideview_dress7.png",
    "knitcardigans_sideview_dress8.png",  "knitcardigans_sideview_dress9.png",
    "knitcardigans_sideview_dress10.png", "knitcardigans_sideview_dress11.png",
};
// Row numbers and picture numbers differ by three: row 1 is dress4 and row 8 is dress11. The
// selected index holds the row number, so code that compares a chosen top with a number must use 1
// to 8, not the number in the file name.
constexpr Item kTopItems[] = {
    {"knitcardigans_sideview_dress4.png", "knitcardigans_dress4.png",
     "knit_cardigans_fulldress4.png"},
    {"knitcardigans_sideview_dress5.png", "knitcardigans_dress5.png",
     "knit_cardigans_fulldress5.png"},
    {"knitcardigans_sideview_dress6.png", "knitcardigans_dress6.png",
     "knit_cardigans_fulldress6.png"},
    {"knitcardigans_sideview_dress7.png", "knitcardigans_dress7.png",
     "knit_cardigans_fulldress7.png"},
    {"knitcardigans_sideview_dress8.png", "knitcardigans_dress8.png",
     "knit_cardigans_fulldress8.png"},
    {"knitcardigans_sideview_dress9.png", "knitcardigans_dress9.png",
     "knit_cardigans_fulldress9.png"},
    {"knitcardigans_sideview_dress10.png", "knitcardigans_dress10.png",
     "knit_cardigans_fulldress10.png"},
    {"knitcardigans_sideview_dress11.png", "knitcardigans_dress11.png",
     "knit_cardigans_fulldress11.png"},
};
// The tested value is 8, the number of rows, although the last picture is number 11. The initial
// names are dress4 because that is item 1; the half-view name is used for the layer at
// construction, and later half-view pictures come from the selected item.
constexpr CategoryCatalogue kTop = {
    .category = Category::Top,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kTopThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kTopItems,
    .initial_half = "knitcardigans_dress4.png",
    .initial_full = "knit_cardigans_fulldress4.png",
};

// Skirt. Full view only, no selected index; items 1 and 2 are pictures 2 and 1.
constexpr const char* kSkirtThumbnails[] = {
    "l6_sideviewpent1.png", "l6_sideviewpent2.png", "l6_sideviewpent3.png", "l6_sideviewpent4.png",
    "l6_sideviewpent5.png", "l6_sideviewpent6.png", "l6_sideviewpent7.png", "l6_sideviewpent8.png",
};
// The exchange of the first two rows affects the full-view column alone: the thumbnail named pent1
// stands beside l6_fullpent2.png, and pent2 beside l6_fullpent1.png. From row 3 on the numbers
// agree. The half-view column is null throughout, as the skirt has no half-view layer.
constexpr Item kSkirtItems[] = {
    {"l6_sideviewpent1.png", nullptr, "l6_fullpent2.png"},
    {"l6_sideviewpent2.png", nullptr, "l6_fullpent1.png"},
    {"l6_sideviewpent3.png", nullptr, "l6_fullpent3.png"},
    {"l6_sideviewpent4.png", nullptr, "l6_fullpent4.png"},
    {"l6_sideviewpent5.png", nullptr, "l6_fullpent5.png"},
    {"l6_sideviewpent6.png", nullptr, "l6_fullpent6.png"},
    {"l6_sideviewpent7.png", nullptr, "l6_fullpent7.png"},
    {"l6_sideviewpent8.png", nullptr, "l6_fullpent8.png"},
};
// The starting picture l6_fullpent1.png is that of item 2, not of item 1, because of the exchanged
// rows. With no half-view picture, the category must stay out of the room's half-view layer table,
// since add_sprite asserts on a null name. No index is stored, so carry_over has nothing to copy.
constexpr CategoryCatalogue kSkirt = {
    .category = Category::Skirt,
    .touch = TouchView::Full,
    .has_selected_index = false,
    .thumbnails = kSkirtThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkirtItems,
    .initial_half = nullptr,
    .initial_full = "l6_fullpent1.png",
};

// Sweater. Item 2 is picture 11, items 3-11 are pictures 2-10; item 12 is none, shown by the third
// none thumbnail.
constexpr const char* kSweaterThumbnails[] = {
    "knitcardigans_sideview_sawetar1.png",  "knitcardigans_sideview_sawetar11.png",
    "knitcardigans_sideview_sawetar2.png",  "knitcardigans_sideview_sawetar3.png",
    "knitcardigans_sideview_sawetar4.png",  "knitcardigans_sideview_sawetar5.png",
    "knitcardigans_sideview_sawetar6.png",  "knitcardigans_sideview_sawetar7.png",
    "knitcardigans_sideview_sawetar8.png",  "knitcardigans_sideview_sawetar9.png",
    "knitcardigans_sideview_sawetar10.png",
};
// Thumbnails and rows share the shifted order, so position decides, not the number in the name:
// thumbnail 2 goes with sawetar11, thumbnail 3 with sawetar2 and thumbnail 11 with sawetar10.
// Sorting one list by picture number without the other would put on a different sweater from the
// one shown. The none row has to remain last.
constexpr Item kSweaterItems[] = {
    {"knitcardigans_sideview_sawetar1.png", "knitcardigans_sawetar1.png",
     "knit_cardigans_fullsawetar1.png"},
    {"knitcardigans_sideview_sawetar11.png", "knitcardigans_sawetar11.png",
     "knit_cardigans_fullsawetar11.png"},
    {"knitcardigans_sideview_sawetar2.png", "knitcardigans_sawetar2.png",
     "knit_cardigans_fullsawetar2.png"},
    {"knitcardigans_sideview_sawetar3.png", "knitcardigans_sawetar3.png",
     "knit_cardigans_fullsawetar3.png"},
    {"knitcardigans_sideview_sawetar4.png", "knitcardigans_sawetar4.png",
     "knit_cardigans_fullsawetar4.png"},
    {"knitcardigans_sideview_sawetar5.png", "knitcardigans_sawetar5.png",
     "knit_cardigans_fullsawetar5.png"},
    {"knitcardigans_sideview_sawetar6.png", "knitcardigans_sawetar6.png",
     "knit_cardigans_fullsawetar6.png"},
    {"knitcardigans_sideview_sawetar7.png", "knitcardigans_sawetar7.png",
     "knit_cardigans_fullsawetar7.png"},
    {"knitcardigans_sideview_sawetar8.png", "knitcardigans_sawetar8.png",
     "knit_cardigans_fullsawetar8.png"},
    {"knitcardigans_sideview_sawetar9.png", "knitcardigans_sawetar9.png",
     "knit_cardigans_fullsawetar9.png"},
    {"knitcardigans_sideview_sawetar10.png", "knitcardigans_sawetar10.png",
     "knit_cardigans_fullsawetar10.png"},
    {"no images.png", "png.png", "png.png"},
};
// Eleven thumbnails are tested against twelve items; the extra item is the none row. A touch on
// the none thumbnail gives hit 12, above 11, and therefore the last item. Adding a sweater means a
// new thumbnail, a row above the none row and a tested value of 12.
constexpr CategoryCatalogue kSweater = {
    .category = Category::Sweater,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSweaterThumbnails,
    .tested = 11,
    .thumbnail_item = {},
    .none_thumbnail = 3,
    .items = kSweaterItems,
    .initial_half = "knitcardigans_sawetar1.png",
    .initial_full = "knit_cardigans_fullsawetar1.png",
};

// Shoes. The full-view names have no "full" in them.
constexpr const char* kShoesThumbnails[] = {
    "knitcardigans_sideview_shoues1.png", "knitcardigans_sideview_shoues2.png",
    "knitcardigans_sideview_shoues3.png", "knitcardigans_sideview_shoues4.png",
    "knitcardigans_sideview_shoues5.png",
};
// The half-view column is null because shoes show on the full view alone. That suits
// TouchView::Full, where put_on reads the third column; the third column itself must be filled in
// each row, as set_texture does not accept null.
constexpr Item kShoesItems[] = {
    {"knitcardigans_sideview_shoues1.png", nullptr, "knitcardigans_shoues1.png"},
    {"knitcardigans_sideview_shoues2.png", nullptr, "knitcardigans_shoues2.png"},
    {"knitcardigans_sideview_shoues3.png", nullptr, "knitcardigans_shoues3.png"},
    {"knitcardigans_sideview_shoues4.png", nullptr, "knitcardigans_shoues4.png"},
    {"knitcardigans_sideview_shoues5.png", nullptr, "knitcardigans_shoues5.png"},
};
// The index of the chosen shoes is stored, but with null half-view names carry_over would stop
// before touching a half-view layer. As the initial half-view name is null too, the shoes may
// appear in the construction steps as a full layer, not among the half-view layers.
constexpr CategoryCatalogue kShoes = {
    .category = Category::Shoes,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kShoesThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kShoesItems,
    .initial_half = nullptr,
    .initial_full = "knitcardigans_shoues1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l6_sideview1.png", "l6_sideview2.png", "l6_sideview3.png",
    "l6_sideview4.png", "l6_sideview5.png",
};
// Both picture columns hold the same file because one background sprite serves the two views. Keep
// them equal: put_on reads the full-view column for this category, so a different half-view name
// would go unused by a touch.
constexpr Item kBackgroundItems[] = {
    {"l6_sideview1.png", "l6_bg1.jpg", "l6_bg1.jpg"},
    {"l6_sideview2.png", "l6_bg2.jpg", "l6_bg2.jpg"},
    {"l6_sideview3.png", "l6_bg3.jpg", "l6_bg3.jpg"},
    {"l6_sideview4.png", "l6_bg4.jpg", "l6_bg4.jpg"},
    {"l6_sideview5.png", "l6_bg5.jpg", "l6_bg5.jpg"},
};
// TouchView::Both is handled as the full view in put_on, and layer_sprite returns the same sprite
// for either view. A choice is thus visible in both at once, which is why no selected index is
// needed. The starting picture is not among the five items, so a player cannot pick it again after
// choosing another.
constexpr CategoryCatalogue kBackground = {
    .category = Category::Background,
    .touch = TouchView::Both,
    .has_selected_index = false,
    .thumbnails = kBackgroundThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kBackgroundItems,
    .initial_half = "demo_baground.png",
    .initial_full = "demo_baground.png",
};

// The room's categories in category order.
constexpr CategoryCatalogue kCategories[] = {
    kEyeColour, kLipstick,   kEyelash, kEyebrow, kEyeshadow, kEarring, kNecklace,
    kHair,      kSkinColour, kTop,     kSkirt,   kSweater,   kShoes,   kBackground};

}  // namespace

// The constinit keyword makes compilation fail if this table ever needed code at start-up, so it
// can be read during other objects' initialisation. The declaration in levels.h gives the constant
// external linkage; a const at namespace scope would otherwise be local to its source file. Dress
// and Bracelet are absent from the categories, so find is not expected to yield them for this
// room. The character names repeat item 1 of the skin colours.
constinit const Catalogue kLevel6Catalogue = {
    .level = 6,
    .half_character = "knit_cardigans_character1.png",
    .full_character = "knit_cardigans_fullcharacter1.png",
    .background = "demo_baground.png",
    .categories = kCategories,
};

}  // namespace dressup
