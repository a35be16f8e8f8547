// SPDX-License-Identifier: MIT
// Walks every field of the catalogue that names a file, so a name added to a table is checked
// against the pack without touching the tests.
#include "pack_names.h"

#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "tools/assetgen/frame_table.h"

namespace resources_test {
namespace {

// A null field means there is no file to name, and it must be skipped because building a
// std::string from a null pointer is undefined. The set keeps a name that several items or rooms
// share only once.
void add(std::set<std::string>* names, const char* name) {
  if (name) names->insert(name);
}

}  // namespace

std::string pack_dir() {
  return WARDROVA_RESOURCE_DIR;
}
std::string pack_path(const std::string& name) {
  return pack_dir() + "/" + name;
}

std::set<std::string> room_catalogue_names(int level) {
  std::set<std::string> names;
  const dressup::Catalogue& room = dressup::catalogue(level);
  add(&names, room.half_character);
  add(&names, room.full_character);
  add(&names, room.background);
  for (const dressup::CategoryCatalogue& cat : room.categories) {
    for (const char* t : cat.thumbnails) add(&names, t);
    for (const dressup::Item& it : cat.items) {
      add(&names, it.thumbnail);
      add(&names, it.half);
      add(&names, it.full);
    }
    // The pictures a category starts with are fields of their own, outside its item list, so the
    // loop above does not reach them.
    add(&names, cat.initial_half);
    add(&names, cat.initial_full);
  }
  return names;
}

std::set<std::string> names_the_game_uses() {
  std::set<std::string> names;
  for (const assetgen::FrameAsset& f : assetgen::kFrameAssets) add(&names, f.name);
  // Levels count from 1, hence the inclusive bound. merge moves over the names not yet present,
  // and the rest go away with the temporary set.
  for (int level = 1; level <= dressup::kPrincessCount; ++level)
    names.merge(room_catalogue_names(level));
  return names;
}

std::set<std::string> room_backgrounds() {
  std::set<std::string> names;
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    const dressup::Catalogue& room = dressup::catalogue(level);
    add(&names, room.background);
    // A room without a Background category gives null here and contributes only its own
    // background. Thumbnails are left out because the full-screen test demands 768 by 1024 of
    // every name returned.
    if (const dressup::CategoryCatalogue* bg = room.find(dressup::Category::Background))
      for (const dressup::Item& it : bg->items) {
        add(&names, it.half);
        add(&names, it.full);
      }
  }
  return names;
}

}  // namespace resources_test
