// SPDX-License-Identifier: MIT
// Princess 5's wardrobe (keep it simple): every name letter for letter, item k in row k.
// The only room with a bracelet; it exists in the full view only and ends with a none item.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "keep_it_simple_sideview_eyecolors1.png", "keep_it_simple_sideview_eyecolors2.png",
    "keep_it_simple_sideview_eyecolors3.png", "keep_it_simple_sideview_eyecolors4.png",
    "keep_it_simple_sideview_eyecolors5.png", "keep_it_simple_sideview_eyecolors6.png",
    "keep_it_simple_sideview_eyecolors7.png", "keep_it_simple_sideview_eyecolors8.png",
    "keep_it_simple_sideview_eyecolors9.png",
};
// Each row reads thumbnail, half-view picture, full-view picture; the starting pictures in the
// entry below come from the second and third columns, which fixes that order. The rows run in the
// same order as the thumbnail list, so thumbnail 3 pairs with eyecolors3 and fulleyecolor3. The
// half name has a plural "colors" and the full name a singular "color", so one can't be built from
// the other by adding "full".
constexpr Item kEyeColourItems[] = {
    {"keep_it_simple_sideview_eyecolors1.png", "keep_it_simple_eyecolors1.png",
     "keep_it_simple_fulleyecolor1.png"},
    {"keep_it_simple_sideview_eyecolors2.png", "keep_it_simple_eyecolors2.png",
     "keep_it_simple_fulleyecolor2.png"},
    {"keep_it_simple_sideview_eyecolors3.png", "keep_it_simple_eyecolors3.png",
     "keep_it_simple_fulleyecolor3.png"},
    {"keep_it_simple_sideview_eyecolors4.png", "keep_it_simple_eyecolors4.png",
     "keep_it_simple_fulleyecolor4.png"},
    {"keep_it_simple_sideview_eyecolors5.png", "keep_it_simple_eyecolors5.png",
     "keep_it_simple_fulleyecolor5.png"},
    {"keep_it_simple_sideview_eyecolors6.png", "keep_it_simple_eyecolors6.png",
     "keep_it_simple_fulleyecolor6.png"},
    {"keep_it_simple_sideview_eyecolors7.png", "keep_it_simple_eyecolors7.png",
     "keep_it_simple_fulleyecolor7.png"},
    {"keep_it_simple_sideview_eyecolors8.png", "keep_it_simple_eyecolors8.png",
     "keep_it_simple_fulleyecolor8.png"},
    {"keep_it_simple_sideview_eyecolors9.png", "keep_it_simple_eyecolors9.png",
     "keep_it_simple_fulleyecolor9.png"},
};
// Ties the two tables to the settings for this category. The count in tested is a written number
// equal to the length of the thumbnail list, here 9, and it does not grow when a name is added. No
// row here is a none item, which goes with none_thumbnail being 0. Designated initialisers must
// keep the order in which the struct declares its members, so these lines can't be reshuffled.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "keep_it_simple_eyecolors1.png",
    .initial_full = "keep_it_simple_fulleyecolor1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "keep_it_simple_sideview_lips1.png", "keep_it_simple_sideview_lips2.png",
    "keep_it_simple_sideview_lips3.png", "keep_it_simple_sideview_lips4.png",
    "keep_it_simple_sideview_lips5.png", "keep_it_simple_sideview_lips6.png",
    "keep_it_simple_sideview_lips7.png", "keep_it_simple_sideview_lips8.png",
    "keep_it_simple_sideview_lips9.png",
};
// The thumbnail and half-view names say "lips" while the full-view names say "lipstick": row 2 is
// sideview_lips2, lips2, fulllipstick2. Adjacent string literals are joined by the language, so a
// comma lost between two names would fuse them and move the later name one column to the left.
constexpr Item kLipstickItems[] = {
    {"keep_it_simple_sideview_lips1.png", "keep_it_simple_lips1.png",
     "keep_it_simple_fulllipstick1.png"},
    {"keep_it_simple_sideview_lips2.png", "keep_it_simple_lips2.png",
     "keep_it_simple_fulllipstick2.png"},
    {"keep_it_simple_sideview_lips3.png", "keep_it_simple_lips3.png",
     "keep_it_simple_fulllipstick3.png"},
    {"keep_it_simple_sideview_lips4.png", "keep_it_simple_lips4.png",
     "keep_it_simple_fulllipstick4.png"},
    {"keep_it_simple_sideview_lips5.png", "keep_it_simple_lips5.png",
     "keep_it_simple_fulllipstick5.png"},
    {"keep_it_simple_sideview_lips6.png", "keep_it_simple_lips6.png",
     "keep_it_simple_fulllipstick6.png"},
    {"keep_it_simple_sideview_lips7.png", "keep_it_simple_lips7.png",
     "keep_it_simple_fulllipstick7.png"},
    {"keep_it_simple_sideview_lips8.png", "keep_it_simple_lips8.png",
     "keep_it_simple_fulllipstick8.png"},
    {"keep_it_simple_sideview_lips9.png", "keep_it_simple_lips9.png",
     "keep_it_simple_fulllipstick9.png"},
};
// Touch is set to the half view, yet every item also has a full-view picture and both starting
// pictures are given, so a choice made in one view has its counterpart in the other. Both starting
// names come from row 1 and must stay a pair.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "keep_it_simple_lips1.png",
    .initial_full = "keep_it_simple_fulllipstick1.png",
};

