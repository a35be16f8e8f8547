// SPDX-License-Identifier: MIT
// Princess 4's wardrobe (girl in frills): every name letter for letter, item k in row k.
// Top and skirt instead of a dress; the skirt keeps no selected index.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "girl_in_frills_sideview_eyecolors1.png", "girl_in_frills_sideview_eyecolors2.png",
    "girl_in_frills_sideview_eyecolors3.png", "girl_in_frills_sideview_eyecolors4.png",
    "girl_in_frills_sideview_eyecolors5.png", "girl_in_frills_sideview_eyecolors6.png",
    "girl_in_frills_sideview_eyecolors7.png", "girl_in_frills_sideview_eyecolors8.png",
    "girl_in_frills_sideview_eyecolors9.png",
};
// Nine rows, one more than the eye colours of princess 3. The columns are thumbnail, half view and
// full view; the half textures carry no "half" in their names, and only the full ones are marked,
// with "full" before "eyecolor". Swapping the last two columns would still compile, so check the
// order when adding a row.
constexpr Item kEyeColourItems[] = {
    {"girl_in_frills_sideview_eyecolors1.png", "girl_in_frills_eyecolor1.png",
     "girl_in_frills_fulleyecolor1.png"},
    {"girl_in_frills_sideview_eyecolors2.png", "girl_in_frills_eyecolor2.png",
     "girl_in_frills_fulleyecolor2.png"},
    {"girl_in_frills_sideview_eyecolors3.png", "girl_in_frills_eyecolor3.png",
     "girl_in_frills_fulleyecolor3.png"},
    {"girl_in_frills_sideview_eyecolors4.png", "girl_in_frills_eyecolor4.png",
     "girl_in_frills_fulleyecolor4.png"},
    {"girl_in_frills_sideview_eyecolors5.png", "girl_in_frills_eyecolor5.png",
     "girl_in_frills_fulleyecolor5.png"},
    {"girl_in_frills_sideview_eyecolors6.png", "girl_in_frills_eyecolor6.png",
     "girl_in_frills_fulleyecolor6.png"},
    {"girl_in_frills_sideview_eyecolors7.png", "girl_in_frills_eyecolor7.png",
     "girl_in_frills_fulleyecolor7.png"},
    {"girl_in_frills_sideview_eyecolors8.png", "girl_in_frills_eyecolor8.png",
     "girl_in_frills_fulleyecolor8.png"},
    {"girl_in_frills_sideview_eyecolors9.png", "girl_in_frills_eyecolor9.png",
     "girl_in_frills_fulleyecolor9.png"},
};
// The constant has the same name as the one for princess 3. The unnamed namespace keeps each of
// them local to its own source file, so the two do not clash when the program is linked, and a
// change here leaves the other room alone.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "girl_in_frills_eyecolor1.png",
    .initial_full = "girl_in_frills_fulleyecolor1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "girl_in_frills_sideview_lipstick1.png", "girl_in_frills_sideview_lipstick2.png",
    "girl_in_frills_sideview_lipstick3.png", "girl_in_frills_sideview_lipstick4.png",
    "girl_in_frills_sideview_lipstick5.png", "girl_in_frills_sideview_lipstick6.png",
    "girl_in_frills_sideview_lipstick7.png", "girl_in_frills_sideview_lipstick8.png",
    "girl_in_frills_sideview_lipstick9.png",
};
// Thumbnail and textures share the word "lipstick" here and differ only in the "sideview_" and
// "full" parts. Item 9 is kLipstickItems[8], the last row; index 9 would already lie past the end
// of the array.
constexpr Item kLipstickItems[] = {
    {"girl_in_frills_sideview_lipstick1.png", "girl_in_frills_lipstick1.png",
     "girl_in_frills_fulllipstick1.png"},
    {"girl_in_frills_sideview_lipstick2.png", "girl_in_frills_lipstick2.png",
     "girl_in_frills_fulllipstick2.png"},
    {"girl_in_frills_sideview_lipstick3.png", "girl_in_frills_lipstick3.png",
     "girl_in_frills_fulllipstick3.png"},
    {"girl_in_frills_sideview_lipstick4.png", "girl_in_frills_lipstick4.png",
     "girl_in_frills_fulllipstick4.png"},
    {"girl_in_frills_sideview_lipstick5.png", "girl_in_frills_lipstick5.png",
     "girl_in_frills_fulllipstick5.png"},
    {"girl_in_frills_sideview_lipstick6.png", "girl_in_frills_lipstick6.png",
     "girl_in_frills_fulllipstick6.png"},
    {"girl_in_frills_sideview_lipstick7.png", "girl_in_frills_lipstick7.png",
     "girl_in_frills_fulllipstick7.png"},
    {"girl_in_frills_sideview_lipstick8.png", "girl_in_frills_lipstick8.png",
     "girl_in_frills_fulllipstick8.png"},
    {"girl_in_frills_sideview_lipstick9.png", "girl_in_frills_lipstick9.png",
     "girl_in_frills_fulllipstick9.png"},
};
// tested = 9 has to agree with kLipstickThumbnails, which has nine entries. It is a plain number,
// so the compiler will not complain when a thumbnail is added or removed and this line is
// forgotten.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "girl_in_frills_lipstick1.png",
    .initial_full = "girl_in_frills_fulllipstick1.png",
};

