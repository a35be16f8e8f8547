// SPDX-License-Identifier: MIT
// The texture cache reads a name from disk once while it stays cached, never caches a failure (and
// logs it once), stays quiet about pictures that come later, forgets everything or only what
// nothing else holds, and premultiplies what it decodes.
#include "tarnix/texture_cache.h"

#include <gtest/gtest.h>

#include "media_test_support.h"
#include "tarnix/ref.h"

namespace media_test {
namespace {

class TextureCacheTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    write_resource("a.png", png_bytes(solid_image(3, 2, {255, 0, 0, 255})));
    write_resource("b with space.png", png_bytes(solid_image(2, 2, {0, 255, 0, 255})));
    // Content decides: a JPEG under a .png name.
    write_resource("photo.png", jpeg_bytes(solid_image(8, 8, {0, 0, 255, 255})));
  }
  tarnix::TextureCache& cache() { return eng().texture_cache(); }
};

TEST_F(TextureCacheTest, ReadsEachNameOnce) {
  tarnix::Texture* a = cache().add_image("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache().add_image("a.png"), a);
  EXPECT_EQ(cache().read_count("a.png"), 1u);
  EXPECT_EQ(a->width(), 3);
  EXPECT_EQ(a->height(), 2);
  EXPECT_EQ(a->name(), "a.png");
  EXPECT_TRUE(a->opaque());
  ASSERT_NE(cache().add_image("photo.png"), nullptr);
  EXPECT_EQ(cache().names(), (std::vector<std::string>{"a.png", "photo.png"}));
}

// A failure is read again on every request but logged the first time only, whichever way the name
// is asked for and even after the cache has been emptied.
TEST_F(TextureCacheTest, FailuresAreNotCachedAndLoggedOncePerName) {
  write_resource("broken.png", {0x89, 'P', 'N', 'G'});
  for (const char* name : {"missing.png", "broken.png", "../a.png"}) {
    take_log();
    EXPECT_EQ(cache().add_image(name), nullptr) << name;
    EXPECT_EQ(take_log().size(), 1u) << name;
    EXPECT_FALSE(cache().contains(name));
    EXPECT_EQ(cache().add_image(name), nullptr) << name;
    cache().remove_all_textures();
    cache().preload({name});
    EXPECT_EQ(cache().add_image(name), nullptr) << name;
    EXPECT_TRUE(take_log().empty()) << name;
  }
  EXPECT_EQ(cache().read_count("missing.png"), 4u);
  EXPECT_EQ(cache().read_count("../a.png"), 0u);
  write_resource("missing.png", png_bytes(solid_image(1, 1, {1, 2, 3, 255})));
  EXPECT_NE(cache().add_image("missing.png"), nullptr);
}

// Pictures that come later (the web's packs): quiet while missing only once the host says so; a
// picture that is there, or a damaged one, is loaded or reported as add_image does.
TEST_F(TextureCacheTest, PicturesThatComeLaterAreQuietUntilThere) {
  write_resource("broken.png", {0x89, 'P', 'N', 'G'});
  take_log();
  EXPECT_EQ(cache().add_image_if_present("late.png"), nullptr);
  EXPECT_EQ(take_log().size(), 1u) << "no host said pictures come later: reported";

  cache().pictures_come_later(true);
  const struct {
    const char* name;
    bool loaded;
    std::size_t log_lines;
  } cases[] = {{"later.png", false, 0}, {"a.png", true, 0}, {"broken.png", false, 1}};
  for (const auto& c : cases) {
    take_log();
    EXPECT_EQ(cache().add_image_if_present(c.name) != nullptr, c.loaded) << c.name;
    EXPECT_EQ(take_log().size(), c.log_lines) << c.name;
  }
  EXPECT_EQ(cache().read_count("later.png"), 0u);
  write_resource("later.png", png_bytes(solid_image(2, 1, {1, 2, 3, 255})));
  tarnix::Texture* later = cache().add_image_if_present("later.png");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->width(), 2);
  EXPECT_TRUE(take_log().empty());
}

