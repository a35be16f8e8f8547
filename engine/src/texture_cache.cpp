// SPDX-License-Identifier: MIT
// Textures by image name, each retained once by the cache. A name is read from disk once while it
// stays cached; a failed load leaves no entry, so the next request tries the disk again, but each
// name's failure is logged only the first time (a damaged picture asked for by every screen built
// would otherwise flood the log). The cache's decoded bytes stay within its budget wherever the
// scene allows: past it, every texture that only the cache holds is let go.
#include "tarnix/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "files_internal.h"
#include "image_codec.h"
#include "tarnix/files.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

// One load job: filled by a worker thread (read, decoded and premultiplied into a texture that the
// job holds), then logged and cached on the caller's thread.
struct Release {
  void operator()(Texture* t) const { t->release(); }
};

struct Decoded {
  explicit Decoded(std::string n) : name(std::move(n)) {}
  std::string name;
  std::unique_ptr<Texture, Release> texture;  // the job's reference until the cache takes it
  std::string read_error, decode_error;
  bool read = false;  // the name was valid, so the disk was asked
};

using TextureMap = std::map<std::string, Texture*, std::less<>>;
using CountMap = std::map<std::string, std::size_t, std::less<>>;
using NameSet = std::set<std::string, std::less<>>;

// Runs on any thread: no logging, no shared state (a texture is only made, never shared, here).
void decode_one(const FileSystem& files, Decoded& job) {
  job.read = FileSystem::is_valid_name(job.name);
  ReadResult bytes = detail::read_resource_quiet(files, job.name);
  if (!bytes.bytes) {
    job.read_error = bytes.error;
    return;
  }
  detail::DecodeResult result = detail::decode_image_quiet(*bytes.bytes);
  if (!result.image) {
    job.decode_error = result.error;
    return;
  }
  job.texture.reset(Texture::create_retained(std::move(*result.image), job.name));
}

// One line for a name's first failure; later failures of the same name stay quiet.
void report_once(NameSet& reported, const std::string& name, const std::string& line) {
  if (reported.insert(name).second) log(line);
}

// On the cache's thread: logs the outcome and caches the texture; null when the load failed.
Texture* adopt(Decoded& job, TextureMap& textures, CountMap& reads, NameSet& reported) {
  if (!job.read) {
    report_once(reported, job.name,
                "texture: refused image name \"" + job.name + "\": not a plain file name");
    return nullptr;
  }
  ++reads[job.name];
  if (!job.read_error.empty()) {
    report_once(reported, job.name, "texture: cannot read \"" + job.name + "\": " + job.read_error);
    return nullptr;
  }
  if (!job.texture) {
    report_once(reported, job.name,
                "texture: cannot decode \"" + job.name + "\": " + job.decode_error);
    return nullptr;
  }
  Texture* texture = job.texture.release();
  textures.emplace(job.name, texture);
  return texture;
}

// The jobs for the names not cached yet, each name once.
std::vector<Decoded> jobs_for(const std::vector<std::string>& names, const TextureMap& textures) {
  std::vector<Decoded> jobs;
  for (const std::string& name : names) {
    const bool queued =
        std::any_of(jobs.begin(), jobs.end(), [&](const Decoded& d) { return d.name == name; });
    if (!textures.contains(name) && !queued) jobs.emplace_back(name);
  }
  return jobs;
}

// A build without threads (the web build) decodes on the calling thread alone.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

// Every job decoded, on as many threads as there are cores (the calling one among them).
void decode_all(const FileSystem& files, std::vector<Decoded>& jobs) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) decode_one(files, jobs[i]);
  };
  const unsigned cores = kThreadsAvailable ? std::thread::hardware_concurrency() : 1u;
  const std::size_t thread_count = std::min<std::size_t>(jobs.size(), std::max(1u, cores));
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < thread_count; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
}

}  // namespace

TextureCache::TextureCache(const FileSystem& files) : files_(files) {}

TextureCache::~TextureCache() {
  remove_all_textures();
}

Texture* TextureCache::add_image(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Decoded job{std::string(name)};
  decode_one(files_, job);
  Texture* texture = adopt(job, textures_, reads_, reported_);
  if (texture != nullptr) {
    bytes_ += texture->pixels().size();
    keep_within_budget({job.name});
  }
  return texture;
}

void TextureCache::release(Texture* texture) {
  bytes_ -= texture->pixels().size();
  if (release_listener_) release_listener_(texture->id());
  texture->release();
}

Texture* TextureCache::add_image_if_present(std::string_view name) {
  std::error_code error;
  if (pictures_come_later_ && !textures_.contains(name) && FileSystem::is_valid_name(name) &&
      !std::filesystem::exists(files_.resource_path(name), error))
    return nullptr;
  return add_image(name);
}

void TextureCache::remove_all_textures() {
  for (auto& [name, texture] : textures_) release(texture);
  textures_.clear();
}

void TextureCache::remove_unused_textures() {
  let_go_unused({});
}

void TextureCache::keep_within_budget(const std::vector<std::string>& keep) {
  if (bytes_ > budget_) let_go_unused(keep);
}

void TextureCache::let_go_unused(const std::vector<std::string>& keep) {
  std::erase_if(textures_, [&](const auto& entry) {
    if (entry.second->reference_count() > 1) return false;
    if (std::find(keep.begin(), keep.end(), entry.first) != keep.end()) return false;
    release(entry.second);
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

// Reading, decoding and premultiplying run on worker threads; logging and the cache itself stay
// on the calling thread.
void TextureCache::preload(const std::vector<std::string>& names) {
  std::vector<Decoded> jobs = jobs_for(names, textures_);
  decode_all(files_, jobs);
  for (Decoded& job : jobs) {
    if (Texture* texture = adopt(job, textures_, reads_, reported_)) {
      bytes_ += texture->pixels().size();
    }
  }
  keep_within_budget(names);
}

// What could not be loaded is forgotten without a trace, as if never asked for.
void TextureCache::prefetch(const std::vector<std::string>& names) {
  std::vector<Decoded> jobs = jobs_for(names, textures_);
  decode_all(files_, jobs);
  for (Decoded& job : jobs) {
    if (job.texture) bytes_ += adopt(job, textures_, reads_, reported_)->pixels().size();
  }
  keep_within_budget(names);
}

}  // namespace tarnix
