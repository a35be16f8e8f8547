// SPDX-License-Identifier: MIT
// Only the rows that changed since the last frame are converted and handed over: a turning ring
// or a thumbnail put on touches a band of the frame, and the canvas keeps the rest.
#include "web_presenter.h"

#include <cstring>
#include <span>

#include "host/driver/game_runner.h"
#include "js_bridge.h"

namespace wardrova::web {

void WebPresenter::present(const tarnix::Image& frame) {
  const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
  const bool same_size = straight_.width == frame.width && straight_.height == frame.height &&
                         last_.rgba.size() == frame.rgba.size();
  int first = 0, end = frame.height;
  if (same_size) {
    while (first < end && std::memcmp(&frame.rgba[first * row], &last_.rgba[first * row], row) == 0)
      ++first;
    while (end > first &&
           std::memcmp(&frame.rgba[(end - 1) * row], &last_.rgba[(end - 1) * row], row) == 0)
      --end;
    if (first == end) return;  // drawn again, but the same picture
  }
  last_.width = straight_.width = frame.width;
  last_.height = straight_.height = frame.height;
  last_.rgba.resize(frame.rgba.size());
  straight_.rgba.resize(frame.rgba.size());
  const std::size_t from = first * row, size = (end - first) * row;
  std::memcpy(&last_.rgba[from], &frame.rgba[from], size);
  // The changed band alone, in straight alpha.
  std::memcpy(&straight_.rgba[from], &frame.rgba[from], size);
  driver::unpremultiply(std::span<std::uint8_t>(&straight_.rgba[from], size));
  ++frames_presented_;
  wardrova_js_present(straight_.rgba.data(), frame.width, frame.height, first, end);
}

}  // namespace wardrova::web
