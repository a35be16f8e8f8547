// SPDX-License-Identifier: MIT
// Pixel checks of small composed scenes: premultiplied source-over, cascading opacity, draw order
// around the parent, rotation, bilinear scaling, culling and clipping at the borders, no seams,
// exact fit to real frame sizes, transitions, redraw-only-when-changed and context recreation.
// Tolerances are stated per check; flat colours are exact in every sampling path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "media_test_support.h"
#include "tarnix/actions.h"
#include "tarnix/renderer.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"
#include "tarnix/transitions.h"

namespace media_test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class ComposeTest : public EngineTest {
 protected:
  // A sprite of `image` placed by its centre, added to `parent`.
  tarnix::Sprite* add_sprite(tarnix::Node* parent, const tarnix::Image& image, tarnix::Vec2 centre,
                             int z = 0) {
    tarnix::Sprite* s = tarnix::Sprite::create_with_texture(tarnix::Texture::create(image, ""));
    s->set_position(centre);
    parent->add_child(s, z);
    return s;
  }
  tarnix::Sprite* add_solid(tarnix::Node* parent, int w, int h, Rgba c, tarnix::Vec2 centre,
                            int z = 0) {
    return add_sprite(parent, solid_image(w, h, c), centre, z);
  }
  // Draws `root` 1:1 into a w x h target filled with `background`.
  tarnix::Image draw(const tarnix::Node& root, int w, int h, Rgba background = kBlack) {
    tarnix::Image target = solid_image(w, h, background);
    tarnix::Renderer::draw_tree(root, tarnix::Affine::identity(), target);
    return target;
  }
  // Runs `scene` on a view of `frame` pixels (design resolution optional) and draws one frame.
  const tarnix::Image& show(tarnix::Scene* scene) {
    tarnix::Director& director = eng().director();
    if (director.running_scene())
      director.replace_scene(scene);
    else
      director.run_with_scene(scene);
    director.main_loop(0.0f);
    return eng().renderer().frame();
  }
  void set_view(int w, int h, bool design = false) {
    eng().director().set_frame_size({float(w), float(h)});
    if (design)
      eng().director().set_design_resolution({768, 1024}, tarnix::ResolutionPolicy::ExactFit);
  }
};

// Expected premultiplied source-over of a straight-alpha colour at an opacity over opaque `bg`.
Rgba over(Rgba fg, double opacity, Rgba bg) {
  const double a = fg.a / 255.0 * opacity;
  auto ch = [&](int f, int b) {
    return static_cast<std::uint8_t>(std::lround(f * a + b * (1 - a)));
  };
  return {ch(fg.r, bg.r), ch(fg.g, bg.g), ch(fg.b, bg.b), 255};
}

void expect_near(Rgba got, Rgba want, int tolerance, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what << " got " << got << " want " << want;
  EXPECT_NEAR(got.g, want.g, tolerance) << what << " got " << got << " want " << want;
  EXPECT_NEAR(got.b, want.b, tolerance) << what << " got " << got << " want " << want;
  EXPECT_NEAR(got.a, want.a, tolerance) << what << " got " << got << " want " << want;
}

// Tolerance 2: two roundings to 8 bits (premultiplying, blending).
TEST_F(ComposeTest, BlendsPremultipliedWithCascadingOpacity) {
  const struct {
    Rgba bg, fg;
    std::uint8_t sprite_opacity, parent_opacity;
  } cases[] = {
      {kBlack, {255, 255, 255, 128}, 255, 255}, {kBlue, {255, 0, 0, 64}, 255, 255},
      {kWhite, {0, 128, 255, 200}, 128, 255},   {kGreen, {255, 0, 255, 255}, 255, 128},
      {kRed, {10, 20, 30, 255}, 128, 128},      {kWhite, {0, 0, 0, 0}, 255, 255},
      {kBlue, {200, 200, 0, 255}, 0, 255},
  };
  for (const auto& c : cases) {
    // The same sprite drawn by straight copy (1:1) and by sampling (scaled 2x): flat colour is
    // exact in both.
    for (float scale : {1.0f, 2.0f}) {
      tarnix::Scene* scene = tarnix::Scene::create();
      tarnix::Node* parent = tarnix::Node::create();
      parent->set_opacity(c.parent_opacity);
      scene->add_child(parent);
      tarnix::Sprite* s = add_solid(parent, 4, 4, c.fg, {8, 8});
      s->set_opacity(c.sprite_opacity);
      s->set_scale(scale);
      const tarnix::Image out = draw(*scene, 16, 16, c.bg);
      const double opacity = c.sprite_opacity / 255.0 * c.parent_opacity / 255.0;
      std::ostringstream what;
      what << "fg " << c.fg << " opacity " << int(c.sprite_opacity) << "*" << int(c.parent_opacity)
           << " scale " << scale;
      expect_near(pixel_at(out, 8, 8), over(c.fg, opacity, c.bg), 2, what.str());
      EXPECT_EQ(pixel_at(out, 1, 1), c.bg) << what.str();
    }
  }
}

