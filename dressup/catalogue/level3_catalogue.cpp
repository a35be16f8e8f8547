// SPDX-License-Identifier: MIT
// Princess 3's wardrobe (colourful couture): every name letter for letter, item k in row k.
// Several categories do not number their pictures in item order; the rows say which is which.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "colorful_couture_bridal_sideview_eyecolors1.png",
    "colorful_couture_bridal_sideview_eyecolors2.png",
    "colorful_couture_bridal_sideview_eyecolors3.png",
    "colorful_couture_bridal_sideview_eyecolors4.png",
    "colorful_couture_bridal_sideview_eyecolors5.png",
    "colorful_couture_bridal_sideview_eyecolors6.png",
    "colorful_couture_bridal_sideview_eyecolors7.png",
    "colorful_couture_bridal_sideview_eyecolors8.png",
};
// Each row gives the thumbnail name, then the half-view texture, then the full-view texture. Items
// are counted from 1, so item 8 is kEyeColourItems[7]. The first column repeats
// kEyeColourThumbnails entry for entry, so a picture that is added, renamed or moved has to change
// in both lists.
constexpr Item kEyeColourItems[] = {
    {"colorful_couture_bridal_sideview_eyecolors1.png", "l3_halfeyecolor1.png",
     "colorful_couture_fulleyecolor1.png"},
    {"colorful_couture_bridal_sideview_eyecolors2.png", "l3_halfeyecolor2.png",
     "colorful_couture_fulleyecolor2.png"},
    {"colorful_couture_bridal_sideview_eyecolors3.png", "l3_halfeyecolor3.png",
     "colorful_couture_fulleyecolor3.png"},
    {"colorful_couture_bridal_sideview_eyecolors4.png", "l3_halfeyecolor4.png",
     "colorful_couture_fulleyecolor4.png"},
    {"colorful_couture_bridal_sideview_eyecolors5.png", "l3_halfeyecolor5.png",
     "colorful_couture_fulleyecolor5.png"},
    {"colorful_couture_bridal_sideview_eyecolors6.png", "l3_halfeyecolor6.png",
     "colorful_couture_fulleyecolor6.png"},
    {"colorful_couture_bridal_sideview_eyecolors7.png", "l3_halfeyecolor7.png",
     "colorful_couture_fulleyecolor7.png"},
    {"colorful_couture_bridal_sideview_eyecolors8.png", "l3_halfeyecolor8.png",
     "colorful_couture_fulleyecolor8.png"},
};
// Designated initialisers must follow the order in which CategoryCatalogue declares its members,
// so these lines cannot be reordered at will. The two initial names are written out rather than
// read from row 1: renaming a texture of item 1 means changing it here as well.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "l3_halfeyecolor1.png",
    .initial_full = "colorful_couture_fulleyecolor1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "colorful_couture_bridal_sideview_lips1.png", "colorful_couture_bridal_sideview_lips2.png",
    "colorful_couture_bridal_sideview_lips3.png", "colorful_couture_bridal_sideview_lips4.png",
    "colorful_couture_bridal_sideview_lips5.png", "colorful_couture_bridal_sideview_lips6.png",
    "colorful_couture_bridal_sideview_lips7.png", "colorful_couture_bridal_sideview_lips8.png",
};
// Mind the commas between the names. C++ joins adjacent string literals, so without the comma
// after "l3_halflipstick1.png" the half and full names would become one long name and the row
// would be one value short.
constexpr Item kLipstickItems[] = {
    {"colorful_couture_bridal_sideview_lips1.png", "l3_halflipstick1.png",
     "colorful_couture_fulllipstick1.png"},
    {"colorful_couture_bridal_sideview_lips2.png", "l3_halflipstick2.png",
     "colorful_couture_fulllipstick2.png"},
    {"colorful_couture_bridal_sideview_lips3.png", "l3_halflipstick3.png",
     "colorful_couture_fulllipstick3.png"},
    {"colorful_couture_bridal_sideview_lips4.png", "l3_halflipstick4.png",
     "colorful_couture_fulllipstick4.png"},
    {"colorful_couture_bridal_sideview_lips5.png", "l3_halflipstick5.png",
     "colorful_couture_fulllipstick5.png"},
    {"colorful_couture_bridal_sideview_lips6.png", "l3_halflipstick6.png",
     "colorful_couture_fulllipstick6.png"},
    {"colorful_couture_bridal_sideview_lips7.png", "l3_halflipstick7.png",
     "colorful_couture_fulllipstick7.png"},
    {"colorful_couture_bridal_sideview_lips8.png", "l3_halflipstick8.png",
     "colorful_couture_fulllipstick8.png"},
};
// The thumbnails say "lips" where the textures say "lipstick", so a texture name cannot be had by
// swapping the prefix of a thumbnail name. The rows of kLipstickItems are what pairs the two.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "l3_halflipstick1.png",
    .initial_full = "colorful_couture_fulllipstick1.png",
};