// Eyelash
constexpr const char* kEyelashThumbnails[] = {
    "girl_in_frills_sideview_eyelash1.png", "girl_in_frills_sideview_eyelash2.png",
    "girl_in_frills_sideview_eyelash3.png", "girl_in_frills_sideview_eyelash4.png",
    "girl_in_frills_sideview_eyelash5.png", "girl_in_frills_sideview_eyelash6.png",
    "girl_in_frills_sideview_eyelash7.png", "girl_in_frills_sideview_eyelash8.png",
    "girl_in_frills_sideview_eyelash9.png",
};
// Rows and thumbnails are paired by position. Inserting a new eyelash in the middle moves the
// later items up by one, so the same insertion is needed in kEyelashThumbnails, and any item
// number kept elsewhere would then mean a different picture.
constexpr Item kEyelashItems[] = {
    {"girl_in_frills_sideview_eyelash1.png", "girl_in_frills_eyelash1.png",
     "girl_in_frills_fulleyelash1.png"},
    {"girl_in_frills_sideview_eyelash2.png", "girl_in_frills_eyelash2.png",
     "girl_in_frills_fulleyelash2.png"},
    {"girl_in_frills_sideview_eyelash3.png", "girl_in_frills_eyelash3.png",
     "girl_in_frills_fulleyelash3.png"},
    {"girl_in_frills_sideview_eyelash4.png", "girl_in_frills_eyelash4.png",
     "girl_in_frills_fulleyelash4.png"},
    {"girl_in_frills_sideview_eyelash5.png", "girl_in_frills_eyelash5.png",
     "girl_in_frills_fulleyelash5.png"},
    {"girl_in_frills_sideview_eyelash6.png", "girl_in_frills_eyelash6.png",
     "girl_in_frills_fulleyelash6.png"},
    {"girl_in_frills_sideview_eyelash7.png", "girl_in_frills_eyelash7.png",
     "girl_in_frills_fulleyelash7.png"},
    {"girl_in_frills_sideview_eyelash8.png", "girl_in_frills_eyelash8.png",
     "girl_in_frills_fulleyelash8.png"},
    {"girl_in_frills_sideview_eyelash9.png", "girl_in_frills_eyelash9.png",
     "girl_in_frills_fulleyelash9.png"},
};
// Both initial names are those of row 1, so the half and the full view start on the same eyelash,
// and the start is a regular item that can be found again in the table.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "girl_in_frills_eyelash1.png",
    .initial_full = "girl_in_frills_fulleyelash1.png",
};

