// SPDX-License-Identifier: MIT
// What the close button of each room does, typed from the room designs: the frame, the strip and
// the none thumbnails it parks in every view mode, and per view what it brings back, the
// thumbnails it parks and its log line. The one home of these expectations: the panel table tests
// and the close routine tests on real rooms both check against it.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "dressup/category.h"
#include "dressup/panel_layout.h"

namespace test_support {

// Thumbnails first..last of a category, parked at one place.
struct ParkedThumbnails {
  dressup::Category c;
  int first, last;
  dressup::panels::Place to;
};

// What closing in one view brings back and parks.
struct ViewCloseExpectation {
  std::vector<std::pair<dressup::Category, dressup::panels::Place>> buttons;  // level1's menus
  std::optional<dressup::panels::Place> menu;  // levels 2-6: that view's category menu
  std::vector<ParkedThumbnails> thumbnails;
  const char* log_line = nullptr;
};

struct CloseExpectation {
  dressup::panels::Place close_button;
  std::array<dressup::panels::Place, 3> nones;
  dressup::panels::Place strip;
  ViewCloseExpectation half, full;

  // The view mode's part (1 half, 2 full); null for any other mode, which parks only the frame.
  const ViewCloseExpectation* for_view(int mode) const {
    return mode == 1 ? &half : mode == 2 ? &full : nullptr;
  }
};

CloseExpectation close_expectation(int level);

}  // namespace test_support
