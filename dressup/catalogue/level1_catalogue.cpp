// SPDX-License-Identifier: MIT
// Princess 1's wardrobe (the cello performer): every name letter for letter, item k in row k.
// Thumbnails are listed in creation order; the dress has one thumbnail more than it has items.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "l1_sideview_eyecolor1.png", "l1_sideview_eyecolor2.png", "l1_sideview_eyecolor3.png",
    "l1_sideview_eyecolor4.png", "l1_sideview_eyecolor5.png", "l1_sideview_eyecolor6.png",
    "l1_sideview_eyecolor7.png", "l1_sideview_eyecolor8.png",
};
// Row k holds thumbnail k with its two layer textures. The half-view names say "eyecolor" and the
// full-view names "eyecolors", so one cannot be made from the other by adding "full".
constexpr Item kEyeColourItems[] = {
    {"l1_sideview_eyecolor1.png", "cello_performer_eyecolor1.png",
     "cello_performerfull_eyecolors1.png"},
    {"l1_sideview_eyecolor2.png", "cello_performer_eyecolor2.png",
     "cello_performerfull_eyecolors2.png"},
    {"l1_sideview_eyecolor3.png", "cello_performer_eyecolor3.png",
     "cello_performerfull_eyecolors3.png"},
    {"l1_sideview_eyecolor4.png", "cello_performer_eyecolor4.png",
     "cello_performerfull_eyecolors4.png"},
    {"l1_sideview_eyecolor5.png", "cello_performer_eyecolor5.png",
     "cello_performerfull_eyecolors5.png"},
    {"l1_sideview_eyecolor6.png", "cello_performer_eyecolor6.png",
     "cello_performerfull_eyecolors6.png"},
    {"l1_sideview_eyecolor7.png", "cello_performer_eyecolor7.png",
     "cello_performerfull_eyecolors7.png"},
    {"l1_sideview_eyecolor8.png", "cello_performer_eyecolor8.png",
     "cello_performerfull_eyecolors8.png"},
};
// The empty thumbnail_item makes item_for_thumbnail(k) return k: thumbnail 3 picks item 3, which
// is items[2]. With that identity mapping, tested must not exceed the number of rows, as item()
// does no range check.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "cello_performer_eyecolor1.png",
    .initial_full = "cello_performerfull_eyecolors1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "l1_sideview_lips1.png", "l1_sideview_lips2.png", "l1_sideview_lips3.png",
    "l1_sideview_lips4.png", "l1_sideview_lips5.png", "l1_sideview_lips6.png",
    "l1_sideview_lips7.png", "l1_sideview_lips8.png",
};
// The thumbnails are named "lips" and the layer textures "lipstick". Both layer columns are
// filled, so a lipstick chosen in one view has a matching picture in the other.
constexpr Item kLipstickItems[] = {
    {"l1_sideview_lips1.png", "cello_performer_lipstick1.png", "cello_performerfull_lipstick1.png"},
    {"l1_sideview_lips2.png", "cello_performer_lipstick2.png", "cello_performerfull_lipstick2.png"},
    {"l1_sideview_lips3.png", "cello_performer_lipstick3.png", "cello_performerfull_lipstick3.png"},
    {"l1_sideview_lips4.png", "cello_performer_lipstick4.png", "cello_performerfull_lipstick4.png"},
    {"l1_sideview_lips5.png", "cello_performer_lipstick5.png", "cello_performerfull_lipstick5.png"},
    {"l1_sideview_lips6.png", "cello_performer_lipstick6.png", "cello_performerfull_lipstick6.png"},
    {"l1_sideview_lips7.png", "cello_performer_lipstick7.png", "cello_performerfull_lipstick7.png"},
    {"l1_sideview_lips8.png", "cello_performer_lipstick8.png", "cello_performerfull_lipstick8.png"},
};
// The initial textures repeat the names in row 1 instead of being looked up from it. If row 1
// changes, change them here too, or the room opens with a texture that differs from item 1.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "cello_performer_lipstick1.png",
    .initial_full = "cello_performerfull_lipstick1.png",
};

