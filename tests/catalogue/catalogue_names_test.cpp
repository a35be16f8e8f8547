// SPDX-License-Identifier: MIT
// The names that do not follow a numbered run, typed out one by one, and a sweep over every room
// for the rules all names and items share (file endings, none items, thumbnail order, layers).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "tests/catalogue/catalogue_test_util.h"

namespace dressup {
namespace {

using test_util::show;

// Checks the names held in the princess catalogues in two ways: against lists typed out by hand,
// and against rules applied to every room. For the first, each row of a table picks a level, a
// category and one kind of name; the matching names are pulled from the catalogue as a flat vector
// and compared with the row position by position. The other tests read the catalogue entries
// directly, for the thumbnail-to-item mapping, the level2 prefixes and the shared rules. Nothing
// is modified, so the tests can run in any order.
enum class Names { Thumbnails, Half, Full };

// One row of the table: which names to pull from the catalogue and what they must be. The same
// category may have up to three rows, one per kind of name, because the numbering can differ
// between them. In the level3 earrings, item 2 has number 2 in its half texture but number 3 in
// its full one.
struct NameList {
  int level;
  Category category;
  Names names;  // the thumbnail sprites in creation order, or every item's half/full texture
  // Position matters: index 0 is item 1, or the first thumbnail. A nullptr states that the item
  // has no texture in that view, which differs from "png.png", a real name. The text must match to
  // the character, including the space before ".png" in a level3 earring.
  std::vector<const char*> expected;
};

// Returns the table by reference to a function-local static, so it is built once, on the first
// call, and stays valid for the whole run. A new row needs no other change, since the test walks
// whatever is here.
const std::vector<NameList>& name_lists() {
  static const std::vector<NameList> kLists = {
      {1,
       Category::Eyeshadow,
       Names::Half,
       {"cello_performer_eyeshadow1.png", "cello_performer_eyeshadow2.png",
        "cello_performer_eyeshadow3.png", "cello_performer_eyeshadow4.png", nullptr,
        "cello_performer_eyeshadow6.png"}},
      {1,
       Category::Eyeshadow,
       Names::Full,
       {"cello_performerfull_eyeshadow1.png", "cello_performerfull_eyeshadow2.png",
        "cello_performerfull_eyeshadow3.png", "cello_performerfull_eyeshadow4.png", nullptr,
        "cello_performerfull_eyeshadow6.png"}},
      {1,
       Category::Earring,
       Names::Full,
       {"cello_performer_fullearing1.png", "cello_performer_fullearing2.png",
        "cello_performer_fullearing3.png", "cello_performer_fullearing4.png", "png.png"}},
      {1,
       Category::Dress,
       Names::Thumbnails,
       {"tunics_sideview_dress1.png", "tunics_sideview_dress2.png", "tunics_sideview_dress3.png",
        "tunics_sideview_dress4.png", "tunics_sideview_dress5.png", "tunics_sideview_dress6.png",
        "tunics_sideview_dress7.png", "tunics_sideview_dress8.png", "tunics_sideview_dress9.png"}},
      {2,
       Category::Shoes,
       Names::Full,
       {"citrus_hued_fashion_fulllshoes4.png", "citrus_hued_fashion_fulllshoes1.png",
        "citrus_hued_fashion_fulllshoes2.png", "citrus_hued_fashion_fulllshoes3.png",
        "citrus_hued_fashion_fulllshoes5.png"}},
      {3,
       Category::Earring,
       Names::Half,
       {"l3_halfearring1.png", "l3_halfearring2.png", "halfearring3_l3.png", "l3_halfearring4.png",
        "png.png"}},
      {3,
       Category::Earring,
       Names::Full,
       {"colorful_couture_fullearing1.png", "colorful_couture_fullearing3.png",
        "colorful_couture_fullearing2 .png", "colorful_couture_fullearing4.png", "png.png"}},
      {3,
       Category::SkinColour,
       Names::Half,
       {"colorful_couture_haffcharacter1_ipad.png", "colorful_couture_haffcharacter2_ipad.png",
        "colorful_couture_haffcharacter4_ipad.png", "colorful_couture_haffcharacter3_ipad.png"}},
      {3,
       Category::SkinColour,
       Names::Full,
       {"colorful_couture_fullcharacter1.png", "colorful_couture_fullcharacter2.png",
        "colorful_couture_fullcharacter4.png", "colorful_couture_fullcharacter3.png"}},
      {3,
       Category::Dress,
       Names::Thumbnails,
       {"colorful_couture_bridal_sideview_dress1.png",
        "colorful_couture_bridal_sideview_dress2.png",
        "colorful_couture_bridal_sideview_dress3.png",
        "colorful_couture_bridal_sideview_dress9.png",
        "colorful_couture_bridal_sideview_dress5.png",
        "colorful_couture_bridal_sideview_dress6.png",
        "colorful_couture_bridal_sideview_dress7.png",
        "colorful_couture_bridal_sideview_dress8.png"}},
      {3,
       Category::Dress,
       Names::Half,
       {"l3_halfdress1.png", "l3_halfdress2.png", "l3_halfdress3.png", "l3_halfdress9.png",
        "l3_halfdress5.png", "l3_halfdress6.png", "l3_halfdress7.png", "l3_halfdress8.png"}},
      {3,
       Category::Dress,
       Names::Full,
       {"colorful_couture_fulldress1.png", "colorful_couture_fulldress2.png",
        "colorful_couture_fulldress3.png", "colorful_couture_fulldress9.png",
        "colorful_couture_fulldress5.png", "colorful_couture_fulldress6.png",
        "colorful_couture_fulldress7.png", "colorful_couture_fulldress8.png"}},
      {4,
       Category::SkinColour,
       Names::Half,
       {"girl_in_frills_haffcharacter1_ipad.png", "girl_in_frills_haffcharacter2_ipad.png",
        "girl_in_frills_haffcharacter3_ipad.png", "girl_in_frills_haffcharacter4_ipad.png"}},
      {4,
       Category::SkinColour,
       Names::Full,
       {"girl_in_frills_fullcharacter1_ipad.png", "girl_in_frills_fullcharacter2_ipad.png",
        "girl_in_frills_fullcharacter4_ipad.png", "girl_in_frills_fullcharacter3_ipad.png"}},
      {4,
       Category::Earring,
       Names::Half,
       {"girl_in_frills_earing1.png", "girl_in_frills_earing2.png", "girl_in_frills_earing3.png",
        "girl_in_frills_earing4.png", "png.png"}},
      {4,
       Category::Earring,
       Names::Thumbnails,
       {"girl_in_frills_sideview_earring1.png", "girl_in_frills_sideview_earring2.png",
        "girl_in_frills_sideview_earring3.png", "girl_in_frills_sideview_earring4.png"}},
      {5, Category::Bracelet, Names::Thumbnails, {"sideb1.png", "sideb2.png", "sideb3.png"}},
      {5, Category::Bracelet, Names::Half, {nullptr, nullptr, nullptr, nullptr}},
      {5,
       Category::Bracelet,
       Names::Full,
       {"keep_it_simple_fullbreslet1.png", "keep_it_simple_fullbreslet2.png",
        "keep_it_simple_fullbreslet3.png", "png.png"}},
      {6,
       Category::Top,
       Names::Thumbnails,
       {"knitcardigans_sideview_dress4.png", "knitcardigans_sideview_dress5.png",
        "knitcardigans_sideview_dress6.png", "knitcardigans_sideview_dress7.png",
        "knitcardigans_sideview_dress8.png", "knitcardigans_sideview_dress9.png",
        "knitcardigans_sideview_dress10.png", "knitcardigans_sideview_dress11.png"}},
      {6,
       Category::Top,
       Names::Half,
       {"knitcardigans_dress4.png", "knitcardigans_dress5.png", "knitcardigans_dress6.png",
        "knitcardigans_dress7.png", "knitcardigans_dress8.png", "knitcardigans_dress9.png",
        "knitcardigans_dress10.png", "knitcardigans_dress11.png"}},
      {6,
       Category::Top,
       Names::Full,
       {"knit_cardigans_fulldress4.png", "knit_cardigans_fulldress5.png",
        "knit_cardigans_fulldress6.png", "knit_cardigans_fulldress7.png",
        "knit_cardigans_fulldress8.png", "knit_cardigans_fulldress9.png",
        "knit_cardigans_fulldress10.png", "knit_cardigans_fulldress11.png"}},
      {6,
       Category::Eyelash,
       Names::Full,
       {"knit_cardigans_fulleyelash1.png", "knit_cardigans_fulleyelash2.png",
        "knit_cardigans_fulleyelash3.png", "knit_cardigans_fulleyelash4.png",
        "knit_cardigans_fulleyelash5.png", "knit_cardigans_fulleyelash6.png", nullptr, nullptr,
        nullptr}},
      {6,
       Category::Eyebrow,
       Names::Full,
       {"knit_cardigans_fulleyebrow1.png", "knit_cardigans_fulleyebrow2.png",
        "knit_cardigans_fulleyebrow3.png", "knit_cardigans_fulleyebrow4.png",
        "knit_cardigans_fulleyebrow5.png", "knit_cardigans_fulleyebrow6.png", nullptr, nullptr,
        nullptr}},
      {6,
       Category::Skirt,
       Names::Full,
       {"l6_fullpent2.png", "l6_fullpent1.png", "l6_fullpent3.png", "l6_fullpent4.png",
        "l6_fullpent5.png", "l6_fullpent6.png", "l6_fullpent7.png", "l6_fullpent8.png"}},
      {6,
       Category::Sweater,
       Names::Thumbnails,
       {"knitcardigans_sideview_sawetar1.png", "knitcardigans_sideview_sawetar11.png",
        "knitcardigans_sideview_sawetar2.png", "knitcardigans_sideview_sawetar3.png",
        "knitcardigans_sideview_sawetar4.png", "knitcardigans_sideview_sawetar5.png",
        "knitcardigans_sideview_sawetar6.png", "knitcardigans_sideview_sawetar7.png",
        "knitcardigans_sideview_sawetar8.png", "knitcardigans_sideview_sawetar9.png",
        "knitcardigans_sideview_sawetar10.png"}},
      {6,
       Category::Sweater,
       Names::Half,
       {"knitcardigans_sawetar1.png", "knitcardigans_sawetar11.png", "knitcardigans_sawetar2.png",
        "knitcardigans_sawetar3.png", "knitcardigans_sawetar4.png", "knitcardigans_sawetar5.png",
        "knitcardigans_sawetar6.png", "knitcardigans_sawetar7.png", "knitcardigans_sawetar8.png",
        "knitcardigans_sawetar9.png", "knitcardigans_sawetar10.png", "png.png"}},
      {6,
       Category::Sweater,
       Names::Full,
       {"knit_cardigans_fullsawetar1.png", "knit_cardigans_fullsawetar11.png",
        "knit_cardigans_fullsawetar2.png", "knit_cardigans_fullsawetar3.png",
        "knit_cardigans_fullsawetar4.png", "knit_cardigans_fullsawetar5.png",
        "knit_cardigans_fullsawetar6.png", "knit_cardigans_fullsawetar7.png",
        "knit_cardigans_fullsawetar8.png", "knit_cardigans_fullsawetar9.png",
        "knit_cardigans_fullsawetar10.png", "png.png"}},
      {6,
       Category::Shoes,
       Names::Full,
       {"knitcardigans_shoues1.png", "knitcardigans_shoues2.png", "knitcardigans_shoues3.png",
        "knitcardigans_shoues4.png", "knitcardigans_shoues5.png"}},
      {6,
       Category::Eyeshadow,
       Names::Thumbnails,
       {"knitcardigans_sideview_eyeshadow1.png", "knitcardigans_sideview_eyeshadow2.png",
        "knitcardigans_sideview_eyeshadow3.png", "knitcardigans_sideview_eyeshadow4.png",
        "knitcardigans_sideview_eyeshadow5.png", "knitcardigans_sideview_eyeshadow6.png",
        "knitcardigans_sideview_eyeshadow7.png", "knitcardigans_sideview_eyeshadow8.png",
        "knitcardigans_sideview_eyeshadow9.png"}},
  };
  return kLists;
}

// Flattens one entry into the shape of a row's expected list. The pointers are copied, not the
// text, so the result is usable as long as the catalogue's strings are. The length depends on the
// kind asked for: the level5 bracelet gives 3 thumbnails but 4 full names, because its last item
// has no thumbnail in that list.
std::vector<const char*> names_of(const CategoryCatalogue& entry, Names names) {
  if (names == Names::Thumbnails) return {entry.thumbnails.begin(), entry.thumbnails.end()};
  std::vector<const char*> out;
  // Null textures are kept, not skipped, so an item's position in the result stays its number
  // minus one.
  for (const Item& item : entry.items) out.push_back(names == Names::Half ? item.half : item.full);
  return out;
}

TEST(CatalogueNames, NamesOutsideTheRunsAreExact) {
  for (const NameList& list : name_lists()) {
    const CategoryCatalogue* entry = catalogue(list.level).find(list.category);
    // The list is reported as the enum's number: 0 for thumbnails, 1 for half, 2 for full.
    SCOPED_TRACE(::testing::Message()
                 << "level" << list.level << " " << category_name(list.category) << " list "
                 << static_cast<int>(list.names));
    // A failed ASSERT leaves the whole test, so the rows after this one are not compared; here it
    // keeps the null entry from being dereferenced below.
    ASSERT_NE(entry, nullptr);
    const std::vector<const char*> actual = names_of(*entry, list.names);
    // Equal lengths are needed before the loop, which indexes both vectors with the same i. It
    // also catches an item added to the catalogue but not to the row.
    ASSERT_EQ(actual.size(), list.expected.size());
    // Going through show compares the text instead of the addresses, and turns null into an
    // unquoted word that no quoted name can equal. A mismatch in one position does not stop the
    // others from being checked.
    for (std::size_t i = 0; i < actual.size(); ++i)
      EXPECT_EQ(show(actual[i]), show(list.expected[i])) << "position " << i + 1;
  }
}

// Thumbnail 5 of the level1 eyeshadow puts on item 4; every other thumbnail of every room is its
// own item.
TEST(CatalogueNames, OnlyTheLevel1EyeshadowMapsAThumbnailToAnotherItem) {
  // The pointer is used twice: to read the mapping, and further down as the identity of the one
  // entry to leave out of the sweep.
  const CategoryCatalogue* eyeshadow = catalogue(1).find(Category::Eyeshadow);
  ASSERT_NE(eyeshadow, nullptr);
  // Indexed by thumbnail number minus one: thumbnail 5 reads expected[4], which is 4, while
  // thumbnail 6 reads expected[5] and is its own item again. Item 5 is the one whose half and full
  // textures are null in the table above.
  const int expected[] = {1, 2, 3, 4, 4, 6};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(eyeshadow->item_for_thumbnail(k), expected[k - 1]) << k;
  for (int level = 1; level <= dressup::kPrincessCount; ++level)
    for (const CategoryCatalogue& entry : catalogue(level).categories)
      for (int k = 1; k <= entry.tested && &entry != eyeshadow; ++k)
        EXPECT_EQ(entry.item_for_thumbnail(k), k)
            << "level" << level << " " << category_name(entry.category);
}

// The full-view names of level2 carry "fulll" except lipstick and hair, which have the plain
// "full" (lipstick's "fulllipstick" is "full" + "lipstick").
TEST(CatalogueNames, Level2FullViewNamesCarryTheirSpelling) {
  // Pairs a category with the start of its full-view names. What follows the prefix, such as the
  // item number, is not checked by this test.
  struct Prefix {
    Category category;
    std::string_view prefix;
  };
  // Categories absent from this table are not looked at. Adding one that level2 lacks would fail
  // the null check on its entry.
  const Prefix kPrefixes[] = {
      {Category::EyeColour, "citrus_hued_fashion_fullleyecolors"},
      {Category::Lipstick, "citrus_hued_fashion_fulllipstick"},
      {Category::Eyelash, "citrus_hued_fashion_fullleyelash"},
      {Category::Eyebrow, "citrus_hued_fashion_fullleyebrow"},
      {Category::Eyeshadow, "citrus_hued_fashion_fullleyeglow"},
      {Category::Earring, "citrus_hued_fashion_fulllearring"},
      {Category::Necklace, "citrus_hued_fashion_fulllnacklas"},
      {Category::Hair, "citrus_hued_fashion_fullhair"},
      {Category::Top, "citrus_hued_fashion_fullldress"},
      {Category::Skirt, "citrus_hued_fashion_fulllpent"},
      {Category::Shoes, "citrus_hued_fashion_fulllshoes"},
  };
  for (const Prefix& p : kPrefixes) {
    const CategoryCatalogue* entry = catalogue(2).find(p.category);
    ASSERT_NE(entry, nullptr) << category_name(p.category);
    for (const Item& item : entry->items) {
      // Must come before the string_view below, which cannot be built from a null pointer. It also
      // demands that each item in these categories has a full texture.
      ASSERT_NE(item.full, nullptr);
      const std::string_view full = item.full;
      // The blank texture is let through because a none item uses it in place of a name with the
      // room's prefix.
      EXPECT_TRUE(full == kBlankTexture || full.starts_with(p.prefix)) << full;
    }
  }
}

// Needs a non-null name, which is why the thumbnail and texture checks below test the pointer
// first. The size test rejects a bare ".png", which has 4 characters, while "png.png" with 7
// passes. The endings are case-sensitive, so ".PNG" fails.
bool is_image_name(const char* name) {
  const std::string_view n(name);
  return n.size() > 4 && (n.ends_with(".png") || n.ends_with(".jpg"));
}

// Rules every room keeps: image names only, none item last and blank, thumbnails in item order,
// no texture in a view without a layer, categories in category order.
TEST(CatalogueNames, EveryRoomKeepsTheSharedRules) {
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    const Catalogue& cat = catalogue(level);
    EXPECT_TRUE(is_image_name(cat.half_character) && is_image_name(cat.full_character) &&
                is_image_name(cat.background));
    for (std::size_t i = 0; i < cat.categories.size(); ++i) {
      const CategoryCatalogue& entry = cat.categories[i];
      SCOPED_TRACE(::testing::Message()
                   << "level" << level << " " << category_name(entry.category));
      // Strictly less, so a category listed twice in a room fails as well as one out of order. The
      // first entry has nothing before it to compare with.
      if (i > 0) {
        EXPECT_LT(index_of(cat.categories[i - 1].category), index_of(entry.category));
      }
      const bool has_none = entry.none_thumbnail != 0;
      // Ties tested to the items other than none. For the level5 bracelet, 4 items with a none
      // item give 3.
      ASSERT_EQ(entry.tested, entry.item_count() - (has_none ? 1 : 0));
      // Guards the thumbnails index in the item loop: an ordinary item k reads element k - 1, and
      // k goes up to tested. Having more thumbnails than tested is allowed.
      ASSERT_LE(entry.tested, static_cast<int>(entry.thumbnails.size()));
      for (const char* name : entry.thumbnails) EXPECT_TRUE(name && is_image_name(name));
      // Null is valid here and means that the category has no layer in that view; the item loop
      // below relies on this reading.
      for (const char* name : {entry.initial_half, entry.initial_full})
        EXPECT_TRUE(!name || is_image_name(name)) << show(name);
      for (int k = 1; k <= entry.item_count(); ++k) {
        const Item& item = entry.item(k);
        // True for the last item alone, and just in categories that have a none item. For that
        // item the thumbnail lookup below takes kNoneThumbnail and leaves the array unread, where
        // k - 1 could lie past its end.
        const bool none = has_none && k == entry.item_count();
        ASSERT_NE(item.thumbnail, nullptr) << "item " << k;
        EXPECT_EQ(show(item.thumbnail),
                  show(none ? kNoneThumbnail : entry.thumbnails[static_cast<std::size_t>(k - 1)]))
            << "item " << k;
        // Runs the same three checks on both views, pairing each texture with whether its view has
        // a layer.
        for (auto [name, layer] : {std::pair{item.half, entry.initial_half != nullptr},
                                   std::pair{item.full, entry.initial_full != nullptr}}) {
          // The rule goes one way: a texture needs a layer, but a layer may lack a texture, as
          // with the null half name of level1 eyeshadow item 5.
          EXPECT_TRUE(layer || !name) << "item " << k << " has a texture but no layer";
          EXPECT_TRUE(!name || is_image_name(name)) << show(name);
          // Applies to a none item in a view with a layer, where null is not enough and the blank
          // texture is required. The level5 bracelet's none item has a null half name, which
          // passes because that view has no layer.
          EXPECT_TRUE(!none || !layer || (name && std::string_view(name) == kBlankTexture))
              << "none item";
        }
      }
    }
  }
}

}  // namespace
}  // namespace dressup
