// SPDX-License-Identifier: MIT
// Background music and sound effects on SDL2_mixer. Without an audio device or MP3 decoding the
// backend says so once in the log and plays on silently, keeping the state a real one would have.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tarnix/audio.h"

namespace wardrova::desktop {

// The mixer volume (0 .. MIX_MAX_VOLUME) for an engine volume: 0.0 is silent, 1.0 and above is
// full volume, anything below zero or not a number is silent.
int mixer_volume(float volume);

class SdlAudioBackend : public tarnix::AudioBackend {
 public:
  // Opens the default audio device (SDL_AUDIODRIVER chooses the driver). Effects use at most
  // `max_channels` mixer channels at once; a further effect is dropped with a log line.
  explicit SdlAudioBackend(int max_channels = 32);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // False when the backend plays silently.
  bool audible() const { return silent_ == nullptr; }

  void play_music(const std::string& path, bool loop) override;
  void stop_music() override;
  bool music_playing() const override;
  void set_music_volume(float volume) override;
  void set_effects_volume(float volume) override;
  void play_effect(std::uint32_t id, const std::string& path) override;
  void stop_effect(std::uint32_t id) override;
  void stop_all_effects() override;

  // Mixer channels in use for effects (for tests).
  int channel_count() const { return static_cast<int>(channel_ids_.size()); }
  // The id of the effect sounding on `channel`, 0 when it is quiet.
  std::uint32_t effect_on_channel(int channel) const;

 private:
  bool open_device();
  Mix_Chunk* chunk_for(const std::string& path);
  // A free channel, growing the channel count up to the limit; -1 when all are busy.
  int free_channel();

  int max_channels_;
  // Set while playing silently; every call then goes here instead of to the mixer.
  std::unique_ptr<tarnix::NullAudioBackend> silent_;
  bool mixer_open_ = false;
  Mix_Music* music_ = nullptr;
  int effects_volume_ = MIX_MAX_VOLUME;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  // The id of the effect last started on each channel (0 = none).
  std::vector<std::uint32_t> channel_ids_;
};

}  // namespace wardrova::desktop
