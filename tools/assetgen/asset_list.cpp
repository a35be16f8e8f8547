// SPDX-License-Identifier: MIT
// Walks the frame table and the six catalogues into one list of recipes. The first use of a name
// decides its recipe; later uses of the same name (an initial texture that is also an item, a
// texture two rooms share) only add their users.
#include "tools/assetgen/asset_list.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "tools/assetgen/design_canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/room_tables.h"
#include "tools/assetgen/thumbnail_fit.h"

namespace assetgen {
namespace {

using dressup::Catalogue;
using dressup::Category;
using dressup::CategoryCatalogue;

constexpr int kScreenWidth = 768, kScreenHeight = 1024;

// The frame table's carousel cards are the registry's, each drawn for her own princess.
constexpr bool cards_are_the_registrys() {
  int cards = 0;
  for (const FrameAsset& f : kFrameAssets) {
    if (f.kind != FrameKind::Card) continue;
    ++cards;
    if (f.level < 1 || f.level > dressup::kPrincessCount ||
        std::string_view(f.name) != dressup::princess(f.level).card_image)
      return false;
  }
  return cards == dressup::kPrincessCount;
}
static_assert(cards_are_the_registrys(), "asset_list: a card per princess, named as her row says");

constexpr std::uint32_t panel_bit(Category c) {
  return 1u << dressup::index_of(c);
}

class Collector {
 public:
  void add(Asset a) {
    const auto [at, fresh] = index_.try_emplace(a.name, assets_.size());
    if (fresh) {
      assets_.push_back(std::move(a));
      return;
    }
    Asset& first = assets_[at->second];
    first.users |= a.users;
    first.openers |= a.openers;
    first.panels |= a.panels;
    if (first.kind != a.kind || first.width != a.width || first.height != a.height)
      std::fprintf(stderr, "assetgen: \"%s\" is used in two roles; drawn as its first (%dx%d)\n",
                   a.name.c_str(), first.width, first.height);
  }
  // A use of a name some recipe already draws.
  void use(const char* name, Users users, std::uint32_t panels) {
    const auto at = index_.find(name);
    assert(at != index_.end() && "asset_list: a use of a name nothing draws");
    if (at == index_.end()) return;
    assets_[at->second].users |= users;
    assets_[at->second].panels |= panels;
  }
  std::vector<Asset> take() { return std::move(assets_); }

 private:
  std::vector<Asset> assets_;
  std::unordered_map<std::string, std::size_t> index_;
};

// The item number written into a name that no item lists (level3's dress 10): its last run of
// digits that is not a room tag such as "l3".
int number_in_name(std::string_view name) {
  int number = 1;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) continue;
    std::size_t j = i;
    int value = 0;
    while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j])))
      value = value * 10 + (name[j++] - '0');
    if (i == 0 || name[i - 1] != 'l') number = value;
    i = j;
  }
  return number;
}

// The number of the item whose half or full texture is `name`, if any.
std::optional<int> find_item(const CategoryCatalogue& cat, std::string_view name) {
  for (int k = 1; k <= cat.item_count(); ++k) {
    const dressup::Item& it = cat.item(k);
    if ((it.half && name == it.half) || (it.full && name == it.full)) return k;
  }
  return std::nullopt;
}

// A layer image is cut around its sprite's design place: just large enough to hold the feature
// drawn where it belongs on the princess.
Asset layer(const char* name, int level, Category c, View view, int item) {
  const std::optional<LayerSlot> slot = layer_slot(level, c, view);
  if (!slot)
    std::fprintf(stderr, "assetgen: level%d has no %s layer in the %s view for \"%s\"\n", level,
                 std::string(dressup::category_name(c)).c_str(),
                 view == View::Half ? "half" : "full", name);
  const Point place = slot ? slot->place : character_place(level, view);
  const Look look = make_look(level, view);
  const CutSize size = cut_size([&](cairo_t* cr) { paint_feature(cr, look, c, item); }, place);
  return {.name = name,
          .kind = AssetKind::Layer,
          .width = size.width,
          .height = size.height,
          .level = level,
          .category = c,
          .view = view,
          .item = item,
          .place = place,
          .users = room_user(level)};
}

// Character sprites keep at least a close-up's or a whole figure's frame, whatever their pose: the
// extra room is clear.
constexpr CutSize kHalfBodyFrame{500, 800}, kFullBodyFrame{420, 960};

Asset body(const char* name, int level, View view, int tone) {
  const Point place = character_place(level, view);
  const Look look = make_look(level, view);
  const Rgb skin = skin_of(level, tone);
  const CutSize drawn = cut_size([&](cairo_t* cr) { paint_body(cr, look, skin); }, place);
  const CutSize frame = view == View::Half ? kHalfBodyFrame : kFullBodyFrame;
  const CutSize size{std::max(drawn.width, frame.width), std::max(drawn.height, frame.height)};
  return {.name = name,
          .kind = AssetKind::Body,
          .width = size.width,
          .height = size.height,
          .level = level,
          .view = view,
          .item = tone,
          .place = place,
          .users = room_user(level)};
}

Asset room_picture(const char* name, int level, int scene) {
  return {.name = name,
          .kind = AssetKind::RoomPicture,
          .width = kScreenWidth,
          .height = kScreenHeight,
          .level = level,
          .item = scene,
          .users = room_user(level)};
}

void add_none_pictures(Collector& out) {
  out.add({.name = dressup::kNoneThumbnail,
           .kind = AssetKind::NoneIcon,
           .width = kNoneIconSize,
           .height = kNoneIconSize});
  out.add({.name = dressup::kBlankTexture, .kind = AssetKind::Blank, .width = 4, .height = 4});
}

