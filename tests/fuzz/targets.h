// SPDX-License-Identifier: MIT
// The fuzz targets: each takes one input and aborts when a property fails. The libFuzzer entry and
// the corpus test both reach them through this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// The host's ScaleMyView text: the leading integer against a second reading, then the squeeze.
int scale_my_view(const std::uint8_t* data, std::size_t size);
// Any bytes as an image file loaded through the texture cache, and drawn when it decodes.
int texture_decode(const std::uint8_t* data, std::size_t size);
// Any bytes as the settings file: loaded all or nothing, and what loads survives a flush.
int settings(const std::uint8_t* data, std::size_t size);
// Any text as a headless driver script: checked commands stay in range and read back the same.
int script(const std::uint8_t* data, std::size_t size);
// Any bytes as the saved looks file: loaded all or nothing, a damaged file kept aside whole.
int looks(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;  // also the corpus folder: tests/fuzz/corpus/<name>/
  int (*run)(const std::uint8_t*, std::size_t);
};

inline constexpr std::array<Target, 5> kTargets{{{"scale_my_view", &scale_my_view},
                                                 {"texture_decode", &texture_decode},
                                                 {"settings", &settings},
                                                 {"script", &script},
                                                 {"looks", &looks}}};

}  // namespace fuzz
