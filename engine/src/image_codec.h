// SPDX-License-Identifier: MIT
// Engine-internal codec entry points that report errors as text instead of logging, so that worker
// threads (texture preloading) can decode and the main thread logs the outcome.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tarnix/image.h"

namespace tarnix::detail {

struct DecodeResult {
  std::optional<Image> image;
  std::string error;  // set when image is empty, e.g. "truncated"
};

// PNG, JPEG or WebP by content; never a partial image.
DecodeResult decode_image_quiet(std::span<const std::uint8_t> bytes);

}  // namespace tarnix::detail
