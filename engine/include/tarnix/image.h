// SPDX-License-Identifier: MIT
// Straight-alpha RGBA8 images and the PNG / JPEG / WebP codecs (chosen by content, never by
// extension: a host may ship a picture as lossless WebP under its name "x.png").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, straight alpha, row 0 at the top
};

// Largest side of an image made in memory (render targets, frames to encode).
inline constexpr int kMaxImageSide = 8192;

// What the decoders accept, read from a picture's header before a pixel is decoded: a side of at
// most 4096 and at most 2048 x 2048 pixels (16 MB decoded). The largest picture the game ships is
// 662 x 1626 (about 1.08 M pixels), so the bound leaves it nearly four times the room while a
// small file claiming a huge size (a decompression bomb) costs nothing.
inline constexpr int kMaxDecodedSide = 4096;
inline constexpr std::int64_t kMaxDecodedPixels = 2048 * 2048;

// Decodes PNG, JPEG or WebP bytes; a header beyond the bounds above is refused. On failure returns
// nothing and logs one line naming `name`
// ("image: cannot decode \"x.png\": truncated").
std::optional<Image> decode_image(std::span<const std::uint8_t> bytes, std::string_view name);

// Encodes as PNG with alpha.
std::optional<std::vector<std::uint8_t>> encode_png(const Image& image);

// Writes `image` as a PNG file; false (and a log line) when anything fails.
bool write_png_file(const Image& image, const std::string& path);

// `pixels` premultiplied RGBA8 pixels (the compositor's frames) to straight alpha in `dst`, which
// may be `src`: each colour min(255, (c * 255 + a / 2) / a), clear and opaque pixels unchanged.
// Uses the fastest instruction set of the build and CPU; the bytes are the same on every one.
void unpremultiply(std::uint8_t* dst, const std::uint8_t* src, std::size_t pixels);
// True when all `pixels` RGBA8 pixels have alpha 255 (premultiplied and straight are then the
// same).
bool all_opaque(const std::uint8_t* rgba, std::size_t pixels);

}  // namespace tarnix