TEST_F(ComposeTest, ChildrenBelowZeroDrawUnderTheirParent) {
  tarnix::Scene* scene = tarnix::Scene::create();
  tarnix::Sprite* parent = add_solid(scene, 4, 4, kRed, {8, 8});
  // Children are placed in the parent's space: its content rectangle is (0,0)-(4,4).
  add_solid(parent, 8, 8, kGreen, {2, 2}, -1);
  add_solid(parent, 2, 2, kBlue, {2, 2}, 1);
  const tarnix::Image out = draw(*scene, 16, 16);
  EXPECT_EQ(pixel_at(out, 4, 4), kGreen);  // under the parent, visible outside it
  EXPECT_EQ(pixel_at(out, 6, 6), kRed);    // the parent covers the green child
  EXPECT_EQ(pixel_at(out, 8, 8), kBlue);   // the z = 1 child on top
  EXPECT_EQ(pixel_at(out, 3, 3), kBlack);
}

TEST_F(ComposeTest, InvisibleNodesHideTheirSubtree) {
  tarnix::Scene* scene = tarnix::Scene::create();
  tarnix::Sprite* parent = add_solid(scene, 4, 4, kRed, {8, 8});
  add_solid(parent, 2, 2, kBlue, {2, 2});
  parent->set_visible(false);
  EXPECT_EQ(draw(*scene, 16, 16).rgba, solid_image(16, 16, kBlack).rgba);
}

// Clockwise by 90 degrees the left (red) half of a 4 x 2 sprite goes to the top. Pixel centres land
// on texel centres, so the colours are exact (tolerance 0).
TEST_F(ComposeTest, RotatesClockwiseAboutTheAnchor) {
  tarnix::Scene* scene = tarnix::Scene::create();
  const tarnix::Image halves = make_image(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
  tarnix::Sprite* s = add_sprite(scene, halves, {8, 8});
  s->set_rotation(90);
  const tarnix::Image out = draw(*scene, 16, 16);
  // The rotated sprite covers x 7..8 and rows 6..9 (world y 6..10, row 0 at the top).
  const tarnix::Image expected = make_image(16, 16, [](int x, int y) {
    if (x < 7 || x > 8 || y < 6 || y > 9) return kBlack;
    return y < 8 ? kRed : kBlue;
  });
  expect_images_near(expected, out, 0, "rotate90");

  // At 45 degrees the centre is covered and the bounding box's corners are not.
  s->set_rotation(45);
  const tarnix::Image turned = draw(*scene, 16, 16);
  EXPECT_NE(pixel_at(turned, 7, 7), kBlack);
  EXPECT_NE(pixel_at(turned, 8, 8), kBlack);
  for (const auto& [x, y] :
       {std::pair{5, 5}, std::pair{10, 5}, std::pair{5, 10}, std::pair{10, 10}}) {
    EXPECT_EQ(pixel_at(turned, x, y), kBlack) << x << "," << y;
  }
}

// A black | white pair of texels stretched to 8 pixels: pixel centres map to texel positions
// (x + 0.5) / 4 - 0.5, clamped at the edges. Tolerance 2 (8-bit weights).
TEST_F(ComposeTest, ScalesWithBilinearSampling) {
  tarnix::Scene* scene = tarnix::Scene::create();
  const tarnix::Image pair = make_image(2, 1, [](int x, int) { return x ? kWhite : kBlack; });
  tarnix::Sprite* s = add_sprite(scene, pair, {4, 0.5f});
  s->set_scale(4, 1);
  const tarnix::Image out = draw(*scene, 8, 1, kRed);
  const double weights[8] = {0, 0, 0.125, 0.375, 0.625, 0.875, 1, 1};
  for (int x = 0; x < 8; ++x) {
    const auto v = static_cast<std::uint8_t>(std::lround(255 * weights[x]));
    expect_near(pixel_at(out, x, 0), {v, v, v, 255}, 2, "x=" + std::to_string(x));
  }
}

// Interpolating premultiplied texels: opaque red next to transparent *white* never turns pink.
TEST_F(ComposeTest, ScaledEdgesDoNotBleedTransparentColour) {
  tarnix::Scene* scene = tarnix::Scene::create();
  const tarnix::Image edge = make_image(2, 2, [](int x, int) {
    return x ? Rgba{255, 255, 255, 0} : kRed;
  });
  tarnix::Sprite* s = add_sprite(scene, edge, {8, 8});
  s->set_scale(5.3f);
  const tarnix::Image out = draw(*scene, 16, 16);
  bool saw_partial = false;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const Rgba p = pixel_at(out, x, y);
      EXPECT_EQ(p.g, 0) << x << "," << y;
      EXPECT_EQ(p.b, 0) << x << "," << y;
      saw_partial = saw_partial || (p.r > 10 && p.r < 245);
    }
  }
  EXPECT_TRUE(saw_partial);
}

