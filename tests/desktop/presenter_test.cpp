// SPDX-License-Identifier: MIT
// The presenter's redraw policy on SDL's dummy video driver: a still screen is not presented
// again, and a device reset makes the textures anew from the kept pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "gl_presenter.h"
#include "sdl_presenter.h"
#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

// Appends one opaque RGBA pixel per step, so rgba ends at w * h * 4 bytes: solid(96, 128, 200)
// holds 12288 pixels in 49152 bytes.
tarnix::Image solid(int w, int h, std::uint8_t r) {
  tarnix::Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, 0, 0, 255});
  return image;
}

class PresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL picks its video driver here, so the variable has to be set first. A skip leaves SetUp
    // with window_ and presenter_ still null, and TearDown runs all the same.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      GTEST_SKIP() << "no dummy video: " << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 96, 128, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    presenter_ = SdlPresenter::create(window_);
    ASSERT_NE(presenter_, nullptr);
  }
  void TearDown() override {
    // The presenter was made on window_, so it goes before the window does; left to the fixture's
    // destructor it would outlive it.
    presenter_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  tarnix::Engine engine_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlPresenter> presenter_;
};

TEST_F(PresenterTest, PresentsOnlyWhenSomethingNewArrived) {
  EXPECT_EQ(presenter_->output_size().x, 96);
  presenter_->present(solid(96, 128, 200), {0, 128});
  presenter_->set_overlay(solid(96, 128, 10));
  EXPECT_TRUE(presenter_->flush());
  EXPECT_FALSE(presenter_->flush());
  EXPECT_EQ(presenter_->frames_shown(), 1u);

  const struct {
    const char* what;
    std::function<void()> change;
  } kChanges[] = {
      {"new frame",
       [&] {
         presenter_->present(solid(96, 128, 1), {0, 128});
       }},
      {"new overlay", [&] { presenter_->set_overlay(solid(96, 128, 2)); }},
      {"overlay removed", [&] { presenter_->set_overlay({}); }},
      {"window exposed", [&] { presenter_->invalidate(); }},
      {"device reset", [&] { presenter_->rebuild_device_objects(); }},
      {"frame of another size",
       [&] {
         presenter_->present(solid(48, 64, 3), {0, 10});
       }},
  };
  for (const auto& c : kChanges) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(presenter_->flush());
    EXPECT_FALSE(presenter_->flush());
  }
  EXPECT_EQ(presenter_->frames_shown(), 1u + std::size(kChanges));
  EXPECT_TRUE(engine_.log().lines().empty() ||
              engine_.log().lines()[0].rfind("presenter: no accelerated renderer", 0) == 0);
}

// SDL's dummy video driver makes no GL contexts: the GL presenter declines in one log line, and the
// host then draws in software through SDL's renderer.
TEST_F(PresenterTest, WithoutAGlContextTheGlPresenterDeclinesInOneLine) {
  const std::size_t before = engine_.log().lines().size();
  GlPresenter::request_context();
  EXPECT_EQ(GlPresenter::create(window_), nullptr);
  const std::vector<std::string> lines = engine_.log().lines();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().rfind("presenter: no GL ES 3 context (", 0), 0u) << lines.back();
  EXPECT_NE(lines.back().find("drawing in software"), std::string::npos);
}

// A frame handed with a band of changed rows: the window shows the new band over the old rows.
TEST_F(PresenterTest, UploadsTheChangedRowsOverTheKeptOnes) {
  presenter_->present(solid(96, 128, 200), {0, 128});
  ASSERT_TRUE(presenter_->flush());
  tarnix::Image next = solid(96, 128, 200);
  for (int y = 40; y < 50; ++y)
    for (int x = 0; x < 96; ++x) next.rgba[(y * 96 + x) * 4] = 7;
  presenter_->present(next, {40, 50});
  ASSERT_TRUE(presenter_->flush());
  std::vector<std::uint8_t> shown(96 * 128 * 4);
  SDL_Renderer* renderer = SDL_GetRenderer(window_);
  ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), 96 * 4),
            0)
      << SDL_GetError();
  for (int y : {0, 39, 40, 49, 50, 127}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(shown[(y * 96 + 10) * 4], y >= 40 && y < 50 ? 7 : 200);
  }
}

}  // namespace
}  // namespace wardrova::desktop