// Eyelash
constexpr const char* kEyelashThumbnails[] = {
    "l1_sideview_eyelash1.png", "l1_sideview_eyelash2.png", "l1_sideview_eyelash3.png",
    "l1_sideview_eyelash4.png", "l1_sideview_eyelash5.png", "l1_sideview_eyelash6.png",
};
// Six rows for six thumbnails. The thumbnail name is written both here and in the thumbnail list
// above, and the two must stay in the same order for a tap to put on the picture it shows.
constexpr Item kEyelashItems[] = {
    {"l1_sideview_eyelash1.png", "cello_performer_eyelash1.png",
     "cello_performerfull_eyelash1.png"},
    {"l1_sideview_eyelash2.png", "cello_performer_eyelash2.png",
     "cello_performerfull_eyelash2.png"},
    {"l1_sideview_eyelash3.png", "cello_performer_eyelash3.png",
     "cello_performerfull_eyelash3.png"},
    {"l1_sideview_eyelash4.png", "cello_performer_eyelash4.png",
     "cello_performerfull_eyelash4.png"},
    {"l1_sideview_eyelash5.png", "cello_performer_eyelash5.png",
     "cello_performerfull_eyelash5.png"},
    {"l1_sideview_eyelash6.png", "cello_performer_eyelash6.png",
     "cello_performerfull_eyelash6.png"},
};
// With none_thumbnail at 0 there is no blank last row, so item_count() is 6 and equals tested. The
// eyelashes can be exchanged but not taken off.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "cello_performer_eyelash1.png",
    .initial_full = "cello_performerfull_eyelash1.png",
};

// Eyebrow
constexpr const char* kEyebrowThumbnails[] = {
    "l1_sideview_eyebrow1.png", "l1_sideview_eyebrow2.png", "l1_sideview_eyebrow3.png",
    "l1_sideview_eyebrow4.png", "l1_sideview_eyebrow5.png", "l1_sideview_eyebrow6.png",
};
// The position in this table is the item number, so inserting a row in the middle renumbers the
// items after it. A new eyebrow put between rows 2 and 3 would turn the present item 3 into item
// 4.
constexpr Item kEyebrowItems[] = {
    {"l1_sideview_eyebrow1.png", "cello_performer_eyebrow1.png",
     "cello_performerfull_eyebrow1.png"},
    {"l1_sideview_eyebrow2.png", "cello_performer_eyebrow2.png",
     "cello_performerfull_eyebrow2.png"},
    {"l1_sideview_eyebrow3.png", "cello_performer_eyebrow3.png",
     "cello_performerfull_eyebrow3.png"},
    {"l1_sideview_eyebrow4.png", "cello_performer_eyebrow4.png",
     "cello_performerfull_eyebrow4.png"},
    {"l1_sideview_eyebrow5.png", "cello_performer_eyebrow5.png",
     "cello_performerfull_eyebrow5.png"},
    {"l1_sideview_eyebrow6.png", "cello_performer_eyebrow6.png",
     "cello_performerfull_eyebrow6.png"},
};
// Designated initialisers must follow the order in which CategoryCatalogue declares its fields. A
// field left out would be zero or empty without an error; a forgotten tested, for instance, would
// mean that no thumbnail is tested.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "cello_performer_eyebrow1.png",
    .initial_full = "cello_performerfull_eyebrow1.png",
};