// Eyelash
constexpr const char* kEyelashThumbnails[] = {
    "colorful_couture_bridal_sideview_eyelash1.png",
    "colorful_couture_bridal_sideview_eyelash2.png",
    "colorful_couture_bridal_sideview_eyelash3.png",
    "colorful_couture_bridal_sideview_eyelash4.png",
    "colorful_couture_bridal_sideview_eyelash5.png",
    "colorful_couture_bridal_sideview_eyelash6.png",
};
// Six rows for six thumbnails, two fewer than eye colour and lipstick have. The picture number is
// the same in all three columns, so item 5 is eyelash5, l3_halfeyelash5 and
// colorful_couture_fulleyelash5.
constexpr Item kEyelashItems[] = {
    {"colorful_couture_bridal_sideview_eyelash1.png", "l3_halfeyelash1.png",
     "colorful_couture_fulleyelash1.png"},
    {"colorful_couture_bridal_sideview_eyelash2.png", "l3_halfeyelash2.png",
     "colorful_couture_fulleyelash2.png"},
    {"colorful_couture_bridal_sideview_eyelash3.png", "l3_halfeyelash3.png",
     "colorful_couture_fulleyelash3.png"},
    {"colorful_couture_bridal_sideview_eyelash4.png", "l3_halfeyelash4.png",
     "colorful_couture_fulleyelash4.png"},
    {"colorful_couture_bridal_sideview_eyelash5.png", "l3_halfeyelash5.png",
     "colorful_couture_fulleyelash5.png"},
    {"colorful_couture_bridal_sideview_eyelash6.png", "l3_halfeyelash6.png",
     "colorful_couture_fulleyelash6.png"},
};
// The 6 in tested is typed by hand and equals the length of kEyelashThumbnails. A seventh eyelash
// would therefore take three edits that belong together: a thumbnail, a row and this number.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "l3_halfeyelash1.png",
    .initial_full = "colorful_couture_fulleyelash1.png",
};

// Eyebrow
constexpr const char* kEyebrowThumbnails[] = {
    "colorful_couture_bridal_sideview_eyebrow1.png",
    "colorful_couture_bridal_sideview_eyebrow2.png",
    "colorful_couture_bridal_sideview_eyebrow3.png",
    "colorful_couture_bridal_sideview_eyebrow4.png",
    "colorful_couture_bridal_sideview_eyebrow5.png",
    "colorful_couture_bridal_sideview_eyebrow6.png",
};
// As an example, the third thumbnail matches kEyebrowItems[2], which names l3_halfeyebrow3.png for
// the half view and colorful_couture_fulleyebrow3.png for the full view. Keeping both lists in the
// same order is what makes this pairing by position hold.
constexpr Item kEyebrowItems[] = {
    {"colorful_couture_bridal_sideview_eyebrow1.png", "l3_halfeyebrow1.png",
     "colorful_couture_fulleyebrow1.png"},
    {"colorful_couture_bridal_sideview_eyebrow2.png", "l3_halfeyebrow2.png",
     "colorful_couture_fulleyebrow2.png"},
    {"colorful_couture_bridal_sideview_eyebrow3.png", "l3_halfeyebrow3.png",
     "colorful_couture_fulleyebrow3.png"},
    {"colorful_couture_bridal_sideview_eyebrow4.png", "l3_halfeyebrow4.png",
     "colorful_couture_fulleyebrow4.png"},
    {"colorful_couture_bridal_sideview_eyebrow5.png", "l3_halfeyebrow5.png",
     "colorful_couture_fulleyebrow5.png"},
    {"colorful_couture_bridal_sideview_eyebrow6.png", "l3_halfeyebrow6.png",
     "colorful_couture_fulleyebrow6.png"},
};
// thumbnail_item stays empty here, as it does in the other categories of this room: thumbnail k
// and row k carry the same name, so there is no differing order to write down.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "l3_halfeyebrow1.png",
    .initial_full = "colorful_couture_fulleyebrow1.png",
};

