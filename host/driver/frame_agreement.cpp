// SPDX-License-Identifier: MIT
// Frame differences by histogram: 256 bins per channel give the mean, the percentile and the max.
#include "host/driver/frame_agreement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace driver {

bool Agreement::within() const {
  // max is left out on purpose of the test: a few stray samples may differ by any amount as long
  // as p999 and the four means hold.
  return same_size && p999 <= 3 && std::all_of(mean, mean + 4, [](double m) { return m <= 0.5; });
}

std::string Agreement::describe() const {
  if (!same_size) return "frames of different sizes";
  char text[160];
  std::snprintf(text, sizeof text, "mean |diff| R %.3f G %.3f B %.3f A %.3f, p99.9 %d, max %d",
                mean[0], mean[1], mean[2], mean[3], p999, max);
  return text;
}

Agreement compare(const tarnix::Image& gpu, const tarnix::Image& cpu) {
  Agreement a;
  if (gpu.width != cpu.width || gpu.height != cpu.height || gpu.rgba.size() != cpu.rgba.size()) {
    // The figures keep their zeros here, so same_size alone makes within() fail.
    a.same_size = false;
    return a;
  }
  std::array<std::array<std::uint64_t, 256>, 4> bins{};
  for (std::size_t i = 0; i < gpu.rgba.size(); ++i) {
    // Bytes interleave as R, G, B, A, so i % 4 picks the channel. Widening to int keeps the
    // subtraction signed, and its absolute value, 0 to 255, fits the bins.
    ++bins[i % 4][static_cast<std::size_t>(std::abs(int{gpu.rgba[i]} - int{cpu.rgba[i]}))];
  }
  const std::uint64_t per_channel = gpu.rgba.size() / 4;
  std::array<std::uint64_t, 256> all{};
  for (int c = 0; c < 4; ++c) {
    std::uint64_t sum = 0;
    for (int d = 0; d < 256; ++d) {
      sum += bins[c][d] * d;
      all[d] += bins[c][d];
      if (bins[c][d] != 0) a.max = std::max(a.max, d);
    }
    // Empty images have no samples; their mean is 0 instead of a division by zero.
    a.mean[c] = per_channel ? static_cast<double>(sum) / per_channel : 0;
  }
  // The smallest difference that at least 99.9 % of the samples do not exceed.
  const std::uint64_t total = per_channel * 4;
  std::uint64_t seen = 0;
  for (int d = 0; d < 256; ++d) {
    seen += all[d];
    // Integers avoid rounding: with 4000 samples, seen must reach 3996, so at most four samples
    // lie above p999. With no samples, 0 >= 0 holds at once and p999 stays 0.
    if (seen * 1000 >= total * 999) {
      a.p999 = d;
      break;
    }
  }
  return a;
}

void write_failure_images(const std::string& stem, const tarnix::Image& gpu,
                          const tarnix::Image& cpu) {
  if (gpu.width != cpu.width || gpu.height != cpu.height) return;
  tarnix::Image diff = gpu;
  for (std::size_t i = 0; i < diff.rgba.size(); ++i) {
    // Alpha is forced opaque so the picture stays visible, which means alpha differences don't
    // show in it. A colour difference of 3 becomes 48; from 16 up it saturates at 255.
    diff.rgba[i] = i % 4 == 3 ? 255
                              : static_cast<std::uint8_t>(std::min(
                                    255, 16 * std::abs(int{gpu.rgba[i]} - int{cpu.rgba[i]})));
  }
  tarnix::write_png_file(gpu, stem + "-actual.png");
  tarnix::write_png_file(cpu, stem + "-expected.png");
  tarnix::write_png_file(diff, stem + "-difference.png");
}

}  // namespace driver
