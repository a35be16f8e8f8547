// SPDX-License-Identifier: MIT
// Each call is recorded first (the null backend's part), then handed to the page. Volumes are
// handed on as the engine gives them (0..1); the page clamps as the desktop mixer does.
#include "web_audio_backend.h"

#include "js_bridge.h"

namespace wardrova::web {

void WebAudioBackend::play_music(const std::string& path, bool loop) {
  NullAudioBackend::play_music(path, loop);
  music_playing_ = true;
  wardrova_js_play_music(path.c_str(), loop ? 1 : 0);
}

void WebAudioBackend::stop_music() {
  NullAudioBackend::stop_music();
  music_playing_ = false;
  wardrova_js_stop_music();
}

void WebAudioBackend::set_music_volume(float volume) {
  NullAudioBackend::set_music_volume(volume);
  wardrova_js_set_volumes(music_volume(), effects_volume());
}

void WebAudioBackend::set_effects_volume(float volume) {
  NullAudioBackend::set_effects_volume(volume);
  wardrova_js_set_volumes(music_volume(), effects_volume());
}

void WebAudioBackend::play_effect(std::uint32_t id, const std::string& path) {
  NullAudioBackend::play_effect(id, path);
  wardrova_js_play_effect(id, path.c_str());
}

void WebAudioBackend::stop_effect(std::uint32_t id) {
  NullAudioBackend::stop_effect(id);
  wardrova_js_stop_effect(id);
}

void WebAudioBackend::stop_all_effects() {
  NullAudioBackend::stop_all_effects();
  wardrova_js_stop_all_effects();
}

}  // namespace wardrova::web
