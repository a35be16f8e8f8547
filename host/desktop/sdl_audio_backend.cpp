// SPDX-License-Identifier: MIT
// SDL2_mixer backend: one music stream, effects on mixer channels tagged with the engine's ids so
// that stopping an id never silences a later effect that reused the channel.
#include "sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

// Plays music and effects through SDL_mixer, or passes the calls to a NullAudioBackend when the
// device cannot be opened. The constructor settles which: silent_ is set when open_device fails,
// and the play, stop and volume methods test it first. An effect goes from chunk_for, which keeps
// loaded sounds by path, through free_channel to Mix_PlayChannel. channel_ids_ holds one id per
// mixer channel and must grow together with the mixer's own channels.
constexpr int kSampleRate = 44100;
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 8;

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 0.003 rounds down to silence.
int mixer_volume(float volume) {
  if (!(volume > 0.0f)) return 0;  // also NaN
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// At least one channel is allowed even when the caller asks for zero or fewer.
SdlAudioBackend::SdlAudioBackend(int max_channels) : max_channels_(std::max(1, max_channels)) {
  if (!open_device()) silent_ = std::make_unique<tarnix::NullAudioBackend>();
}

SdlAudioBackend::~SdlAudioBackend() {
  // When opening failed, open_device has already undone its own steps.
  if (!mixer_open_) return;
  // Playback stops before the sounds are freed, and they are freed before the mixer closes. The
  // rest is shut down in the reverse order of open_device.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// One log line says why the game is silent; nothing else is reported about the device later.
bool SdlAudioBackend::open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    tarnix::log(std::string("audio: no audio device (") + SDL_GetError() + "); playing silently");
    return false;
  }
  // Mix_Init returns the set of decoders it has ready, so the MP3 bit is tested rather than the
  // whole value.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    tarnix::log(std::string("audio: no MP3 decoding (") + Mix_GetError() + "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    tarnix::log(std::string("audio: no audio device (") + Mix_GetError() + "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_open_ = true;
  const int channels = std::min(kInitialChannels, max_channels_);
  Mix_AllocateChannels(channels);
  // Id 0 means that no effect is tagged on the channel.
  channel_ids_.assign(static_cast<std::size_t>(channels), 0);
  return true;
}

void SdlAudioBackend::play_music(const std::string& path, bool loop) {
  if (silent_) return silent_->play_music(path, loop);
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  // Overwrites the freed pointer even when loading fails, so the old music cannot be freed twice.
  music_ = Mix_LoadMUS(path.c_str());
  if (music_ == nullptr) {
    tarnix::log("audio: cannot load music " + quoted(path) + ": " + Mix_GetError());
    return;
  }
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    tarnix::log("audio: cannot play music " + quoted(path) + ": " + Mix_GetError());
}

void SdlAudioBackend::stop_music() {
  if (silent_) return silent_->stop_music();
  Mix_HaltMusic();
}

bool SdlAudioBackend::music_playing() const {
  if (silent_) return silent_->music_playing();
  return Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::set_music_volume(float volume) {
  if (silent_) return silent_->set_music_volume(volume);
  Mix_VolumeMusic(mixer_volume(volume));
}

void SdlAudioBackend::set_effects_volume(float volume) {
  if (silent_) return silent_->set_effects_volume(volume);
  // Kept because channels added later and each new effect need it again.
  effects_volume_ = mixer_volume(volume);
  Mix_Volume(-1, effects_volume_);
}

// Loaded sounds stay until the destructor, so none is freed while playing. A failed load is not
// remembered: the next call tries the file again.
Mix_Chunk* SdlAudioBackend::chunk_for(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    tarnix::log("audio: cannot load effect " + quoted(path) + ": " + Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(path, chunk);
  return chunk;
}

// Takes the first idle channel, else doubles their number up to the limit: with a limit of 20, 8
// grow to 16 and then to 20. The old count is the index of the first new channel. The volume is
// set again because new channels start at full volume.
int SdlAudioBackend::free_channel() {
  for (std::size_t i = 0; i < channel_ids_.size(); ++i) {
    if (Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
  }
  const int count = static_cast<int>(channel_ids_.size());
  if (count >= max_channels_) return -1;
  const int grown = std::min(max_channels_, count * 2);
  Mix_AllocateChannels(grown);
  Mix_Volume(-1, effects_volume_);
  channel_ids_.resize(static_cast<std::size_t>(grown), 0);
  return count;
}

void SdlAudioBackend::play_effect(std::uint32_t id, const std::string& path) {
  if (silent_) return silent_->play_effect(id, path);
  Mix_Chunk* chunk = chunk_for(path);
  if (chunk == nullptr) return;
  const int channel = free_channel();
  if (channel < 0) {
    tarnix::log("audio: every channel is busy; effect " + quoted(path) + " dropped");
    return;
  }
  // Replaces the id of the effect that finished here, so stopping that older id no longer reaches
  // this channel.
  channel_ids_[static_cast<std::size_t>(channel)] = id;
  Mix_Volume(channel, effects_volume_);
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    channel_ids_[static_cast<std::size_t>(channel)] = 0;
    tarnix::log("audio: cannot play effect " + quoted(path) + ": " + Mix_GetError());
  }
}

void SdlAudioBackend::stop_effect(std::uint32_t id) {
  if (silent_) return silent_->stop_effect(id);
  if (id == 0) return;
  for (std::size_t i = 0; i < channel_ids_.size(); ++i) {
    // The loop runs on after a match, since one id may have been played on several channels.
    if (channel_ids_[i] != id) continue;
    Mix_HaltChannel(static_cast<int>(i));
    channel_ids_[i] = 0;
  }
}

void SdlAudioBackend::stop_all_effects() {
  if (silent_) return silent_->stop_all_effects();
  Mix_HaltChannel(-1);
  std::fill(channel_ids_.begin(), channel_ids_.end(), 0);
}

std::uint32_t SdlAudioBackend::effect_on_channel(int channel) const {
  if (channel < 0 || channel >= channel_count()) return 0;
  // An id stays in the table after its effect has ended, so the mixer is asked first whether the
  // channel still plays.
  if (Mix_Playing(channel) == 0) return 0;
  return channel_ids_[static_cast<std::size_t>(channel)];
}

}  // namespace wardrova::desktop
