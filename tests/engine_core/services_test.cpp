// SPDX-License-Identifier: MIT
// Engine services: the context, reference counting, the log (bounded), notifications and the
// application.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using ServicesTest = EngineTest;

TEST(EngineContext, IsCurrentWhileItLives) {
  EXPECT_FALSE(tarnix::has_engine());
  {
    tarnix::Engine engine;
    EXPECT_TRUE(tarnix::has_engine());
    EXPECT_EQ(&tarnix::engine(), &engine);
  }
  EXPECT_FALSE(tarnix::has_engine());
  tarnix::Engine second;  // a fresh one may follow
  EXPECT_EQ(&tarnix::engine(), &second);
}

// Tearing the context down with a running scene, a pending one, a transition and objects only the
// pool holds must free everything (the leak checker watches).
TEST(EngineContext, TeardownReleasesEverything) {
  int destroyed = 0;
  {
    tarnix::Engine engine;
    engine.log().set_sink(nullptr);
    engine.director().set_frame_size(kFrame);
    engine.director().run_with_scene(ProbeScene::create(&destroyed));
    engine.director().main_loop(kFrameDt);
    engine.director().replace_scene(
        tarnix::TransitionFade::create(1.0f, ProbeScene::create(&destroyed)));
    engine.director().main_loop(kFrameDt);
    engine.director().replace_scene(ProbeScene::create(&destroyed));
    ProbeNode::create(&destroyed)->run_action(tarnix::MoveTo::create(1.0f, {1, 1}));
  }
  EXPECT_EQ(destroyed, 4);
}

TEST_F(ServicesTest, LogKeepsLinesInOrderWithLevelsAndTags) {
  std::vector<std::string> sunk;
  engine.log().set_sink([&](const tarnix::LogEntry& e) { sunk.push_back(e.tag + "|" + e.text); });
  tarnix::log("touch here");
  tarnix::logf(" x=%0.2f", 12.345);
  tarnix::log_tagged(tarnix::LogLevel::Warn, "texture", "cannot decode \"x.png\": truncated");
  tarnix::logf("%s", "");
  EXPECT_EQ(engine.log().lines(),
            (std::vector<std::string>{"touch here", " x=12.35",
                                      "cannot decode \"x.png\": truncated", ""}));
  EXPECT_EQ(engine.log().entries()[2].level, tarnix::LogLevel::Warn);
  EXPECT_EQ(engine.log().entries()[2].tag, "texture");
  EXPECT_EQ(engine.log().entries()[0].level, tarnix::LogLevel::Info);
  EXPECT_EQ(sunk.size(), 4u);
  EXPECT_EQ(sunk[2], "texture|cannot decode \"x.png\": truncated");

  // A long formatted line is not cut short.
  const std::string long_text(5000, 'y');
  tarnix::logf("%s!", long_text.c_str());
  EXPECT_EQ(engine.log().lines().back(), long_text + "!");
  engine.log().clear();
  EXPECT_TRUE(engine.log().entries().empty());
}

// Hours of play must not grow the log: it keeps the most recent lines and counts the dropped ones
// (a clear is not a drop); the sink still sees every line.
TEST_F(ServicesTest, LogKeepsTheMostRecentLinesAndCountsTheDropped) {
  std::size_t sunk = 0;
  engine.log().set_sink([&](const tarnix::LogEntry&) { ++sunk; });
  constexpr std::size_t kCapacity = tarnix::Log::kCapacity;
  static_assert(kCapacity >= 10000);
  for (std::size_t i = 0; i < kCapacity + 3; ++i) tarnix::log(std::to_string(i));
  EXPECT_EQ(sunk, kCapacity + 3);
  EXPECT_EQ(engine.log().entries().size(), kCapacity);
  EXPECT_EQ(engine.log().dropped(), 3u);
  EXPECT_EQ(engine.log().entries().front().text, "3");
  EXPECT_EQ(engine.log().lines().back(), std::to_string(kCapacity + 2));
  engine.log().clear();
  tarnix::log("after");
  EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"after"});
  EXPECT_EQ(engine.log().dropped(), 3u);
}

TEST_F(ServicesTest, NotificationsReachTheObserversOfTheirName) {
  tarnix::NotificationCenter& centre = engine.notifications();
  int a = 0, b = 0;
  tarnix::Ref* seen = nullptr;
  const int owner_a = 0, owner_b = 0;
  centre.add_observer(&owner_a, "event_come_to_foreground", [&](tarnix::Ref* o) {
    ++a;
    seen = o;
  });
  centre.add_observer(&owner_b, "event_come_to_foreground", [&](tarnix::Ref*) {
    ++b;
    centre.remove_all_observers(&owner_b);  // removing oneself during a post is safe
  });
  centre.add_observer(&owner_b, "other", [&](tarnix::Ref*) { ++b; });
  tarnix::Node* node = tarnix::Node::create();
  centre.post("event_come_to_foreground", node);
  centre.post("event_come_to_foreground");
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(seen, nullptr);
  centre.post("other");
  EXPECT_EQ(b, 1);

  centre.remove_observer(&owner_a, "event_come_to_foreground");
  centre.post("event_come_to_foreground");
  EXPECT_EQ(a, 2);
  EXPECT_EQ(std::vector<std::string>(centre.posted().begin(), centre.posted().end()),
            (std::vector<std::string>{"event_come_to_foreground", "event_come_to_foreground",
                                      "other", "event_come_to_foreground"}));
  // Only the most recent names are kept.
  for (std::size_t i = 0; i < tarnix::NotificationCenter::kPostedKept; ++i) centre.post("late");
  EXPECT_EQ(centre.posted().size(), tarnix::NotificationCenter::kPostedKept);
  EXPECT_EQ(centre.posted().front(), "late");
}

class TestApplication : public tarnix::Application {
 public:
  bool application_did_finish_launching() override {
    ++launches;
    return true;
  }
  void application_did_enter_background() override {}
  void application_will_enter_foreground() override {}
  int launches = 0;
};

TEST_F(ServicesTest, TheApplicationRegistersItselfAndRunLaunchesIt) {
  EXPECT_EQ(engine.application(), nullptr);
  {
    TestApplication app;
    EXPECT_EQ(engine.application(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launches, 1);
  }
  EXPECT_EQ(engine.application(), nullptr);
}

}  // namespace
}  // namespace engine_test
