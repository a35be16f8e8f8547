// SPDX-License-Identifier: MIT
// The generated pack holds every name the game uses, each a real file of the format its name says
// that decodes completely; pictures, sprites and sounds have the shapes the screens rely on; and
// generating again gives the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "file_probe.h"
#include "pack_names.h"

namespace resources_test {
namespace {

namespace fs = std::filesystem;

// Why `name` is not a good pack file, or "" when it is.
std::string check_file(const std::string& name) {
  const std::string path = pack_path(name);
  // The checks run from the plainest cause to the subtlest, so the reason returned is the first
  // thing wrong: no file, then content that does not match the extension, then a failed decode.
  if (!fs::is_regular_file(path)) return "missing";
  const Format format = sniff(path);
  if (name.ends_with(".png")) {
    if (format != Format::Png) return "not a PNG";
    const std::optional<Image> image = decode_png(path);
    if (!image) return "does not decode";
    if (!image->has_alpha) return "PNG without alpha";
    return "";
  }
  if (name.ends_with(".jpg")) {
    if (format != Format::Jpeg) return "not a JPEG";
    return decode_jpeg(path) ? "" : "does not decode";
  }
  if (name.ends_with(".mp3")) {
    if (format != Format::Mp3) return "not an MP3";
    return decode_mp3(path) ? "" : "does not decode";
  }
  // The suffix tests are case-sensitive, so "a.PNG" ends here too. A new kind of file in the
  // tables needs its own branch above.
  return "unexpected extension";
}

std::optional<Image> decode_image(const std::string& name) {
  // Any name that does not end in .jpg goes to the PNG decoder, so pass picture names only. A
  // failed decode comes back as an empty optional for the caller to assert on.
  return name.ends_with(".jpg") ? decode_jpeg(pack_path(name)) : decode_png(pack_path(name));
}

TEST(ResourcePack, EveryNameTheGameUsesIsAFileOfItsFormatThatDecodes) {
  const std::set<std::string> names = names_the_game_uses();
  // Without this floor an empty or truncated set of names would pass, since the loop below would
  // find nothing to complain about.
  ASSERT_GT(names.size(), 600u)
      << "the catalogue and frame table should name several hundred files";
  // Failures are gathered into one string so that a single run lists every bad name instead of
  // stopping at the first.
  std::string failures;
  for (const std::string& name : names)
    if (const std::string why = check_file(name); !why.empty())
      failures += "\n  \"" + name + "\": " + why;
  EXPECT_TRUE(failures.empty()) << "in " << pack_dir() << ":" << failures;
}

TEST(ResourcePack, FullScreenPicturesCoverTheWholeWindow) {
  std::set<std::string> pictures = room_backgrounds();
  // These screens are not room backgrounds, so room_backgrounds() does not supply them and they
  // are added by hand.
  for (const char* front : {"splash_orvelle_portarit.png", "mainscreenbg.png", "levelbgg.png"})
    pictures.insert(front);
  for (const std::string& name : pictures) {
    SCOPED_TRACE(name);
    const std::optional<Image> image = decode_image(name);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 768);
    EXPECT_EQ(image->height, 1024);
    // Alpha is every fourth byte, starting at index 3. Folding it into one flag gives one failure
    // per picture instead of up to 786,432, one for each pixel.
    bool opaque = true;
    for (std::size_t i = 3; i < image->rgba.size(); i += 4)
      opaque = opaque && image->rgba[i] == 255;
    EXPECT_TRUE(opaque) << "a background must leave nothing of the screen uncovered";
  }
  // The landscape splash has its sides swapped, so it cannot join the loop above; only its size is
  // checked.
  const std::optional<Image> landscape = decode_image("splash_orvelle_landscape.png");
  ASSERT_TRUE(landscape);
  EXPECT_EQ(landscape->width, 1024);
  EXPECT_EQ(landscape->height, 768);
}

TEST(ResourcePack, BlankTextureIsClearAndNoneThumbnailIsACrossedCircle) {
  const std::optional<Image> blank = decode_image(dressup::kBlankTexture);
  ASSERT_TRUE(blank);
  // ASSERT stops at the first pixel that is not clear. Dividing by 4 turns the byte index into a
  // pixel number: byte 7 is the alpha of pixel 1.
  for (std::size_t i = 3; i < blank->rgba.size(); i += 4)
    ASSERT_EQ(blank->rgba[i], 0) << "pixel " << i / 4;

  const std::optional<Image> none = decode_image(dressup::kNoneThumbnail);
  ASSERT_TRUE(none);
  const auto alpha = [&](int x, int y) {
    // Pixels lie row by row, four bytes each: in a picture 10 wide, the alpha of (2, 1) is at (1 *
    // 10 + 2) * 4 + 3 = 51.
    return none->rgba[(static_cast<std::size_t>(y) * none->width + x) * 4 + 3];
  };
  const int w = none->width, h = none->height;
  EXPECT_EQ(alpha(0, 0), 0) << "outside the circle is clear";
  EXPECT_EQ(alpha(w - 1, h - 1), 0);
  EXPECT_EQ(alpha(w / 2, h / 2), 255) << "the stroke crosses the centre";
  bool ring = false;  // an opaque stroke above the centre, on the way in from the top edge
  // Only the top quarter of the middle column is scanned, so the stroke through the centre cannot
  // be mistaken for the ring.
  for (int y = 0; y < h / 4; ++y) ring = ring || alpha(w / 2, y) == 255;
  EXPECT_TRUE(ring) << "the ring is drawn";
}

TEST(ResourcePack, CharacterSpritesHaveBodyProportions) {
  struct Expected {
    const char* view;
    int width, height;
  };
  // A failed ASSERT inside this lambda leaves only the lambda, so the remaining sprites are still
  // checked.
  const auto check = [](const char* name, Expected e) {
    SCOPED_TRACE(std::string(name) + " (" + e.view + ")");
    const std::optional<Image> image = decode_png(pack_path(name));
    ASSERT_TRUE(image);
    // The tolerance is a fifth of the expected side: a half view may be 400 to 600 wide and 640 to
    // 960 high, a full view 336 to 504 by 768 to 1152.
    EXPECT_NEAR(image->width, e.width, e.width / 5);
    EXPECT_NEAR(image->height, e.height, e.height / 5);
  };
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    const dressup::Catalogue& room = dressup::catalogue(level);
    check(room.half_character, {"half", 500, 800});
    check(room.full_character, {"full", 420, 960});
    // Skin colour pictures are held to the same sizes as the room's own character. A room without
    // that category gives null and is skipped.
    if (const dressup::CategoryCatalogue* skin = room.find(dressup::Category::SkinColour))
      for (const dressup::Item& it : skin->items) {
        check(it.half, {"half", 500, 800});
        check(it.full, {"full", 420, 960});
      }
  }
}

