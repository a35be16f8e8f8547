// SPDX-License-Identifier: MIT
// The share copy: dated names, the same bytes, never an overwrite, failures told in one line.
#include "picture_export.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

// A fixed time makes the dated file names predictable, so the tests can compare whole paths.
// Shared pictures go through export_picture, which copies a source file, and photos through
// save_photo, which writes bytes held in memory. Both create the target folder, pick a name not
// yet taken and return the path, or return nothing and log one line when they fail.
std::tm sample_time() {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so these fields hold 126 and 2.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;  // March
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  return t;
}

TEST(PictureExportTest, NamesCarryTheLocalDateAndTime) {
  EXPECT_EQ(picture_file_name(sample_time()), "Wardrova-20260307-090503.png");
  EXPECT_EQ(picture_file_name(sample_time(), 2), "Wardrova-20260307-090503-2.png");
}

class PictureExportFiles : public testing::Test {
 protected:
  std::time_t when() {
    std::tm t = sample_time();
    // -1 lets mktime work out whether daylight saving applies. A plain 0 would claim standard
    // time, and where summer time is in force the hour in the name could shift by one.
    t.tm_isdst = -1;
    return std::mktime(&t);
  }
  tarnix::Engine engine_;
  test::TempDir dir_;
};

TEST_F(PictureExportFiles, CopiesIntoANewFolderWithoutReplacingEarlierPictures) {
  const std::string source = dir_.file("Image_Save.png");
  // Neither "home" nor "Pictures" exists yet, so the export has to create both levels.
  const std::string pictures = dir_.file("home/Pictures");
  // The length is given outright: one byte for \x89 and nine for "PNG first". A byte above 127
  // also shows that the copy is binary.
  test::write_file(source, std::string("\x89PNG first", 10));
  const auto first = export_picture(source, pictures, when());
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, pictures + "/Wardrova-20260307-090503.png");
  EXPECT_EQ(test::read_file(*first), std::string("\x89PNG first", 10));

  // A second share within the same second keeps the first picture.
  test::write_file(source, "second");
  const auto second = export_picture(source, pictures, when());
  ASSERT_TRUE(second);
  // The same second gives the same base name, so the counter starts at 2 for the second picture.
  EXPECT_EQ(*second, pictures + "/Wardrova-20260307-090503-2.png");
  EXPECT_EQ(test::read_file(*second), "second");
  EXPECT_EQ(test::read_file(*first), std::string("\x89PNG first", 10));
}

TEST_F(PictureExportFiles, PhotosTakeThePrincessesNamesAndNeverReplaceOne) {
  const std::string pictures = dir_.file("Pictures");
  // The leading 2 is the number that appears as "Princess2" in the file name.
  const driver::Photo photo{2, sample_time(), {0x89, 'P', 'N', 'G'}};
  const auto first = save_photo(photo, pictures);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, pictures + "/Wardrova-Princess2-20260307-090503.png");
  EXPECT_EQ(test::read_file(*first), "\x89PNG");
  const driver::Photo again{2, sample_time(), {'b'}};
  EXPECT_EQ(save_photo(again, pictures), pictures + "/Wardrova-Princess2-20260307-090503-2.png");
  EXPECT_EQ(test::read_file(*first), "\x89PNG");

  test::write_file(dir_.file("file"), "x");
  engine_.log().clear();
  // A plain file stands where a parent folder is needed, so the folder cannot be created.
  EXPECT_FALSE(save_photo(photo, dir_.file("file") + "/sub"));
  ASSERT_EQ(engine_.log().lines().size(), 1u);
  EXPECT_EQ(engine_.log().lines()[0].rfind("photo: cannot create", 0), 0u);
}

TEST_F(PictureExportFiles, FailuresReturnNothingWithOneLogLine) {
  const std::string blocker = dir_.file("file");
  test::write_file(blocker, "x");
  // An empty source is refused just like a missing one, so no zero-byte picture is shared.
  test::write_file(dir_.file("empty.png"), "");
  test::write_file(dir_.file("ok.png"), "png");
  const struct {
    std::string source;
    std::string dir;
    std::string_view log_part;
  } kCases[] = {
      {dir_.file("missing.png"), dir_.file("out"), "share: cannot read"},
      {dir_.file("empty.png"), dir_.file("out"), "share: cannot read"},
      {dir_.file("ok.png"), blocker + "/sub", "share: cannot create"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    // Clearing first makes the count below belong to this case alone.
    engine_.log().clear();
    EXPECT_FALSE(export_picture(c.source, c.dir, when()));
    ASSERT_EQ(engine_.log().lines().size(), 1u);
    EXPECT_EQ(engine_.log().lines()[0].rfind(c.log_part, 0), 0u) << engine_.log().lines()[0];
  }
}

}  // namespace
}  // namespace wardrova::desktop