// Eyebrow
constexpr const char* kEyebrowThumbnails[] = {
    "girl_in_frills_sideview_eyebrow1.png", "girl_in_frills_sideview_eyebrow2.png",
    "girl_in_frills_sideview_eyebrow3.png", "girl_in_frills_sideview_eyebrow4.png",
    "girl_in_frills_sideview_eyebrow5.png", "girl_in_frills_sideview_eyebrow6.png",
    "girl_in_frills_sideview_eyebrow7.png",
};
// Eyebrows have seven pictures where the other four make-up categories of this room have nine.
// Code that walks over the items must take the length from the category and not assume one length
// for the whole face.
constexpr Item kEyebrowItems[] = {
    {"girl_in_frills_sideview_eyebrow1.png", "girl_in_frills_eyebrow1.png",
     "girl_in_frills_fulleyebrow1.png"},
    {"girl_in_frills_sideview_eyebrow2.png", "girl_in_frills_eyebrow2.png",
     "girl_in_frills_fulleyebrow2.png"},
    {"girl_in_frills_sideview_eyebrow3.png", "girl_in_frills_eyebrow3.png",
     "girl_in_frills_fulleyebrow3.png"},
    {"girl_in_frills_sideview_eyebrow4.png", "girl_in_frills_eyebrow4.png",
     "girl_in_frills_fulleyebrow4.png"},
    {"girl_in_frills_sideview_eyebrow5.png", "girl_in_frills_eyebrow5.png",
     "girl_in_frills_fulleyebrow5.png"},
    {"girl_in_frills_sideview_eyebrow6.png", "girl_in_frills_eyebrow6.png",
     "girl_in_frills_fulleyebrow6.png"},
    {"girl_in_frills_sideview_eyebrow7.png", "girl_in_frills_eyebrow7.png",
     "girl_in_frills_fulleyebrow7.png"},
};
// The count of 7 follows kEyebrowThumbnails and kEyebrowItems. Copying this block from a neighbour
// with nine pictures without changing the number would claim two eyebrows that neither array
// holds.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 7,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "girl_in_frills_eyebrow1.png",
    .initial_full = "girl_in_frills_fulleyebrow1.png",
};

// Eyeshadow
constexpr const char* kEyeshadowThumbnails[] = {
    "girl_in_frills_sideview_eyeshadow1.png", "girl_in_frills_sideview_eyeshadow2.png",
    "girl_in_frills_sideview_eyeshadow3.png", "girl_in_frills_sideview_eyeshadow4.png",
    "girl_in_frills_sideview_eyeshadow5.png", "girl_in_frills_sideview_eyeshadow6.png",
    "girl_in_frills_sideview_eyeshadow7.png", "girl_in_frills_sideview_eyeshadow8.png",
    "girl_in_frills_sideview_eyeshadow9.png",
};
// The word "eyeshadow" is used in all three columns, unlike the table of princess 3, which says
// "eyeglow". Item 6, for instance, is kEyeshadowItems[5], with girl_in_frills_eyeshadow6.png for
// the half view and girl_in_frills_fulleyeshadow6.png for the full view.
constexpr Item kEyeshadowItems[] = {
    {"girl_in_frills_sideview_eyeshadow1.png", "girl_in_frills_eyeshadow1.png",
     "girl_in_frills_fulleyeshadow1.png"},
    {"girl_in_frills_sideview_eyeshadow2.png", "girl_in_frills_eyeshadow2.png",
     "girl_in_frills_fulleyeshadow2.png"},
    {"girl_in_frills_sideview_eyeshadow3.png", "girl_in_frills_eyeshadow3.png",
     "girl_in_frills_fulleyeshadow3.png"},
    {"girl_in_frills_sideview_eyeshadow4.png", "girl_in_frills_eyeshadow4.png",
     "girl_in_frills_fulleyeshadow4.png"},
    {"girl_in_frills_sideview_eyeshadow5.png", "girl_in_frills_eyeshadow5.png",
     "girl_in_frills_fulleyeshadow5.png"},
    {"girl_in_frills_sideview_eyeshadow6.png", "girl_in_frills_eyeshadow6.png",
     "girl_in_frills_fulleyeshadow6.png"},
    {"girl_in_frills_sideview_eyeshadow7.png", "girl_in_frills_eyeshadow7.png",
     "girl_in_frills_fulleyeshadow7.png"},
    {"girl_in_frills_sideview_eyeshadow8.png", "girl_in_frills_eyeshadow8.png",
     "girl_in_frills_fulleyeshadow8.png"},
    {"girl_in_frills_sideview_eyeshadow9.png", "girl_in_frills_eyeshadow9.png",
     "girl_in_frills_fulleyeshadow9.png"},
};
// Here the two views start on the same picture, number 1, so the starting pair is exactly row 1 of
// kEyeshadowItems. In the room of princess 3 the two views start on different pictures, so the
// initial names must not be copied across by pattern.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "girl_in_frills_eyeshadow1.png",
    .initial_full = "girl_in_frills_fulleyeshadow1.png",
};

