// SPDX-License-Identifier: MIT
// Decoding by content (PNG with and without alpha, JPEG, lossless WebP under a ".png" name),
// encoding with alpha, and clean failures with one log line naming the file for empty, truncated,
// corrupt and oversized data.
#include "tarnix/image.h"

#include <gtest/gtest.h>

#include "media_test_support.h"

namespace media_test {
namespace {

using ImageTest = EngineTest;

// A pattern that catches swapped channels, flipped rows and lost alpha.
tarnix::Image pattern(int w, int h, bool alpha) {
  return make_image(w, h, [&](int x, int y) {
    // Red grows to the right, green downwards and alpha towards the bottom right corner, each
    // reaching 255 at the far end. At 13 x 7 the pixel (6, 3) has alpha 9 * 255 / 18 = 127. Both
    // sides must be at least 2, or the divisions by w - 1 and h - 1 fail.
    return Rgba{static_cast<std::uint8_t>(x * 255 / (w - 1)),
                static_cast<std::uint8_t>(y * 255 / (h - 1)), 40,
                static_cast<std::uint8_t>(alpha ? (x + y) * 255 / (w + h - 2) : 255)};
  });
}

TEST_F(ImageTest, PngRoundTripsExactlyWithAlpha) {
  const tarnix::Image original = pattern(13, 7, true);
  const std::optional<tarnix::Image> decoded = tarnix::decode_image(png_bytes(original), "p.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 13);
  EXPECT_EQ(decoded->height, 7);
  // The top left pixel has alpha 0 but blue 40, so this also requires that the colour under fully
  // clear pixels survives.
  EXPECT_EQ(decoded->rgba, original.rgba);
}

// The web packs' pictures: lossless WebP bytes under the PNG's name give the PNG's pixels.
TEST_F(ImageTest, LosslessWebpUnderAPngNameDecodesExactly) {
  const tarnix::Image original = pattern(13, 7, true);
  const std::optional<tarnix::Image> decoded = tarnix::decode_image(webp_bytes(original), "p.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 13);
  EXPECT_EQ(decoded->height, 7);
  EXPECT_EQ(decoded->rgba, original.rgba);
}

// JPEG is lossy: the middle of flat 16 x 16 blocks of colour comes back within a few levels.
TEST_F(ImageTest, JpegDecodesToOpaqueRgba) {
  const Rgba colours[4] = {
      {200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 255}, {240, 240, 240, 255}};
  // Blocks are numbered row by row: (20, 5) lies in block 0 * 2 + 1 = 1, the green one.
  const tarnix::Image original =
      make_image(32, 32, [&](int x, int y) { return colours[(y / 16) * 2 + x / 16]; });
  // The name ends in .png although the bytes are JPEG, so the format has to come from the content.
  const std::optional<tarnix::Image> decoded =
      tarnix::decode_image(jpeg_bytes(original, 100), "photo.png");
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 32);
  ASSERT_EQ(decoded->height, 32);
  for (int block = 0; block < 4; ++block) {
    const Rgba want = colours[block];
    // Samples (8, 8), (24, 8), (8, 24) and (24, 24), away from the borders where JPEG mixes
    // neighbouring colours.
    const Rgba got = pixel_at(*decoded, (block % 2) * 16 + 8, (block / 2) * 16 + 8);
    EXPECT_NEAR(got.r, want.r, 6) << block;
    EXPECT_NEAR(got.g, want.g, 6) << block;
    EXPECT_NEAR(got.b, want.b, 6) << block;
    EXPECT_EQ(got.a, 255) << block;
  }
}

TEST_F(ImageTest, RejectsBrokenData) {
  const std::vector<std::uint8_t> png = png_bytes(pattern(64, 64, true));
  const std::vector<std::uint8_t> jpeg = jpeg_bytes(pattern(64, 64, false));
  const std::vector<std::uint8_t> webp = webp_bytes(pattern(64, 64, true));
  auto cut = [](std::vector<std::uint8_t> v, std::size_t n) {
    v.resize(n);
    return v;
  };
  auto damage = [](std::vector<std::uint8_t> v, std::size_t at) {
    for (std::size_t i = at; i < at + 16 && i < v.size(); ++i) v[i] ^= 0x5A;
    return v;
  };
  // An end-of-image marker in the middle of the compressed data.
  auto early_end = [](std::vector<std::uint8_t> v) {
    v[v.size() / 2] = 0xFF;
    v[v.size() / 2 + 1] = 0xD9;
    return v;
  };
  // A frame header that claims more colour components than it holds.
  auto bad_frame = [](std::vector<std::uint8_t> v) {
    for (std::size_t i = 0; i + 9 < v.size(); ++i) {
      if (v[i] == 0xFF && v[i + 1] == 0xC0) v[i + 9] = 7;
    }
    return v;
  };
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty.png", {}},
      {"text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"signature only.png", cut(png, 8)},
      {"half.png", cut(png, png.size() / 2)},
      {"no end.png", cut(png, png.size() - 20)},
      {"bad crc.png", damage(png, png.size() / 2)},
      {"header only.jpg", cut(jpeg, 3)},
      {"half.jpg", cut(jpeg, jpeg.size() / 2)},
      {"early end.jpg", early_end(jpeg)},
      {"bad frame.jpg", bad_frame(jpeg)},
      {"header only.webp", cut(webp, 12)},
      {"half.webp", cut(webp, webp.size() / 2)},
      {"no end.webp", cut(webp, webp.size() - 4)},
      {"damaged.webp", damage(webp, webp.size() / 2)},
      {"oversized.webp", webp_bytes(solid_image(tarnix::kMaxDecodedSide + 1, 1, {1, 2, 3, 255}))},
      {"too many pixels.webp", webp_bytes(solid_image(2049, 2048, {1, 2, 3, 255}))},
      {"oversized.png", png_bytes(solid_image(tarnix::kMaxDecodedSide + 1, 1, {1, 2, 3, 255}))},
      {"oversized.jpg", jpeg_bytes(solid_image(8, tarnix::kMaxDecodedSide + 1, {1, 2, 3, 255}))},
      {"too many pixels.png", png_bytes(solid_image(2049, 2048, {1, 2, 3, 255}))},
      {"too many pixels.jpg", jpeg_bytes(solid_image(2048, 2049, {1, 2, 3, 255}))},
  };
  for (const auto& c : cases) {
    take_log();
    EXPECT_FALSE(tarnix::decode_image(c.bytes, c.name)) << c.name;
    const std::vector<std::string> lines = take_log();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].rfind(std::string("image: cannot decode \"") + c.name + "\": ", 0), 0u)
        << lines[0];
  }
}

TEST_F(ImageTest, AcceptsTheLargestAllowedSizes) {
  const struct {
    int width, height;
  } sizes[] = {
      {tarnix::kMaxDecodedSide, 1}, {1, tarnix::kMaxDecodedSide}, {2048, 2048}, {4096, 1024}};
  for (const auto& s : sizes) {
    const tarnix::Image image = solid_image(s.width, s.height, {9, 8, 7, 255});
    for (const auto& bytes : {png_bytes(image), jpeg_bytes(image)}) {
      const std::optional<tarnix::Image> decoded = tarnix::decode_image(bytes, "large");
      ASSERT_TRUE(decoded) << s.width << " x " << s.height;
      EXPECT_EQ(decoded->width, s.width);
      EXPECT_EQ(decoded->height, s.height);
    }
  }
}

TEST_F(ImageTest, WritePngFileReportsFailure) {
  const tarnix::Image image = pattern(4, 4, true);
  const std::string good = (temp() / "out.png").string();
  EXPECT_TRUE(tarnix::write_png_file(image, good));
  take_log();
  // The parent directory does not exist and is not created by the writer, so the write fails with
  // one log line.
  EXPECT_FALSE(tarnix::write_png_file(image, (temp() / "missing dir" / "out.png").string()));
  EXPECT_EQ(take_log().size(), 1u);
}

}  // namespace
// One pixel short of opaque anywhere (each side of the blocks the check works in) is found.
TEST_F(ImageTest, AllOpaqueFindsAnyPixelThatIsNot) {
  constexpr std::size_t kPixels = 1000;
  std::vector<std::uint8_t> rgba(kPixels * 4, 255);
  EXPECT_TRUE(tarnix::all_opaque(rgba.data(), kPixels));
  EXPECT_TRUE(tarnix::all_opaque(rgba.data(), 0));
  for (const std::size_t at : {std::size_t{0}, std::size_t{255}, std::size_t{256}, kPixels - 1}) {
    SCOPED_TRACE(at);
    rgba[at * 4 + 3] = 254;
    EXPECT_FALSE(tarnix::all_opaque(rgba.data(), kPixels));
    EXPECT_TRUE(tarnix::all_opaque(rgba.data(), at));  // the pixels before it
    rgba[at * 4 + 3] = 255;
    rgba[at * 4] = 0;  // colour does not matter
    EXPECT_TRUE(tarnix::all_opaque(rgba.data(), kPixels));
  }
}

}  // namespace media_test
