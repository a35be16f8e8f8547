// SPDX-License-Identifier: MIT
// The dressing-room tests' one fixture: a fresh engine per room on the window the test names, the
// room built by the game's own scene factory, on pictures the tests draw once per process.
// Pictures: 50 × 50 squares for thumbnails and frame images, 20 × 1200 strips for every layer,
// character and background picture (tall enough that a layer placed below the window still shows).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/dressup_room.h"
#include "tarnix/engine.h"

namespace test_support {

// The directory every room test reads its pictures from (written once per process).
const std::string& room_picture_dir();

class RoomFixture : public ::testing::Test {
 protected:
  ~RoomFixture() override;

  // A new engine context on a frame of w × h pixels, its log kept in memory only; with `design`,
  // the 768 × 1024 design resolution, else the director reports the frame size as the window size.
  void start_engine(float w, float h, bool design);
  // Builds princess `level`'s room in the engine and runs its scene; null (and a failed
  // expectation) when her scene holds no dressing room.
  dressup::DressupRoom* build_room(int level);

  tarnix::Engine& engine() { return *engine_; }
  // One frame of dt seconds.
  void step(float dt = 1.0f / 60.0f);
  void wait(float seconds);

  std::vector<std::string> log_lines() const { return engine_->log().lines(); }
  bool logged(std::string_view line) const { return log_count(line) > 0; }
  int log_count(std::string_view line) const;

  std::unique_ptr<tarnix::Engine> engine_;
};

}  // namespace test_support