TEST(ResourcePack, TunesLastAndTheClickIsShort) {
  struct Case {
    const char* name;
    double min_seconds, max_seconds;
  };
  for (const Case& c :
       {Case{"MAIN1.mp3", 8, 60}, Case{"BG.mp3", 8, 60}, Case{"other button.mp3", 0.02, 0.5}}) {
    SCOPED_TRACE(c.name);
    const std::optional<Sound> sound = decode_mp3(pack_path(c.name));
    ASSERT_TRUE(sound);
    // The rate is asserted first because the next line divides by it. The cast there keeps the
    // fraction: 4410 samples at 44100 give 0.1 seconds, where integer division would give 0.
    ASSERT_GT(sound->sample_rate, 0);
    const double seconds = static_cast<double>(sound->samples) / sound->sample_rate;
    EXPECT_GE(seconds, c.min_seconds);
    EXPECT_LE(seconds, c.max_seconds);
    EXPECT_GT(sound->peak, 3000) << "audible";
  }
}

// Runs the generator again into a fresh directory; every file must come out byte for byte the
// same (no time stamps, no dependence on thread timing).
TEST(ResourcePack, GeneratingAgainGivesTheSameBytes) {
  // The process id keeps test runs that overlap on one machine out of each other's directory.
  const fs::path again =
      fs::temp_directory_path() / ("wardrova-pack-" + std::to_string(::getpid()));
  // An earlier process with the same id may have left files behind, and these would upset the
  // count at the end.
  fs::remove_all(again);
  // The quotes keep paths with spaces whole. Only standard output is discarded, so the generator's
  // error messages still show.
  const std::string command =
      std::string("\"") + WARDROVA_ASSETGEN + "\" \"" + again.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::size_t compared = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(pack_dir())) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    const fs::path other = again / name;
    ASSERT_TRUE(fs::exists(other)) << "written by the build but not by a second run";
    EXPECT_EQ(read_bytes(e.path().string()), read_bytes(other.string()));
    ++compared;
  }
  // The loop walks the build's pack, so it cannot notice a file that only the second run wrote;
  // comparing the counts does.
  EXPECT_EQ(compared, static_cast<std::size_t>(std::distance(fs::directory_iterator(again), {})));
  fs::remove_all(again);
}

}  // namespace
}  // namespace resources_test