// Earring. The thumbnails say "earring", the textures "earing".
constexpr const char* kEarringThumbnails[] = {
    "girl_in_frills_sideview_earring1.png",
    "girl_in_frills_sideview_earring2.png",
    "girl_in_frills_sideview_earring3.png",
    "girl_in_frills_sideview_earring4.png",
};
// The picture numbers run straight through both texture columns, with none of the swapping found
// in the earrings of princess 3. The fifth row stands for no earring thumbnail: kEarringThumbnails
// ends at four, so this row must remain last for rows 1 to 4 to line up.
constexpr Item kEarringItems[] = {
    {"girl_in_frills_sideview_earring1.png", "girl_in_frills_earing1.png",
     "girl_in_frills_fullearing1.png"},
    {"girl_in_frills_sideview_earring2.png", "girl_in_frills_earing2.png",
     "girl_in_frills_fullearing2.png"},
    {"girl_in_frills_sideview_earring3.png", "girl_in_frills_earing3.png",
     "girl_in_frills_fullearing3.png"},
    {"girl_in_frills_sideview_earring4.png", "girl_in_frills_earing4.png",
     "girl_in_frills_fullearing4.png"},
    {"no images.png", "png.png", "png.png"},
};
// kEarringItems is one row longer than kEarringThumbnails, and tested = 4 goes with the
// thumbnails. A loop over the rows that used the row number to index the thumbnails would read
// past the end of that array at the fifth row.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "girl_in_frills_earing1.png",
    .initial_full = "girl_in_frills_fullearing1.png",
};

// Necklace
constexpr const char* kNecklaceThumbnails[] = {
    "girl_in_frills_sideview_necklace1.png",
    "girl_in_frills_sideview_necklace2.png",
    "girl_in_frills_sideview_necklace3.png",
    "girl_in_frills_sideview_necklace4.png",
};
// The last row uses the same three names as the last earring row, "no images.png" and "png.png"
// twice. Those names therefore do not tell the category; a search for an item by name has to stay
// within one category's table.
constexpr Item kNecklaceItems[] = {
    {"girl_in_frills_sideview_necklace1.png", "girl_in_frills_necklace1.png",
     "girl_in_frills_fullnecklace1.png"},
    {"girl_in_frills_sideview_necklace2.png", "girl_in_frills_necklace2.png",
     "girl_in_frills_fullnecklace2.png"},
    {"girl_in_frills_sideview_necklace3.png", "girl_in_frills_necklace3.png",
     "girl_in_frills_fullnecklace3.png"},
    {"girl_in_frills_sideview_necklace4.png", "girl_in_frills_necklace4.png",
     "girl_in_frills_fullnecklace4.png"},
    {"no images.png", "png.png", "png.png"},
};
// none_thumbnail is 1 for necklaces and 2 for earrings, the same values as in the room of princess
// 3. The remaining categories of this room have 0 and no "no images.png" row, so a non-zero value
// and that extra row go together.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "girl_in_frills_necklace1.png",
    .initial_full = "girl_in_frills_fullnecklace1.png",
};

