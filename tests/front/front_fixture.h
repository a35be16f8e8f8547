// SPDX-License-Identifier: MIT
// Shared set-up for the front-screen tests: a fresh game in-process per test (the driver's
// GameRunner) and small helpers to reach the screens and look at what they did.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/process_state.h"
#include "host/driver/game_runner.h"
#include "host/driver/temp_dir.h"
#include "tarnix/log.h"
#include "tarnix/node.h"

namespace front_test {

// Centre of a node's box in design space.
inline tarnix::Vec2 centre(const tarnix::Node& node) {
  const tarnix::Rect box = driver::GameRunner::world_box(node);
  return {box.min_x() + box.size.width / 2.0f, box.min_y() + box.size.height / 2.0f};
}

// Whether a node's box lies (at least partly) inside the 768 x 1024 window.
inline bool on_screen(const tarnix::Node& node) {
  const tarnix::Rect box = driver::GameRunner::world_box(node);
  return box.intersects(tarnix::Rect{{0.0f, 0.0f}, {768.0f, 1024.0f}});
}

using driver::TempDir;

class FrontTest : public ::testing::Test {
 protected:
  // The globals outlive a test in this process; every launch of the real game starts like this.
  void SetUp() override {
    sound_On_Off = 1;
    ScalePixels = 100.0f;
  }

  driver::GameRunner& launch(driver::RunnerOptions options = {}) {
    runner_.reset();
    runner_ = std::make_unique<driver::GameRunner>(std::move(options));
    runner_->launch();
    runner_->step();
    return *runner_;
  }

  // Launch, then the play button: the main menu.
  driver::GameRunner& to_menu(driver::RunnerOptions options = {}) {
    launch(std::move(options));
    runner_->tap({398.0f, 236.0f});
    EXPECT_EQ(runner_->screen_name(), "HelloWorld");
    return *runner_;
  }

  // Main menu, then the start button and its fade: the carousel.
  driver::GameRunner& to_carousel(driver::RunnerOptions options = {}) {
    to_menu(std::move(options));
    runner_->tap({110.0f, 195.0f});
    runner_->wait(0.6);
    EXPECT_EQ(runner_->screen_name(), "levelselection");
    return *runner_;
  }

  // The carousel's next arrow up to princess n's card, then the card: her dressing room.
  driver::GameRunner& to_room(int princess, driver::RunnerOptions options = {}) {
    to_carousel(std::move(options));
    for (int i = 1; i < princess; ++i) {
      runner_->tap({650.0f, 150.0f});
      runner_->wait(1.0);
    }
    runner_->tap({384.0f, 512.0f});
    runner_->wait(1.5);
    EXPECT_EQ(runner_->screen_name(), "level" + std::to_string(princess));
    return *runner_;
  }

  void tap_image(std::string_view image) {
    const tarnix::Node* node = runner_->node_with_image(image);
    ASSERT_NE(node, nullptr) << image;
    runner_->tap(centre(*node));
  }

  tarnix::Engine& engine() { return runner_->engine(); }

  std::vector<std::string> log_lines() { return engine().log().lines(); }

  bool logged(std::string_view line) {
    const std::vector<std::string> lines = log_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  std::size_t log_count(std::string_view line) {
    const std::vector<std::string> lines = log_lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }

  // The host methods called so far, in order (found or not).
  std::vector<std::string> host_methods() {
    std::vector<std::string> out;
    for (const tarnix::HostCallRecord& call : engine().host_calls().calls()) {
      out.emplace_back(call.method);
    }
    return out;
  }

  std::unique_ptr<driver::GameRunner> runner_;
};

}  // namespace front_test
