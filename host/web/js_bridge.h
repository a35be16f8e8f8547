// SPDX-License-Identifier: MIT
// What the C++ side of the web host asks of the page: each function is implemented in
// library_wardrova.js, which hands it to the page's host object (host/web/site/*.js).
#pragma once

#include <cstdint>

extern "C" {

// A new game frame: straight-alpha RGBA8, row 0 at the top; rows [first, end) changed since the
// last one, and only they are read (the rest of `rgba` may be stale: the page keeps those rows).
void wardrova_js_present(const std::uint8_t* rgba, int width, int height, int first, int end);
// A new game frame was drawn on the canvas through WebGL2, at this size.
void wardrova_js_shown_on_gpu(int width, int height);
// The frame's edge colours changed (0xRRGGBB each): the page's bars beside the game take them.
void wardrova_js_edges(std::uint32_t top, std::uint32_t bottom, std::uint32_t left,
                       std::uint32_t right);
// The back key on the splash and the main menu: the page asks "Leave Wardrova?".
void wardrova_js_ask_leave();
void wardrova_js_more_games(int shown);
void wardrova_js_home_popup(int on);
void wardrova_js_house_ad();
void wardrova_js_message(const char* title, const char* text);
// The picture to share (PNG bytes); the page answers with wardrova_share_done().
void wardrova_js_share(const std::uint8_t* png, int size);
// The page's ?missing-host-method= names, one a line, in memory from malloc (the caller frees it).
char* wardrova_js_missing_host_methods();
// The settings file changed: the page keeps this text in the browser's storage.
void wardrova_js_store_settings(const char* text);
// Another file of the data directory (the saved looks, a damaged looks file kept aside): the page
// keeps it in the same storage under its name.
void wardrova_js_store_file(const char* name, const char* text);

// Sound through Web Audio; paths are files of the page's file system.
void wardrova_js_play_music(const char* path, int loop);
void wardrova_js_stop_music();
void wardrova_js_set_volumes(float music, float effects);
void wardrova_js_play_effect(std::uint32_t id, const char* path);
void wardrova_js_stop_effect(std::uint32_t id);
void wardrova_js_stop_all_effects();
}