TEST_F(TextureCacheTest, RemoveAllKeepsHeldTexturesAlive) {
  const tarnix::RefPtr<tarnix::Texture> held(cache().add_image("a.png"));
  cache().add_image("b with space.png");
  cache().remove_all_textures();
  EXPECT_TRUE(cache().names().empty());
  EXPECT_EQ(held->reference_count(), 1u);
  EXPECT_EQ(held->pixels()[0], 255);
  tarnix::Texture* again = cache().add_image("a.png");
  EXPECT_NE(again, held.get());
  EXPECT_EQ(cache().read_count("a.png"), 2u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyHeldTextures) {
  const tarnix::RefPtr<tarnix::Texture> held(cache().add_image("a.png"));
  cache().add_image("b with space.png");
  cache().add_image("photo.png");
  cache().remove_unused_textures();
  EXPECT_EQ(cache().names(), std::vector<std::string>{"a.png"});
  EXPECT_EQ(cache().add_image("a.png"), held.get());
  EXPECT_EQ(cache().read_count("a.png"), 1u);
}

// Past the budget, what nothing else holds goes, except what the caller has just asked for; a
// batch asked for together stays whole.
TEST_F(TextureCacheTest, PastItsBudgetKeepsOnlyHeldAndJustLoadedTextures) {
  using Names = std::vector<std::string>;
  cache().set_budget_bytes(50);
  const tarnix::RefPtr<tarnix::Texture> held(cache().add_image("a.png"));  // 24 bytes
  cache().add_image("b with space.png");                                   // 16: within budget
  EXPECT_EQ(cache().names(), (Names{"a.png", "b with space.png"}));
  EXPECT_EQ(cache().bytes(), 40u);
  cache().add_image("photo.png");  // 256: over, so b goes
  EXPECT_EQ(cache().names(), (Names{"a.png", "photo.png"}));
  EXPECT_EQ(cache().bytes(), 280u);
  cache().add_image("b with space.png");  // over again: photo goes, b is read once more
  EXPECT_EQ(cache().names(), (Names{"a.png", "b with space.png"}));
  EXPECT_EQ(cache().read_count("b with space.png"), 2u);
  cache().preload({"photo.png", "b with space.png"});
  EXPECT_EQ(cache().names(), (Names{"a.png", "b with space.png", "photo.png"}));
  cache().remove_all_textures();
  EXPECT_EQ(cache().bytes(), 0u);
  EXPECT_EQ(held->reference_count(), 1u);
}

TEST_F(TextureCacheTest, PreloadCachesWhatDecodesAndLogsTheRest) {
  cache().add_image("a.png");
  take_log();
  cache().preload({"a.png", "b with space.png", "photo.png", "missing.png", "b with space.png"});
  EXPECT_EQ(cache().names(), (std::vector<std::string>{"a.png", "b with space.png", "photo.png"}));
  EXPECT_EQ(cache().read_count("a.png"), 1u);
  EXPECT_EQ(cache().read_count("b with space.png"), 1u);
  const std::vector<std::string> lines = take_log();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"missing.png\""), std::string::npos);
}

// Straight alpha in, premultiplied out; `opaque` only when every alpha is 255.
TEST_F(TextureCacheTest, TexturesArePremultiplied) {
  write_resource("half.png", png_bytes(make_image(2, 1, [](int x, int) {
                   return x == 0 ? Rgba{255, 128, 0, 128} : Rgba{200, 100, 50, 255};
                 })));
  tarnix::Texture* t = cache().add_image("half.png");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->opaque());
  const std::vector<std::uint8_t> want = {128, 64, 0, 128, 200, 100, 50, 255};
  EXPECT_EQ(t->pixels(), want);
}

}  // namespace
}  // namespace media_test
