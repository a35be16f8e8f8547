// SPDX-License-Identifier: MIT
// Line breaking with a measure of one unit per byte: every line fits, nothing is lost.
#include "text_wrap.h"

#include <gtest/gtest.h>

namespace wardrova::desktop {
namespace {

float bytes(std::string_view s) {
  return static_cast<float>(s.size());
}

TEST(TextWrapTest, BreaksAtSpacesAndCutsWordsTooWideForALine) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string_view text;
    float width;
    Lines expected;
  } kCases[] = {
      {"Leave Wardrova?", 20, {"Leave Wardrova?"}},
      {"Your outfits will not be kept.", 12, {"Your outfits", "will not be", "kept."}},
      {"Picture saved to\n/home/kid/Pictures/W.png",
       10,
       {"Picture", "saved to", "/home/kid/", "Pictures/", "W.png"}},
      {"ab/cdefgh", 6, {"ab/", "cdefgh"}},
      {"/abcdefgh", 6, {"/abcde", "fgh"}},
      {"a  b", 10, {"a b"}},
      {"one\n\ntwo", 10, {"one", "", "two"}},
      {"abcdef gh", 4, {"abcd", "ef", "gh"}},
      {"", 10, {}},
      // A UTF-8 sequence (2 bytes each here) is never cut.
      {"\xc3\xa9\xc3\xa9\xc3\xa9", 3, {"\xc3\xa9", "\xc3\xa9", "\xc3\xa9"}},
      // A width smaller than one character still makes progress.
      {"abc", 0.5f, {"a", "b", "c"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrap_text(c.text, c.width, bytes), c.expected);
  }
}

}  // namespace
}  // namespace wardrova::desktop