// Eyelash
constexpr const char* kEyelashThumbnails[] = {
    "keep_it_simple_sideview_eyelash1.png", "keep_it_simple_sideview_eyelash2.png",
    "keep_it_simple_sideview_eyelash3.png", "keep_it_simple_sideview_eyelash4.png",
    "keep_it_simple_sideview_eyelash5.png", "keep_it_simple_sideview_eyelash6.png",
};
// Six rows, one for each thumbnail. Here the three names of a row share one stem, with "sideview_"
// before it for the thumbnail and "full" for the full view, so row 6 is sideview_eyelash6,
// eyelash6 and fulleyelash6.
constexpr Item kEyelashItems[] = {
    {"keep_it_simple_sideview_eyelash1.png", "keep_it_simple_eyelash1.png",
     "keep_it_simple_fulleyelash1.png"},
    {"keep_it_simple_sideview_eyelash2.png", "keep_it_simple_eyelash2.png",
     "keep_it_simple_fulleyelash2.png"},
    {"keep_it_simple_sideview_eyelash3.png", "keep_it_simple_eyelash3.png",
     "keep_it_simple_fulleyelash3.png"},
    {"keep_it_simple_sideview_eyelash4.png", "keep_it_simple_eyelash4.png",
     "keep_it_simple_fulleyelash4.png"},
    {"keep_it_simple_sideview_eyelash5.png", "keep_it_simple_eyelash5.png",
     "keep_it_simple_fulleyelash5.png"},
    {"keep_it_simple_sideview_eyelash6.png", "keep_it_simple_eyelash6.png",
     "keep_it_simple_fulleyelash6.png"},
};
// The value of tested is 6 here, not the 9 of the two categories above, because it follows this
// category's own thumbnail list. A seventh eyelash needs a thumbnail name, an item row and a
// tested of 7 together.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "keep_it_simple_eyelash1.png",
    .initial_full = "keep_it_simple_fulleyelash1.png",
};

// Eyebrow
constexpr const char* kEyebrowThumbnails[] = {
    "keep_it_simple_sideview_eyebrow1.png", "keep_it_simple_sideview_eyebrow2.png",
    "keep_it_simple_sideview_eyebrow3.png", "keep_it_simple_sideview_eyebrow4.png",
    "keep_it_simple_sideview_eyebrow5.png", "keep_it_simple_sideview_eyebrow6.png",
};
// The position of a row carries meaning: with thumbnail_item left empty below, nothing in this
// entry records a different pairing, so swapping two rows without swapping their thumbnails would
// put the wrong eyebrow beside a picture.
constexpr Item kEyebrowItems[] = {
    {"keep_it_simple_sideview_eyebrow1.png", "keep_it_simple_eyebrow1.png",
     "keep_it_simple_fulleyebrow1.png"},
    {"keep_it_simple_sideview_eyebrow2.png", "keep_it_simple_eyebrow2.png",
     "keep_it_simple_fulleyebrow2.png"},
    {"keep_it_simple_sideview_eyebrow3.png", "keep_it_simple_eyebrow3.png",
     "keep_it_simple_fulleyebrow3.png"},
    {"keep_it_simple_sideview_eyebrow4.png", "keep_it_simple_eyebrow4.png",
     "keep_it_simple_fulleyebrow4.png"},
    {"keep_it_simple_sideview_eyebrow5.png", "keep_it_simple_eyebrow5.png",
     "keep_it_simple_fulleyebrow5.png"},
    {"keep_it_simple_sideview_eyebrow6.png", "keep_it_simple_eyebrow6.png",
     "keep_it_simple_fulleyebrow6.png"},
};
// The starting pair is eyebrow1 and fulleyebrow1, the second and third columns of row 1. If the
// first row is ever replaced, these two names have to be changed by hand, since they are separate
// literals and not read from the table.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "keep_it_simple_eyebrow1.png",
    .initial_full = "keep_it_simple_fulleyebrow1.png",
};

