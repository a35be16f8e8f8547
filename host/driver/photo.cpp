// SPDX-License-Identifier: MIT
// Photo names, the badge's place and the capture. Kept to what every toolchain we ship compiles
// (snprintf, no std::format).
#include "host/driver/photo.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "app/design_space.h"
#include "host/driver/game_runner.h"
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
  for (int n = 1; n <= kPrincessCount; ++n) {
    if (kDressingRooms[static_cast<std::size_t>(n - 1)] == screen_name) return n;
  }
  return 0;
}

std::string_view princess_name(int princess) {
  assert(princess >= 1 && princess <= kPrincessCount && "princesses are numbered 1 to 6");
  // The clamp keeps the index inside the array when asserts are compiled out: 0 reads the first
  // name, 9 the last.
  return kPrincessNames[static_cast<std::size_t>(std::clamp(princess, 1, kPrincessCount) - 1)];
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

// The design rectangle goes through the room layer's transform (a banner's squeeze scales the
// scene), then to frame pixels; the square keeps to the corner nearest the frame's own corner.
std::optional<PixelRect> photo_badge_in_view(const GameRunner& runner) {
  const tarnix::Layer* room = runner.screen();
  if (room == nullptr || dressing_room_princess(room->name()) == 0) return std::nullopt;
  const tarnix::Rect world = room->node_to_world_transform().apply(kPhotoBadgeDesignRect);
  // World y points up and view y down, so the top left view corner comes from the largest world y.
  const tarnix::Vec2 top_left = runner.design_to_view({world.min_x(), world.max_y()});
  const tarnix::Vec2 bottom_right = runner.design_to_view({world.max_x(), world.min_y()});
  const float w = bottom_right.x - top_left.x;
  const float h = bottom_right.y - top_left.y;
  const float side = std::min(w, h);
  // Written as a negated test so that a NaN side is refused along with zero and negative ones.
  if (!(side > 0.0f)) return std::nullopt;
  constexpr float kMidX = kDesignWidth / 2.0f;
  constexpr float kMidY = kDesignHeight / 2.0f;
  const float cx = kPhotoBadgeDesignRect.min_x() + kPhotoBadgeDesignRect.size.width / 2.0f;
  const float cy = kPhotoBadgeDesignRect.min_y() + kPhotoBadgeDesignRect.size.height / 2.0f;
  // The centre (56, 56) lies left of 384 and below 512, so the square takes the left and bottom
  // edges. A mapped box 60 wide and 80 high gives side 60, with y 20 below the box's top.
  const float x = cx < kMidX ? top_left.x : bottom_right.x - side;
  const float y = cy < kMidY ? bottom_right.y - side : top_left.y;
  return PixelRect{x, y, side, side};
}

std::optional<std::vector<std::uint8_t>> capture_frame_png(GameRunner& runner) {
  auto png = tarnix::encode_png(runner.frame());
  if (!png) tarnix::log("photo: cannot encode the frame");
  return png;
}

std::optional<Photo> take_photo(GameRunner& runner, const std::tm& local_time) {
  const int princess = dressing_room_princess(runner.screen_name());
  if (princess == 0) {
    tarnix::log("photo: no dressing room on show");
    return std::nullopt;
  }
  auto png = capture_frame_png(runner);
  // capture_frame_png has already logged the failure.
  if (!png) return std::nullopt;
  return Photo{princess, local_time, std::move(*png)};
}

}  // namespace driver