TEST_F(ComposeTest, ParkedNodesDrawNothing) {
  const tarnix::Vec2 parking[] = {{20000, 20000},         {200000, 20000}, {2000, 20000},
                                  {20000, 200000},        {20000, 2000},   {200000, 200000},
                                  {2000, 2000},           {12000, 12000},  {120000, 512},
                                  {100000000, 100000000}, {-20000, -20000}};
  tarnix::Scene* scene = tarnix::Scene::create();
  for (const tarnix::Vec2& p : parking) {
    tarnix::Sprite* s = add_solid(scene, 64, 64, kWhite, p);
    s->set_rotation(30);
  }
  EXPECT_EQ(draw(*scene, 32, 32).rgba, solid_image(32, 32, kBlack).rgba);
}

// Extreme scales (a sprite shrunk to a speck, a corner blown up over the target, a mirror) read
// only texels of the texture (ASan checks) and sample its edge colour.
TEST_F(ComposeTest, ExtremeScalesStayInsideTheTexture) {
  const struct {
    float sx, sy, degrees;
  } cases[] = {{1e-6f, 1e-6f, 0}, {1e-3f, 2e-3f, 17}, {3e4f, 3e4f, 0}, {5e3f, 7e3f, 33},
               {-2.5f, 1.5f, 0},  {1.0f, -1.0f, 0},   {0.0f, 1.0f, 0}};
  for (const auto& c : cases) {
    tarnix::Scene* scene = tarnix::Scene::create();
    tarnix::Sprite* s = add_solid(scene, 64, 64, kGreen, {8, 8});
    s->set_scale(c.sx, c.sy);
    s->set_rotation(c.degrees);
    const tarnix::Image out = draw(*scene, 16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Rgba p = pixel_at(out, x, y);
        EXPECT_TRUE(p == kBlack || p == kGreen) << c.sx << " at " << x << "," << y << ": " << p;
      }
    }
    if (std::abs(c.sx) > 1000) {
      EXPECT_EQ(pixel_at(out, 0, 0), kGreen) << c.sx;
    }
  }
}

// A 4 x 4 sprite half over each border draws exactly the pixels inside the target.
TEST_F(ComposeTest, ClipsExactlyAtTheBorders) {
  const struct {
    tarnix::Vec2 centre;
    int x0, x1, y0, y1;  // expected covered pixels, inclusive, row 0 at the top
  } cases[] = {
      {{1, 8}, 0, 2, 6, 9},  {{15, 8}, 13, 15, 6, 9}, {{8, 1}, 6, 9, 13, 15},
      {{8, 15}, 6, 9, 0, 2}, {{0, 0}, 0, 1, 14, 15},  {{16, 16}, 14, 15, 0, 1},
  };
  for (const auto& c : cases) {
    tarnix::Scene* scene = tarnix::Scene::create();
    add_solid(scene, 4, 4, kWhite, c.centre);
    const tarnix::Image out = draw(*scene, 16, 16);
    const tarnix::Image expected = make_image(16, 16, [&](int x, int y) {
      return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1 ? kWhite : kBlack;
    });
    expect_images_near(
        expected, out, 0,
        "clip_" + std::to_string(int(c.centre.x)) + "_" + std::to_string(int(c.centre.y)));
  }
}

