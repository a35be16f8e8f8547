// SPDX-License-Identifier: MIT
// The director: design resolution and view conversion, scene changes and their timing,
// transitions (looks, timers, input, destruction), the back key and the stopped frame loop.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using tarnix::Scene;
using tarnix::Size;
using tarnix::TransitionScene;
using tarnix::Vec2;

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ExactFitStretchesTheDesignSpaceOverAnyFrame) {
  for (const Size frame : {Size{768, 1024}, Size{1536, 2048}, Size{600, 1024}, Size{192, 256}}) {
    SCOPED_TRACE(frame.width);
    // The fixture has already set the design resolution, so a new frame size alone must refresh
    // the conversions.
    director().set_frame_size(frame);
    EXPECT_EQ(director().window_size(), kDesign);
    // View coordinates: frame pixels from the top left, y down.
    EXPECT_EQ(director().convert_to_gl({0, 0}), (Vec2{0, 1024}));
    EXPECT_EQ(director().convert_to_gl({frame.width, frame.height}), (Vec2{768, 0}));
    // Each axis scales on its own. With a 600 x 1024 frame the point is (150, 512): x becomes 150
    // / 600 * 768 = 192, and y becomes 1024 - 512 = 512.
    EXPECT_EQ(director().convert_to_gl({frame.width / 4, frame.height / 2}), (Vec2{192, 512}));
    EXPECT_EQ(director().convert_to_ui({192, 768}), (Vec2{frame.width / 4, frame.height / 4}));
    // This transform scales without flipping y: the design space's far corner lands on the frame's
    // far corner, whereas convert_to_ui counts y from the top.
    EXPECT_EQ(director().design_to_frame().apply(Vec2{768, 1024}),
              (Vec2{frame.width, frame.height}));
  }
}

// This test makes its own engine because the fixture sets a frame size and a design resolution,
// and both must be unset at the start.
TEST(DirectorWithoutDesign, TheWindowIsTheFrame) {
  tarnix::Engine engine;
  EXPECT_FALSE(engine.director().has_view());
  engine.director().set_frame_size({600, 800});
  EXPECT_TRUE(engine.director().has_view());
  EXPECT_EQ(engine.director().window_size(), (Size{600, 800}));
  // With no design resolution the scale is 1 and only y is flipped: 800 - 20 = 780.
  EXPECT_EQ(engine.director().convert_to_gl({10, 20}), (Vec2{10, 780}));
}

TEST_F(DirectorTest, AReplaceIsAppliedAtTheStartOfTheNextFrameAndTheOldSceneDestroyed) {
  int destroyed_a = 0, destroyed_b = 0, destroyed_c = 0;
  Scene* a = ProbeScene::create(&destroyed_a);
  // The first scene runs at once, without waiting for a frame as a replacement does.
  director().run_with_scene(a);
  EXPECT_EQ(director().running_scene(), a);
  // This frame drains the autorelease pool, which leaves the director as the owner of a. Otherwise
  // a pool reference could hide whether the replacement destroys it.
  frames(1);

  Scene* b = ProbeScene::create(&destroyed_b);
  Scene* c = ProbeScene::create(&destroyed_c);
  director().replace_scene(b);
  EXPECT_EQ(director().running_scene(), a);
  director().replace_scene(c);  // the later request wins; b is never shown
  frames(1);
  EXPECT_EQ(director().running_scene(), c);
  EXPECT_TRUE(c->is_running());
  EXPECT_EQ(destroyed_a, 1);
  EXPECT_EQ(destroyed_b, 1);
  EXPECT_EQ(destroyed_c, 0);
}

// A scene that something else still holds survives being replaced.
TEST_F(DirectorTest, AReplacedSceneHeldElsewhereSurvives) {
  int destroyed = 0;
  tarnix::RefPtr<Scene> kept(ProbeScene::create(&destroyed));
  director().run_with_scene(kept.get());
  director().replace_scene(Scene::create());
  frames(1);
  EXPECT_EQ(destroyed, 0);
  // Being replaced stops the scene even though the extra reference keeps the object alive.
  EXPECT_FALSE(kept->is_running());
  kept.reset();
  EXPECT_EQ(destroyed, 1);
}

