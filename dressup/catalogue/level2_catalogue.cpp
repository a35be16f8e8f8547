// SPDX-License-Identifier: MIT
// Princess 2's wardrobe (citrus-hued fashion): every name letter for letter, item k in row k.
// No skin colour and no dress: the top and the skirt dress her, and the character never changes.
#include "dressup/catalogue/levels.h"

namespace dressup {
namespace {

// Eye colour
constexpr const char* kEyeColourThumbnails[] = {
    "citrus_hued_fashion_sideview_eyecolors1.png", "citrus_hued_fashion_sideview_eyecolors2.png",
    "citrus_hued_fashion_sideview_eyecolors3.png", "citrus_hued_fashion_sideview_eyecolors4.png",
    "citrus_hued_fashion_sideview_eyecolors5.png", "citrus_hued_fashion_sideview_eyecolors6.png",
    "citrus_hued_fashion_sideview_eyecolors7.png", "citrus_hued_fashion_sideview_eyecolors8.png",
};
// The full-view names have three l's, "fullleyecolors", and the half-view names have no view word
// at all. Type the names from the image files and not by pattern, as a name that is off by one
// letter is still a valid string here.
constexpr Item kEyeColourItems[] = {
    {"citrus_hued_fashion_sideview_eyecolors1.png", "citrus_hued_fashion_eyecolors1.png",
     "citrus_hued_fashion_fullleyecolors1.png"},
    {"citrus_hued_fashion_sideview_eyecolors2.png", "citrus_hued_fashion_eyecolors2.png",
     "citrus_hued_fashion_fullleyecolors2.png"},
    {"citrus_hued_fashion_sideview_eyecolors3.png", "citrus_hued_fashion_eyecolors3.png",
     "citrus_hued_fashion_fullleyecolors3.png"},
    {"citrus_hued_fashion_sideview_eyecolors4.png", "citrus_hued_fashion_eyecolors4.png",
     "citrus_hued_fashion_fullleyecolors4.png"},
    {"citrus_hued_fashion_sideview_eyecolors5.png", "citrus_hued_fashion_eyecolors5.png",
     "citrus_hued_fashion_fullleyecolors5.png"},
    {"citrus_hued_fashion_sideview_eyecolors6.png", "citrus_hued_fashion_eyecolors6.png",
     "citrus_hued_fashion_fullleyecolors6.png"},
    {"citrus_hued_fashion_sideview_eyecolors7.png", "citrus_hued_fashion_eyecolors7.png",
     "citrus_hued_fashion_fullleyecolors7.png"},
    {"citrus_hued_fashion_sideview_eyecolors8.png", "citrus_hued_fashion_eyecolors8.png",
     "citrus_hued_fashion_fullleyecolors8.png"},
};
// Eight thumbnails, eight tested and eight rows, with no map between them, so thumbnail 8 is item
// 8 and reads items[7]. To add a colour, extend both tables and raise tested; forgetting tested
// leaves the new thumbnail without effect.
constexpr CategoryCatalogue kEyeColour = {
    .category = Category::EyeColour,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeColourThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeColourItems,
    .initial_half = "citrus_hued_fashion_eyecolors1.png",
    .initial_full = "citrus_hued_fashion_fullleyecolors1.png",
};

// Lipstick
constexpr const char* kLipstickThumbnails[] = {
    "citrus_hued_fashion_sideview_lips1.png", "citrus_hued_fashion_sideview_lips2.png",
    "citrus_hued_fashion_sideview_lips3.png", "citrus_hued_fashion_sideview_lips4.png",
    "citrus_hued_fashion_sideview_lips5.png", "citrus_hued_fashion_sideview_lips6.png",
    "citrus_hued_fashion_sideview_lips7.png", "citrus_hued_fashion_sideview_lips8.png",
};
// The half-view textures are called "lips" like the thumbnails, while the full-view ones are
// called "lipstick". For item 3 that gives "lips3" in the half view and "fulllipstick3" in the
// full view.
constexpr Item kLipstickItems[] = {
    {"citrus_hued_fashion_sideview_lips1.png", "citrus_hued_fashion_lips1.png",
     "citrus_hued_fashion_fulllipstick1.png"},
    {"citrus_hued_fashion_sideview_lips2.png", "citrus_hued_fashion_lips2.png",
     "citrus_hued_fashion_fulllipstick2.png"},
    {"citrus_hued_fashion_sideview_lips3.png", "citrus_hued_fashion_lips3.png",
     "citrus_hued_fashion_fulllipstick3.png"},
    {"citrus_hued_fashion_sideview_lips4.png", "citrus_hued_fashion_lips4.png",
     "citrus_hued_fashion_fulllipstick4.png"},
    {"citrus_hued_fashion_sideview_lips5.png", "citrus_hued_fashion_lips5.png",
     "citrus_hued_fashion_fulllipstick5.png"},
    {"citrus_hued_fashion_sideview_lips6.png", "citrus_hued_fashion_lips6.png",
     "citrus_hued_fashion_fulllipstick6.png"},
    {"citrus_hued_fashion_sideview_lips7.png", "citrus_hued_fashion_lips7.png",
     "citrus_hued_fashion_fulllipstick7.png"},
    {"citrus_hued_fashion_sideview_lips8.png", "citrus_hued_fashion_lips8.png",
     "citrus_hued_fashion_fulllipstick8.png"},
};
// The half view is the one for choosing a lipstick, but initial_full is set as well, because the
// full-view layer needs its own texture from the start and not just after the first choice.
constexpr CategoryCatalogue kLipstick = {
    .category = Category::Lipstick,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kLipstickThumbnails,
    .tested = 8,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kLipstickItems,
    .initial_half = "citrus_hued_fashion_lips1.png",
    .initial_full = "citrus_hued_fashion_fulllipstick1.png",
};

// Eyelash
constexpr const char* kEyelashThumbnails[] = {
    "sideeyelash1_l2.png", "sideeyelash2_l2.png", "sideeyelash3_l2.png",
    "sideeyelash4_l2.png", "sideeyelash5_l2.png", "sideeyelash6_l2.png",
};
// The half-view names have neither the princess's prefix nor the "_l2" ending that the thumbnails
// have. Nothing in "halfeyelash1.png" ties it to this wardrobe, so take care before renaming or
// reusing such a file.
constexpr Item kEyelashItems[] = {
    {"sideeyelash1_l2.png", "halfeyelash1.png", "citrus_hued_fashion_fullleyelash1.png"},
    {"sideeyelash2_l2.png", "halfeyelash2.png", "citrus_hued_fashion_fullleyelash2.png"},
    {"sideeyelash3_l2.png", "halfeyelash3.png", "citrus_hued_fashion_fullleyelash3.png"},
    {"sideeyelash4_l2.png", "halfeyelash4.png", "citrus_hued_fashion_fullleyelash4.png"},
    {"sideeyelash5_l2.png", "halfeyelash5.png", "citrus_hued_fashion_fullleyelash5.png"},
    {"sideeyelash6_l2.png", "halfeyelash6.png", "citrus_hued_fashion_fullleyelash6.png"},
};
// The room starts on row 1 in both views. The two initial names must come from the same row, or
// the eyelashes would look different after a switch of view although nothing had been chosen.
constexpr CategoryCatalogue kEyelash = {
    .category = Category::Eyelash,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyelashThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyelashItems,
    .initial_half = "halfeyelash1.png",
    .initial_full = "citrus_hued_fashion_fullleyelash1.png",
};

// Eyebrow
constexpr const char* kEyebrowThumbnails[] = {
    "sideeyebrow1_l2.png", "sideeyebrow2_l2.png", "sideeyebrow3_l2.png",
    "sideeyebrow4_l2.png", "sideeyebrow5_l2.png", "sideeyebrow6_l2.png",
};
// The names follow the eyelash table, with "eyebrow" in place of "eyelash" in all three columns.
// The two sets differ by that one word, so a row pasted into the wrong table would compile and
// show the wrong picture.
constexpr Item kEyebrowItems[] = {
    {"sideeyebrow1_l2.png", "halfeyebrow1.png", "citrus_hued_fashion_fullleyebrow1.png"},
    {"sideeyebrow2_l2.png", "halfeyebrow2.png", "citrus_hued_fashion_fullleyebrow2.png"},
    {"sideeyebrow3_l2.png", "halfeyebrow3.png", "citrus_hued_fashion_fullleyebrow3.png"},
    {"sideeyebrow4_l2.png", "halfeyebrow4.png", "citrus_hued_fashion_fullleyebrow4.png"},
    {"sideeyebrow5_l2.png", "halfeyebrow5.png", "citrus_hued_fashion_fullleyebrow5.png"},
    {"sideeyebrow6_l2.png", "halfeyebrow6.png", "citrus_hued_fashion_fullleyebrow6.png"},
};
// No none item, so item_count() is 6 and the last row is an ordinary eyebrow. Code that treats the
// last item as blank has to check that none_thumbnail is not 0 first.
constexpr CategoryCatalogue kEyebrow = {
    .category = Category::Eyebrow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyebrowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyebrowItems,
    .initial_half = "halfeyebrow1.png",
    .initial_full = "citrus_hued_fashion_fullleyebrow1.png",
};

// Eyeshadow
constexpr const char* kEyeshadowThumbnails[] = {
    "sideeyeglow1_l2.png", "sideeyeglow2_l2.png", "sideeyeglow3_l2.png",
    "sideeyeglow4_l2.png", "sideeyeglow5_l2.png", "sideeyeglow6_l2.png",
};
// The files call this category "eyeglow". Each of the six rows has both textures, so the table has
// no placeholder row such as item 5 in princess 1's eyeshadow.
constexpr Item kEyeshadowItems[] = {
    {"sideeyeglow1_l2.png", "halfeyeglow1.png", "citrus_hued_fashion_fullleyeglow1.png"},
    {"sideeyeglow2_l2.png", "halfeyeglow2.png", "citrus_hued_fashion_fullleyeglow2.png"},
    {"sideeyeglow3_l2.png", "halfeyeglow3.png", "citrus_hued_fashion_fullleyeglow3.png"},
    {"sideeyeglow4_l2.png", "halfeyeglow4.png", "citrus_hued_fashion_fullleyeglow4.png"},
    {"sideeyeglow5_l2.png", "halfeyeglow5.png", "citrus_hued_fashion_fullleyeglow5.png"},
    {"sideeyeglow6_l2.png", "halfeyeglow6.png", "citrus_hued_fashion_fullleyeglow6.png"},
};
// With no thumbnail map, thumbnail 5 picks item 5 here, while for princess 1 the same thumbnail
// picks item 4. The meaning of a thumbnail number therefore depends on the wardrobe it is looked
// up in.
constexpr CategoryCatalogue kEyeshadow = {
    .category = Category::Eyeshadow,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEyeshadowThumbnails,
    .tested = 6,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kEyeshadowItems,
    .initial_half = "halfeyeglow1.png",
    .initial_full = "citrus_hued_fashion_fullleyeglow1.png",
};

// Earring
constexpr const char* kEarringThumbnails[] = {
    "sideearing1_l2.png",
    "sideearing2_l2.png",
    "sideearing3_l2.png",
    "sideearing4_l2.png",
};
// The spelling differs between the columns: "earing" in the thumbnails, "earring" in the layers.
// The last row is the none item, and its blank texture is what clears the layer in both views when
// it is chosen.
constexpr Item kEarringItems[] = {
    {"sideearing1_l2.png", "citrus_hued_fashion_earring1.png",
     "citrus_hued_fashion_fulllearring1.png"},
    {"sideearing2_l2.png", "citrus_hued_fashion_earring2.png",
     "citrus_hued_fashion_fulllearring2.png"},
    {"sideearing3_l2.png", "citrus_hued_fashion_earring3.png",
     "citrus_hued_fashion_fulllearring3.png"},
    {"sideearing4_l2.png", "citrus_hued_fashion_earring4.png",
     "citrus_hued_fashion_fulllearring4.png"},
    {"no images.png", "png.png", "png.png"},
};
// The room starts on earring 1, where princess 1 starts on picture 2, so the first item cannot be
// told from the category. The none item is item 5: one more than tested, and picked through the
// second "no images.png" sprite.
constexpr CategoryCatalogue kEarring = {
    .category = Category::Earring,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kEarringThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 2,
    .items = kEarringItems,
    .initial_half = "citrus_hued_fashion_earring1.png",
    .initial_full = "citrus_hued_fashion_fulllearring1.png",
};

// Necklace
constexpr const char* kNecklaceThumbnails[] = {
    "sidenackless1.png",
    "sidenackless2.png",
    "sidenackless3.png",
    "sidenackless4.png",
};
// The thumbnails say "nackless" and the layers "nacklas"; both are file names and have to stay so.
// A fifth necklace belongs before the blank row, which would then become item 6.
constexpr Item kNecklaceItems[] = {
    {"sidenackless1.png", "citrus_hued_fashion_nacklas1.png",
     "citrus_hued_fashion_fulllnacklas1.png"},
    {"sidenackless2.png", "citrus_hued_fashion_nacklas2.png",
     "citrus_hued_fashion_fulllnacklas2.png"},
    {"sidenackless3.png", "citrus_hued_fashion_nacklas3.png",
     "citrus_hued_fashion_fulllnacklas3.png"},
    {"sidenackless4.png", "citrus_hued_fashion_nacklas4.png",
     "citrus_hued_fashion_fulllnacklas4.png"},
    {"no images.png", "png.png", "png.png"},
};
// Its none sprite is the first one, as for princess 1, and the earring's is the second. The number
// picks a sprite of the room and not an item: the item is found as item_count(), here 5.
constexpr CategoryCatalogue kNecklace = {
    .category = Category::Necklace,
    .touch = TouchView::Half,
    .has_selected_index = true,
    .thumbnails = kNecklaceThumbnails,
    .tested = 4,
    .thumbnail_item = {},
    .none_thumbnail = 1,
    .items = kNecklaceItems,
    .initial_half = "citrus_hued_fashion_nacklas1.png",
    .initial_full = "citrus_hued_fashion_fulllnacklas1.png",
};

// Hair
constexpr const char* kHairThumbnails[] = {
    "sidehair1.png", "sidehair2.png", "sidehair3.png", "sidehair4.png", "sidehair5.png",
};
// Here the "_l2" ending is on the half-view names and not on the thumbnails, the reverse of the
// eyelash, eyebrow and eyeshadow tables. The full-view names have "fullhair" with two l's, where
// most others in this wardrobe have three.
constexpr Item kHairItems[] = {
    {"sidehair1.png", "halfhair1_l2.png", "citrus_hued_fashion_fullhair1.png"},
    {"sidehair2.png", "halfhair2_l2.png", "citrus_hued_fashion_fullhair2.png"},
    {"sidehair3.png", "halfhair3_l2.png", "citrus_hued_fashion_fullhair3.png"},
    {"sidehair4.png", "halfhair4_l2.png", "citrus_hued_fashion_fullhair4.png"},
    {"sidehair5.png", "halfhair5_l2.png", "citrus_hued_fashion_fullhair5.png"},
};
// Hair is chosen in the full view for this princess. It still has a half-view layer, so each row
// needs both textures for a new style to show after the player goes back to the half view.
constexpr CategoryCatalogue kHair = {
    .category = Category::Hair,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kHairThumbnails,
    .tested = 5,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kHairItems,
    .initial_half = "halfhair1_l2.png",
    .initial_full = "citrus_hued_fashion_fullhair1.png",
};

// Top. Items 1-3 are full length and hide the skirt; the room starts on picture 4.
constexpr const char* kTopThumbnails[] = {
    "citrus_hued_fashion_sideview_dresss1.png", "citrus_hued_fashion_sideview_dresss2.png",
    "citrus_hued_fashion_sideview_dresss3.png", "citrus_hued_fashion_sideview_dresss4.png",
    "citrus_hued_fashion_sideview_dresss5.png", "citrus_hued_fashion_sideview_dresss6.png",
    "citrus_hued_fashion_sideview_dresss7.png", "citrus_hued_fashion_sideview_dresss8.png",
    "citrus_hued_fashion_sideview_dresss9.png",
};
// The files are named "dress" although the category is Top. Item numbers are row positions, so a
// new row among the first three, or one moved out of them, would change which tops carry the
// numbers 1 to 3.
constexpr Item kTopItems[] = {
    {"citrus_hued_fashion_sideview_dresss1.png", "citrus_hued_fashion_dress1.png",
     "citrus_hued_fashion_fullldress1.png"},
    {"citrus_hued_fashion_sideview_dresss2.png", "citrus_hued_fashion_dress2.png",
     "citrus_hued_fashion_fullldress2.png"},
    {"citrus_hued_fashion_sideview_dresss3.png", "citrus_hued_fashion_dress3.png",
     "citrus_hued_fashion_fullldress3.png"},
    {"citrus_hued_fashion_sideview_dresss4.png", "citrus_hued_fashion_dress4.png",
     "citrus_hued_fashion_fullldress4.png"},
    {"citrus_hued_fashion_sideview_dresss5.png", "citrus_hued_fashion_dress5.png",
     "citrus_hued_fashion_fullldress5.png"},
    {"citrus_hued_fashion_sideview_dresss6.png", "citrus_hued_fashion_dress6.png",
     "citrus_hued_fashion_fullldress6.png"},
    {"citrus_hued_fashion_sideview_dresss7.png", "citrus_hued_fashion_dress7.png",
     "citrus_hued_fashion_fullldress7.png"},
    {"citrus_hued_fashion_sideview_dresss8.png", "citrus_hued_fashion_dress8.png",
     "citrus_hued_fashion_fullldress8.png"},
    {"citrus_hued_fashion_sideview_dresss9.png", "citrus_hued_fashion_dress9.png",
     "citrus_hued_fashion_fullldress9.png"},
};
// The nine thumbnails are all tested and each has a row, whereas princess 1's dress has a
// thumbnail to spare. The initial names are those of row 4, so item(1) does not give the starting
// top; read initial_half and initial_full for that.
constexpr CategoryCatalogue kTop = {
    .category = Category::Top,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kTopThumbnails,
    .tested = 9,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kTopItems,
    .initial_half = "citrus_hued_fashion_dress4.png",
    .initial_full = "citrus_hued_fashion_fullldress4.png",
};

// Skirt
constexpr const char* kSkirtThumbnails[] = {
    "citrus_hued_fashion_sideview_pent1.png", "citrus_hued_fashion_sideview_pent2.png",
    "citrus_hued_fashion_sideview_pent3.png", "citrus_hued_fashion_sideview_pent4.png",
    "citrus_hued_fashion_sideview_pent5.png", "citrus_hued_fashion_sideview_pent6.png",
    "citrus_hued_fashion_sideview_pent7.png",
};
// Skirts have no half-view texture, so a choice shows in the full view alone. The files are named
// "pent", and the digit in each name equals the item number in both filled columns.
constexpr Item kSkirtItems[] = {
    {"citrus_hued_fashion_sideview_pent1.png", nullptr, "citrus_hued_fashion_fulllpent1.png"},
    {"citrus_hued_fashion_sideview_pent2.png", nullptr, "citrus_hued_fashion_fulllpent2.png"},
    {"citrus_hued_fashion_sideview_pent3.png", nullptr, "citrus_hued_fashion_fulllpent3.png"},
    {"citrus_hued_fashion_sideview_pent4.png", nullptr, "citrus_hued_fashion_fulllpent4.png"},
    {"citrus_hued_fashion_sideview_pent5.png", nullptr, "citrus_hued_fashion_fulllpent5.png"},
    {"citrus_hued_fashion_sideview_pent6.png", nullptr, "citrus_hued_fashion_fulllpent6.png"},
    {"citrus_hued_fashion_sideview_pent7.png", nullptr, "citrus_hued_fashion_fulllpent7.png"},
};
// The skirt keeps a selected index here, though the field is false for the skirt in some other
// wardrobes, so check it for each entry. The starting skirt is row 1, and the null initial_half
// matches the null column above.
constexpr CategoryCatalogue kSkirt = {
    .category = Category::Skirt,
    .touch = TouchView::Full,
    .has_selected_index = true,
    .thumbnails = kSkirtThumbnails,
    .tested = 7,
    .thumbnail_item = {},
    .none_thumbnail = 0,
    .items = kSkirtItems,
    .initial_half = nullptr,
    .initial_full = "citrus_hued_fashion_fulllpent1.png",
};

// Shoes. The first thumbnail shows the fourth pair.
constexpr const char* kShoesThumbnails[] = {
    "sideshoues1_l2.png", "sideshoues2_l2.png", "sideshoues3_l2.png",
    "sideshoues4_l2.png", "sideshoues5_l2.png",
};
// The full-view pictures are shifted against the thumbnails: items 1 to 5 show pairs 4, 1, 2, 3
// and 5. Each pair appears once. Sorting the last column by its digits would put the wrong shoes
// on for the first four thumbnails.
constexpr Item kShoesItems[] = {
    {"sideshoues1_l2.png", nullptr, "citrus_hued_fashion_fulllshoes4.png"},
    {"sideshoues2_l2.png", nullptr, "citrus_hued_fashion_fulllshoes1.png"},
    {"sideshoues3_l2.png", nullptr, "citrus_hued_fashion_fulllshoes2.png"},
    {"sideshoues4_l2.png", nullptr, "citrus_hued_fashion_fulllshoes3.png"},
    {"sideshoues5_l2.png", nullptr, "citrus_hued_fashion_fulllshoes5.png"},
};
// The starting texture is pair 1, which is item 2 in the table, as item(1).full is pair 4. The
// shift lies in the textures and not in the item numbers, so thumbnail_item stays empty and
// thumbnail 1 is still item 1.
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
    .initial_full = "citrus_hued_fashion_fulllshoes1.png",
};

// Background
constexpr const char* kBackgroundThumbnails[] = {
    "l2_sideview1.png", "l2_sideview2.png", "l2_sideview3.png",
    "l2_sideview4.png", "l2_sideview5.png",
};
// One picture serves both views, so its name is written twice in each row. These are .jpg files
// while the thumbnails are .png, and the ending is part of the name.
constexpr Item kBackgroundItems[] = {
    {"l2_sideview1.png", "l2_bg1.jpg", "l2_bg1.jpg"},
    {"l2_sideview2.png", "l2_bg2.jpg", "l2_bg2.jpg"},
    {"l2_sideview3.png", "l2_bg3.jpg", "l2_bg3.jpg"},
    {"l2_sideview4.png", "l2_bg4.jpg", "l2_bg4.jpg"},
    {"l2_sideview5.png", "l2_bg5.jpg", "l2_bg5.jpg"},
};
// The room opens on a picture that none of the five rows contains. No item number stands for the
// starting background, so it cannot be found by searching the items, and once another one is
// chosen no thumbnail leads back to it.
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
constexpr CategoryCatalogue kCategories[] = {kEyeColour, kLipstick, kEyelash,  kEyebrow,
                                             kEyeshadow, kEarring,  kNecklace, kHair,
                                             kTop,       kSkirt,    kShoes,    kBackground};

}  // namespace

// The background name must match the initial names in kBackground. The character textures appear
// here alone, as there is no skin colour entry to repeat them. For this princess find() returns
// nullptr for SkinColour and Dress, so code shared by the rooms has to test the result before
// using it. The object is constant-initialised, and its spans point to static arrays that last as
// long as the program.
constinit const Catalogue kLevel2Catalogue = {
    .level = 2,
    .half_character = "l2_half-character.png",
    .full_character = "fullcharacter_l2.png",
    .background = "demo_baground.png",
    .categories = kCategories,
};

}  // namespace dressup
