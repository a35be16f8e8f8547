// SPDX-License-Identifier: MIT
// Frames redrawn only where they changed equal frames drawn whole: a scene with moving, turning,
// scaled, faded, appearing, hiding, re-textured, parked and covered sprites plays for a while, then
// goes through a fade, a move-in and an angular flip. After every frame the same frame is drawn
// again from nothing, and outside transitions the scene is drawn plainly sprite after sprite; all
// must match bit for bit (tolerance 0), as must a scene a transition shows untransformed (the
// fade's, the move-in's outgoing one) and the scene drawn plainly, at 1:1 and on an exact-fit frame
// where every sprite is stretched (and still ones come from the resampling cache).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cpu/pixel_math.h"
#include "media_test_support.h"
#include "tarnix/actions.h"
#include "tarnix/renderer.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/texture.h"
#include "tarnix/transitions.h"

namespace media_test {
namespace {

// A picture with every channel varying and alpha going from clear to opaque across it.
tarnix::Image blob(int w, int h, std::uint8_t seed) {
  return make_image(w, h, [=](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(seed + x * 23), static_cast<std::uint8_t>(y * 37 + seed),
                static_cast<std::uint8_t>((x + y) * 11), static_cast<std::uint8_t>(x * 255 / w)};
  });
}

struct View {
  int width, height;
  bool design;  // exact fit from 768 x 1024
  bool bands;   // every frame drawn in bands on four threads
};

void PrintTo(const View& v, std::ostream* out) {
  *out << v.width << "x" << v.height << (v.design ? " fit from 768x1024" : "")
       << (v.bands ? " in bands" : "");
}

class DamageTest : public EngineTest, public ::testing::WithParamInterface<View> {
 protected:
  tarnix::Vec2 window() const { return {world_w_, world_h_}; }
  // A point given in fractions of the window.
  tarnix::Vec2 at(float fx, float fy) const { return {fx * world_w_, fy * world_h_}; }

  tarnix::Sprite* add(tarnix::Node* parent, const tarnix::Image& image, tarnix::Vec2 p, int z = 0) {
    tarnix::Sprite* s = tarnix::Sprite::create_with_texture(tarnix::Texture::create(image, ""));
    s->set_position(p);
    parent->add_child(s, z);
    return s;
  }

  // The opaque background and the cast of the first scene.
  tarnix::Scene* first_scene() {
    tarnix::Scene* scene = tarnix::Scene::create();
    const int bw = static_cast<int>(world_w_), bh = static_cast<int>(world_h_);
    add(scene,
        make_image(bw, bh,
                   [](int x, int y) {
                     return Rgba{static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 2),
                                 90, 255};
                   }),
        at(0.5f, 0.5f), -1);
    mover_ = add(scene, blob(40, 28, 10), at(0.1f, 0.2f));
    mover_->run_action(tarnix::MoveTo::create(0.5f, at(0.8f, 0.7f)));
    // A child below its parent's z travels with it.
    add(mover_, blob(12, 12, 200), {0, 0}, -1);
    spinner_ = add(scene, blob(48, 40, 70), at(0.6f, 0.3f), 2);
    spinner_->run_action(tarnix::RepeatForever::create(tarnix::RotateBy::create(1.0f, 360.0f)));
    // An exactly placed sprite, opaque but for a clear rim, over the turning one: what lies under
    // its opaque part need not be drawn.
    add(scene,
        make_image(64, 52,
                   [](int x, int y) {
                     const bool rim = x < 3 || y < 3 || x > 60 || y > 48;
                     return Rgba{static_cast<std::uint8_t>(x * 4), 200,
                                 static_cast<std::uint8_t>(y * 4),
                                 static_cast<std::uint8_t>(rim ? 0 : 255)};
                   }),
        // Whole pixels at 1:1 (the corner at 118, 84), so that it is copied, not resampled.
        {150, 110}, 3);
    scaled_ = add(scene, blob(9, 7, 130), at(0.3f, 0.6f), 1);
    scaled_->set_scale(3.3f, 2.1f);
    scaled_->set_opacity(170);
    parked_ = add(scene, blob(30, 30, 40), {20000, 20000});
    hidden_ = add(scene, blob(26, 18, 90), at(0.45f, 0.45f));
    for (int i = 0; i < 20; ++i)
      add(scene, blob(16, 16, static_cast<std::uint8_t>(i)), {20000, 20000});
    return scene;
  }

  // What the script does at frame f.
  void act(int f) {
    tarnix::Director& d = eng().director();
    if (f == 8) parked_->set_position(at(0.7f, 0.15f));
    if (f == 14) hidden_->set_visible(false);
    if (f == 18) scaled_->set_texture(tarnix::Texture::create(blob(11, 5, 3), ""));
    if (f == 20) hidden_->set_visible(true);
    if (f == 22) parked_->set_position({20000, 20000});
    if (f == 24) scaled_->set_scale(1.0f);
    if (f == 26) scaled_->set_opacity(255);
    if (f == 34) d.replace_scene(tarnix::TransitionFade::create(0.2f, second_scene()));
    if (f == 52) d.replace_scene(tarnix::TransitionMoveInR::create(0.2f, second_scene()));
    if (f == 70) {
      d.replace_scene(tarnix::TransitionFlipAngular::create(0.2f, first_scene(),
                                                            tarnix::Orientation::RightOver));
    }
  }