// Eyeshadow
constexpr const char* kEyeshadowThumbnails[] = {
    "keep_it_simple_sideview_eyeshadow1.png", "keep_it_simple_sideview_eyeshadow2.png",
    "keep_it_simple_sideview_eyeshadow3.png", "keep_it_simple_sideview_eyeshadow4.png",
    "keep_it_simple_sideview_eyeshadow5.png", "keep_it_simple_sideview_eyeshadow6.png",
};
// The thumbnail name is written twice, once in the list above and once as the first column here,
// and the two spellings must agree. Renaming an image file therefore means editing both places.
constexpr Item kEyeshadowItems[] = {
    {"keep_it_simple_sideview_eyeshadow1.png", "keep_it_simple_eyeshadow1.png",
     "keep_it_simple_fulleyeshadow1.png"},
    {"keep_it_simple_sideview_eyeshadow2.png", "keep_it_simple_eyeshadow2.png",
     "keep_it_simple_fulleyeshadow2.png"},
    {"keep_it_simple_sideview_eyeshadow3.png", "keep_it_simple_eyeshadow3.png",
     "keep_it_simple_fulleyeshadow3.png"},
    {"keep_it_simple_sideview_eyeshadow4.png", "keep_it_simple_eyeshadow4.png",
     "keep_it_simple_fulleyeshadow4.png"},
    {"keep_it_simple_sideview_eyeshadow5.png", "keep_it_simple_eyeshadow5.png",
     "keep_it_simple_fulleyeshadow5.png"},
    {"keep_it_simple_sideview_eyeshadow6.png", "keep_it_simple_eyeshadow6.png",
     "keep_it_simple_fulleyeshadow6.png"},
};
// There is no none row among these six items, so the table offers no picture that stands for going
// without eyeshadow, and none_thumbnail is 0. The room opens with eyeshadow1 in both views.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "keep_it_simple_eyeshadow1.png",
    .initial_full = "keep_it_simple_fulleyeshadow1.png",
};

// Earring
constexpr const char* kEarringThumbnails[] = {
    "keep_it_simple_sideview_earring1.png",
    "keep_it_simple_sideview_earring2.png",
    "keep_it_simple_sideview_earring3.png",
    "keep_it_simple_sideview_earring4.png",
};
// Thumbnails are spelled "earring" but the worn pictures "earing", so row 1 goes from
// sideview_earring1 to earing1 and fullearing1. The fifth row is the none item: it has no entry in
// the thumbnail list, and its picture name is png.png in both views. It stays last so that the
// first four rows keep step with the four thumbnails.
constexpr Item kEarringItems[] = {
    {"keep_it_simple_sideview_earring1.png", "keep_it_simple_earing1.png",
     "keep_it_simple_fullearing1.png"},
    {"keep_it_simple_sideview_earring2.png", "keep_it_simple_earing2.png",
     "keep_it_simple_fullearing2.png"},
    {"keep_it_simple_sideview_earring3.png", "keep_it_simple_earing3.png",
     "keep_it_simple_fullearing3.png"},
    {"keep_it_simple_sideview_earring4.png", "keep_it_simple_earing4.png",
     "keep_it_simple_fullearing4.png"},
    {"no images.png", "png.png", "png.png"},
};
// The item table is one longer than tested: 4 thumbnails against 5 rows, the extra one being none.
// The none item's own thumbnail is chosen by number through none_thumbnail, which is 2 here and
// differs between the categories that have a none row.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "keep_it_simple_earing1.png",
    .initial_full = "keep_it_simple_fullearing1.png",
};

