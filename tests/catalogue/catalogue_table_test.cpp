// SPDX-License-Identifier: MIT
// Every room's categories against a hand-typed table: counts, touch views, none items, selected
// indices, name runs and initial outfit; plus the character sprites and the wardrobe sprite count.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "tests/catalogue/catalogue_test_util.h"

namespace dressup {
namespace {

using test_util::expand;
using test_util::show;
using C = Category;
using V = TouchView;

// A run column is a name with '#' for the item number, applied to items 1..n (the none item
// excluded); kNoLayer means no layer in that view; kListed means the names test lists them.
constexpr const char* kNoLayer = "(no layer)";
// Null doubles as this marker in the three run columns, so a run has to be compared with it before
// its characters are read. In the two initial columns a null has another meaning: the category
// starts with no texture in that view.
constexpr const char* kListed = nullptr;

// Compares the text rather than the pointer, so the answer does not depend on two equal literals
// sharing an address. The null test comes first because building a string_view from a null pointer
// is undefined; kListed therefore gives false.
bool no_layer(const char* run) {
  return run && std::string_view(run) == kNoLayer;
}

// What one category of one room has to look like. The rows are filled by position, so adding or
// swapping a field shifts the values after it, and neighbouring ints would still compile with the
// wrong meaning.
struct Row {
  Category category;
  int items;       // including the none item
  int thumbnails;  // thumbnail sprites created, none thumbnail excluded
  // Kept apart from the thumbnail count because the two can differ: the level 1 dress has 9
  // thumbnails with 8 tested, and the level 6 eyeshadow has 9 with 6 tested.
  int tested;
  TouchView touch;
  // 0 where the category has no none item. Any other value also tells expect_view that the last
  // item is blank. It is not that item's number: the earrings have 2 here while their blank item
  // is number 5.
  int none_thumbnail;
  // False for the backgrounds and for the skirts of levels 4 and 6, true in the other rows.
  bool selected_index;
  // Holds either kListed or a name containing '#'. kNoLayer does not work in this column: it has
  // no '#', and the replace in expand throws when there is none to find.
  const char* thumbnail_run;
  const char* half_run;
  const char* full_run;
  // A complete file name, not a run, and not necessarily that of item 1: the level 1 earring
  // starts on item 2 and the level 2 top on item 4. The two views may differ as well, as in the
  // level 3 eyeshadow, which starts on 2 in half view and on 1 in full view.
  const char* initial_half;
  const char* initial_full;
};

// One room's expectations. The level is the key handed to catalogue(), so the tests do not depend
// on where a room stands in the table.
struct Room {
  int level;
  const char* half_character;
  const char* full_character;
  // Need not be one of the background items: level 1 starts on l1_bg1.jpg, which is item 1 of its
  // run, while the other rooms start on demo_baground.png, which their runs do not produce.
  const char* background;
  // A typed total, set against a sum taken from the catalogue. For level 1 it is 4 fixed sprites +
  // 70 thumbnails + 19 layers = 93, so adding a thumbnail or a layer to a room means raising this
  // number too.
  int wardrobe_sprites;  // half character + layer sprites + thumbnails + three none thumbnails
  // In the catalogue's own order, since the table test pairs rows and categories by index.
  std::vector<Row> rows;
};

// The table is built on the first call and shared by the tests after that. File names are compared
// character by character, so spellings such as "fuul", "haff" and "shoues" are part of the data:
// tidying one here alone makes the comparison fail.
const std::vector<Room>& rooms() {
  static const std::vector<Room> kRooms = {
      {1,
       "cello_performer_halfcharacter1.png",
       "cello_performer_fuul_character1.png",
       "l1_bg1.jpg",
       93,
       {
           {C::EyeColour, 8, 8, 8, V::Half, 0, true, "l1_sideview_eyecolor#.png",
            "cello_performer_eyecolor#.png", "cello_performerfull_eyecolors#.png",
            "cello_performer_eyecolor1.png", "cello_performerfull_eyecolors1.png"},
           {C::Lipstick, 8, 8, 8, V::Half, 0, true, "l1_sideview_lips#.png",
            "cello_performer_lipstick#.png", "cello_performerfull_lipstick#.png",
            "cello_performer_lipstick1.png", "cello_performerfull_lipstick1.png"},
           {C::Eyelash, 6, 6, 6, V::Half, 0, true, "l1_sideview_eyelash#.png",
            "cello_performer_eyelash#.png", "cello_performerfull_eyelash#.png",
            "cello_performer_eyelash1.png", "cello_performerfull_eyelash1.png"},
           {C::Eyebrow, 6, 6, 6, V::Half, 0, true, "l1_sideview_eyebrow#.png",
            "cello_performer_eyebrow#.png", "cello_performerfull_eyebrow#.png",
            "cello_performer_eyebrow1.png", "cello_performerfull_eyebrow1.png"},
           // Six thumbnails; item 5 is never chosen (thumbnail 5 picks item 4).
           {C::Eyeshadow, 6, 6, 6, V::Half, 0, true, "l1_sideview_eyeshadow#.png", kListed, kListed,
            "cello_performer_eyeshadow1.png", "cello_performerfull_eyeshadow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "l1_sideview_earring#.png",
            "cello_performer_earring#.png", "cello_performer_fullearing#.png",
            "cello_performer_earring2.png", "cello_performer_fullearing2.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true, "l1_sideview_necklace#.png",
            "cello_performer_necklace#.png", "cello_performerfull_necklace#.png",
            "cello_performer_necklace2.png", "cello_performerfull_necklace2.png"},
           {C::Hair, 5, 5, 5, V::Half, 0, true, "l1_sideview_hair#.png",
            "cello_performer_hair#.png", "cello_performerfull_hair#.png",
            "cello_performer_hair1.png", "cello_performerfull_hair1.png"},
           {C::SkinColour, 4, 4, 4, V::Full, 0, true,
            "cello_performer_character_colors_sideview#_ipad.png",
            "cello_performer_halfcharacter#.png", "cello_performer_fuul_character#.png",
            "cello_performer_halfcharacter1.png", "cello_performer_fuul_character1.png"},
           {C::Dress, 8, 9, 8, V::Full, 0, true, "tunics_sideview_dress#.png",
            "cello_performer_dress#.png", "cello_performer_fulldress#.png",
            "cello_performer_dress1.png", "cello_performer_fulldress1.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "sideshoues#.png", kNoLayer,
            "cello_performerfull_shoues#.png", nullptr, "cello_performerfull_shoues1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l1_sideview#.png", "l1_bg#.jpg",
            "l1_bg#.jpg", "l1_bg1.jpg", "l1_bg1.jpg"},
       }},
      {2,
       "l2_half-character.png",
       "fullcharacter_l2.png",
       "demo_baground.png",
       97,
       {
           {C::EyeColour, 8, 8, 8, V::Half, 0, true, "citrus_hued_fashion_sideview_eyecolors#.png",
            "citrus_hued_fashion_eyecolors#.png", "citrus_hued_fashion_fullleyecolors#.png",
            "citrus_hued_fashion_eyecolors1.png", "citrus_hued_fashion_fullleyecolors1.png"},
           {C::Lipstick, 8, 8, 8, V::Half, 0, true, "citrus_hued_fashion_sideview_lips#.png",
            "citrus_hued_fashion_lips#.png", "citrus_hued_fashion_fulllipstick#.png",
            "citrus_hued_fashion_lips1.png", "citrus_hued_fashion_fulllipstick1.png"},
           {C::Eyelash, 6, 6, 6, V::Half, 0, true, "sideeyelash#_l2.png", "halfeyelash#.png",
            "citrus_hued_fashion_fullleyelash#.png", "halfeyelash1.png",
            "citrus_hued_fashion_fullleyelash1.png"},
           {C::Eyebrow, 6, 6, 6, V::Half, 0, true, "sideeyebrow#_l2.png", "halfeyebrow#.png",
            "citrus_hued_fashion_fullleyebrow#.png", "halfeyebrow1.png",
            "citrus_hued_fashion_fullleyebrow1.png"},
           {C::Eyeshadow, 6, 6, 6, V::Half, 0, true, "sideeyeglow#_l2.png", "halfeyeglow#.png",
            "citrus_hued_fashion_fullleyeglow#.png", "halfeyeglow1.png",
            "citrus_hued_fashion_fullleyeglow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "sideearing#_l2.png",
            "citrus_hued_fashion_earring#.png", "citrus_hued_fashion_fulllearring#.png",
            "citrus_hued_fashion_earring1.png", "citrus_hued_fashion_fulllearring1.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true, "sidenackless#.png",
            "citrus_hued_fashion_nacklas#.png", "citrus_hued_fashion_fulllnacklas#.png",
            "citrus_hued_fashion_nacklas1.png", "citrus_hued_fashion_fulllnacklas1.png"},
           {C::Hair, 5, 5, 5, V::Full, 0, true, "sidehair#.png", "halfhair#_l2.png",
            "citrus_hued_fashion_fullhair#.png", "halfhair1_l2.png",
            "citrus_hued_fashion_fullhair1.png"},
           {C::Top, 9, 9, 9, V::Full, 0, true, "citrus_hued_fashion_sideview_dresss#.png",
            "citrus_hued_fashion_dress#.png", "citrus_hued_fashion_fullldress#.png",
            "citrus_hued_fashion_dress4.png", "citrus_hued_fashion_fullldress4.png"},
           {C::Skirt, 7, 7, 7, V::Full, 0, true, "citrus_hued_fashion_sideview_pent#.png", kNoLayer,
            "citrus_hued_fashion_fulllpent#.png", nullptr, "citrus_hued_fashion_fulllpent1.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "sideshoues#_l2.png", kNoLayer, kListed, nullptr,
            "citrus_hued_fashion_fulllshoes1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l2_sideview#.png", "l2_bg#.jpg",
            "l2_bg#.jpg", "demo_baground.png", "demo_baground.png"},
       }},
      {3,
       "l3_halfchracter1.png",
       "colorful_couture_fullcharacter1.png",
       "demo_baground.png",
       92,
       {
           {C::EyeColour, 8, 8, 8, V::Half, 0, true,
            "colorful_couture_bridal_sideview_eyecolors#.png", "l3_halfeyecolor#.png",
            "colorful_couture_fulleyecolor#.png", "l3_halfeyecolor1.png",
            "colorful_couture_fulleyecolor1.png"},
           {C::Lipstick, 8, 8, 8, V::Half, 0, true, "colorful_couture_bridal_sideview_lips#.png",
            "l3_halflipstick#.png", "colorful_couture_fulllipstick#.png", "l3_halflipstick1.png",
            "colorful_couture_fulllipstick1.png"},
           {C::Eyelash, 6, 6, 6, V::Half, 0, true, "colorful_couture_bridal_sideview_eyelash#.png",
            "l3_halfeyelash#.png", "colorful_couture_fulleyelash#.png", "l3_halfeyelash1.png",
            "colorful_couture_fulleyelash1.png"},
           {C::Eyebrow, 6, 6, 6, V::Half, 0, true, "colorful_couture_bridal_sideview_eyebrow#.png",
            "l3_halfeyebrow#.png", "colorful_couture_fulleyebrow#.png", "l3_halfeyebrow1.png",
            "colorful_couture_fulleyebrow1.png"},
           {C::Eyeshadow, 6, 6, 6, V::Half, 0, true,
            "colorful_couture_bridal_sideview_eyeglow#.png", "l3_halfeyeglow#.png",
            "colorful_couture_fulleyesglow#.png", "l3_halfeyeglow2.png",
            "colorful_couture_fulleyesglow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "colorful_couture_bridal_sideview_earring#.png",
            kListed, kListed, "l3_halfearring1.png", "colorful_couture_fullearing1.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true,
            "colorful_couture_bridal_sideview_necklace#.png", "l3_halfnackless#.png",
            "colorful_couture_fullnecklace#.png", "l3_halfnackless1.png",
            "colorful_couture_fullnecklace1.png"},
           {C::Hair, 5, 5, 5, V::Full, 0, true, "colorful_couture_bridal_sideview_hair#.png",
            "l3_halfhair#.png", "colorful_couture_fullhair#.png", "l3_halfhair3.png",
            "colorful_couture_fullhair3.png"},
           {C::SkinColour, 4, 4, 4, V::Full, 0, true,
            "colorful_couture_sideview_character_colors#.png", kListed, kListed,
            "l3_halfchracter1.png", "colorful_couture_fullcharacter1.png"},
           {C::Dress, 8, 8, 8, V::Full, 0, true, kListed, kListed, kListed, "l3_halfdress10.png",
            "colorful_couture_fulldress10.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "colorful_couture_bridal_sideview_shoues#.png",
            kNoLayer, "colorful_couture_fullshoues#.png", nullptr,
            "colorful_couture_fullshoues1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l3_sideview#.png", "l3_bg#.jpg",
            "l3_bg#.jpg", "demo_baground.png", "demo_baground.png"},
       }},
      {4,
       "girl_in_frills_haffcharacter1_ipad.png",
       "girl_in_frills_fullcharacter1_ipad.png",
       "demo_baground.png",
       112,
       {
           {C::EyeColour, 9, 9, 9, V::Half, 0, true, "girl_in_frills_sideview_eyecolors#.png",
            "girl_in_frills_eyecolor#.png", "girl_in_frills_fulleyecolor#.png",
            "girl_in_frills_eyecolor1.png", "girl_in_frills_fulleyecolor1.png"},
           {C::Lipstick, 9, 9, 9, V::Half, 0, true, "girl_in_frills_sideview_lipstick#.png",
            "girl_in_frills_lipstick#.png", "girl_in_frills_fulllipstick#.png",
            "girl_in_frills_lipstick1.png", "girl_in_frills_fulllipstick1.png"},
           {C::Eyelash, 9, 9, 9, V::Half, 0, true, "girl_in_frills_sideview_eyelash#.png",
            "girl_in_frills_eyelash#.png", "girl_in_frills_fulleyelash#.png",
            "girl_in_frills_eyelash1.png", "girl_in_frills_fulleyelash1.png"},
           {C::Eyebrow, 7, 7, 7, V::Half, 0, true, "girl_in_frills_sideview_eyebrow#.png",
            "girl_in_frills_eyebrow#.png", "girl_in_frills_fulleyebrow#.png",
            "girl_in_frills_eyebrow1.png", "girl_in_frills_fulleyebrow1.png"},
           {C::Eyeshadow, 9, 9, 9, V::Half, 0, true, "girl_in_frills_sideview_eyeshadow#.png",
            "girl_in_frills_eyeshadow#.png", "girl_in_frills_fulleyeshadow#.png",
            "girl_in_frills_eyeshadow1.png", "girl_in_frills_fulleyeshadow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "girl_in_frills_sideview_earring#.png",
            "girl_in_frills_earing#.png", "girl_in_frills_fullearing#.png",
            "girl_in_frills_earing1.png", "girl_in_frills_fullearing1.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true, "girl_in_frills_sideview_necklace#.png",
            "girl_in_frills_necklace#.png", "girl_in_frills_fullnecklace#.png",
            "girl_in_frills_necklace1.png", "girl_in_frills_fullnecklace1.png"},
           {C::Hair, 5, 5, 5, V::Half, 0, true, "girl_in_frills_sideview_hair#.png",
            "girl_in_frills_hair#.png", "girl_in_frills_fullhair#.png", "girl_in_frills_hair3.png",
            "girl_in_frills_fullhair3.png"},
           {C::SkinColour, 4, 4, 4, V::Full, 0, true,
            "girl_in_frills_sideview_charactercolors#.png",
            "girl_in_frills_haffcharacter#_ipad.png", kListed,
            "girl_in_frills_haffcharacter1_ipad.png", "girl_in_frills_fullcharacter1_ipad.png"},
           {C::Top, 9, 9, 9, V::Full, 0, true, "girl_in_frills_sideview_tshat#.png",
            "girl_in_frills_tshat#.png", "girl_in_frills_fulltshat#.png",
            "girl_in_frills_tshat1.png", "girl_in_frills_fulltshat1.png"},
           {C::Skirt, 9, 9, 9, V::Full, 0, false, "girl_in_frills_sideview_pent#.png", kNoLayer,
            "girl_in_frills_fullpent#.png", nullptr, "girl_in_frills_fullpent1.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "girl_in_frills_sideview_shoues#.png", kNoLayer,
            "girl_in_frills_fullshoues#.png", nullptr, "girl_in_frills_fullshoues1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l4_sideview#.png", "l4_bg#.jpg",
            "l4_bg#.jpg", "demo_baground.png", "demo_baground.png"},
       }},
      {5,
       "keep_it_simple_character1_ipad.png",
       "keep_it_simple_fullcharacter1_ipad.png",
       "demo_baground.png",
       99,
       {
           {C::EyeColour, 9, 9, 9, V::Half, 0, true, "keep_it_simple_sideview_eyecolors#.png",
            "keep_it_simple_eyecolors#.png", "keep_it_simple_fulleyecolor#.png",
            "keep_it_simple_eyecolors1.png", "keep_it_simple_fulleyecolor1.png"},
           {C::Lipstick, 9, 9, 9, V::Half, 0, true, "keep_it_simple_sideview_lips#.png",
            "keep_it_simple_lips#.png", "keep_it_simple_fulllipstick#.png",
            "keep_it_simple_lips1.png", "keep_it_simple_fulllipstick1.png"},
           {C::Eyelash, 6, 6, 6, V::Half, 0, true, "keep_it_simple_sideview_eyelash#.png",
            "keep_it_simple_eyelash#.png", "keep_it_simple_fulleyelash#.png",
            "keep_it_simple_eyelash1.png", "keep_it_simple_fulleyelash1.png"},
           {C::Eyebrow, 6, 6, 6, V::Half, 0, true, "keep_it_simple_sideview_eyebrow#.png",
            "keep_it_simple_eyebrow#.png", "keep_it_simple_fulleyebrow#.png",
            "keep_it_simple_eyebrow1.png", "keep_it_simple_fulleyebrow1.png"},
           {C::Eyeshadow, 6, 6, 6, V::Half, 0, true, "keep_it_simple_sideview_eyeshadow#.png",
            "keep_it_simple_eyeshadow#.png", "keep_it_simple_fulleyeshadow#.png",
            "keep_it_simple_eyeshadow1.png", "keep_it_simple_fulleyeshadow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "keep_it_simple_sideview_earring#.png",
            "keep_it_simple_earing#.png", "keep_it_simple_fullearing#.png",
            "keep_it_simple_earing1.png", "keep_it_simple_fullearing1.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true, "keep_it_simple_sideview_necklace#.png",
            "keep_it_simple_necklace#.png", "keep_it_simple_fullnecklace#.png",
            "keep_it_simple_necklace4.png", "keep_it_simple_fullnecklace4.png"},
           {C::Hair, 5, 5, 5, V::Full, 0, true, "keep_it_simple_sideview_hair#.png",
            "keep_it_simple_hair#.png", "keep_it_simple_fullhair#.png", "keep_it_simple_hair1.png",
            "keep_it_simple_fullhair1.png"},
           {C::SkinColour, 4, 4, 4, V::Full, 0, true,
            "keep_it_simple_sideview_charactercolors#.png", "keep_it_simple_character#_ipad.png",
            "keep_it_simple_fullcharacter#_ipad.png", "keep_it_simple_character1_ipad.png",
            "keep_it_simple_fullcharacter1_ipad.png"},
           {C::Dress, 9, 9, 9, V::Full, 0, true, "keep_it_simple_sideview_dress#.png",
            "keep_it_simple_dress#.png", "keep_it_simple_fulldress#.png",
            "keep_it_simple_dress1.png", "keep_it_simple_fulldress1.png"},
           {C::Bracelet, 4, 3, 3, V::Full, 3, true, "sideb#.png", kNoLayer,
            "keep_it_simple_fullbreslet#.png", nullptr, "keep_it_simple_fullbreslet1.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "keep_it_simple_sideview_shoues#.png", kNoLayer,
            "keep_it_simple_fullshoues#.png", nullptr, "keep_it_simple_fullshoues1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l5_sideview#.png", "l5_bg#.jpg",
            "l5_bg#.jpg", "demo_baground.png", "demo_baground.png"},
       }},
      {6,
       "knit_cardigans_character1.png",
       "knit_cardigans_fullcharacter1.png",
       "demo_baground.png",
       125,
       {
           {C::EyeColour, 9, 9, 9, V::Half, 0, true, "knitcardigans_sideview_eyecolors#.png",
            "knitcardigans_eyecolors#.png", "knit_cardigans_fulleyecolor#.png",
            "knitcardigans_eyecolors1.png", "knit_cardigans_fulleyecolor1.png"},
           {C::Lipstick, 9, 9, 9, V::Half, 0, true, "knitcardigans_sideview_lipstick#.png",
            "knitcardigans_lipstick#.png", "knit_cardigans_fulllipstick#.png",
            "knitcardigans_lipstick1.png", "knit_cardigans_fulllipstick1.png"},
           {C::Eyelash, 9, 9, 9, V::Half, 0, true, "knitcardigans_sideview_eyelash#.png",
            "knitcardigans_eyelash#.png", kListed, "knitcardigans_eyelash1.png",
            "knit_cardigans_fulleyelash1.png"},
           {C::Eyebrow, 9, 9, 9, V::Half, 0, true, "knitcardigans_sideview_eyebrow#.png",
            "knitcardigans_eyebrow#.png", kListed, "knitcardigans_eyebrow1.png",
            "knit_cardigans_fulleyebrow1.png"},
           {C::Eyeshadow, 6, 9, 6, V::Half, 0, true, "knitcardigans_sideview_eyeshadow#.png",
            "knitcardigans_eyeshadow#.png", "knit_cardigans_fulleyeshadow#.png",
            "knitcardigans_eyeshadow1.png", "knit_cardigans_fulleyeshadow1.png"},
           {C::Earring, 5, 4, 4, V::Half, 2, true, "knitcardigans_sideview_earring#.png",
            "knitcardigans_earing#.png", "knit_cardigans_fullearing#.png",
            "knitcardigans_earing1.png", "knit_cardigans_fullearing1.png"},
           {C::Necklace, 5, 4, 4, V::Half, 1, true, "knitcardigans_sideview_necklace#.png",
            "knitcardigans_necklace#.png", "knit_cardigans_fullnecklace#.png",
            "knitcardigans_necklace1.png", "knit_cardigans_fullnecklace1.png"},
           {C::Hair, 5, 5, 5, V::Full, 0, true, "knitcardigans_sideview_hair#.png",
            "knitcardigans_hair#.png", "knit_cardigans_fullhair#.png", "knitcardigans_hair1.png",
            "knit_cardigans_fullhair1.png"},
           {C::SkinColour, 4, 4, 4, V::Full, 0, true, "knitcardigans_sideview_charactercolors#.png",
            "knit_cardigans_character#.png", "knit_cardigans_fullcharacter#.png",
            "knit_cardigans_character1.png", "knit_cardigans_fullcharacter1.png"},
           {C::Top, 8, 8, 8, V::Full, 0, true, kListed, kListed, kListed,
            "knitcardigans_dress4.png", "knit_cardigans_fulldress4.png"},
           {C::Skirt, 8, 8, 8, V::Full, 0, false, "l6_sideviewpent#.png", kNoLayer, kListed,
            nullptr, "l6_fullpent1.png"},
           {C::Sweater, 12, 11, 11, V::Full, 3, true, kListed, kListed, kListed,
            "knitcardigans_sawetar1.png", "knit_cardigans_fullsawetar1.png"},
           {C::Shoes, 5, 5, 5, V::Full, 0, true, "knitcardigans_sideview_shoues#.png", kNoLayer,
            "knitcardigans_shoues#.png", nullptr, "knitcardigans_shoues1.png"},
           {C::Background, 5, 5, 5, V::Both, 0, false, "l6_sideview#.png", "l6_bg#.jpg",
            "l6_bg#.jpg", "demo_baground.png", "demo_baground.png"},
       }},
  };
  // The reference stays valid until the program ends, and the names in the rows are string
  // literals, so callers can keep pointers to rows and names without owning anything.
  return kRooms;
}

// Checks one view's texture of items 1..n against its run (and the none item's blank texture).
void expect_view(const CategoryCatalogue& entry, const Row& row, const char* run,
                 const char* Item::*field, const char* view) {
  // Leaves before the run is read, as expand would build a string from a null pointer. The skip
  // covers the none item too, so for a listed view its blank texture is not compared here.
  if (run == kListed) return;
  // How many items take their name from the run. An earring row with 5 items and a none thumbnail
  // gives 4, so items 1 to 4 are expanded and item 5 has to be blank; an eye colour row with 8
  // items and no none thumbnail gives 8.
  const int named = row.items - (row.none_thumbnail ? 1 : 0);
  // Items are numbered from 1. The caller has already asserted that the catalogue's item count
  // equals row.items, which keeps item(k) within range.
  for (int k = 1; k <= row.items; ++k) {
    // The member pointer picks the half or the full texture, so one loop serves both views.
    const char* actual = entry.item(k).*field;
    // The missing layer is decided first, for two reasons. The marker has no '#' to expand, and
    // without a layer even the none item has a null texture, not a blank one: item 4 of the level
    // 5 bracelet is expected to be null in half view. The bare word matches what show gives for
    // null, while real names come with quotes around them.
    const std::string expected = no_layer(run) ? "nullptr"
                                 : k <= named  ? expand(run, k)
                                               : show(kBlankTexture);
    // A failed comparison does not stop the loop, so one run reports each wrong item of the view.
    EXPECT_EQ(show(actual), expected) << view << " item " << k;
  }
}

// Walks the table and the catalogue side by side. Checks that later lines rely on, such as sizes
// used for indexing, are ASSERTs; the others are EXPECTs, so one run can report several
// differences. A failed ASSERT ends the whole test, leaving the later rooms unchecked.
TEST(CatalogueTable, CategoriesCountsAndNamesOfEveryRoom) {
  for (const Room& room : rooms()) {
    const Catalogue& cat = catalogue(room.level);
    // Stops at once if the lookup returned another room, since the comparisons below would then
    // report differences that mean nothing.
    ASSERT_EQ(cat.level, room.level);
    // Guards the indexing below, and fails when a category has been added on one side but not on
    // the other.
    ASSERT_EQ(cat.categories.size(), room.rows.size()) << "level" << room.level;
    for (std::size_t i = 0; i < room.rows.size(); ++i) {
      const Row& row = room.rows[i];
      // Has to stay a reference: the find check below compares its address with the element inside
      // the catalogue, and a copy would have a different one.
      const CategoryCatalogue& entry = cat.categories[i];
      // Adds the room and category to failures until the end of this iteration, including those
      // raised inside expect_view, whose own message gives just the view and the item number.
      SCOPED_TRACE(::testing::Message()
                   << "level" << room.level << " " << category_name(row.category));
      // Checks the order as well as the presence of the categories. With two of them swapped, the
      // remaining columns would be compared with the wrong row, so the test ends here.
      ASSERT_EQ(entry.category, row.category);
      // Compares addresses: find has to return this very element, not an equal one. A category
      // entered twice would fail too, because a lookup can give back just one of the two.
      EXPECT_EQ(cat.find(row.category), &entry);
      // Needed before expect_view, which calls item(k) up to row.items without a check of its own.
      ASSERT_EQ(entry.item_count(), row.items);
      // Makes the indexing of the thumbnails below safe in range. The cast brings the unsigned
      // size to the type of the table's column.
      ASSERT_EQ(static_cast<int>(entry.thumbnails.size()), row.thumbnails);
      EXPECT_EQ(entry.tested, row.tested);
      EXPECT_EQ(entry.touch, row.touch);
      EXPECT_EQ(entry.none_thumbnail, row.none_thumbnail);
      EXPECT_EQ(entry.has_selected_index, row.selected_index);
      // Both sides go through show because EXPECT_EQ on two const char pointers compares
      // addresses, not text. It also turns null into a printable word, so a view without an
      // initial texture can be compared like the others.
      EXPECT_EQ(show(entry.initial_half), show(row.initial_half));
      EXPECT_EQ(show(entry.initial_full), show(row.initial_full));
      // A listed run is null and cannot be expanded, so the names of those thumbnails are passed
      // over here; their number has been checked above.
      if (row.thumbnail_run != kListed) {
        // File numbers start at 1 and the vector at 0. The bound is the thumbnail count, not the
        // item count: the level 1 dress has 8 items, yet names up to tunics_sideview_dress9.png
        // are compared.
        for (int k = 1; k <= row.thumbnails; ++k)
          EXPECT_EQ(show(entry.thumbnails[k - 1]), expand(row.thumbnail_run, k))
              << "thumbnail " << k;
      }
      // The half and full views are checked separately, as one may be listed or have no layer
      // while the other has a run. Shoes, for example, have no half layer in any of the six rooms.
      expect_view(entry, row, row.half_run, &Item::half, "half");
      expect_view(entry, row, row.full_run, &Item::full, "full");
    }
  }
}

// The counterpart of the find check in the table test: a lookup for a category the room does not
// have must give null, not a neighbouring entry. Level 1, for instance, has no top, skirt,
// bracelet or sweater.
TEST(CatalogueTable, CategoriesAbsentFromARoomAreNotFound) {
  for (const Room& room : rooms()) {
    const Catalogue& cat = catalogue(room.level);
    // Goes through the enum by number, which relies on its values running from 0 to kCategoryCount
    // - 1 without gaps. A new category is then covered here without editing this test.
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
      const auto category = static_cast<Category>(c);
      bool listed = false;
      // Looks in the typed table and not in the catalogue, so the expectation does not come from
      // the data under test.
      for (const Row& row : room.rows) listed = listed || row.category == category;
      if (!listed) {
        // EXPECT lets the loop go on, and the message names the room and category because no trace
        // is set in this test.
        EXPECT_EQ(cat.find(category), nullptr)
            << "level" << room.level << " " << category_name(category);
      }
    }
  }
}

// Compares the pictures the sprites start on with the table, then with the initial items of the
// categories that re-texture those sprites. If the two disagreed, the picture on screen would not
// be the item the category starts from.
TEST(CatalogueTable, CharacterAndBackgroundSpritesStartOnTheRoomsPictures) {
  for (const Room& room : rooms()) {
    const Catalogue& cat = catalogue(room.level);
    SCOPED_TRACE(::testing::Message() << "level" << room.level);
    EXPECT_EQ(show(cat.half_character), show(room.half_character));
    EXPECT_EQ(show(cat.full_character), show(room.full_character));
    EXPECT_EQ(show(cat.background), show(room.background));
    // Where the room has a skin colour or a background, those start on the same pictures.
    if (const auto* skin = cat.find(Category::SkinColour)) {
      // Skipped for a room without skin colours, such as level 2, whose character pictures are
      // then checked against the table alone.
      EXPECT_EQ(show(skin->initial_half), show(cat.half_character));
      EXPECT_EQ(show(skin->initial_full), show(cat.full_character));
    }
    const auto* background = cat.find(Category::Background);
    // Each room of the table has a background row, so a missing one is an error here, unlike a
    // missing skin colour. It has to be an ASSERT because the next lines dereference the pointer.
    ASSERT_NE(background, nullptr);
    // One picture serves both views: the half and the full initial texture are each compared with
    // the same background name.
    EXPECT_EQ(show(background->initial_half), show(cat.background));
    EXPECT_EQ(show(background->initial_full), show(cat.background));
  }
}

// The room builds one layer sprite per category and view that has a layer (skin colour and
// background re-texture the character and background sprites instead), one sprite per thumbnail,
// the half character sprite and three none thumbnails.
TEST(CatalogueTable, WardrobeSpriteCountOfEveryRoom) {
  // Recounts the sprites from the catalogue's own data, so a change in thumbnails or layers shows
  // up against the typed total even where the names are not compared.
  for (const Room& room : rooms()) {
    const Catalogue& cat = catalogue(room.level);
    // The half character and the three none thumbnails. The three are a fixed part of the sum,
    // however many categories have a none item: level 1 has two such categories and level 5 has
    // three.
    int sprites = 1 + 3;
    for (const CategoryCatalogue& entry : cat.categories) {
      // Comes before the skip below, because skin colours and backgrounds add no layer sprites but
      // do have thumbnails: 4 and 5 of them in level 1.
      sprites += static_cast<int>(entry.thumbnails.size());
      if (entry.category == Category::SkinColour || entry.category == Category::Background)
        continue;
      // A null initial texture stands for a view without a layer. Hair therefore adds 2, while
      // shoes, which have no half layer, add 1.
      sprites += (entry.initial_half ? 1 : 0) + (entry.initial_full ? 1 : 0);
    }
    // Level 6 as an example: 4 fixed sprites, 99 thumbnails and 22 layers (ten categories with
    // both views, skirt and shoes with one) make 125.
    EXPECT_EQ(sprites, room.wardrobe_sprites) << "level" << room.level;
  }
}

}  // namespace
}  // namespace dressup