  tarnix::Scene* second_scene() {
    tarnix::Scene* scene = tarnix::Scene::create();
    add(scene, blob(60, 80, 33), at(0.5f, 0.5f))->set_scale(2.5f);
    add(scene, blob(20, 20, 99), at(0.2f, 0.8f))
        ->run_action(tarnix::RepeatForever::create(tarnix::RotateBy::create(0.5f, -360.0f)));
    return scene;
  }

  void SetUp() override {
    EngineTest::SetUp();
    const View v = GetParam();
    eng().director().set_frame_size({float(v.width), float(v.height)});
    if (v.bands) eng().renderer().set_threads(4, true);
    if (v.design) {
      eng().director().set_design_resolution({768, 1024}, tarnix::ResolutionPolicy::ExactFit);
    }
    const tarnix::Size w = eng().director().window_size();
    world_w_ = w.width;
    world_h_ = w.height;
  }

  tarnix::Image plain(const tarnix::Scene& scene) {
    const View v = GetParam();
    tarnix::Image picture = solid_image(v.width, v.height, {0, 0, 0, 255});
    tarnix::Renderer::draw_tree(scene, eng().director().design_to_frame(), picture);
    return picture;
  }

  // A scene a transition shows without a transform of its own is, bit for bit, that scene drawn
  // plainly: under the fade's black overlay, and where the moving-in scene has not reached yet.
  void expect_still_scenes_plain(const tarnix::Image& frame, int f) {
    const tarnix::TransitionScene& t = *eng().director().transition();
    const tarnix::TransitionScene::Look look = t.look();
    const std::string kind = t.transition_kind();
    if (kind == "fade") {
      tarnix::Image want = plain(look.draw_out ? *t.out_scene() : *t.in_scene());
      const auto alpha = static_cast<std::uint32_t>(std::lround(look.black_overlay * 255.0f));
      for (std::size_t i = 0; i < want.rgba.size(); i += 4) {
        std::uint32_t p = 0;
        std::memcpy(&p, want.rgba.data() + i, 4);
        p = tarnix::detail::over(alpha << 24, p);
        std::memcpy(want.rgba.data() + i, &p, 4);
      }
      expect_images_near(want, frame, 0, "fade_frame_" + std::to_string(f));
    } else if (kind == "move_in_r") {
      // The columns left of the incoming scene's edge (a pixel's margin for its resampling).
      const tarnix::Image want = plain(*t.out_scene());
      const double edge = look.in_transform.tx * frame.width / world_w_;
      tarnix::Image got = frame, expected = want;
      for (int y = 0; y < frame.height; ++y) {
        for (int x = std::max(0, static_cast<int>(edge) - 1); x < frame.width; ++x) {
          const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
          std::memset(got.rgba.data() + at, 0, 4);
          std::memset(expected.rgba.data() + at, 0, 4);
        }
      }
      expect_images_near(expected, got, 0, "move_in_frame_" + std::to_string(f));
    }
  }

  float world_w_ = 0, world_h_ = 0;
  tarnix::Sprite *mover_ = nullptr, *spinner_ = nullptr, *scaled_ = nullptr;
  tarnix::Sprite *parked_ = nullptr, *hidden_ = nullptr;
};

TEST_P(DamageTest, PartlyRedrawnFramesEqualWholeOnes) {
  const View v = GetParam();
  tarnix::Renderer& r = eng().renderer();
  eng().director().run_with_scene(first_scene());
  eng().director().main_loop(0.0f);
  int partial = 0;
  for (int f = 0; f < 95; ++f) {
    act(f);
    const std::uint64_t drawn = r.frames_drawn();
    eng().director().main_loop(1.0f / 60);
    const tarnix::Image damaged = r.frame();
    if (r.frames_drawn() != drawn && r.pixels_redrawn() < std::int64_t{v.width} * v.height) {
      ++partial;
    }
    r.redraw_all();
    ASSERT_TRUE(r.render(eng().director()));
    expect_images_near(r.frame(), damaged, 0, "damaged_frame_" + std::to_string(f));
    // Outside transitions, also against the scene drawn plainly, sprite after sprite, into a
    // black picture (no cache, nothing left undrawn under other sprites).
    if (!eng().director().in_transition()) {
      tarnix::Image plain = solid_image(v.width, v.height, {0, 0, 0, 255});
      tarnix::Renderer::draw_tree(*eng().director().running_scene(),
                                  eng().director().design_to_frame(), plain);
      expect_images_near(plain, damaged, 0, "plain_frame_" + std::to_string(f));
    } else {
      expect_still_scenes_plain(damaged, f);
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(partial, 30) << "most frames should have been redrawn in part";
}

INSTANTIATE_TEST_SUITE_P(Views, DamageTest,
                         ::testing::Values(View{240, 320, false, false},
                                           View{300, 400, true, false}, View{240, 320, false, true},
                                           View{300, 400, true, true}),
                         [](const ::testing::TestParamInfo<View>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) +
                                  (info.param.design ? "_fit" : "") +
                                  (info.param.bands ? "_bands" : "");
                         });

}  // namespace
}  // namespace media_test
