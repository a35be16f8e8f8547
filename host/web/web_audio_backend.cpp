// SPDX-License-Identifier: MIT
// Volumes are handed on as the engine gives them (0..1); the page clamps as the desktop mixer does.
#include "web_audio_backend.h"

#include "js_bridge.h"

namespace wardrova::web {

void WebAudioBackend::play_music(const std::string& path, bool loop) {
  music_playing_ = true;
  wardrova_js_play_music(path.c_str(), loop ? 1 : 0);
}

void WebAudioBackend::stop_music() {
  music_playing_ = false;
  wardrova_js_stop_music();
}

void WebAudioBackend::set_music_volume(float volume) {
  music_volume_ = volume;
  wardrova_js_set_volumes(music_volume_, effects_volume_);
}

void WebAudioBackend::set_effects_volume(float volume) {
  effects_volume_ = volume;
  wardrova_js_set_volumes(music_volume_, effects_volume_);
}

void WebAudioBackend::play_effect(std::uint32_t id, const std::string& path) {
  wardrova_js_play_effect(id, path.c_str());
}

void WebAudioBackend::stop_effect(std::uint32_t id) {
  wardrova_js_stop_effect(id);
}

void WebAudioBackend::stop_all_effects() {
  wardrova_js_stop_all_effects();
}

}  // namespace wardrova::web
