// SPDX-License-Identifier: MIT
// The page side of js_bridge.h: every call goes to Module.host, the page's host object, which the
// page gives the module before it starts. Strings arrive as pointers and are read here.
mergeInto(LibraryManager.library, {
  wardrova_js_present: function (rgba, width, height, first, end) {
    Module.host.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, first, end);
  },
  wardrova_js_shown_on_gpu: function (width, height) {
    Module.host.shownOnGpu(width, height);
  },
  wardrova_js_edges: function (top, bottom, left, right) {
    Module.host.edges(top >>> 0, bottom >>> 0, left >>> 0, right >>> 0);
  },
  wardrova_js_ask_leave: function () {
    Module.host.askLeave();
  },
  wardrova_js_more_games: function (shown) {
    Module.host.moreGames(shown !== 0);
  },
  wardrova_js_home_popup: function (on) {
    Module.host.homePopup(on !== 0);
  },
  wardrova_js_house_ad: function () {
    Module.host.houseAd();
  },
  wardrova_js_message: function (title, text) {
    Module.host.message(UTF8ToString(title), UTF8ToString(text));
  },
  wardrova_js_share: function (png, size) {
    Module.host.share(HEAPU8.slice(png, png + size));
  },
  wardrova_js_missing_host_methods__deps: ['$stringToNewUTF8'],
  wardrova_js_missing_host_methods: function () {
    const names = new URLSearchParams(location.search).getAll('missing-host-method');
    return stringToNewUTF8(names.join('\n'));
  },
  wardrova_js_store_settings: function (text) {
    Module.host.storeSettings(UTF8ToString(text));
  },
  wardrova_js_store_file: function (name, text) {
    Module.host.storeFile(UTF8ToString(name), UTF8ToString(text));
  },
  wardrova_js_play_music: function (path, loop) {
    Module.host.audio.playMusic(UTF8ToString(path), loop !== 0);
  },
  wardrova_js_stop_music: function () {
    Module.host.audio.stopMusic();
  },
  wardrova_js_set_volumes: function (music, effects) {
    Module.host.audio.setVolumes(music, effects);
  },
  wardrova_js_play_effect: function (id, path) {
    Module.host.audio.playEffect(id, UTF8ToString(path));
  },
  wardrova_js_stop_effect: function (id) {
    Module.host.audio.stopEffect(id);
  },
  wardrova_js_stop_all_effects: function () {
    Module.host.audio.stopAllEffects();
  },
});
