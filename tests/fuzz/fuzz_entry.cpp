// SPDX-License-Identifier: MIT
// The libFuzzer entry of one target; WARDROVA_FUZZ_TARGET names it (one executable per target).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::WARDROVA_FUZZ_TARGET(data, size);
}