// Necklace. The room starts on picture 4.
constexpr const char* kNecklaceThumbnails[] = {
    "keep_it_simple_sideview_necklace1.png",
    "keep_it_simple_sideview_necklace2.png",
    "keep_it_simple_sideview_necklace3.png",
    "keep_it_simple_sideview_necklace4.png",
};
// Rows 1 to 4 match the thumbnails and row 5 is the none item, with the same placeholder names as
// in the earring table. A new necklace belongs before that last row; placed after it, the fifth
// thumbnail would line up with none.
constexpr Item kNecklaceItems[] = {
    {"keep_it_simple_sideview_necklace1.png", "keep_it_simple_necklace1.png",
     "keep_it_simple_fullnecklace1.png"},
    {"keep_it_simple_sideview_necklace2.png", "keep_it_simple_necklace2.png",
     "keep_it_simple_fullnecklace2.png"},
    {"keep_it_simple_sideview_necklace3.png", "keep_it_simple_necklace3.png",
     "keep_it_simple_fullnecklace3.png"},
    {"keep_it_simple_sideview_necklace4.png", "keep_it_simple_necklace4.png",
     "keep_it_simple_fullnecklace4.png"},
    {"no images.png", "png.png", "png.png"},
};
// Both starting names come from row 4, which is index 3 counted from zero, so code that took the
// first row as the starting item would be wrong for this category. The none item uses none
// thumbnail 1, while tested counts just the 4 real necklaces.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "keep_it_simple_necklace4.png",
    .initial_full = "keep_it_simple_fullnecklace4.png",
};

// Hair
constexpr const char* kHairThumbnails[] = {
    "keep_it_simple_sideview_hair1.png", "keep_it_simple_sideview_hair2.png",
    "keep_it_simple_sideview_hair3.png", "keep_it_simple_sideview_hair4.png",
    "keep_it_simple_sideview_hair5.png",
};
// Five rows in thumbnail order, each with a picture for both views, although the category is
// touched in the full view. The half-view column is still needed, because the hair also has a
// starting half-view picture.
constexpr Item kHairItems[] = {
    {"keep_it_simple_sideview_hair1.png", "keep_it_simple_hair1.png",
     "keep_it_simple_fullhair1.png"},
    {"keep_it_simple_sideview_hair2.png", "keep_it_simple_hair2.png",
     "keep_it_simple_fullhair2.png"},
    {"keep_it_simple_sideview_hair3.png", "keep_it_simple_hair3.png",
     "keep_it_simple_fullhair3.png"},
    {"keep_it_simple_sideview_hair4.png", "keep_it_simple_hair4.png",
     "keep_it_simple_fullhair4.png"},
    {"keep_it_simple_sideview_hair5.png", "keep_it_simple_hair5.png",
     "keep_it_simple_fullhair5.png"},
};
// This is the first category whose touch is the full view; the seven before it use the half view.
// The starting pair is hair1 and fullhair1, from row 1.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "keep_it_simple_hair1.png",
    .initial_full = "keep_it_simple_fullhair1.png",
};