// Hair. The room starts on picture 3.
constexpr const char* kHairThumbnails[] = {
    "girl_in_frills_sideview_hair1.png", "girl_in_frills_sideview_hair2.png",
    "girl_in_frills_sideview_hair3.png", "girl_in_frills_sideview_hair4.png",
    "girl_in_frills_sideview_hair5.png",
};
// Five rows in picture order, the same number in each column. Row 3, kHairItems[2], also supplies
// the starting hair, so renaming its textures means changing the two initial names in kHair too.
constexpr Item kHairItems[] = {
    {"girl_in_frills_sideview_hair1.png", "girl_in_frills_hair1.png",
     "girl_in_frills_fullhair1.png"},
    {"girl_in_frills_sideview_hair2.png", "girl_in_frills_hair2.png",
     "girl_in_frills_fullhair2.png"},
    {"girl_in_frills_sideview_hair3.png", "girl_in_frills_hair3.png",
     "girl_in_frills_fullhair3.png"},
    {"girl_in_frills_sideview_hair4.png", "girl_in_frills_hair4.png",
     "girl_in_frills_fullhair4.png"},
    {"girl_in_frills_sideview_hair5.png", "girl_in_frills_hair5.png",
     "girl_in_frills_fullhair5.png"},
};
// touch is TouchView::Half for hair in this room but TouchView::Full in the room of princess 3.
// The value belongs to the room and not to the category as such, so code must read it from the
// catalogue in use.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "girl_in_frills_hair3.png",
    .initial_full = "girl_in_frills_fullhair3.png",
};

// Skin colour. Full-view items 3 and 4 are pictures 4 and 3.
constexpr const char* kSkinColourThumbnails[] = {
    "girl_in_frills_sideview_charactercolors1.png",
    "girl_in_frills_sideview_charactercolors2.png",
    "girl_in_frills_sideview_charactercolors3.png",
    "girl_in_frills_sideview_charactercolors4.png",
};
// Only the full column is out of step; the half column keeps the thumbnail's number. Thumbnail 3
// leads to haffcharacter3_ipad and fullcharacter4_ipad, thumbnail 4 to haffcharacter4_ipad and
// fullcharacter3_ipad. In the room of princess 3 both columns are swapped, so the two tables
// cannot be aligned by copying. The full name of an item has to be read from its row, not built
// from its half name.
constexpr Item kSkinColourItems[] = {
    {"girl_in_frills_sideview_charactercolors1.png", "girl_in_frills_haffcharacter1_ipad.png",
     "girl_in_frills_fullcharacter1_ipad.png"},
    {"girl_in_frills_sideview_charactercolors2.png", "girl_in_frills_haffcharacter2_ipad.png",
     "girl_in_frills_fullcharacter2_ipad.png"},
    {"girl_in_frills_sideview_charactercolors3.png", "girl_in_frills_haffcharacter3_ipad.png",
     "girl_in_frills_fullcharacter4_ipad.png"},
    {"girl_in_frills_sideview_charactercolors4.png", "girl_in_frills_haffcharacter4_ipad.png",
     "girl_in_frills_fullcharacter3_ipad.png"},
};
// The start is item 1 in both views, and the same two names stand again as half_character and
// full_character of kLevel4Catalogue. If they come apart, the room's character and the start of
// this category name different pictures.
constexpr CategoryCatalogue kSkinColour = {
    .category = Category::SkinColour,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkinColourThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkinColourItems,
    .initial_half = "girl_in_frills_haffcharacter1_ipad.png",
    .initial_full = "girl_in_frills_fullcharacter1_ipad.png",
};