// Two half-transparent white sprites side by side, scaled and turned together: every pixel whose
// centre is inside their union is covered exactly once (128), never twice (191) or not at all.
TEST_F(ComposeTest, NeighbouringSpritesLeaveNoSeam) {
  for (float degrees : {0.0f, 30.0f, 90.0f}) {
    tarnix::Scene* scene = tarnix::Scene::create();
    tarnix::Node* pair = tarnix::Node::create();
    pair->set_content_size({6, 5});
    pair->set_anchor_point({0.5f, 0.5f});
    pair->set_position(16.3f, 15.9f);
    pair->set_scale(2.7f, 3.1f);
    pair->set_rotation(degrees);
    scene->add_child(pair);
    const Rgba half{255, 255, 255, 128};
    add_solid(pair, 3, 5, half, {1.5f, 2.5f});
    add_solid(pair, 3, 5, half, {4.5f, 2.5f});
    const tarnix::Image out = draw(*scene, 32, 32);
    int inside = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const tarnix::Vec2 local = pair->convert_to_node_space({x + 0.5f, 32 - (y + 0.5f)});
        const bool in = local.x > 0.01f && local.x < 5.99f && local.y > 0.01f && local.y < 4.99f;
        const bool out_of =
            local.x < -0.01f || local.x > 6.01f || local.y < -0.01f || local.y > 5.01f;
        const int v = pixel_at(out, x, y).r;
        if (in) {
          ++inside;
          EXPECT_NEAR(v, 128, 1) << degrees << "deg at " << x << "," << y;
        } else if (out_of) {
          EXPECT_EQ(v, 0) << degrees << "deg at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(inside, 200) << degrees;
  }
}

// The 768 x 1024 design space fills the frame, each axis scaled on its own. A 2 x 2 texture
// stretched over the whole design space shows its four colours in the frame's corners (row 0 is the
// top, no uncovered row or column at any border); a 4 x 4 sprite covers exactly the pixels whose
// centres fall inside its scaled box.
TEST_F(ComposeTest, ExactFitStretchesDesignSpaceToTheFrame) {
  for (const auto& [w, h] : {std::pair{1536, 2048}, std::pair{600, 1024}}) {
    set_view(w, h, true);
    EXPECT_EQ(eng().director().window_size(), (tarnix::Size{768, 1024}));
    tarnix::Scene* scene = tarnix::Scene::create();
    const tarnix::Image quads = make_image(2, 2, [](int x, int y) {
      const Rgba c[4] = {kRed, kBlue, kGreen, kWhite};
      return c[y * 2 + x];
    });
    tarnix::Sprite* full = add_sprite(scene, quads, {384, 512});
    full->set_scale(384, 512);
    const tarnix::Vec2 at{100, 200};
    add_solid(scene, 4, 4, {10, 20, 30, 255}, at, 1);
    const tarnix::Image& frame = show(scene);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    ASSERT_EQ(frame.width, w);
    ASSERT_EQ(frame.height, h);
    EXPECT_EQ(pixel_at(frame, 0, 0), kRed) << size;
    EXPECT_EQ(pixel_at(frame, w - 1, 0), kBlue) << size;
    EXPECT_EQ(pixel_at(frame, 0, h - 1), kGreen) << size;
    EXPECT_EQ(pixel_at(frame, w - 1, h - 1), kWhite) << size;
    int uncovered = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) uncovered += pixel_at(frame, x, y) == kBlack;
    }
    EXPECT_EQ(uncovered, 0) << size;

    const double sx = w / 768.0, sy = h / 1024.0;
    auto covered = [](int px, double lo, double hi) { return px + 0.5 >= lo && px + 0.5 < hi; };
    for (int y = int((1024 - at.y - 6) * sy); y < int((1024 - at.y + 6) * sy); ++y) {
      for (int x = int((at.x - 6) * sx); x < int((at.x + 6) * sx); ++x) {
        const bool in = covered(x, (at.x - 2) * sx, (at.x + 2) * sx) &&
                        covered(y, (1024 - at.y - 2) * sy, (1024 - at.y + 2) * sy);
        EXPECT_EQ(pixel_at(frame, x, y) == (Rgba{10, 20, 30, 255}), in)
            << size << " " << x << "," << y;
      }
    }
  }
}

class TransitionComposeTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    set_view(16, 16);
  }
  tarnix::Scene* solid_scene(Rgba c) {
    tarnix::Scene* scene = tarnix::Scene::create();
    add_solid(scene, 16, 16, c, {8, 8});
    return scene;
  }
};

TEST_F(TransitionComposeTest, MoveInFromTheRightDrawsBothScenes) {
  show(solid_scene(kRed));
  eng().director().replace_scene(tarnix::TransitionMoveInR::create(1.0f, solid_scene(kBlue)));
  eng().director().main_loop(0.0f);
  eng().director().main_loop(0.5f);
  ASSERT_TRUE(eng().director().in_transition());
  const tarnix::Image expected =
      make_image(16, 16, [](int x, int) { return x < 8 ? kRed : kBlue; });
  expect_images_near(expected, eng().renderer().frame(), 0, "move_in_half");
}

// Fade through black: a quarter of the way the outgoing scene is under a half-black overlay.
// Tolerance 2.
TEST_F(TransitionComposeTest, FadeDarkensThroughBlack) {
  show(solid_scene(kWhite));
  eng().director().replace_scene(tarnix::TransitionFade::create(1.0f, solid_scene(kBlue)));
  eng().director().main_loop(0.0f);
  eng().director().main_loop(0.25f);
  expect_near(pixel_at(eng().renderer().frame(), 3, 3), {128, 128, 128, 255}, 2, "fade at 0.25");
  eng().director().main_loop(0.5f);
  expect_near(pixel_at(eng().renderer().frame(), 3, 3), {0, 0, 128, 255}, 2, "fade at 0.75");
}

// Scaled sprites that stay still are drawn from resampled copies from their second frame on: the
// frames are bit for bit those of drawing directly, and a texture replaced by a new one (possibly
// at the same address) shows at once. Tolerance 0.
TEST_F(TransitionComposeTest, StillScaledSpritesDrawTheSameFromTheCache) {
  tarnix::Scene* scene = solid_scene(kBlack);
  const tarnix::Image blob = make_image(5, 4, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 90,
                static_cast<std::uint8_t>(100 + x * 30)};
  });
  tarnix::Sprite* s = add_sprite(scene, blob, {7.3f, 8.6f});
  s->set_scale(1.7f, 2.3f);
  show(scene);
  tarnix::Image direct = solid_image(16, 16, kBlack);
  tarnix::Renderer::draw_tree(*scene, tarnix::Affine::identity(), direct);
  for (int frame = 0; frame < 3; ++frame) {
    eng().renderer().mark_dirty();
    eng().director().main_loop(1.0f / 60);
    expect_images_near(direct, eng().renderer().frame(), 0, "cached_" + std::to_string(frame));
  }
  s->set_texture(nullptr);  // the sprite held the last reference: the texture is freed here
  s->set_texture(tarnix::Texture::create(solid_image(5, 4, kGreen), ""));
  eng().director().main_loop(1.0f / 60);
  EXPECT_EQ(pixel_at(eng().renderer().frame(), 7, 7), kGreen);
}

// A background covering the whole frame saves clearing it; once it no longer covers, the uncovered
// pixels are cleared again, never left from the frame before.
TEST_F(TransitionComposeTest, UncoveredPixelsAreClearedAgain) {
  for (float scale : {1.0f, 1.5f}) {
    tarnix::Scene* scene = tarnix::Scene::create();
    tarnix::Sprite* bg = add_solid(scene, 16, 16, kRed, {8, 8});
    bg->set_scale(scale);
    show(scene);
    EXPECT_EQ(pixel_at(eng().renderer().frame(), 0, 0), kRed);
    bg->set_position(8 + 4 + 8 * (scale - 1), 8);
    eng().director().main_loop(1.0f / 60);
    const tarnix::Image& frame = eng().renderer().frame();
    for (int y = 0; y < 16; ++y) {
      EXPECT_EQ(pixel_at(frame, 3, y), kBlack) << scale << " row " << y;
      EXPECT_EQ(pixel_at(frame, 4, y), kRed) << scale << " row " << y;
    }
  }
}