class TransitionTest : public DirectorTest {
 protected:
  // Scene A (running) and scene B (about to come in), each with a layer taking touches and keys.
  TransitionTest() {
    a = ProbeScene::create(&destroyed_a);
    layer_a = RecordingLayer::create();
    layer_a->set_keypad_enabled(true);
    a->add_child(layer_a);
    director().run_with_scene(a);
    // This frame has to come before b is made. It empties the pool, and b would be destroyed with
    // it, having no other owner yet.
    frames(1);
    // Only the pool holds b until a transition takes it.
    b = ProbeScene::create(&destroyed_b);
    layer_b = RecordingLayer::create();
    layer_b->set_keypad_enabled(true);
    b->add_child(layer_b);
  }
  // One call offers a began and an ended touch at the centre of the design space, plus one back
  // key, so a layer that receives it all shows two events and one key.
  void poke() {
    tap({384, 512}, {384, 512});
    director().handle_back_key();
  }
  int destroyed_a = 0, destroyed_b = 0;
  Scene* a = nullptr;
  Scene* b = nullptr;
  RecordingLayer* layer_a = nullptr;
  RecordingLayer* layer_b = nullptr;
};

TEST_F(TransitionTest, TheIncomingSceneRunsInputIsDroppedAndTheOutgoingSceneDiesAtTheEnd) {
  int fired = 0;
  // The timer is set while b is not yet running, so it must wait and start counting when the
  // transition brings b in.
  layer_b->schedule_once("enable", 0.25f, [&] { ++fired; });
  director().replace_scene(tarnix::TransitionFade::create(0.5f, b));
  frames(1);
  // An assert, because the following lines use transition() and there must be one.
  ASSERT_TRUE(director().in_transition());
  EXPECT_EQ(director().transition()->out_scene(), a);
  EXPECT_EQ(director().transition()->in_scene(), b);
  // The roles switch on the first frame of the transition: b runs from here on, while a is stopped
  // but kept alive to be drawn.
  EXPECT_TRUE(layer_b->is_running());
  EXPECT_FALSE(layer_a->is_running());

  poke();
  EXPECT_TRUE(layer_a->events.empty() && layer_b->events.empty());
  EXPECT_EQ(layer_a->back_keys + layer_b->back_keys, 0);

  // The incoming scene's timer counts from the transition's start.
  frames(13);
  EXPECT_EQ(fired, 0);
  // The frame that started the transition counts too: 1 + 13 = 14 frames are about 0.233 s, and
  // the fifteenth reaches 0.25 s.
  frames(1);
  EXPECT_EQ(fired, 1);

  int destroyed_c = 0;
  Scene* c = ProbeScene::create(&destroyed_c);
  director().replace_scene(c);  // waits for the transition's end
  // This brings the count to 29 frames, one short of the 30 that make up the 0.5 s fade.
  frames(14);
  EXPECT_TRUE(director().in_transition());
  EXPECT_EQ(destroyed_a, 0);
  frames(1);
  EXPECT_FALSE(director().in_transition());
  // The pending request for c does not skip b: b is the running scene for one frame, and input
  // reaches it again in that time.
  EXPECT_EQ(director().running_scene(), b);
  EXPECT_EQ(destroyed_a, 1);

  poke();
  EXPECT_EQ(layer_b->events.size(), 2u);
  EXPECT_EQ(layer_b->back_keys, 1);

  frames(1);
  EXPECT_EQ(director().running_scene(), c);
  EXPECT_EQ(destroyed_b, 1);
}