// Eyeshadow. Thumbnail 5 picks item 4; item 5 has no picture of its own and is never chosen.
constexpr const char* kEyeshadowThumbnails[] = {
    "l1_sideview_eyeshadow1.png", "l1_sideview_eyeshadow2.png", "l1_sideview_eyeshadow3.png",
    "l1_sideview_eyeshadow4.png", "l1_sideview_eyeshadow5.png", "l1_sideview_eyeshadow6.png",
};
// Indexed by thumbnail number less one: thumbnail 5 reads entry 4 and gets item 4, thumbnail 6
// reads entry 5 and gets item 6. It needs an entry for each tested thumbnail, as the lookup is not
// range checked.
constexpr int kEyeshadowThumbnailItem[] = {1, 2, 3, 4, 4, 6};
// Row 5 has null layers but holds its place so that item numbers still match the picture numbers.
// Without it the table would have five rows, and item(6), which thumbnail 6 asks for, would read
// past the end.
constexpr Item kEyeshadowItems[] = {
    {"l1_sideview_eyeshadow1.png", "cello_performer_eyeshadow1.png",
     "cello_performerfull_eyeshadow1.png"},
    {"l1_sideview_eyeshadow2.png", "cello_performer_eyeshadow2.png",
     "cello_performerfull_eyeshadow2.png"},
    {"l1_sideview_eyeshadow3.png", "cello_performer_eyeshadow3.png",
     "cello_performerfull_eyeshadow3.png"},
    {"l1_sideview_eyeshadow4.png", "cello_performer_eyeshadow4.png",
     "cello_performerfull_eyeshadow4.png"},
    {"l1_sideview_eyeshadow5.png", nullptr, nullptr},
    {"l1_sideview_eyeshadow6.png", "cello_performer_eyeshadow6.png",
     "cello_performerfull_eyeshadow6.png"},
};
// The one category of this wardrobe with a thumbnail map. All six thumbnails are tested, yet they
// reach five different items, so code that needs the item must go through item_for_thumbnail() and
// not use the thumbnail number directly.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 6,
    .thumbnail_item = kEyeshadowThumbnailItem,
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "cello_performer_eyeshadow1.png",
    .initial_full = "cello_performerfull_eyeshadow1.png",
};

// Earring. The full-view names are built on "cello_performer_full"; the room starts on picture 2.
constexpr const char* kEarringThumbnails[] = {
    "l1_sideview_earring1.png",
    "l1_sideview_earring2.png",
    "l1_sideview_earring3.png",
    "l1_sideview_earring4.png",
};
// Row 5 is the none item. Its layers name the blank texture and are not null, because a null name
// leaves the old texture on the layer: the earring would then stay on after the player had taken
// it off.
constexpr Item kEarringItems[] = {
    {"l1_sideview_earring1.png", "cello_performer_earring1.png", "cello_performer_fullearing1.png"},
    {"l1_sideview_earring2.png", "cello_performer_earring2.png", "cello_performer_fullearing2.png"},
    {"l1_sideview_earring3.png", "cello_performer_earring3.png", "cello_performer_fullearing3.png"},
    {"l1_sideview_earring4.png", "cello_performer_earring4.png", "cello_performer_fullearing4.png"},
    {"no images.png", "png.png", "png.png"},
};
// Here tested is 4 while item_count() is 5. The last item has no entry among the thumbnails; it is
// reached through the room's second "no images.png" sprite, which is tested after the four
// pictures.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "cello_performer_earring2.png",
    .initial_full = "cello_performer_fullearing2.png",
};

// Necklace. The room starts on picture 2.
constexpr const char* kNecklaceThumbnails[] = {
    "l1_sideview_necklace1.png",
    "l1_sideview_necklace2.png",
    "l1_sideview_necklace3.png",
    "l1_sideview_necklace4.png",
};
// The full-view names start with "cello_performerfull_", a different stem from the earring's, so
// the names cannot be copied over from that table. Row 5 is the none item and has to stay last
// when a necklace is added.
constexpr Item kNecklaceItems[] = {
    {"l1_sideview_necklace1.png", "cello_performer_necklace1.png",
     "cello_performerfull_necklace1.png"},
    {"l1_sideview_necklace2.png", "cello_performer_necklace2.png",
     "cello_performerfull_necklace2.png"},
    {"l1_sideview_necklace3.png", "cello_performer_necklace3.png",
     "cello_performerfull_necklace3.png"},
    {"l1_sideview_necklace4.png", "cello_performer_necklace4.png",
     "cello_performerfull_necklace4.png"},
    {"no images.png", "png.png", "png.png"},
};
// The necklace takes the first "no images.png" sprite and the earring the second, so the two
// categories do not share one. A new necklace would need a thumbnail, a row before the none item,
// and tested raised to 5.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "cello_performer_necklace2.png",
    .initial_full = "cello_performerfull_necklace2.png",
};

