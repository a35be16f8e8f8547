// SPDX-License-Identifier: MIT
// Shared fixtures of the engine media tests: a fresh engine over a temporary directory (kept when a
// test fails, with the images it wrote), images drawn in code and pixel comparison with a
// tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tarnix/engine.h"
#include "tarnix/image.h"

namespace media_test {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

// A w x h straight-alpha image with each pixel from `paint(x, y)` (row 0 at the top).
tarnix::Image make_image(int w, int h, const std::function<Rgba(int x, int y)>& paint);
tarnix::Image solid_image(int w, int h, Rgba c);
Rgba pixel_at(const tarnix::Image& image, int x, int y);

std::vector<std::uint8_t> png_bytes(const tarnix::Image& image);
std::vector<std::uint8_t> jpeg_bytes(const tarnix::Image& image, int quality = 95);
// Lossless WebP that keeps even the colour of fully transparent pixels.
std::vector<std::uint8_t> webp_bytes(const tarnix::Image& image);

// A fresh engine whose resource directory and writable directory live in a temporary directory.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  tarnix::Engine& eng() { return *engine_; }
  const std::filesystem::path& temp() const { return temp_; }
  std::filesystem::path resource_dir() const { return temp_ / "res"; }
  void write_resource(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // The log lines written since the last call.
  std::vector<std::string> take_log();

  // Compares two images channel by channel; on a difference above `tolerance` writes
  // <label>_expected.png, <label>_actual.png and <label>_difference.png into the temp directory.
  void expect_images_near(const tarnix::Image& expected, const tarnix::Image& actual, int tolerance,
                          const std::string& label);

 private:
  std::filesystem::path temp_;
  std::unique_ptr<tarnix::Engine> engine_;
};

}  // namespace media_test