// Eyeshadow. The half view starts on picture 2, the full view on picture 1.
constexpr const char* kEyeshadowThumbnails[] = {
    "colorful_couture_bridal_sideview_eyeglow1.png",
    "colorful_couture_bridal_sideview_eyeglow2.png",
    "colorful_couture_bridal_sideview_eyeglow3.png",
    "colorful_couture_bridal_sideview_eyeglow4.png",
    "colorful_couture_bridal_sideview_eyeglow5.png",
    "colorful_couture_bridal_sideview_eyeglow6.png",
};
// The spelling changes between columns: thumbnails and half textures say "eyeglow", the full
// textures "eyesglow" with an extra s. Both spellings are part of the file names, so a search and
// replace over this table must not even them out.
constexpr Item kEyeshadowItems[] = {
    {"colorful_couture_bridal_sideview_eyeglow1.png", "l3_halfeyeglow1.png",
     "colorful_couture_fulleyesglow1.png"},
    {"colorful_couture_bridal_sideview_eyeglow2.png", "l3_halfeyeglow2.png",
     "colorful_couture_fulleyesglow2.png"},
    {"colorful_couture_bridal_sideview_eyeglow3.png", "l3_halfeyeglow3.png",
     "colorful_couture_fulleyesglow3.png"},
    {"colorful_couture_bridal_sideview_eyeglow4.png", "l3_halfeyeglow4.png",
     "colorful_couture_fulleyesglow4.png"},
    {"colorful_couture_bridal_sideview_eyeglow5.png", "l3_halfeyeglow5.png",
     "colorful_couture_fulleyesglow5.png"},
    {"colorful_couture_bridal_sideview_eyeglow6.png", "l3_halfeyeglow6.png",
     "colorful_couture_fulleyesglow6.png"},
};
// The starting pair is not a row of kEyeshadowItems. Item 1 differs from it only in the half view
// (eyeglow1 against eyeglow2), and item 2 only in the full view (eyesglow2 against eyesglow1).
// Code that looks for the row matching both initial names will find none.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "l3_halfeyeglow2.png",
    .initial_full = "colorful_couture_fulleyesglow1.png",
};