// Top. Item 4 is full length and hides the skirt.
constexpr const char* kTopThumbnails[] = {
    "girl_in_frills_sideview_tshat1.png", "girl_in_frills_sideview_tshat2.png",
    "girl_in_frills_sideview_tshat3.png", "girl_in_frills_sideview_tshat4.png",
    "girl_in_frills_sideview_tshat5.png", "girl_in_frills_sideview_tshat6.png",
    "girl_in_frills_sideview_tshat7.png", "girl_in_frills_sideview_tshat8.png",
    "girl_in_frills_sideview_tshat9.png",
};
// All names spell the garment "tshat". Nothing in row 4 marks it as the full-length one: it has
// the same three strings as its neighbours, so its place in the table and its picture number are
// all that set it apart. Moving or inserting rows before it would make another garment item 4.
constexpr Item kTopItems[] = {
    {"girl_in_frills_sideview_tshat1.png", "girl_in_frills_tshat1.png",
     "girl_in_frills_fulltshat1.png"},
    {"girl_in_frills_sideview_tshat2.png", "girl_in_frills_tshat2.png",
     "girl_in_frills_fulltshat2.png"},
    {"girl_in_frills_sideview_tshat3.png", "girl_in_frills_tshat3.png",
     "girl_in_frills_fulltshat3.png"},
    {"girl_in_frills_sideview_tshat4.png", "girl_in_frills_tshat4.png",
     "girl_in_frills_fulltshat4.png"},
    {"girl_in_frills_sideview_tshat5.png", "girl_in_frills_tshat5.png",
     "girl_in_frills_fulltshat5.png"},
    {"girl_in_frills_sideview_tshat6.png", "girl_in_frills_tshat6.png",
     "girl_in_frills_fulltshat6.png"},
    {"girl_in_frills_sideview_tshat7.png", "girl_in_frills_tshat7.png",
     "girl_in_frills_fulltshat7.png"},
    {"girl_in_frills_sideview_tshat8.png", "girl_in_frills_tshat8.png",
     "girl_in_frills_fulltshat8.png"},
    {"girl_in_frills_sideview_tshat9.png", "girl_in_frills_tshat9.png",
     "girl_in_frills_fulltshat9.png"},
};
// Tops have textures for both views, while the skirt that goes with them has only full ones. The
// room starts on top 1, which is not the full-length item, together with skirt 1 as the initial
// picture of kSkirt.
constexpr CategoryCatalogue kTop = {
    .category = Category::Top,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kTopThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kTopItems,
    .initial_half = "girl_in_frills_tshat1.png",
    .initial_full = "girl_in_frills_fulltshat1.png",
};

// Skirt. Full view only; it keeps no selected index.
constexpr const char* kSkirtThumbnails[] = {
    "girl_in_frills_sideview_pent1.png", "girl_in_frills_sideview_pent2.png",
    "girl_in_frills_sideview_pent3.png", "girl_in_frills_sideview_pent4.png",
    "girl_in_frills_sideview_pent5.png", "girl_in_frills_sideview_pent6.png",
    "girl_in_frills_sideview_pent7.png", "girl_in_frills_sideview_pent8.png",
    "girl_in_frills_sideview_pent9.png",
};
// The names spell the garment "pent". The half column is nullptr in all nine rows, so a half
// texture read from here must be checked before it is used as a string. The nine skirts are
// numbered like the nine tops, but the two tables are separate and no row refers to the other.
constexpr Item kSkirtItems[] = {
    {"girl_in_frills_sideview_pent1.png", nullptr, "girl_in_frills_fullpent1.png"},
    {"girl_in_frills_sideview_pent2.png", nullptr, "girl_in_frills_fullpent2.png"},
    {"girl_in_frills_sideview_pent3.png", nullptr, "girl_in_frills_fullpent3.png"},
    {"girl_in_frills_sideview_pent4.png", nullptr, "girl_in_frills_fullpent4.png"},
    {"girl_in_frills_sideview_pent5.png", nullptr, "girl_in_frills_fullpent5.png"},
    {"girl_in_frills_sideview_pent6.png", nullptr, "girl_in_frills_fullpent6.png"},
    {"girl_in_frills_sideview_pent7.png", nullptr, "girl_in_frills_fullpent7.png"},
    {"girl_in_frills_sideview_pent8.png", nullptr, "girl_in_frills_fullpent8.png"},
    {"girl_in_frills_sideview_pent9.png", nullptr, "girl_in_frills_fullpent9.png"},
};
// With has_selected_index set to false, this category must not be expected to report which skirt
// is chosen; that holds for the background too, but for no other category of this room.
// initial_half is nullptr because there is no half texture to start on, and the full view starts
// on item 1.
constexpr CategoryCatalogue kSkirt = {
    .category = Category::Skirt,
    .touch = TouchView::Full,
    .has_selected_index = false,
    .thumbnails = kSkirtThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkirtItems,
    .initial_half = nullptr,
    .initial_full = "girl_in_frills_fullpent1.png",
};

