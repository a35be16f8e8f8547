// SPDX-License-Identifier: MIT
// Decoders for the pack tests. libpng's simplified reader and libjpeg both decode every row, so a
// truncated or corrupt file fails here; lame's decoder walks every MP3 frame.
#include "file_probe.h"

#include <jpeglib.h>
#include <lame.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace resources_test {

// Identifies resource files by their first bytes and decodes them completely into pixels or sound
// figures. Each function takes a path, works independently of the others and keeps no state
// between calls; only the MP3 decoder builds on read_bytes(). Library errors become nullopt, which
// for JPEG needs a jump out of libjpeg's error handler.
std::optional<std::vector<std::uint8_t>> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The count of bytes read guards each test, so a short file is never matched on the zero padding.
// A second byte of 0xfb passes the sync mask (0xfb & 0xe0 = 0xe0), while JPEG's 0xd8 gives 0xc0.
Format sniff(const std::string& path) {
  std::uint8_t head[8] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Format::Unknown;
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n == 8 && std::memcmp(head, kPng, 8) == 0) return Format::Png;
  if (n >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) return Format::Jpeg;
  // An MP3 stream opens with a frame sync (11 set bits) or an ID3 tag.
  if (n >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0) return Format::Mp3;
  if (n >= 3 && std::memcmp(head, "ID3", 3) == 0) return Format::Mp3;
  return Format::Unknown;
}

std::optional<Image> decode_png(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // The alpha flag describes the stored file, so it is taken before the format is overwritten with
  // the wanted output.
  Image out{static_cast<int>(png.width),
            static_cast<int>(png.height),
            (png.format & PNG_FORMAT_FLAG_ALPHA) != 0,
            {}};
  png.format = PNG_FORMAT_RGBA;
  // The size depends on the format just set: four bytes per pixel, so 768 × 1024 needs 3,145,728
  // bytes.
  out.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return out;
}

namespace {

// The manager must stay the first member, because jpeg_fail() casts libjpeg's pointer to it back
// to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg expects this handler not to return; its default one ends the process.
void jpeg_fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Silences the printed messages; warnings are still counted in num_warnings.
void jpeg_quiet(j_common_ptr) {}

// Decodes into `rgba` (w × h × 4, allocated here with malloc); only plain data crosses setjmp.
bool read_jpeg(std::FILE* f, int* w, int* h, std::uint8_t** rgba) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_fail;
  err.mgr.output_message = jpeg_quiet;
  std::uint8_t* row = nullptr;
  *rgba = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(row);
    std::free(*rgba);
    *rgba = nullptr;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  // Set between reading the header, which fills in the defaults, and starting the decompressor,
  // which uses the choice.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *w = static_cast<int>(info.output_width);
  *h = static_cast<int>(info.output_height);
  row = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(*w) * 3));
  *rgba = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(*w) * *h * 4));
  while (info.output_scanline < info.output_height) {
    // Taken before the read, which advances output_scanline.
    const std::size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < *w; ++x) {
      std::uint8_t* o = *rgba + (y * static_cast<std::size_t>(*w) + x) * 4;
      o[0] = row[x * 3], o[1] = row[x * 3 + 1], o[2] = row[x * 3 + 2], o[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  // libjpeg recovers from some damage with a warning; a clean file has none.
  const bool clean = err.mgr.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  std::free(row);
  return clean;
}

}  // namespace

std::optional<Image> decode_jpeg(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  int w = 0, h = 0;
  std::uint8_t* rgba = nullptr;
  const bool ok = read_jpeg(f, &w, &h, &rgba);
  std::fclose(f);
  if (!ok) return std::nullopt;
  // The pixels are copied into the vector, after which the malloc buffer is released.
  Image out{w, h, false,
            std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(w) * h * 4)};
  std::free(rgba);
  return out;
}

std::optional<Sound> decode_mp3(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  hip_t hip = hip_decode_init();
  if (!hip) return std::nullopt;
  Sound sound;
  bool ok = true;
  // An MP3 frame holds at most 1152 samples per channel, and one decode call returns at most one
  // frame.
  std::vector<short> left(1152 * 4), right(1152 * 4);
  mp3data_struct info{};
  // A negative count is a decoding error, zero means the decoder needs more input, and a positive
  // count is the samples delivered. The result tells the drain loop whether to go on.
  const auto take = [&](int n) {
    if (n < 0) ok = false;
    for (int i = 0; i < n; ++i)
      sound.peak =
          std::max(sound.peak, std::abs(static_cast<int>(left[static_cast<std::size_t>(i)])));
    if (n > 0) sound.samples += static_cast<std::size_t>(n);
    return n > 0;
  };
  constexpr std::size_t kChunk = 1024;
  for (std::size_t at = 0; at < bytes->size() && ok; at += kChunk) {
    const std::size_t len = std::min(kChunk, bytes->size() - at);
    take(hip_decode1_headers(hip, bytes->data() + at, len, left.data(), right.data(), &info));
    // One chunk can complete several frames, so empty input is passed until nothing more comes
    // out.
    while (ok && take(hip_decode1_headers(hip, nullptr, 0, left.data(), right.data(), &info))) {
    }
  }
  hip_decode_exit(hip);
  sound.sample_rate = info.samplerate;
  if (!ok || sound.samples == 0) return std::nullopt;
  return sound;
}

}  // namespace resources_test
