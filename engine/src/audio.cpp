// SPDX-License-Identifier: MIT
// The audio engine keeps the values the game set (volumes read back as set) and hands the backend
// what it can play: resource paths and volumes clamped to 0..1. A missing sound file is a log line;
// missing music is remembered, to start if its file arrives.
#include "tarnix/audio.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "tarnix/files.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

// Anything at or above 1.0 is full volume; NaN and negatives are silence.
float backend_volume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// --- Null backend ---

void NullAudioBackend::play_music(const std::string& path, bool loop) {
  music_ = path;
  loop_ = loop;
  playing_ = true;
  position_ = 0.0;
}

void NullAudioBackend::stop_music() {
  playing_ = false;
  position_ = 0.0;
}

void NullAudioBackend::play_effect(std::uint32_t id, const std::string& path) {
  effects_.push_back({id, path, true});
}

void NullAudioBackend::stop_effect(std::uint32_t id) {
  for (Effect& effect : effects_) {
    if (effect.id == id) effect.playing = false;
  }
}

void NullAudioBackend::stop_all_effects() {
  for (Effect& effect : effects_) effect.playing = false;
}

// Music plays on while the frame loop is stopped, muted or not.
void NullAudioBackend::advance(double seconds) {
  if (playing_) position_ += seconds;
}

// --- Engine ---

AudioEngine::AudioEngine(const FileSystem& files)
    : files_(files), backend_(std::make_unique<NullAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

// The new backend starts with the volumes already set.
void AudioEngine::set_backend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  backend_->set_music_volume(backend_volume(music_volume_));
  backend_->set_effects_volume(backend_volume(effects_volume_));
}

// The resource path of a playable sound, or nothing (and one log line).
std::optional<std::string> AudioEngine::sound_path(std::string_view file) const {
  if (!FileSystem::is_valid_name(file)) {
    log("audio: refused sound name \"" + std::string(file) + "\": not a plain file name");
    return std::nullopt;
  }
  std::string path = files_.resource_path(file);
  // Only a regular file reaches the backend: opening a FIFO or a device would block or never end.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    log("audio: cannot play \"" + std::string(file) + "\": no such sound file");
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    log("audio: cannot play \"" + std::string(file) + "\": not a regular file");
    return std::nullopt;
  }
  return path;
}

// Whatever played stops, even when the new file cannot be played; a missing one is awaited.
void AudioEngine::play_background_music(std::string_view file, bool loop) {
  std::optional<std::string> path = sound_path(file);
  if (!path) {
    stop_background_music();
    if (FileSystem::is_valid_name(file)) {
      awaited_music_ = std::string(file);
      awaited_loop_ = loop;
    }
    return;
  }
  awaited_music_.clear();
  music_ = std::string(file);
  backend_->play_music(*path, loop);
}

void AudioEngine::stop_background_music() {
  awaited_music_.clear();
  backend_->stop_music();
}

// Asked quietly: the missing file was reported when the music was asked for.
bool AudioEngine::start_arrived_music() {
  if (awaited_music_.empty()) return false;
  struct stat st {};
  const std::string path = files_.resource_path(awaited_music_);
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const std::string file = awaited_music_;
  play_background_music(file, awaited_loop_);
  return true;
}

bool AudioEngine::is_background_music_playing() const {
  return backend_->music_playing();
}

void AudioEngine::set_background_music_volume(float volume) {
  music_volume_ = volume;
  backend_->set_music_volume(backend_volume(volume));
}

void AudioEngine::set_effects_volume(float volume) {
  effects_volume_ = volume;
  backend_->set_effects_volume(backend_volume(volume));
}

// An id is handed out even when the file is missing: the game only ever stops it again.
std::uint32_t AudioEngine::play_effect(std::string_view file) {
  const std::uint32_t id = next_effect_id_;
  next_effect_id_ = next_effect_id_ == UINT32_MAX ? 1 : next_effect_id_ + 1;
  if (std::optional<std::string> path = sound_path(file)) backend_->play_effect(id, *path);
  return id;
}

void AudioEngine::stop_effect(std::uint32_t id) {
  if (id != 0) backend_->stop_effect(id);
}

void AudioEngine::stop_all_effects() {
  backend_->stop_all_effects();
}

void AudioEngine::advance(double seconds) {
  backend_->advance(seconds);
}

}  // namespace tarnix
