// SPDX-License-Identifier: MIT
// PNG (libpng), JPEG (libjpeg) and WebP (libwebp) decoding into straight RGBA8, PNG encoding with
// alpha. Every failure is an error result, never a partial image: libjpeg's warnings (corrupt or
// truncated data) count as errors too.
#include "tarnix/image.h"

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cassert>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "cpu/kernels.h"
#include "image_codec.h"
#include "tarnix/files.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool has_prefix(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() &&
         std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

bool is_jpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::string size_error(std::uint32_t w, std::uint32_t h) {
  if (w == 0 || h == 0) return "empty image";
  return "too large (" + std::to_string(w) + " x " + std::to_string(h) + ", limit " +
         std::to_string(kMaxDecodedSide) + " a side and " + std::to_string(kMaxDecodedPixels) +
         " pixels)";
}

// Every codec asks this of the size its header gives, before it allocates or decodes anything.
bool size_ok(std::uint32_t w, std::uint32_t h) {
  return w > 0 && h > 0 && w <= kMaxDecodedSide && h <= kMaxDecodedSide &&
         static_cast<std::int64_t>(w) * h <= kMaxDecodedPixels;
}

bool is_webp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

// --- PNG ---

detail::DecodeResult decode_png(std::span<const std::uint8_t> bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    detail::DecodeResult r{std::nullopt, png.message};
    png_image_free(&png);
    return r;
  }
  if (!size_ok(png.width, png.height)) {
    png_image_free(&png);
    return {std::nullopt, size_error(png.width, png.height)};
  }
  png.format = PNG_FORMAT_RGBA;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    detail::DecodeResult r{std::nullopt, png.message};
    png_image_free(&png);
    return r;
  }
  // libpng reports damage it could work around as a warning; we accept no repaired image.
  if (png.warning_or_error != 0) return {std::nullopt, png.message};
  return {std::move(image), {}};
}

// --- JPEG ---

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpeg_fail(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (level -1) mean corrupt or missing data that libjpeg would paper over: fail instead.
void jpeg_message(j_common_ptr info, int level) {
  if (level < 0) jpeg_fail(info);
}

// Only trivially destructible locals live across setjmp here; `image` is declared before it and
// is not touched after a jump except to be dropped with the result.
detail::DecodeResult decode_jpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegError err{};
  Image image;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_fail;
  err.mgr.emit_message = jpeg_message;
  if (setjmp(err.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return {std::nullopt, err.message};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!size_ok(info.image_width, info.image_height)) {
    std::string error = size_error(info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return {std::nullopt, std::move(error)};
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        image.rgba.data() + static_cast<std::size_t>(info.output_scanline) * image.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return {std::move(image), {}};
}

// --- WebP ---

// Lossless WebP may stand under any picture's name ("x.png"); the header is read first so an
// oversized picture is refused before any pixel is decoded.
detail::DecodeResult decode_webp(std::span<const std::uint8_t> bytes) {
  int w = 0;
  int h = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &w, &h))
    return {std::nullopt, "not a valid WebP image"};
  if (!size_ok(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h))) {
    return {std::nullopt, size_error(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h))};
  }
  Image image{w, h, {}};
  image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  const int stride = w * 4;
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.rgba.data(), image.rgba.size(),
                          stride)) {
    return {std::nullopt, "truncated or damaged WebP data"};
  }
  return {std::move(image), {}};
}

}  // namespace

namespace detail {

DecodeResult decode_image_quiet(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {std::nullopt, "empty file"};
  if (has_prefix(bytes, kPngSignature)) return decode_png(bytes);
  if (is_jpeg(bytes)) return decode_jpeg(bytes);
  if (is_webp(bytes)) return decode_webp(bytes);
  return {std::nullopt, "not a PNG, JPEG or WebP image"};
}

}  // namespace detail

std::optional<Image> decode_image(std::span<const std::uint8_t> bytes, std::string_view name) {
  detail::DecodeResult result = detail::decode_image_quiet(bytes);
  if (!result.image) {
    log("image: cannot decode \"" + std::string(name) + "\": " + result.error);
  }
  return std::move(result.image);
}

std::optional<std::vector<std::uint8_t>> encode_png(const Image& image) {
  assert(image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
         "encode_png: pixel buffer does not match the size");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // Speed over size (a shared picture is written while the player waits), encoded once into a
  // buffer as large as any PNG of the image can be.
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    log(std::string("image: cannot encode PNG: ") + png.message);
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

bool write_png_file(const Image& image, const std::string& path) {
  std::optional<std::vector<std::uint8_t>> png = encode_png(image);
  return png && write_file_atomically(path, *png);
}

void unpremultiply(std::uint8_t* dst, const std::uint8_t* src, std::size_t pixels) {
  detail::kernels().unpremultiply(dst, src, pixels);
}

// The alpha bytes and-ed together a block of words at a time (a loop the vectoriser takes whole).
bool all_opaque(const std::uint8_t* rgba, std::size_t pixels) {
  constexpr std::size_t kBlock = 256;
  for (std::size_t i = 0; i < pixels; i += kBlock) {
    const std::size_t n = std::min(kBlock, pixels - i);
    std::uint32_t all = 0xFFFFFFFFu;
    for (std::size_t k = 0; k < n; ++k) {
      std::uint32_t word;
      std::memcpy(&word, rgba + (i + k) * 4, 4);
      all &= word;
    }
    if ((all & 0xFF000000u) != 0xFF000000u) return false;
  }
  return true;
}

}  // namespace tarnix
