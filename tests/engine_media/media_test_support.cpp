// SPDX-License-Identifier: MIT
// Fixtures of the engine media tests: temporary directories, images drawn in code, PNG and JPEG
// encoding of fixtures, and image comparison that leaves the images behind when it fails.
#include "media_test_support.h"

#include <jpeglib.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace media_test {

// The int casts matter: a uint8_t streamed as it is would print as a character, not a number.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Calls `paint` once per pixel, row by row and left to right. Painters that draw from a seeded
// random generator rely on this fixed order to give the same picture on each run.
tarnix::Image make_image(int w, int h, const std::function<Rgba(int x, int y)>& paint) {
  tarnix::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba c = paint(x, y);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

tarnix::Image solid_image(int w, int h, Rgba c) {
  return make_image(w, h, [c](int, int) { return c; });
}

// Does no range check, so x and y must lie inside the image. In a 4-wide image, (1, 2) starts at
// byte (2 * 4 + 1) * 4 = 36.
Rgba pixel_at(const tarnix::Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// A failed encode is recorded as a non-fatal failure and yields an empty vector, so the calling
// test runs on.
std::vector<std::uint8_t> png_bytes(const tarnix::Image& image) {
  std::optional<std::vector<std::uint8_t>> png = tarnix::encode_png(image);
  EXPECT_TRUE(png.has_value());
  return png.value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> jpeg_bytes(const tarnix::Image& image, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  // The error manager must be in place before jpeg_create_compress, which already reports its
  // errors through it.
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With a null pointer and size 0, libjpeg allocates the buffer itself and leaves it to the
  // caller to free.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
  // jpeg_set_quality comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&image.rgba[info.next_scanline * image.width * 4]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // `out` and `size` are final only once jpeg_finish_compress has flushed the last data.
  std::vector<std::uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

std::vector<std::uint8_t> webp_bytes(const tarnix::Image& image) {
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  // Without this the encoder may change the colour under fully transparent pixels to compress
  // better.
  config.exact = 1;
  WebPPicture picture;
  WebPPictureInit(&picture);
  picture.use_argb = 1;
  picture.width = image.width;
  picture.height = image.height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool ok = WebPPictureImportRGBA(&picture, image.rgba.data(), image.width * 4) &&
                  WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  // A failed import or encode gives an empty vector, dropping partial output.
  std::vector<std::uint8_t> bytes(writer.mem, writer.mem + (ok ? writer.size : 0));
  WebPMemoryWriterClear(&writer);
  return bytes;
}

void EngineTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "engine_media.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the real directory name.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  temp_ = pattern;
  std::filesystem::create_directories(resource_dir());
  engine_ = std::make_unique<tarnix::Engine>();
  engine_->log().set_sink(nullptr);
  engine_->files().set_resource_dir(resource_dir().string());
  engine_->files().set_writable_dir((temp_ / "writable").string());
}

void EngineTest::TearDown() {
  // The engine goes first, while its directories still exist.
  engine_.reset();
  if (HasFailure()) {
    std::printf("test files kept in %s\n", temp_.c_str());
  } else {
    std::filesystem::remove_all(temp_);
  }
}

// The assertion returns only from this helper, so a caller continues after a failed write.
// Directories named inside `name` must already exist.
void EngineTest::write_resource(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(resource_dir() / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

// Calling this and ignoring the result discards earlier lines, so that the next call sees only
// what follows.
std::vector<std::string> EngineTest::take_log() {
  std::vector<std::string> lines = engine_->log().lines();
  engine_->log().clear();
  return lines;
}

void EngineTest::expect_images_near(const tarnix::Image& expected, const tarnix::Image& actual,
                                    int tolerance, const std::string& label) {
  // Sizes must match before the loop, which uses one index for both buffers.
  ASSERT_EQ(expected.width, actual.width) << label;
  ASSERT_EQ(expected.height, actual.height) << label;
  tarnix::Image difference = solid_image(actual.width, actual.height, {0, 0, 0, 255});
  int worst = 0, worst_x = 0, worst_y = 0;
  for (std::size_t i = 0; i < actual.rgba.size(); ++i) {
    const int d = std::abs(int(expected.rgba[i]) - int(actual.rgba[i]));
    const std::size_t p = i / 4;
    // With tolerance 1, a channel off by 2 turns its pixel red while one off by 1 leaves it black.
    if (d > tolerance) difference.rgba[p * 4] = 255;
    // The strict comparison keeps the first of equally bad pixels. At width 4, byte 22 belongs to
    // pixel 5, which is (1, 1).
    if (d > worst) {
      worst = d;
      worst_x = static_cast<int>(p % actual.width), worst_y = static_cast<int>(p / actual.width);
    }
  }
  EXPECT_LE(worst, tolerance) << label << ": worst difference at (" << worst_x << ", " << worst_y
                              << "): expected " << pixel_at(expected, worst_x, worst_y)
                              << ", actual " << pixel_at(actual, worst_x, worst_y);
  // The expectation above has failed by now, so TearDown keeps the directory holding these
  // pictures.
  if (worst > tolerance) {
    tarnix::write_png_file(expected, (temp_ / (label + "_expected.png")).string());
    tarnix::write_png_file(actual, (temp_ / (label + "_actual.png")).string());
    tarnix::write_png_file(difference, (temp_ / (label + "_difference.png")).string());
  }
}

}  // namespace media_test
