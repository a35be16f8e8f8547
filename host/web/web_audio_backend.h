// SPDX-License-Identifier: MIT
// Sound in the browser: the engine's audio calls go to the page's Web Audio player, and are
// recorded as the null backend records them (music, loop, position, effects), so that the page's
// dump says what the headless driver's says. Whether music plays is answered here at once, even
// while the page is still decoding or the browser has not yet allowed sound.
#pragma once

#include <cstdint>
#include <string>

#include "tarnix/audio.h"

namespace wardrova::web {

class WebAudioBackend : public tarnix::NullAudioBackend {
 public:
  void play_music(const std::string& path, bool loop) override;
  void stop_music() override;
  bool music_playing() const override { return music_playing_; }
  void set_music_volume(float volume) override;
  void set_effects_volume(float volume) override;
  void play_effect(std::uint32_t id, const std::string& path) override;
  void stop_effect(std::uint32_t id) override;
  void stop_all_effects() override;

  // The page's player reached the end of music that does not loop.
  void music_ended() { music_playing_ = false; }

 private:
  bool music_playing_ = false;
};

}  // namespace wardrova::web