TEST_F(TransitionTest, EachTransitionDescribesHowTheCompositorDrawsBothScenes) {
  // The determinant is the factor by which a transform scales area, which measures a turn without
  // depending on how the matrix is built.
  const auto det = [](const tarnix::Affine& m) { return m.a * m.d - m.b * m.c; };
  const struct Case {
    const char* kind;
    TransitionScene* (*make)(Scene* incoming);
    // The checks are plain function pointers and cannot capture det, so it is handed to them as an
    // argument.
    void (*check)(const TransitionScene::Look& look, float progress,
                  float (*det)(const tarnix::Affine&));
  } kCases[] = {
      {"fade",
       [](Scene* in) -> TransitionScene* { return tarnix::TransitionFade::create(0.5f, in); },
       [](const TransitionScene::Look& l, float p, float (*)(const tarnix::Affine&)) {
         EXPECT_EQ(l.draw_out, p < 0.5f);
         EXPECT_EQ(l.draw_in, p >= 0.5f);
         // The overlay rises to full black at the halfway point, where the scenes swap, and falls
         // again: 0.5, 1, 0.5 and 0 at the four sampled steps.
         EXPECT_FLOAT_EQ(l.black_overlay, p < 0.5f ? 2 * p : 2 * (1 - p));
       }},
      {"move_in_r",
       [](Scene* in) -> TransitionScene* { return tarnix::TransitionMoveInR::create(0.5f, in); },
       [](const TransitionScene::Look& l, float p, float (*)(const tarnix::Affine&)) {
         EXPECT_TRUE(l.draw_in);
         EXPECT_TRUE(l.in_on_top);
         EXPECT_EQ(l.draw_out, p < 1.0f);
         // The incoming scene starts one design width to the right and slides to 0, passing 576,
         // 384 and 192 on the way.
         EXPECT_FLOAT_EQ(l.in_transform.tx, 768 * (1 - p));
         EXPECT_EQ(l.in_transform.ty, 0.0f);
         EXPECT_EQ(l.black_overlay, 0.0f);
       }},
      {"flip_angular",
       [](Scene* in) -> TransitionScene* {
         return tarnix::TransitionFlipAngular::create(0.5f, in, tarnix::Orientation::RightOver);
       },
       [](const TransitionScene::Look& l, float p, float (*d)(const tarnix::Affine&)) {
         EXPECT_EQ(l.draw_out, p < 0.5f);
         EXPECT_EQ(l.draw_in, p >= 0.5f);
         // Just one scene is drawn at a time, and the swap comes at 0.5, when the turning scene is
         // edge-on and has no area.
         const tarnix::Affine& shown = p < 0.5f ? l.out_transform : l.in_transform;
         // The turning scene's area shrinks with the cosine of the turn angle.
         EXPECT_NEAR(d(shown), std::fabs(std::cos(3.14159265f * p)), 1e-4f);
         // The tolerance above would let a slightly squeezed scene pass, so the final scale is
         // checked exactly.
         if (p == 1.0f) {
           EXPECT_EQ(shown.a, 1.0f);
         }
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    Scene* incoming = Scene::create();
    // This reference keeps the transition alive after the director is done with it, so progress
    // and look can still be read at 1.0.
    tarnix::RefPtr<TransitionScene> transition(c.make(incoming));
    EXPECT_STREQ(transition->transition_kind(), c.kind);
    director().replace_scene(transition.get());
    for (const float p : {0.25f, 0.5f, 0.75f, 1.0f}) {
      // A step of 0.125 s is a quarter of the 0.5 s transition. The first frame both applies the
      // replacement and advances it, hence 0.25 and not 0.
      frames(1, 0.125f);
      EXPECT_FLOAT_EQ(transition->progress(), p);
      c.check(transition->look(), p, +det);
    }
    EXPECT_EQ(director().running_scene(), incoming);
  }
}

TEST_F(DirectorTest, TheBackKeyReachesKeypadLayersOfTheRunningSceneOnly) {
  RecordingLayer* back = run_scene_with_layer();
  RecordingLayer* front = RecordingLayer::create();
  director().running_scene()->add_child(front);
  director().handle_back_key();
  EXPECT_EQ(back->back_keys + front->back_keys, 0);

  back->set_keypad_enabled(true);
  front->set_keypad_enabled(true);
  director().handle_back_key();
  // Both layers get the press, so the first to handle it does not swallow it.
  EXPECT_EQ(back->back_keys, 1);
  EXPECT_EQ(front->back_keys, 1);

  // Disabling stops delivery at once, even within the same press.
  front->on_back = [&] { back->set_keypad_enabled(false); };
  // The front layer, added later, is called first. Its callback turns the back layer off before
  // its turn comes, so that count stays at 1.
  director().handle_back_key();
  EXPECT_EQ(front->back_keys, 2);
  EXPECT_EQ(back->back_keys, 1);

  // A scene that is built but not running gets nothing.
  Scene* waiting = Scene::create();
  RecordingLayer* idle = RecordingLayer::create();
  idle->set_keypad_enabled(true);
  waiting->add_child(idle);
  // No frame has run in this test, so the pool still holds the waiting scene and its layer while
  // input is sent.
  director().handle_back_key();
  tap({10, 10}, {10, 10});
  EXPECT_EQ(idle->back_keys, 0);
  EXPECT_TRUE(idle->events.empty());
}

// Records what the audio engine hands its backend.
class CountingAudio : public tarnix::AudioBackend {
 public:
  // The total lives outside the object because the engine takes ownership of the backend, and the
  // test still has to read it.
  explicit CountingAudio(double* advanced) : advanced_(advanced) {}
  void play_music(const std::string&, bool) override {}
  void stop_music() override {}
  bool music_playing() const override { return false; }
  void set_music_volume(float) override {}
  void set_effects_volume(float) override {}
  void play_effect(std::uint32_t, const std::string&) override {}
  void stop_effect(std::uint32_t) override {}
  void stop_all_effects() override {}
  void advance(double seconds) override { *advanced_ += seconds; }

 private:
  double* advanced_;
};

TEST_F(DirectorTest, AStoppedFrameLoopDoesNothingButTheAudioClockRuns) {
  double advanced = 0.0;
  // Installed before the first frame so that the audio total covers the whole test.
  engine.audio().set_backend(std::make_unique<CountingAudio>(&advanced));
  int destroyed = 0;
  director().run_with_scene(ProbeScene::create(&destroyed));
  frames(2);
  director().replace_scene(Scene::create());
  // The stop comes while a replacement is pending. The request has to survive the 30 idle frames
  // and be applied once the loop starts again.
  director().stop_animation();
  const auto frame_count = director().frame_count();
  const double time = director().time();
  frames(30);
  EXPECT_EQ(director().frame_count(), frame_count);
  EXPECT_EQ(director().time(), time);
  EXPECT_EQ(destroyed, 0);
  // The 2 frames before the stop and the 30 after it all reach the audio clock, about 0.533 s.
  EXPECT_NEAR(advanced, 32 * kFrameDt, 1e-4);
  director().start_animation();
  frames(1);
  EXPECT_EQ(destroyed, 1);
}

// Every kind of scene change, many times over, with sprites, menus, actions and timers on each
// scene: every scene but the last is destroyed (the leak checker sees the rest).
TEST_F(DirectorTest, ManySceneChangesDestroyEveryOldScene) {
  write_image("item.png", 8, 8);
  // Outlives the test's engine, which destroys the last scene when the fixture goes.
  static int destroyed;
  // A static keeps its value if the test is run again in the same process, so the count is reset
  // by hand.
  destroyed = 0;
  constexpr int kScenes = 24;
  for (int i = 0; i < kScenes; ++i) {
    Scene* scene = ProbeScene::create(&destroyed);
    RecordingLayer* layer = RecordingLayer::create();
    scene->add_child(layer);
    tarnix::Sprite* sprite = tarnix::Sprite::create("item.png");
    sprite->run_action(tarnix::RepeatForever::create(tarnix::RotateBy::create(1.0f, 360.0f)));
    layer->add_child(sprite);
    layer->add_child(tarnix::Menu::create(
        {tarnix::MenuItemImage::create("item.png", "item.png", [](tarnix::MenuItem*) {})}));
    // At 1.0 s this timer is not due within the 40 frames, about 0.67 s, that each scene gets, so
    // scenes are destroyed with a timer still pending.
    layer->schedule_once("back", 1.0f, [layer] { layer->set_keypad_enabled(true); });
    // The first scene has nothing to replace. After it the remainder of i / 4 picks the kind: 0 a
    // plain replacement, 1 a fade, 2 a move, 3 a flip.
    if (i == 0) {
      director().run_with_scene(scene);
    } else if (i % 4 == 0) {
      director().replace_scene(scene);
    } else if (i % 4 == 1) {
      director().replace_scene(tarnix::TransitionFade::create(0.5f, scene));
    } else if (i % 4 == 2) {
      director().replace_scene(tarnix::TransitionMoveInR::create(0.5f, scene));
    } else {
      director().replace_scene(
          tarnix::TransitionFlipAngular::create(0.5f, scene, tarnix::Orientation::RightOver));
    }
    // 40 frames outlast the 0.5 s transitions, so each change is complete and the old scene
    // released before the next one begins.
    frames(40);
  }
  EXPECT_EQ(destroyed, kScenes - 1);
}

}  // namespace
}  // namespace engine_test