// Hair
constexpr const char* kHairThumbnails[] = {
    "l1_sideview_hair1.png", "l1_sideview_hair2.png", "l1_sideview_hair3.png",
    "l1_sideview_hair4.png", "l1_sideview_hair5.png",
};
// Five hairstyles, each with a picture for both views and no blank row, so one of them is on at
// all times. The half and full pictures of a row must show the same style, or it would change with
// the view.
constexpr Item kHairItems[] = {
    {"l1_sideview_hair1.png", "cello_performer_hair1.png", "cello_performerfull_hair1.png"},
    {"l1_sideview_hair2.png", "cello_performer_hair2.png", "cello_performerfull_hair2.png"},
    {"l1_sideview_hair3.png", "cello_performer_hair3.png", "cello_performerfull_hair3.png"},
    {"l1_sideview_hair4.png", "cello_performer_hair4.png", "cello_performerfull_hair4.png"},
    {"l1_sideview_hair5.png", "cello_performer_hair5.png", "cello_performerfull_hair5.png"},
};
// Hair belongs to the half view for this princess, whereas princess 2 has it in the full view. The
// touch value is therefore data of each wardrobe, and code should read it from the entry and not
// assume it from the category.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "cello_performer_hair1.png",
    .initial_full = "cello_performerfull_hair1.png",
};

// Skin colour
constexpr const char* kSkinColourThumbnails[] = {
    "cello_performer_character_colors_sideview1_ipad.png",
    "cello_performer_character_colors_sideview2_ipad.png",
    "cello_performer_character_colors_sideview3_ipad.png",
    "cello_performer_character_colors_sideview4_ipad.png",
};
// These textures are whole characters and not layers laid over one: a choice replaces the picture
// of the body itself. The full-view names are spelled "fuul", and a corrected spelling would no
// longer name the same file.
constexpr Item kSkinColourItems[] = {
    {"cello_performer_character_colors_sideview1_ipad.png", "cello_performer_halfcharacter1.png",
     "cello_performer_fuul_character1.png"},
    {"cello_performer_character_colors_sideview2_ipad.png", "cello_performer_halfcharacter2.png",
     "cello_performer_fuul_character2.png"},
    {"cello_performer_character_colors_sideview3_ipad.png", "cello_performer_halfcharacter3.png",
     "cello_performer_fuul_character3.png"},
    {"cello_performer_character_colors_sideview4_ipad.png", "cello_performer_halfcharacter4.png",
     "cello_performer_fuul_character4.png"},
};
// The two initial names also appear as half_character and full_character in kLevel1Catalogue
// below. Change them together, or the character sprite and this category would disagree about the
// skin the room starts with.
constexpr CategoryCatalogue kSkinColour = {
    .category = Category::SkinColour,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkinColourThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkinColourItems,
    .initial_half = "cello_performer_halfcharacter1.png",
    .initial_full = "cello_performer_fuul_character1.png",
};

// Dress. A ninth thumbnail is created with the others but never shown or tested.
constexpr const char* kDressThumbnails[] = {
    "tunics_sideview_dress1.png", "tunics_sideview_dress2.png", "tunics_sideview_dress3.png",
    "tunics_sideview_dress4.png", "tunics_sideview_dress5.png", "tunics_sideview_dress6.png",
    "tunics_sideview_dress7.png", "tunics_sideview_dress8.png", "tunics_sideview_dress9.png",
};
// Eight rows against nine thumbnail names. There is no row for "tunics_sideview_dress9.png", so
// the valid item numbers end at 8 and the length of the thumbnail list must not be taken as the
// number of dresses.
constexpr Item kDressItems[] = {
    {"tunics_sideview_dress1.png", "cello_performer_dress1.png", "cello_performer_fulldress1.png"},
    {"tunics_sideview_dress2.png", "cello_performer_dress2.png", "cello_performer_fulldress2.png"},
    {"tunics_sideview_dress3.png", "cello_performer_dress3.png", "cello_performer_fulldress3.png"},
    {"tunics_sideview_dress4.png", "cello_performer_dress4.png", "cello_performer_fulldress4.png"},
    {"tunics_sideview_dress5.png", "cello_performer_dress5.png", "cello_performer_fulldress5.png"},
    {"tunics_sideview_dress6.png", "cello_performer_dress6.png", "cello_performer_fulldress6.png"},
    {"tunics_sideview_dress7.png", "cello_performer_dress7.png", "cello_performer_fulldress7.png"},
    {"tunics_sideview_dress8.png", "cello_performer_dress8.png", "cello_performer_fulldress8.png"},
};
// It is tested, not the size of thumbnails, that keeps the ninth sprite out of play. Raised to 9
// without a new row, item_for_thumbnail(9) would return 9 and item(9) would read items[8], one
// past the end.
constexpr CategoryCatalogue kDress = {
    .category = Category::Dress,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kDressThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kDressItems,
    .initial_half = "cello_performer_dress1.png",
    .initial_full = "cello_performer_fulldress1.png",
};

