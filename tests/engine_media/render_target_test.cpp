// SPDX-License-Identifier: MIT
// Render targets: cleared to transparent, drawn with the design -> pixel mapping, read back the
// right way up with straight alpha, and saved as a PNG with alpha that decodes to the same image.
#include "tarnix/render_target.h"

#include <gtest/gtest.h>

#include <fstream>

#include "media_test_support.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"

namespace media_test {
namespace {

using RenderTargetTest = EngineTest;

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Rows: opaque red at the top, half-transparent green, then fully transparent.
tarnix::Image rows_image() {
  return make_image(4, 3, [](int, int y) {
    const Rgba rows[3] = {{255, 0, 0, 255}, {0, 200, 100, 128}, {0, 0, 0, 0}};
    return rows[y];
  });
}

// Tolerance 1 on the half-transparent row: premultiplied storage rounds once each way.
TEST_F(RenderTargetTest, ReadsBackRightWayUpAndRoundTripsThroughPng) {
  tarnix::RenderTarget* target = tarnix::RenderTarget::create(4, 3);
  EXPECT_EQ(target->read_image().rgba, solid_image(4, 3, {0, 0, 0, 0}).rgba)
      << "starts transparent";
  tarnix::Scene* scene = tarnix::Scene::create();
  tarnix::Sprite* s =
      tarnix::Sprite::create_with_texture(tarnix::Texture::create(rows_image(), ""));
  s->set_position(2, 1.5f);
  scene->add_child(s);
  target->begin();
  target->visit(*scene);
  target->end();
  const tarnix::Image image = target->read_image();
  expect_images_near(rows_image(), image, 1, "readback");

  const std::filesystem::path path = temp() / "Image_Save.png";
  ASSERT_TRUE(target->save_png(path.string()));
  const std::optional<tarnix::Image> decoded =
      tarnix::decode_image(read_bytes(path), "Image_Save.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, image.rgba);
}

// The share picture: 768 x 1024 on a 1536 x 2048 frame; design space fills the target, not the
// frame, and design (0, 0) is the bottom-left corner of the picture.
TEST_F(RenderTargetTest, UsesTheDesignToTargetMapping) {
  eng().director().set_frame_size({1536, 2048});
  eng().director().set_design_resolution({768, 1024}, tarnix::ResolutionPolicy::ExactFit);
  tarnix::RenderTarget* target = tarnix::RenderTarget::create(768, 1024);
  tarnix::Scene* scene = tarnix::Scene::create();
  tarnix::Sprite* s = tarnix::Sprite::create_with_texture(
      tarnix::Texture::create(solid_image(2, 2, {9, 9, 9, 255}), ""));
  s->set_position(1, 1);
  scene->add_child(s);
  target->begin();
  target->visit(*scene);
  target->end();
  const tarnix::Image image = target->read_image();
  ASSERT_EQ(image.width, 768);
  ASSERT_EQ(image.height, 1024);
  for (const auto& [x, y] : {std::pair{0, 1022}, std::pair{1, 1023}}) {
    EXPECT_EQ(pixel_at(image, x, y), (Rgba{9, 9, 9, 255})) << x << "," << y;
  }
  EXPECT_EQ(pixel_at(image, 2, 1023).a, 0);
  EXPECT_EQ(pixel_at(image, 0, 1021).a, 0);
}

TEST_F(RenderTargetTest, FailedSaveIsReported) {
  tarnix::RenderTarget* target = tarnix::RenderTarget::create(2, 2);
  take_log();
  EXPECT_FALSE(target->save_png((temp() / "no dir" / "Image_Save.png").string()));
  const std::vector<std::string> lines = take_log();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace media_test