// Skin colour
constexpr const char* kSkinColourThumbnails[] = {
    "keep_it_simple_sideview_charactercolors1.png",
    "keep_it_simple_sideview_charactercolors2.png",
    "keep_it_simple_sideview_charactercolors3.png",
    "keep_it_simple_sideview_charactercolors4.png",
};
// Choosing a skin colour swaps the character picture itself: the names are character1_ipad and
// fullcharacter1_ipad, with no separate overlay. The thumbnails use another stem, charactercolors,
// and have no _ipad suffix.
constexpr Item kSkinColourItems[] = {
    {"keep_it_simple_sideview_charactercolors1.png", "keep_it_simple_character1_ipad.png",
     "keep_it_simple_fullcharacter1_ipad.png"},
    {"keep_it_simple_sideview_charactercolors2.png", "keep_it_simple_character2_ipad.png",
     "keep_it_simple_fullcharacter2_ipad.png"},
    {"keep_it_simple_sideview_charactercolors3.png", "keep_it_simple_character3_ipad.png",
     "keep_it_simple_fullcharacter3_ipad.png"},
    {"keep_it_simple_sideview_charactercolors4.png", "keep_it_simple_character4_ipad.png",
     "keep_it_simple_fullcharacter4_ipad.png"},
};
// The starting pair repeats the half_character and full_character names in kLevel5Catalogue at the
// end. Changing the opening skin colour means changing both places, or the room and this category
// would disagree about the first picture.
constexpr CategoryCatalogue kSkinColour = {
    .category = Category::SkinColour,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkinColourThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkinColourItems,
    .initial_half = "keep_it_simple_character1_ipad.png",
    .initial_full = "keep_it_simple_fullcharacter1_ipad.png",
};

// Dress
constexpr const char* kDressThumbnails[] = {
    "keep_it_simple_sideview_dress1.png", "keep_it_simple_sideview_dress2.png",
    "keep_it_simple_sideview_dress3.png", "keep_it_simple_sideview_dress4.png",
    "keep_it_simple_sideview_dress5.png", "keep_it_simple_sideview_dress6.png",
    "keep_it_simple_sideview_dress7.png", "keep_it_simple_sideview_dress8.png",
    "keep_it_simple_sideview_dress9.png",
};
// Nine rows in thumbnail order with all three columns filled. A dress has a half-view picture as
// well as a full one, unlike the bracelet and shoes below, so neither column may be left null here
// without also looking at the starting pictures.
constexpr Item kDressItems[] = {
    {"keep_it_simple_sideview_dress1.png", "keep_it_simple_dress1.png",
     "keep_it_simple_fulldress1.png"},
    {"keep_it_simple_sideview_dress2.png", "keep_it_simple_dress2.png",
     "keep_it_simple_fulldress2.png"},
    {"keep_it_simple_sideview_dress3.png", "keep_it_simple_dress3.png",
     "keep_it_simple_fulldress3.png"},
    {"keep_it_simple_sideview_dress4.png", "keep_it_simple_dress4.png",
     "keep_it_simple_fulldress4.png"},
    {"keep_it_simple_sideview_dress5.png", "keep_it_simple_dress5.png",
     "keep_it_simple_fulldress5.png"},
    {"keep_it_simple_sideview_dress6.png", "keep_it_simple_dress6.png",
     "keep_it_simple_fulldress6.png"},
    {"keep_it_simple_sideview_dress7.png", "keep_it_simple_dress7.png",
     "keep_it_simple_fulldress7.png"},
    {"keep_it_simple_sideview_dress8.png", "keep_it_simple_dress8.png",
     "keep_it_simple_fulldress8.png"},
    {"keep_it_simple_sideview_dress9.png", "keep_it_simple_dress9.png",
     "keep_it_simple_fulldress9.png"},
};
// Row 1 supplies dress1 and fulldress1 as the opening outfit. There is no none row, so
// none_thumbnail is 0 and every item in the table is a real dress, which makes the table length
// equal to tested, 9.
constexpr CategoryCatalogue kDress = {
    .category = Category::Dress,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kDressThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kDressItems,
    .initial_half = "keep_it_simple_dress1.png",
    .initial_full = "keep_it_simple_fulldress1.png",
};

// Bracelet. Full view only; item 4 is none, shown by the third none thumbnail.
constexpr const char* kBraceletThumbnails[] = {
    "sideb1.png",
    "sideb2.png",
    "sideb3.png",
};
// The middle column is null in every row, the none row included, so whoever reads the half-view
// name must check for null before using it as a string. The thumbnails are sideb1 to sideb3
// without the room's prefix, and the pictures are spelled "breslet". Row 2, for example, is
// sideb2, null, fullbreslet2.
constexpr Item kBraceletItems[] = {
    {"sideb1.png", nullptr, "keep_it_simple_fullbreslet1.png"},
    {"sideb2.png", nullptr, "keep_it_simple_fullbreslet2.png"},
    {"sideb3.png", nullptr, "keep_it_simple_fullbreslet3.png"},
    {"no images.png", nullptr, "png.png"},
};
// initial_half is null to agree with the null column in the items, while the full view starts on
// fullbreslet1. Three thumbnails are counted in tested and the table has four rows. Here
// none_thumbnail happens to equal tested, but the two are unrelated: earrings have 2 and 4,
// necklaces 1 and 4.
constexpr CategoryCatalogue kBracelet = {
    .category = Category::Bracelet,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kBraceletThumbnails,
    .tested = 3,
    .thumbnail_item = {},
    .none_thumbnail = 3,
    .items = kBraceletItems,
    .initial_half = nullptr,
    .initial_full = "keep_it_simple_fullbreslet1.png",
};

