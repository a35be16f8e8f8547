// Textures by image name, each retained once by the cache. A name is read from disk once while it
// stays cached; a failed load leaves no entry, so the next request tries the disk again.
#include "tarnix/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "files_internal.h"
#include "image_codec.h"
#include "tarnix/files.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

// One preload job: filled by a worker thread, logged and turned into a texture on the caller's.
struct Decoded {
  std::string name;
  detail::DecodeResult result;
  std::string read_error;
  bool read = false;
};

using TextureMap = std::map<std::string, Texture*, std::less<>>;
using CountMap = std::map<std::string, std::size_t, std::less<>>;

// Runs on any thread: no logging, no reference counting.
void decode_one(const FileSystem& files, Decoded& job) {
  job.read = FileSystem::is_valid_name(job.name);
  detail::ReadResult bytes = detail::read_resource_quiet(files, job.name);
  if (!bytes.bytes) {
    job.read_error = bytes.error;
    return;
  }
  job.result = detail::decode_image_quiet(*bytes.bytes);
}

// On the cache's thread: logs the outcome and caches the texture; null when the load failed.
Texture* adopt(Decoded& job, TextureMap& textures, CountMap& reads) {
  if (!job.read) {
    log("texture: refused image name \"" + job.name + "\": not a plain file name");
    return nullptr;
  }
  ++reads[job.name];
  if (!job.read_error.empty()) {
    log("texture: cannot read \"" + job.name + "\": " + job.read_error);
    return nullptr;
  }
  if (!job.result.image) {
    log("texture: cannot decode \"" + job.name + "\": " + job.result.error);
    return nullptr;
  }
  Texture* texture = Texture::create_retained(*job.result.image, job.name);
  textures.emplace(job.name, texture);
  return texture;
}

}  // namespace

TextureCache::TextureCache(const FileSystem& files) : files_(files) {}

TextureCache::~TextureCache() {
  remove_all_textures();
}

Texture* TextureCache::add_image(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Decoded job{std::string(name), {}, {}, false};
  decode_one(files_, job);
  return adopt(job, textures_, reads_);
}

void TextureCache::remove_all_textures() {
  for (auto& [name, texture] : textures_) texture->release();
  textures_.clear();
}

void TextureCache::remove_unused_textures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (entry.second->reference_count() > 1) return false;
    entry.second->release();
    return true;
  });
}

bool TextureCache::contains(std::string_view name) const {
  return textures_.contains(name);
}

std::vector<std::string> TextureCache::names() const {
  std::vector<std::string> out;
  out.reserve(textures_.size());
  for (const auto& [name, texture] : textures_) out.push_back(name);
  return out;
}

std::size_t TextureCache::read_count(std::string_view name) const {
  const auto it = reads_.find(name);
  return it == reads_.end() ? 0 : it->second;
}

// Reading and decoding run on worker threads; logging, texture creation and the cache itself stay
// on the calling thread.
void TextureCache::preload(const std::vector<std::string>& names) {
  std::vector<Decoded> jobs;
  for (const std::string& name : names) {
    const bool queued =
        std::any_of(jobs.begin(), jobs.end(), [&](const Decoded& d) { return d.name == name; });
    if (!contains(name) && !queued) jobs.push_back({name, {}, {}, false});
  }
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) decode_one(files_, jobs[i]);
  };
  const std::size_t thread_count =
      std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < thread_count; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();

  for (Decoded& job : jobs) adopt(job, textures_, reads_);
}

}  // namespace tarnix
