// The web app's icons: square at their sizes; the maskable one opaque to its edges, the plain
// ones clear in their rounded corners and opaque in the middle.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "file_probe.h"

namespace resources_test {
namespace {

struct IconCase {
  const char* name;
  int size;
  bool maskable;
};

constexpr IconCase kIcons[] = {
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
};

TEST(WebIcons, SquareAtTheirSizesAndTheMaskableOneOpaque) {
  for (const IconCase& c : kIcons) {
    SCOPED_TRACE(c.name);
    const std::optional<Image> image = decode_png(std::string(WARDROVA_WEB_ICONS) + "/" + c.name);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, c.size);
    ASSERT_EQ(image->height, c.size);
    const auto alpha = [&](int x, int y) {
      return image->rgba[(static_cast<std::size_t>(y) * c.size + x) * 4 + 3];
    };
    EXPECT_EQ(alpha(c.size / 2, c.size / 2), 255);
    if (c.maskable) {
      int clear = 0;
      for (std::size_t i = 3; i < image->rgba.size(); i += 4) clear += image->rgba[i] != 255;
      EXPECT_EQ(clear, 0) << "pixels not fully opaque";
    } else {
      EXPECT_EQ(alpha(0, 0), 0) << "rounded corner";
      EXPECT_EQ(alpha(c.size - 1, c.size - 1), 0) << "rounded corner";
      EXPECT_EQ(alpha(c.size / 2, 0), 255) << "the background reaches the edge between corners";
    }
  }
}

}  // namespace
}  // namespace resources_test
