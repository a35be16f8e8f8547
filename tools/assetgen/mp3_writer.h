// SPDX-License-Identifier: MIT
// Encodes mono samples as an MP3 file with libmp3lame: constant bit rate, no tags, so the same
// samples always give the same bytes.
#pragma once

#include <span>
#include <string>

namespace assetgen {

bool write_mp3(std::span<const float> samples, int sample_rate, const std::string& path);

}  // namespace assetgen