// Earring. Pictures 2 and 3 of the full view are swapped; "colorful_couture_fullearing2 .png" has a
// space before ".png".
constexpr const char* kEarringThumbnails[] = {
    "colorful_couture_bridal_sideview_earring1.png",
    "colorful_couture_bridal_sideview_earring2.png",
    "colorful_couture_bridal_sideview_earring3.png",
    "colorful_couture_bridal_sideview_earring4.png",
};
// There are five rows for four thumbnails. The last row, with "no images.png" and "png.png" for
// both views, has no entry in kEarringThumbnails, so it has to stay behind the others to keep rows
// 1 to 4 level with their thumbnails. Thumbnail 2 leads to l3_halfearring2.png and
// colorful_couture_fullearing3.png. Note also that item 3 carries the level tag at the end of its
// half name, and that the full names spell "earing" with one r.
constexpr Item kEarringItems[] = {
    {"colorful_couture_bridal_sideview_earring1.png", "l3_halfearring1.png",
     "colorful_couture_fullearing1.png"},
    {"colorful_couture_bridal_sideview_earring2.png", "l3_halfearring2.png",
     "colorful_couture_fullearing3.png"},
    {"colorful_couture_bridal_sideview_earring3.png", "halfearring3_l3.png",
     "colorful_couture_fullearing2 .png"},
    {"colorful_couture_bridal_sideview_earring4.png", "l3_halfearring4.png",
     "colorful_couture_fullearing4.png"},
    {"no images.png", "png.png", "png.png"},
};
// tested is 4, the number of thumbnails, not the 5 rows of kEarringItems. none_thumbnail is
// non-zero only in the two categories of this room that have a "no images.png" row. Its value, 2,
// is neither that row's item number (5) nor its array index (4), so do not derive it from the
// table.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "l3_halfearring1.png",
    .initial_full = "colorful_couture_fullearing1.png",
};

// Necklace
constexpr const char* kNecklaceThumbnails[] = {
    "colorful_couture_bridal_sideview_necklace1.png",
    "colorful_couture_bridal_sideview_necklace2.png",
    "colorful_couture_bridal_sideview_necklace3.png",
    "colorful_couture_bridal_sideview_necklace4.png",
};
// The half textures are spelled "nackless", the thumbnails and full textures "necklace". As with
// the earrings, the fifth row has no thumbnail of its own and names "png.png" for both views; a
// new necklace belongs before it, next to a new entry in kNecklaceThumbnails.
constexpr Item kNecklaceItems[] = {
    {"colorful_couture_bridal_sideview_necklace1.png", "l3_halfnackless1.png",
     "colorful_couture_fullnecklace1.png"},
    {"colorful_couture_bridal_sideview_necklace2.png", "l3_halfnackless2.png",
     "colorful_couture_fullnecklace2.png"},
    {"colorful_couture_bridal_sideview_necklace3.png", "l3_halfnackless3.png",
     "colorful_couture_fullnecklace3.png"},
    {"colorful_couture_bridal_sideview_necklace4.png", "l3_halfnackless4.png",
     "colorful_couture_fullnecklace4.png"},
    {"no images.png", "png.png", "png.png"},
};
// none_thumbnail is 1 here but 2 for the earrings, although both categories have four thumbnails
// and five rows. The two values are separate settings and cannot be shared or copied from one to
// the other.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "l3_halfnackless1.png",
    .initial_full = "colorful_couture_fullnecklace1.png",
};

// Hair. The room starts on picture 3.
constexpr const char* kHairThumbnails[] = {
    "colorful_couture_bridal_sideview_hair1.png", "colorful_couture_bridal_sideview_hair2.png",
    "colorful_couture_bridal_sideview_hair3.png", "colorful_couture_bridal_sideview_hair4.png",
    "colorful_couture_bridal_sideview_hair5.png",
};
// Five rows in plain picture order, with no "no images.png" row at the end, so this table offers
// no item without hair. The starting picture is item 3, which is kHairItems[2].
constexpr Item kHairItems[] = {
    {"colorful_couture_bridal_sideview_hair1.png", "l3_halfhair1.png",
     "colorful_couture_fullhair1.png"},
    {"colorful_couture_bridal_sideview_hair2.png", "l3_halfhair2.png",
     "colorful_couture_fullhair2.png"},
    {"colorful_couture_bridal_sideview_hair3.png", "l3_halfhair3.png",
     "colorful_couture_fullhair3.png"},
    {"colorful_couture_bridal_sideview_hair4.png", "l3_halfhair4.png",
     "colorful_couture_fullhair4.png"},
    {"colorful_couture_bridal_sideview_hair5.png", "l3_halfhair5.png",
     "colorful_couture_fullhair5.png"},
};
// Hair has textures for both views, yet its touch value is TouchView::Full, unlike the face and
// jewellery categories above. So touch cannot be worked out from which texture columns are filled.
// Both initial names are those of row 3, so the two views start on the same hair.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "l3_halfhair3.png",
    .initial_full = "colorful_couture_fullhair3.png",
};

