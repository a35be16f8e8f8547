// SPDX-License-Identifier: MIT
// Reads pack files the way a strict player would: PNG through libpng, JPEG through libjpeg, MP3
// through lame's decoder. A file that does not decode completely gives nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace resources_test {

enum class Format { Png, Jpeg, Mp3, Unknown };

// The format the file's first bytes announce.
Format sniff(const std::string& path);

struct Image {
  int width = 0;
  int height = 0;
  bool has_alpha = false;          // the PNG stores an alpha channel
  std::vector<std::uint8_t> rgba;  // straight RGBA, row after row
};

std::optional<Image> decode_png(const std::string& path);
std::optional<Image> decode_jpeg(const std::string& path);

struct Sound {
  int sample_rate = 0;
  std::size_t samples = 0;  // per channel
  int peak = 0;             // largest absolute 16-bit sample
};

std::optional<Sound> decode_mp3(const std::string& path);

std::optional<std::vector<std::uint8_t>> read_bytes(const std::string& path);

}  // namespace resources_test