// Shoes
constexpr const char* kShoesThumbnails[] = {
    "girl_in_frills_sideview_shoues1.png", "girl_in_frills_sideview_shoues2.png",
    "girl_in_frills_sideview_shoues3.png", "girl_in_frills_sideview_shoues4.png",
    "girl_in_frills_sideview_shoues5.png",
};
// As for the skirts, the nullptr in the middle has to be written out. Leaving it away would move
// the full-view name into the half-view place, since the values of a row are assigned by position.
constexpr Item kShoesItems[] = {
    {"girl_in_frills_sideview_shoues1.png", nullptr, "girl_in_frills_fullshoues1.png"},
    {"girl_in_frills_sideview_shoues2.png", nullptr, "girl_in_frills_fullshoues2.png"},
    {"girl_in_frills_sideview_shoues3.png", nullptr, "girl_in_frills_fullshoues3.png"},
    {"girl_in_frills_sideview_shoues4.png", nullptr, "girl_in_frills_fullshoues4.png"},
    {"girl_in_frills_sideview_shoues5.png", nullptr, "girl_in_frills_fullshoues5.png"},
};
// Shoes share the missing half view with the skirt but do keep a selected index. The two
// properties are independent, so has_selected_index cannot be guessed from initial_half being
// null.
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
    .initial_full = "girl_in_frills_fullshoues1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l4_sideview1.png", "l4_sideview2.png", "l4_sideview3.png",
    "l4_sideview4.png", "l4_sideview5.png",
};
// Thumbnails and pictures of this table carry the level tag "l4_" instead of the "girl_in_frills_"
// prefix of the other categories, and the pictures are .jpg, not .png. Each row names its picture
// twice because both views show the same background.
constexpr Item kBackgroundItems[] = {
    {"l4_sideview1.png", "l4_bg1.jpg", "l4_bg1.jpg"},
    {"l4_sideview2.png", "l4_bg2.jpg", "l4_bg2.jpg"},
    {"l4_sideview3.png", "l4_bg3.jpg", "l4_bg3.jpg"},
    {"l4_sideview4.png", "l4_bg4.jpg", "l4_bg4.jpg"},
    {"l4_sideview5.png", "l4_bg5.jpg", "l4_bg5.jpg"},
};
// The initial "demo_baground.png" is the same name as in the room of princess 3 and is in no row
// of either background table. The spelling has to stay the same in both initial lines and in the
// background member of kLevel4Catalogue below.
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
    kEyeColour, kLipstick,   kEyelash, kEyebrow, kEyeshadow, kEarring,   kNecklace,
    kHair,      kSkinColour, kTop,     kSkirt,   kShoes,     kBackground};

}  // namespace

// This is the one object of this file defined outside the unnamed namespace; the tables above are
// reached through it. kCategories copies the thirteen category constants, so it must come after
// them, and a new category is not part of the room until it is listed there. Top and skirt make
// the list one longer than that of princess 3, which means a category's index differs between the
// rooms: shoes are at index 11 here and at 10 there. Find a category by its category member, not
// by a fixed index.
constinit const Catalogue kLevel4Catalogue = {
    .level = 4,
    .half_character = "girl_in_frills_haffcharacter1_ipad.png",
    .full_character = "girl_in_frills_fullcharacter1_ipad.png",
    .background = "demo_baground.png",
    .categories = kCategories,
};

}  // namespace dressup
