// SPDX-License-Identifier: MIT
// Textures by image name. A name is read from disk once while it stays cached; a failed load is not
// cached (the next request reads the disk again) and is logged the first time only. Past a budget
// of decoded bytes, the pictures nothing else holds (none of them drawn in the current scene) are
// let go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarnix/texture.h"

namespace tarnix {

class FileSystem;

class TextureCache {
 public:
  // The decoded bytes the cache holds before it lets go of the textures nothing else holds.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{256} << 20;

  explicit TextureCache(const FileSystem& files);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The cached texture, or the image loaded now; null when it cannot be loaded, with one log line
  // the first time this name fails in the cache's life. Past the budget, the next load may let go
  // of a texture nothing has retained, so a caller retains what it gets at once (a sprite does).
  Texture* add_image(std::string_view name);
  // The same for a picture that may arrive later: once pictures_come_later(true) was said (a host
  // that fetches resources while the game runs), null and no log line while its file is not
  // there; asked again, it is loaded then. Otherwise exactly add_image.
  Texture* add_image_if_present(std::string_view name);
  void pictures_come_later(bool on) { pictures_come_later_ = on; }
  // Forgets every texture; textures still held elsewhere stay alive there.
  void remove_all_textures();
  // Forgets the textures that nothing else holds.
  void remove_unused_textures();
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;
  // How often a name was read from disk (tests check it is once).
  std::size_t read_count(std::string_view name) const;
  // The decoded pixel bytes of every cached texture.
  std::size_t bytes() const { return bytes_; }
  void set_budget_bytes(std::size_t budget) { budget_ = budget; }
  // Decodes several names on all cores and caches them (construction of a room loads many).
  void preload(const std::vector<std::string>& names);
  // Told the id of every texture the cache lets go (a GPU frees what it uploaded from it).
  void set_release_listener(std::function<void(std::uint64_t id)> listener) {
    release_listener_ = std::move(listener);
  }
  // The same, for names about to be asked for by add_image: a name that cannot be loaded is left
  // alone (not logged, not counted, not cached), so that add_image tries and reports it as usual.
  void prefetch(const std::vector<std::string>& names);

 private:
  // Over budget, the textures nothing else holds are let go, except those named in `keep` (the
  // ones just loaded for a caller that has not taken them yet).
  void keep_within_budget(const std::vector<std::string>& keep);
  // Lets go of every texture only the cache holds, except those named in `keep`.
  void let_go_unused(const std::vector<std::string>& keep);
  // The one place a cached texture is let go.
  void release(Texture* texture);

  const FileSystem& files_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = kDefaultBudgetBytes;
  std::map<std::string, Texture*, std::less<>> textures_;  // retained
  std::map<std::string, std::size_t, std::less<>> reads_;
  // Names whose failure has been logged; kept through remove_all_textures, so once per run.
  std::set<std::string, std::less<>> reported_;
  std::function<void(std::uint64_t)> release_listener_;
  bool pictures_come_later_ = false;
};

}  // namespace tarnix