// Skin colour. Items 3 and 4 are pictures 4 and 3; the half character starts on
// "l3_halfchracter1.png".
constexpr const char* kSkinColourThumbnails[] = {
    "colorful_couture_sideview_character_colors1.png",
    "colorful_couture_sideview_character_colors2.png",
    "colorful_couture_sideview_character_colors3.png",
    "colorful_couture_sideview_character_colors4.png",
};
// The swap of 3 and 4 affects the texture columns alone; the thumbnails stay in number order.
// Thumbnail 3 leads to haffcharacter4_ipad and fullcharacter4, thumbnail 4 to haffcharacter3_ipad
// and fullcharacter3. The two views agree on each item, so any change to the swap has to be made
// in both columns.
constexpr Item kSkinColourItems[] = {
    {"colorful_couture_sideview_character_colors1.png", "colorful_couture_haffcharacter1_ipad.png",
     "colorful_couture_fullcharacter1.png"},
    {"colorful_couture_sideview_character_colors2.png", "colorful_couture_haffcharacter2_ipad.png",
     "colorful_couture_fullcharacter2.png"},
    {"colorful_couture_sideview_character_colors3.png", "colorful_couture_haffcharacter4_ipad.png",
     "colorful_couture_fullcharacter4.png"},
    {"colorful_couture_sideview_character_colors4.png", "colorful_couture_haffcharacter3_ipad.png",
     "colorful_couture_fullcharacter3.png"},
};
// No row of kSkinColourItems names the initial half texture: item 1 has
// colorful_couture_haffcharacter1_ipad.png instead. The initial full texture is the one of item 1.
// The start therefore equals item 1 in the full view but not in the half view.
constexpr CategoryCatalogue kSkinColour = {
    .category = Category::SkinColour,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkinColourThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkinColourItems,
    .initial_half = "l3_halfchracter1.png",
    .initial_full = "colorful_couture_fullcharacter1.png",
};

// Dress. Item 4 is picture 9; the room starts on picture 10, which no thumbnail offers.
constexpr const char* kDressThumbnails[] = {
    "colorful_couture_bridal_sideview_dress1.png", "colorful_couture_bridal_sideview_dress2.png",
    "colorful_couture_bridal_sideview_dress3.png", "colorful_couture_bridal_sideview_dress9.png",
    "colorful_couture_bridal_sideview_dress5.png", "colorful_couture_bridal_sideview_dress6.png",
    "colorful_couture_bridal_sideview_dress7.png", "colorful_couture_bridal_sideview_dress8.png",
};
// Row 4 uses picture 9 in all three columns, and picture 4 does not occur in this table. The
// number in a file name is thus not a reliable item number: dress9 is item 4, kDressItems[3],
// while dress8 is item 8.
constexpr Item kDressItems[] = {
    {"colorful_couture_bridal_sideview_dress1.png", "l3_halfdress1.png",
     "colorful_couture_fulldress1.png"},
    {"colorful_couture_bridal_sideview_dress2.png", "l3_halfdress2.png",
     "colorful_couture_fulldress2.png"},
    {"colorful_couture_bridal_sideview_dress3.png", "l3_halfdress3.png",
     "colorful_couture_fulldress3.png"},
    {"colorful_couture_bridal_sideview_dress9.png", "l3_halfdress9.png",
     "colorful_couture_fulldress9.png"},
    {"colorful_couture_bridal_sideview_dress5.png", "l3_halfdress5.png",
     "colorful_couture_fulldress5.png"},
    {"colorful_couture_bridal_sideview_dress6.png", "l3_halfdress6.png",
     "colorful_couture_fulldress6.png"},
    {"colorful_couture_bridal_sideview_dress7.png", "l3_halfdress7.png",
     "colorful_couture_fulldress7.png"},
    {"colorful_couture_bridal_sideview_dress8.png", "l3_halfdress8.png",
     "colorful_couture_fulldress8.png"},
};
// Because picture 10 is in no row, the starting dress has no item number, and a lookup of either
// initial name in kDressItems finds nothing. tested covers the eight dresses that have thumbnails
// and leaves the starting one out.
constexpr CategoryCatalogue kDress = {
    .category = Category::Dress,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kDressThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kDressItems,
    .initial_half = "l3_halfdress10.png",
    .initial_full = "colorful_couture_fulldress10.png",
};