// Keeps its own copy of the frame as the page's presenter does: only the rows it is told changed
// are copied, so the copy is right only if the renderer names every row that changed.
class CountingPresenter : public tarnix::Presenter {
 public:
  void present(const tarnix::Image& frame, tarnix::FrameRows changed) override {
    ++presented;
    if (last.width != frame.width || last.height != frame.height) {
      EXPECT_EQ(changed, (tarnix::FrameRows{0, frame.height})) << "a new size is handed whole";
      last = frame;
      return;
    }
    EXPECT_LT(changed.first, changed.end);
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    std::copy(frame.rgba.begin() + changed.first * row, frame.rgba.begin() + changed.end * row,
              last.rgba.begin() + changed.first * row);
  }
  void rebuild_device_objects() override { ++rebuilt; }
  int presented = 0, rebuilt = 0;
  tarnix::Image last;
};

TEST_F(TransitionComposeTest, RedrawsOnlyWhenSomethingChanged) {
  CountingPresenter presenter;
  eng().renderer().set_presenter(&presenter);
  tarnix::Scene* scene = solid_scene(kRed);
  tarnix::Sprite* s = add_solid(scene, 2, 2, kBlue, {4, 4}, 1);
  show(scene);
  const std::uint64_t drawn = eng().renderer().frames_drawn();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) eng().director().main_loop(1.0f / 60);
    return eng().renderer().frames_drawn() - drawn;
  };
  EXPECT_EQ(frames(5), 0u) << "a still screen costs nothing";
  s->set_position(5, 5);
  EXPECT_EQ(frames(3), 1u);
  s->run_action(tarnix::MoveTo::create(0.1f, {10, 10}));
  EXPECT_GE(frames(10), 6u);
  const std::uint64_t after_action = frames(5);
  EXPECT_EQ(frames(5), after_action) << "nothing moves once the action is done";
  EXPECT_EQ(presenter.presented, static_cast<int>(eng().renderer().frames_drawn()));
  eng().renderer().set_presenter(nullptr);
}

// Moves, a transition, frames drawn while the presenter is detached and a new frame size: the
// presenter's copy of the changed rows alone always equals the frame.
TEST_F(TransitionComposeTest, ThePresenterIsHandedEveryRowThatChanged) {
  CountingPresenter presenter;
  tarnix::Renderer& r = eng().renderer();
  r.set_presenter(&presenter);
  tarnix::Scene* scene = solid_scene(kRed);
  tarnix::Sprite* s = add_solid(scene, 3, 2, {0, 255, 0, 100}, {4, 4}, 1);
  show(scene);
  auto frame = [&](const char* what) {
    eng().director().main_loop(1.0f / 60);
    EXPECT_EQ(presenter.last.rgba, r.frame().rgba) << what;
  };
  s->run_action(tarnix::MoveTo::create(0.2f, {12, 11}));
  for (int i = 0; i < 14; ++i) frame("moving");
  r.set_presenter(nullptr);
  s->set_position(3, 13);
  eng().director().main_loop(1.0f / 60);
  s->set_position(9, 2);
  eng().director().main_loop(1.0f / 60);
  r.set_presenter(&presenter);
  s->set_position(9, 3);
  frame("attached again");
  eng().director().replace_scene(tarnix::TransitionMoveInR::create(0.1f, solid_scene(kBlue)));
  for (int i = 0; i < 10; ++i) frame("transition");
  eng().director().set_frame_size({24, 20});
  frame("new size");
  r.set_presenter(nullptr);
}

// After the drawing context is recreated, the next frame is drawn again and is identical.
TEST_F(TransitionComposeTest, ContextRecreationRedrawsTheSameFrame) {
  CountingPresenter presenter;
  eng().renderer().set_presenter(&presenter);
  tarnix::Scene* scene = solid_scene(kRed);
  tarnix::Sprite* s = add_solid(scene, 5, 3, {0, 255, 0, 100}, {7.3f, 6.6f}, 1);
  s->set_rotation(20);
  show(scene);
  const tarnix::Image before = eng().renderer().frame();
  const std::uint64_t drawn = eng().renderer().frames_drawn();

  tarnix::Renderer& r = eng().renderer();
  r.invalidate_state_cache();
  r.reload_default_shaders();
  r.reinit_primitives();
  eng().director().set_gl_default_values();
  EXPECT_EQ(presenter.rebuilt, 1);
  eng().director().main_loop(1.0f / 60);
  EXPECT_EQ(r.frames_drawn(), drawn + 1);
  EXPECT_EQ(r.frame().rgba, before.rgba);
  EXPECT_EQ(presenter.last.rgba, before.rgba);
  r.set_presenter(nullptr);
}

}  // namespace
}  // namespace media_test