// Shoes
constexpr const char* kShoesThumbnails[] = {
    "sideshoues1.png", "sideshoues2.png", "sideshoues3.png", "sideshoues4.png", "sideshoues5.png",
};
// The half column is null in each row because shoes have no layer in the half view. A choice of
// shoes changes the full-view layer alone.
constexpr Item kShoesItems[] = {
    {"sideshoues1.png", nullptr, "cello_performerfull_shoues1.png"},
    {"sideshoues2.png", nullptr, "cello_performerfull_shoues2.png"},
    {"sideshoues3.png", nullptr, "cello_performerfull_shoues3.png"},
    {"sideshoues4.png", nullptr, "cello_performerfull_shoues4.png"},
    {"sideshoues5.png", nullptr, "cello_performerfull_shoues5.png"},
};
// The null initial_half says that there is no half-view layer at all, which agrees with the null
// column in the items. Give both a texture or neither: a name in the rows alone would have no
// layer to go on.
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
    .initial_full = "cello_performerfull_shoues1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l1_sideview1.png", "l1_sideview2.png", "l1_sideview3.png",
    "l1_sideview4.png", "l1_sideview5.png",
};
// Both layer columns name the same picture, since a background does not depend on the view. Keep
// the two equal when one is replaced, or the scene would change as the player switches views.
constexpr Item kBackgroundItems[] = {
    {"l1_sideview1.png", "l1_bg1.jpg", "l1_bg1.jpg"},
    {"l1_sideview2.png", "l1_bg2.jpg", "l1_bg2.jpg"},
    {"l1_sideview3.png", "l1_bg3.jpg", "l1_bg3.jpg"},
    {"l1_sideview4.png", "l1_bg4.jpg", "l1_bg4.jpg"},
    {"l1_sideview5.png", "l1_bg5.jpg", "l1_bg5.jpg"},
};
// The background can be chosen in both views and has no selected index, so code that reads or
// stores the selection must check has_selected_index first. Its initial picture is the same as the
// background in kLevel1Catalogue.
constexpr CategoryCatalogue kBackground = {
    .category = Category::Background,
    .touch = TouchView::Both,
    .has_selected_index = false,
    .thumbnails = kBackgroundThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kBackgroundItems,
    .initial_half = "l1_bg1.jpg",
    .initial_full = "l1_bg1.jpg",
};

// The room's categories in category order.
constexpr CategoryCatalogue kCategories[] = {kEyeColour,  kLipstick, kEyelash,  kEyebrow,
                                             kEyeshadow,  kEarring,  kNecklace, kHair,
                                             kSkinColour, kDress,    kShoes,    kBackground};

}  // namespace

// Built at compile time, so the pointer that catalogue(1) returns is good even during the start-up
// of other files. The spans refer to the static arrays above and stay valid for the whole program.
// There are twelve categories and neither Top nor Skirt is among them: find() returns nullptr for
// those two, and callers must allow for it.
constinit const Catalogue kLevel1Catalogue = {
    .level = 1,
    .half_character = "cello_performer_halfcharacter1.png",
    .full_character = "cello_performer_fuul_character1.png",
    .background = "l1_bg1.jpg",
    .categories = kCategories,
};

}  // namespace dressup
