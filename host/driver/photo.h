// SPDX-License-Identifier: MIT
// A photo of the princess, for every host: which dressing room is on show, the photo's file name,
// where the host's camera badge goes and the capture itself (the room's scene drawn without its
// controls, never the host's overlays). The badge's corner is clear of every button and thumbnail
// of every room, in both views and with any panel open; the photo tests walk the rooms to hold
// that.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/geometry.h"

namespace driver {

class GameRunner;

// The princess whose dressing room `screen_name` is (the registry's room classes, "level1" ...);
// 0 for every other screen.
int dressing_room_princess(std::string_view screen_name);
// Princess n's name as photo files carry it ("Princess1" ...); asserts n is a princess.
std::string_view princess_name(int princess);

// "<stem>-YYYYMMDD-HHMMSS.png" from a local time, "<stem>-YYYYMMDD-HHMMSS-N.png" for attempt
// N >= 2 (the name for N - 1 was taken).
std::string dated_png_name(std::string_view stem, const std::tm& local_time, int attempt = 1);
// "Wardrova-<princess name>-YYYYMMDD-HHMMSS.png" (and "-N" for attempt N >= 2).
std::string photo_file_name(int princess, const std::tm& local_time, int attempt = 1);

// The badge's corner in design space (768 x 1024, origin bottom left, y up): the bottom left,
// a margin away from both edges.
inline constexpr tarnix::Rect kPhotoBadgeDesignRect{{16.0f, 16.0f}, {80.0f, 80.0f}};

// A rectangle of the host's frame in pixels, origin top left, y down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const {
    return w > 0 && h > 0 && px >= x && px < x + w && py >= y && py < y + h;
  }
  bool operator==(const PixelRect&) const = default;
};

// Where the badge shows now in the runner's frame: a square in kPhotoBadgeDesignRect as the room's
// layer maps it (so it follows a banner's squeeze), kept in the rectangle's outer corner. Nothing
// while no dressing room runs on its own (other screens, transitions).
std::optional<PixelRect> photo_badge_in_view(const GameRunner& runner);

struct Photo {
  int princess = 0;
  std::tm taken{};  // local time
  std::vector<std::uint8_t> png;
  std::string file_name(int attempt = 1) const { return photo_file_name(princess, taken, attempt); }
};

// The photo of the princess on show: her room's scene at the frame's size with the room's buttons,
// menus, panel and thumbnails left out. Nothing (and a log line) outside a dressing room or when
// the drawing fails.
std::optional<Photo> take_photo(GameRunner& runner, const std::tm& local_time);

}  // namespace driver
