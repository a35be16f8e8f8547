// SPDX-License-Identifier: MIT
// The GPU against the software compositor: every screenshot script played on the GL backend, and
// at each screenshot and every eighth frame of a transition the GPU's frame (read back) is held to
// the software frame of the same step. A second surface initialisation mid-room and
// mid-transition rebuilds every GL object, and the next frame agrees again. The software frame of
// a GPU run is the very frame a software run draws (photos and captures do not depend on the
// backend).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "dressup/princesses.h"
#include "gl_context.h"
#include "host/driver/frame_agreement.h"
#include "host/driver/game_runner.h"
#include "host/driver/script.h"
#include "tarnix/director.h"
#include "tarnix/gl_renderer.h"

namespace gl_test {
namespace {

struct FrameSize {
  int width, height;
};
constexpr FrameSize kSizes[] = {{768, 1024}, {1170, 1560}};
constexpr const char* kScripts[] = {"front", "room1", "room2", "room3", "room4", "room5", "room6"};
static_assert(std::size(kScripts) == dressup::kPrincesses.size() + 1, "a gallery script per room");
// Transition frames compared: one in this many.
constexpr int kTransitionStride = 8;

// Keeps the GPU frame the renderer last handed over.
class GlFramePresenter : public tarnix::Presenter {
 public:
  void present(const tarnix::Image&, tarnix::FrameRows) override { ++pixel_frames; }
  bool present_gl(const tarnix::GlFrame& frame) override {
    last = frame;
    ++gl_frames;
    return true;
  }
  tarnix::GlFrame last;
  int gl_frames = 0;
  int pixel_frames = 0;
};

std::vector<driver::Command> load_script(const std::string& name) {
  std::ifstream in(std::string(WARDROVA_SCRIPTS_DIR) + "/" + name + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  driver::ParsedScript parsed = driver::parse_script(text.str());
  EXPECT_FALSE(parsed.error) << name << ": line " << parsed.error->line << ": "
                             << parsed.error->reason;
  return parsed.commands;
}

// One game on the GPU, with the worst agreement seen so far.
class GpuGame {
 public:
  GpuGame(FrameSize size, std::string label) : label_(std::move(label)) {
    driver::RunnerOptions options;
    options.frame_width = size.width;
    options.frame_height = size.height;
    runner_ = std::make_unique<driver::GameRunner>(options);
    on_gpu_ = tarnix::use_gl_renderer(runner_->engine());
    runner_->engine().renderer().set_presenter(&presenter_);
    runner_->launch();
  }
  ~GpuGame() {
    runner_->engine().renderer().set_presenter(nullptr);
    tarnix::use_software_renderer(runner_->engine());
  }
  bool on_gpu() const { return on_gpu_; }
  driver::GameRunner& runner() { return *runner_; }
  bool in_transition() const { return runner_->engine().director().in_transition(); }

  // The frame of this step drawn, read back and held to the software frame.
  void check(const std::string& where) {
    tarnix::Renderer& r = runner_->engine().renderer();
    r.render(runner_->engine().director());
    ASSERT_GT(presenter_.gl_frames, 0) << where << ": no GPU frame was presented";
    EXPECT_EQ(presenter_.pixel_frames, 0) << "a GL presenter is never handed pixels";
    const tarnix::Image gpu = tarnix::read_gl_frame(presenter_.last);
    const tarnix::Image& cpu = r.frame();
    const driver::Agreement a = driver::compare(gpu, cpu);
    ++checked_;
    worst_p999_ = std::max(worst_p999_, a.p999);
    worst_max_ = std::max(worst_max_, a.max);
    for (double m : a.mean) worst_mean_ = std::max(worst_mean_, m);
    EXPECT_TRUE(a.within()) << label_ << " " << where << ": " << a.describe();
    if (!a.within()) {
      std::string stem = label_ + "-" + where;
      std::replace(stem.begin(), stem.end(), ' ', '-');
      std::replace(stem.begin(), stem.end(), '/', '-');
      driver::write_failure_images(stem, gpu, cpu);
    }
  }

  // Plays `commands`, checking at screenshots and through transitions.
  void play(const std::vector<driver::Command>& commands) {
    std::ostringstream out, err;
    int transition_frames = 0;
    for (const driver::Command& c : commands) {
      const std::string where = "line " + std::to_string(c.line);
      if (c.kind == driver::CommandKind::Screenshot) {
        check(where + " (" + c.text + ")");
      } else if (c.kind == driver::CommandKind::Wait) {
        const long frames = std::lround(c.seconds * 60);
        for (long f = 0; f < frames; ++f) {
          runner_->step();
          if (in_transition() && ++transition_frames % kTransitionStride == 0)
            check(where + " transition frame " + std::to_string(f));
        }
      } else if (c.kind != driver::CommandKind::Dump) {
        driver::run_script(*runner_, {c}, out, err);
      }
    }
  }

  void report() const {
    std::cout << "GL agreement " << label_ << ": " << checked_ << " frames, worst mean "
              << worst_mean_ << "/255, worst p99.9 " << worst_p999_ << "/255, max " << worst_max_
              << "/255\n";
  }

 private:
  std::string label_;
  std::unique_ptr<driver::GameRunner> runner_;
  GlFramePresenter presenter_;
  bool on_gpu_ = false;
  int checked_ = 0;
  double worst_mean_ = 0;
  int worst_p999_ = 0, worst_max_ = 0;
};

class GlTest : public testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<GlContext>();
    if (context_->ok()) return;
    if (gl_required()) FAIL() << context_->error();
    GTEST_SKIP() << context_->error();
  }
  void TearDown() override { context_.reset(); }
  std::unique_ptr<GlContext> context_;
};

std::string size_name(FrameSize s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

TEST_F(GlTest, EveryScriptAgreesWithTheSoftwareFrames) {
  for (FrameSize size : kSizes) {
    for (const char* script : kScripts) {
      GpuGame game(size, std::string(script) + " " + size_name(size));
      ASSERT_TRUE(game.on_gpu());
      game.play(load_script(script));
      game.report();
    }
  }
}

// A second surface initialisation (as after a lost context) in a room and in the middle of a
// transition: programs, buffers, render targets and every texture are made again.
TEST_F(GlTest, SurfaceInitialisationRebuildsAndTheNextFrameAgrees) {
  for (FrameSize size : kSizes) {
    GpuGame game(size, "context " + size_name(size));
    ASSERT_TRUE(game.on_gpu());
    std::vector<driver::Command> to_room = load_script("room1");
    // Up to the room's first screenshot: the room is on show.
    const auto first_shot = std::find_if(to_room.begin(), to_room.end(), [](const auto& c) {
      return c.kind == driver::CommandKind::Screenshot;
    });
    game.play({to_room.begin(), first_shot});
    game.runner().surface_init(size.width, size.height);
    game.runner().step();
    game.check("room after surface-init");
    // The back key leaves the room for the carousel through a transition.
    game.runner().back();
    int frames = 0;
    while (!game.in_transition() && frames++ < 120) game.runner().step();
    ASSERT_TRUE(game.in_transition()) << "the back key starts a transition";
    for (int i = 0; i < 10; ++i) game.runner().step();
    game.runner().surface_init(size.width, size.height);
    game.runner().step();
    ASSERT_TRUE(game.in_transition());
    game.check("transition after surface-init");
    game.report();
  }
}

// Photos and captures come from the software frame, which does not depend on who drew the screen.
TEST_F(GlTest, TheSoftwareFrameOfAGpuRunIsTheSoftwareRunsFrame) {
  const std::vector<driver::Command> commands = load_script("room1");
  std::vector<tarnix::Image> software;
  {
    driver::GameRunner cpu{driver::RunnerOptions{}};
    cpu.launch();
    std::ostringstream out, err;
    for (const driver::Command& c : commands) {
      if (c.kind == driver::CommandKind::Screenshot) {
        software.push_back(cpu.frame());
      } else if (c.kind != driver::CommandKind::Dump) {
        driver::run_script(cpu, {c}, out, err);
      }
    }
  }
  GpuGame game(kSizes[0], "photo");
  std::ostringstream out, err;
  std::size_t shot = 0;
  for (const driver::Command& c : commands) {
    if (c.kind == driver::CommandKind::Screenshot) {
      ASSERT_LT(shot, software.size());
      EXPECT_EQ(game.runner().frame().rgba, software[shot].rgba) << "line " << c.line;
      ++shot;
    } else if (c.kind != driver::CommandKind::Dump) {
      driver::run_script(game.runner(), {c}, out, err);
    }
  }
  EXPECT_EQ(shot, software.size());
}

}  // namespace
}  // namespace gl_test
