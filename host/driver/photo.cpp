// SPDX-License-Identifier: MIT
// Photo names, the badge's place and the capture. Kept to what every toolchain we ship compiles
// (snprintf, no std::format).
#include "host/driver/photo.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "app/design_space.h"
#include "dressup/princesses.h"
#include "game/room_extras.h"
#include "host/driver/game_runner.h"
#include "host/driver/room_badges.h"
#include "tarnix/image.h"
#include "tarnix/log.h"

namespace driver {
namespace {

// Turns what the runner shows into a named photo. The room's class name gives the princess number,
// 0 meaning there is no photo to take; that number picks the name in the file, and the runner's
// own frame supplies the PNG. The badge rectangle rests on the same room test, so a badge is
// placed just where take_photo would find a princess.
constexpr std::string_view kGameName = "Wardrova";

}  // namespace

int dressing_room_princess(std::string_view screen_name) {
  return dressup::princess_of_room(screen_name);
}

// Clamped as well, so a release build names a wrong number after the nearest princess.
std::string_view princess_name(int princess) {
  assert(princess >= 1 && princess <= dressup::kPrincessCount && "photo: no such princess");
  return dressup::princess(std::clamp(princess, 1, dressup::kPrincessCount)).photo_name;
}

std::string dated_png_name(std::string_view stem, const std::tm& t, int attempt) {
  char stamp[64];
  // tm counts years from 1900 and months from 0, so tm_year 125, tm_mon 0, day 5 at 09:07:03 gives
  // "-20250105-090703".
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  std::string name = std::string(stem) + stamp;
  if (attempt >= 2) name += "-" + std::to_string(attempt);
  return name + ".png";
}

std::string photo_file_name(int princess, const std::tm& local_time, int attempt) {
  const std::string stem = std::string(kGameName) + "-" + std::string(princess_name(princess));
  return dated_png_name(stem, local_time, attempt);
}

std::optional<PixelRect> photo_badge_in_view(const GameRunner& runner) {
  return room_rect_in_view(runner, kPhotoBadgeDesignRect);
}

std::optional<Photo> take_photo(GameRunner& runner, const std::tm& local_time) {
  const int princess = dressing_room_princess(runner.screen_name());
  if (princess == 0) {
    tarnix::log("photo: no dressing room on show");
    return std::nullopt;
  }
  // Drawn from the room's scene without its buttons, menus and open panel: the princess and her
  // background, at the frame's size.
  const tarnix::Image frame = runner.frame();
  std::optional<tarnix::Image> drawn =
      extras::draw_princess(runner.screen(), frame.width, frame.height);
  if (!drawn) {
    tarnix::log("photo: cannot draw the princess");
    return std::nullopt;
  }
  auto png = tarnix::encode_png(*drawn);
  if (!png) {
    tarnix::log("photo: cannot encode the photo");
    return std::nullopt;
  }
  return Photo{princess, local_time, std::move(*png)};
}

}  // namespace driver