void add_thumbnails(Collector& out, int level, const CategoryCatalogue& cat) {
  const std::optional<PixelSize> px = thumbnail_pixels(level, cat.category);
  if (!px) {
    std::fprintf(stderr, "assetgen: level%d has no %s panel; its thumbnails get a default size\n",
                 level, std::string(dressup::category_name(cat.category)).c_str());
  }
  const PixelSize size = px.value_or(PixelSize{100, 100});
  for (std::size_t i = 0; i < cat.thumbnails.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // Thumbnails no panel shows (beyond `tested`) have no item; they show the item of their number.
    const int item = k <= cat.tested ? cat.item_for_thumbnail(k) : k;
    out.add({.name = cat.thumbnails[i],
             .kind = AssetKind::Thumbnail,
             .width = size.width,
             .height = size.height,
             .level = level,
             .category = cat.category,
             .item = item,
             .users = room_user(level),
             .panels = panel_bit(cat.category)});
  }
}

// What texture `name` of category `cat` in `view` is: a body for the skin colour, a picture for the
// background, else the category's layer.
Asset texture(const char* name, int level, const CategoryCatalogue& cat, View view, int item) {
  switch (cat.category) {
    case Category::SkinColour:
      return body(name, level, view, item);
    case Category::Background:
      return room_picture(name, level, item);
    default:
      return layer(name, level, cat.category, view, item);
  }
}

void add_item_textures(Collector& out, int level, const CategoryCatalogue& cat) {
  for (int k = 1; k <= cat.item_count(); ++k) {
    const dressup::Item& it = cat.item(k);
    if (std::string_view(it.thumbnail) == dressup::kNoneThumbnail) {  // blank textures
      for (const char* name : {it.thumbnail, it.half, it.full})
        if (name) out.use(name, room_user(level), panel_bit(cat.category));
      continue;
    }
    for (const auto& [name, view] :
         {std::pair{it.half, View::Half}, std::pair{it.full, View::Full}}) {
      if (!name) continue;
      Asset a = texture(name, level, cat, view, k);
      a.panels = panel_bit(cat.category);
      out.add(std::move(a));
    }
  }
  // The princess as she starts: the room puts these on as it opens.
  for (const char* initial : {cat.initial_half, cat.initial_full}) {
    if (!initial) continue;
    Asset a = texture(initial, level, cat, initial == cat.initial_half ? View::Half : View::Full,
                      item_of_texture(cat, initial));
    a.openers = room_user(level);
    out.add(std::move(a));
  }
}

// What the room itself draws or parks as it opens.
Asset opening(Asset a) {
  a.openers = a.users;
  return a;
}

void add_room(Collector& out, int level) {
  const Catalogue& room = dressup::catalogue(level);
  const CategoryCatalogue* skin = room.find(Category::SkinColour);
  const int half_tone = skin ? item_of_texture(*skin, room.half_character) : 1;
  const int full_tone = skin ? item_of_texture(*skin, room.full_character) : 1;
  out.add(opening(body(room.half_character, level, View::Half, half_tone)));
  out.add(opening(body(room.full_character, level, View::Full, full_tone)));
  // The plain room of levels 2-6 is scene 0; level1 starts on its first background.
  const CategoryCatalogue* backgrounds = room.find(Category::Background);
  const int scene = backgrounds ? find_item(*backgrounds, room.background).value_or(0) : 0;
  out.add(opening(room_picture(room.background, level, scene)));
  for (const CategoryCatalogue& cat : room.categories) {
    add_thumbnails(out, level, cat);
    add_item_textures(out, level, cat);
  }
}

// A file one room's panel alone needs, and nothing its room opens with, travels in that panel's
// pack, so the panel waits only for its own pictures. A panel that shares a file with another
// panel of its room keeps all its files in the room's rest: it then waits for that one pack.
void assign_panel_packs(std::vector<Asset>& assets) {
  std::uint32_t shared[dressup::kPrincessCount + 1] = {};  // per room, the panels sharing a file
  const auto behind = [](const Asset& a) {                 // in a room's packs, not its opening one
    for (int level = 1; level <= dressup::kPrincessCount; ++level)
      if (a.users == room_user(level) && (a.openers & a.users) == 0) return level;
    return 0;
  };
  for (const Asset& a : assets)
    if (const int level = behind(a); level != 0 && std::popcount(a.panels) > 1)
      shared[level] |= a.panels;
  for (Asset& a : assets) {
    const int level = behind(a);
    if (level == 0 || std::popcount(a.panels) != 1 || (a.panels & shared[level]) != 0) continue;
    a.panel = std::countr_zero(a.panels);
  }
}

}  // namespace

int item_of_texture(const CategoryCatalogue& cat, std::string_view name) {
  return find_item(cat, name).value_or(number_in_name(name));
}

bool Asset::is_jpeg() const {
  return name.ends_with(".jpg");
}

std::vector<Asset> collect_assets() {
  Collector out;
  for (const FrameAsset& f : kFrameAssets)
    out.add({.name = f.name,
             .kind = AssetKind::Frame,
             .width = f.width,
             .height = f.height,
             .level = f.level,
             .frame = &f,
             .users = users_of(f),
             .openers = users_of(f) & ~kFrontScreens});
  add_none_pictures(out);
  for (int level = 1; level <= dressup::kPrincessCount; ++level) add_room(out, level);
  std::vector<Asset> assets = out.take();
  assign_panel_packs(assets);
  return assets;
}

}  // namespace assetgen
