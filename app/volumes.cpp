// SPDX-License-Identifier: MIT
// Music and effects volumes always move together in the game.
#include "app/volumes.h"

#include "tarnix/engine.h"

void set_game_volumes(float volume) {
  tarnix::AudioEngine& audio = tarnix::engine().audio();
  audio.set_background_music_volume(volume);
  audio.set_effects_volume(volume);
}