// Shoes
constexpr const char* kShoesThumbnails[] = {
    "colorful_couture_bridal_sideview_shoues1.png", "colorful_couture_bridal_sideview_shoues2.png",
    "colorful_couture_bridal_sideview_shoues3.png", "colorful_couture_bridal_sideview_shoues4.png",
    "colorful_couture_bridal_sideview_shoues5.png",
};
// The middle column is nullptr because shoes have no half-view texture. Code that reads the half
// name of an item must be ready for a null pointer here, where the other categories of this room
// hold a string.
constexpr Item kShoesItems[] = {
    {"colorful_couture_bridal_sideview_shoues1.png", nullptr, "colorful_couture_fullshoues1.png"},
    {"colorful_couture_bridal_sideview_shoues2.png", nullptr, "colorful_couture_fullshoues2.png"},
    {"colorful_couture_bridal_sideview_shoues3.png", nullptr, "colorful_couture_fullshoues3.png"},
    {"colorful_couture_bridal_sideview_shoues4.png", nullptr, "colorful_couture_fullshoues4.png"},
    {"colorful_couture_bridal_sideview_shoues5.png", nullptr, "colorful_couture_fullshoues5.png"},
};
// initial_half is nullptr to match the empty half column of kShoesItems, so neither the start nor
// any item gives the half view a shoe texture. The full view starts on item 1.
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
    .initial_full = "colorful_couture_fullshoues1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l3_sideview1.png", "l3_sideview2.png", "l3_sideview3.png",
    "l3_sideview4.png", "l3_sideview5.png",
};
// Both views use the same picture, so each .jpg name stands twice in its row. A replaced
// background has to be changed in both columns, or the two views will name different scenes.
constexpr Item kBackgroundItems[] = {
    {"l3_sideview1.png", "l3_bg1.jpg", "l3_bg1.jpg"},
    {"l3_sideview2.png", "l3_bg2.jpg", "l3_bg2.jpg"},
    {"l3_sideview3.png", "l3_bg3.jpg", "l3_bg3.jpg"},
    {"l3_sideview4.png", "l3_bg4.jpg", "l3_bg4.jpg"},
    {"l3_sideview5.png", "l3_bg5.jpg", "l3_bg5.jpg"},
};
// The initial picture is in no row of kBackgroundItems, so the room opens on a background that
// none of the five items names. It is the only category here with TouchView::Both and the only one
// with has_selected_index set to false.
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
constexpr CategoryCatalogue kCategories[] = {kEyeColour,  kLipstick, kEyelash,  kEyebrow,
                                             kEyeshadow,  kEarring,  kNecklace, kHair,
                                             kSkinColour, kDress,    kShoes,    kBackground};

}  // namespace

// constinit makes the compiler reject this object unless it can be initialised at compile time, so
// its contents do not depend on the order in which source files are initialised. A const object at
// namespace scope is local to its source file unless an earlier declaration makes it extern.
// half_character and full_character repeat the initial names of kSkinColour, and background
// repeats those of kBackground, so each pair has to be changed together. kCategories holds copies
// of the twelve category constants, whose name tables are static and outlive any use of them.
constinit const Catalogue kLevel3Catalogue = {
    .level = 3,
    .half_character = "l3_halfchracter1.png",
    .full_character = "colorful_couture_fullcharacter1.png",
    .background = "demo_baground.png",
    .categories = kCategories,
};

}  // namespace dressup
