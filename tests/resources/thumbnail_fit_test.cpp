// SPDX-License-Identifier: MIT
// Thumbnails fit their panels: at the scale each panel gives them, on the 768 × 1024 window, the
// thumbnails of a category (and the panel's none thumbnail) stand apart by a small gap and inside
// the window, and none could grow much without touching a neighbour or the edge. Computed from the
// panel tables, so a layout change that the pack does not follow fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "dressup/room_panels.h"
#include "file_probe.h"
#include "pack_names.h"

namespace resources_test {
namespace {

namespace panels = dressup::panels;

// Neighbours keep at least this many design units apart; a thumbnail that could grow by more than
// kSlack units in some direction before reaching a neighbour or the edge is too small.
constexpr double kMinGap = 3.0;
constexpr double kSlack = 5.0;

struct Box {
  double x, y, w, h;  // centre and size in design units
};

// How far apart two boxes are beyond kMinGap on the axis where they are furthest apart (< 0: too
// close on both axes).
double pair_slack(const Box& a, const Box& b) {
  const double gx = std::abs(a.x - b.x) - (a.w + b.w) / 2;
  const double gy = std::abs(a.y - b.y) - (a.h + b.h) / 2;
  return std::max(gx, gy) - kMinGap;
}

double window_slack(const Box& b) {
  return std::min(
      {b.x - b.w / 2, kDesignWidth - b.x - b.w / 2, b.y - b.h / 2, kDesignHeight - b.y - b.h / 2});
}

std::optional<Box> box_of(const std::string& name, panels::Place at, double scale) {
  const std::optional<Image> image = decode_png(pack_path(name));
  if (!image) return std::nullopt;
  return Box{at.x, at.y, image->width * scale, image->height * scale};
}

TEST(ThumbnailFit, ThumbnailsFillTheirPanelSlotsWithoutTouching) {
  int panels_checked = 0;
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    for (const dressup::CategoryCatalogue& cat : dressup::catalogue(level).categories) {
      const std::string where =
          "level" + std::to_string(level) + " " + std::string(dressup::category_name(cat.category));
      SCOPED_TRACE(where);
      const std::optional<panels::ThumbnailSizing> sizing =
          panels::thumbnail_sizing(level, cat.category);
      ASSERT_TRUE(sizing) << "every category of the catalogue has a panel";
      ASSERT_LE(sizing->points.size(), cat.thumbnails.size());
      std::vector<Box> boxes;
      for (std::size_t k = 0; k < sizing->points.size(); ++k) {
        const std::optional<Box> b = box_of(cat.thumbnails[k], sizing->points[k], sizing->scale);
        ASSERT_TRUE(b) << cat.thumbnails[k];
        boxes.push_back(*b);
      }
      std::vector<Box> others;  // the none thumbnail keeps its creation scale, 1 on this window
      const panels::CategoryPanel* panel = panels::room_panels(level).find(cat.category);
      if (panel->none.index != 0) {
        const std::optional<Box> none = box_of(dressup::kNoneThumbnail, panel->none.at, 1.0);
        ASSERT_TRUE(none);
        others.push_back(*none);
      }
      double tightest = std::numeric_limits<double>::infinity();
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double edge = window_slack(boxes[i]);
        EXPECT_GE(edge, 0) << "thumbnail " << i + 1 << " leaves the window";
        tightest = std::min(tightest, edge);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          const double s = pair_slack(boxes[i], boxes[j]);
          EXPECT_GE(s, 0) << "thumbnails " << i + 1 << " and " << j + 1 << " touch";
          tightest = std::min(tightest, s);
        }
        for (const Box& o : others) {
          const double s = pair_slack(boxes[i], o);
          EXPECT_GE(s, 0) << "thumbnail " << i + 1 << " touches the none thumbnail";
          tightest = std::min(tightest, s);
        }
      }
      EXPECT_LE(tightest, kSlack) << "the thumbnails could be larger";
      ++panels_checked;
    }
  }
  EXPECT_GE(panels_checked, 70);
}

}  // namespace
}  // namespace resources_test