// Shoes
constexpr const char* kShoesThumbnails[] = {
    "keep_it_simple_sideview_shoues1.png", "keep_it_simple_sideview_shoues2.png",
    "keep_it_simple_sideview_shoues3.png", "keep_it_simple_sideview_shoues4.png",
    "keep_it_simple_sideview_shoues5.png",
};
// Shoes have no half-view picture, so the middle column is null throughout, as for the bracelet,
// but there is no none row. Both the thumbnail and the full-view names use the spelling "shoues",
// and a corrected spelling in the table alone would no longer match these names.
constexpr Item kShoesItems[] = {
    {"keep_it_simple_sideview_shoues1.png", nullptr, "keep_it_simple_fullshoues1.png"},
    {"keep_it_simple_sideview_shoues2.png", nullptr, "keep_it_simple_fullshoues2.png"},
    {"keep_it_simple_sideview_shoues3.png", nullptr, "keep_it_simple_fullshoues3.png"},
    {"keep_it_simple_sideview_shoues4.png", nullptr, "keep_it_simple_fullshoues4.png"},
    {"keep_it_simple_sideview_shoues5.png", nullptr, "keep_it_simple_fullshoues5.png"},
};
// A null initial_half goes with the null column above; the opening picture exists for the full
// view alone and comes from row 1. The 5 in tested equals both the thumbnail count and the item
// count.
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
    .initial_full = "keep_it_simple_fullshoues1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l5_sideview1.png", "l5_sideview2.png", "l5_sideview3.png",
    "l5_sideview4.png", "l5_sideview5.png",
};
// The same picture serves both views, so the second and third columns must be kept equal: row 3 is
// l5_bg3.jpg twice. The thumbnails are PNG files and the backgrounds JPG, and the names start with
// l5 in place of the room's usual prefix.
constexpr Item kBackgroundItems[] = {
    {"l5_sideview1.png", "l5_bg1.jpg", "l5_bg1.jpg"},
    {"l5_sideview2.png", "l5_bg2.jpg", "l5_bg2.jpg"},
    {"l5_sideview3.png", "l5_bg3.jpg", "l5_bg3.jpg"},
    {"l5_sideview4.png", "l5_bg4.jpg", "l5_bg4.jpg"},
    {"l5_sideview5.png", "l5_bg5.jpg", "l5_bg5.jpg"},
};
// This entry differs from the others in three ways: touch covers both views, has_selected_index is
// false, and the starting picture, demo_baground.png, is in none of the item rows. Searching the
// items for the starting name would therefore find nothing, unlike in the other categories, where
// the opening picture belongs to a row.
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
    kEyeColour, kLipstick,   kEyelash, kEyebrow,  kEyeshadow, kEarring,   kNecklace,
    kHair,      kSkinColour, kDress,   kBracelet, kShoes,     kBackground};

}  // namespace

// The half and full character names equal row 1 of the skin colours, and the background name
// equals the starting picture of kBackground; these copies must be changed together. constinit
// makes the compiler reject the definition unless it is initialised at compile time, so start-up
// code in other source files can read it without depending on initialisation order. A
// namespace-scope const has internal linkage unless an earlier declaration says extern, so other
// files can use this name only through such a declaration.
constinit const Catalogue kLevel5Catalogue = {
    .level = 5,
    .half_character = "keep_it_simple_character1_ipad.png",
    .full_character = "keep_it_simple_fullcharacter1_ipad.png",
    .background = "demo_baground.png",
    .categories = kCategories,
};

}  // namespace dressup
