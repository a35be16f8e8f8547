// SPDX-License-Identifier: MIT
// The monkey on the real game with fixed seeds, and the monkey's own parts: event lines, the rules
// (each one must catch a planted fault), crash isolation and shrinking.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/process_state.h"
#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "host/driver/game_runner.h"
#include "host/driver/script.h"
#include "screens/levelselection.h"
#include "tarnix/engine.h"
#include "tarnix/layer.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tests/monkey/event.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/scene_probe.h"
#include "tests/monkey/session.h"

// Present when the process runs under LeakSanitizer.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace monkey {
namespace {

// [fixed seeds] ---------------------------------------------------------------------------------

struct SeedCase {
  // Seeds the player and, through for_seed, the frame size and the host methods left out, so this
  // one number settles the whole configuration of a run.
  std::uint64_t seed;
  // How many events the player gives before the run ends by itself; a run stopped by a broken rule
  // has fewer or, if the last event broke it, just as many.
  std::size_t events;
};

// Small frames keep the software compositor cheap under the sanitizers; between them the seeds
// reach every screen and every dressing room in both views. Seed 16 plays on a landscape tablet.
constexpr SeedCase kFixedSeeds[] = {{1, 1000}, {2, 1000}, {3, 1000},
                                    {4, 1000}, {5, 1000}, {16, 300}};

class FixedSeed : public ::testing::TestWithParam<SeedCase> {};

// The run happens in a child, so a crash or a hang comes back as a failure with its event index
// instead of ending the test program.
TEST_P(FixedSeed, KeepsEveryRuleAndDressesAPrincess) {
  const RunConfig config = RunConfig::for_seed(GetParam().seed, GetParam().events);
  const RunResult result = run_isolated(config);
  if (result.failure) {
    // Shrinking replays the run many times, each in its own child, so it is done only for a
    // failure. FAIL also returns, which keeps the coverage checks below for runs that reached
    // their end.
    FAIL() << report(config, result, shrink(config, result.events, *result.failure));
  }
  // The parent rebuilds this list from the child's "E" lines, and a line that does not parse is
  // dropped. Equal counts therefore also show that every announced event could be read back.
  EXPECT_EQ(result.events.size(), config.events);
  EXPECT_FALSE(result.coverage.panels.empty()) << config.describe() << ": no panel opened";
  EXPECT_FALSE(result.coverage.selections.empty()) << config.describe() << ": nothing chosen";
  for (const auto& [quirk, n] : result.quirks) {
    std::cout << "[ monkey   ] table quirk " << quirk << " (" << n << " events)\n";
  }
}

// Names each case after its seed, such as "seed16", so seeds in the table must differ: gtest wants
// unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Seeds, FixedSeed, ::testing::ValuesIn(kFixedSeeds),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                           return "seed" + std::to_string(info.param.seed);
                         });

// A host may hand the first surface initialisation any size at all: the game must survive it
// (though on a surface of no pixels nothing can be touched).
TEST(OddFirstSurface, KeepsEveryRule) {
  constexpr std::pair<int, int> kSurfaces[] = {{0, 0}, {-1, -1}, {1, 1}, {20000, 1}, {2, 20000}};
  for (const auto& [width, height] : kSurfaces) {
    // for_seed still decides which host methods are missing; only the frame it picked is
    // overwritten below.
    RunConfig config = RunConfig::for_seed(31, 200);
    config.frame_width = width;
    config.frame_height = height;
    const RunResult result = run_isolated(config);
    // ADD_FAILURE does not return, so the remaining surfaces are still tried. The full event list
    // goes in unshrunk, and the report's "shrunk to" count is then simply the length of the run.
    if (result.failure) ADD_FAILURE() << report(config, result, result.events);
    EXPECT_EQ(result.events.size(), config.events) << config.describe();
  }
}

// [event lines] ---------------------------------------------------------------------------------

Event tap(float x, float y) {
  Event e;
  e.kind = EventKind::Tap;
  e.points = {{x, y}};
  return e;
}

// Sets the kind alone and leaves the other fields at their defaults; callers fill in what their
// kind needs.
Event of(EventKind kind) {
  Event e;
  e.kind = kind;
  return e;
}

Event frames(int count) {
  Event e = of(EventKind::Frames);
  e.count = count;
  return e;
}

Event scale(std::string text) {
  Event e = of(EventKind::ScaleMyView);
  e.text = std::move(text);
  return e;
}

// Picks values that are hard to carry through text: tiny and huge floats, infinity, negative
// finger ids, empty lists and strings, and the limits of int.
std::vector<Event> sample_events() {
  // The last scale text needs its explicit length of 8: it holds a zero byte after the "9", and
  // without the length the string would end there. Its other bytes are a hash, a backslash, a line
  // break, 0xff, a blank and "5".
  std::vector<Event> events = {tap(398.0f, 236.0f),
                               tap(0.1f, 1e-7f),
                               of(EventKind::Back),
                               of(EventKind::Background),
                               of(EventKind::Foreground),
                               of(EventKind::AdAvailable),
                               of(EventKind::VideoShown),
                               of(EventKind::ShareCallback),
                               scale("90"),
                               scale(""),
                               scale("  42px"),
                               scale(std::string("9\0#\\\n\xff 5", 8))};
  Event drag = of(EventKind::Drag);
  drag.points = {{1.5f, 2.25f}, {-3.0f, 1e6f}, {700.125f, 1023.0f}};
  events.push_back(drag);
  Event fingers = of(EventKind::Touches);
  fingers.phase = tarnix::TouchPhase::Began;
  fingers.touches = {{1, {10.5f, 20.0f}}, {-7, {-1e7f, std::numeric_limits<float>::infinity()}}};
  events.push_back(fingers);
  // A touch event without any finger must have a line of its own too.
  Event none = of(EventKind::Touches);
  none.phase = tarnix::TouchPhase::Cancelled;
  events.push_back(none);
  for (const int count : {0, 240}) {
    Event wait = of(EventKind::Frames);
    wait.count = count;
    events.push_back(wait);
  }
  Event surface = of(EventKind::SurfaceInit);
  surface.width = std::numeric_limits<int>::max();
  surface.height = std::numeric_limits<int>::min();
  events.push_back(surface);
  return events;
}

TEST(EventLines, EveryEventComesBackFromItsLine) {
  for (const Event& e : sample_events()) {
    const std::string line = to_line(e);
    SCOPED_TRACE(line);
    // The child protocol sends one event per line, so a raw line break inside the text would be
    // read by the parent as the start of another fact.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<Event> back = parse_line(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, e);
  }
  // Not a number survives as not a number.
  const auto nan = parse_line("touches moved 3:nan,4");
  // Tested apart from the samples because NaN never equals itself, so comparing whole events would
  // fail even after a perfect round trip.
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(nan->touches.at(0).location_in_view.x));
}

// Where the driver's script has the command, the line is that command.
TEST(EventLines, ScriptCommandsReadTheSameInTheDriver) {
  using K = driver::CommandKind;
  // The leading blanks of "  42px" matter: the driver's parser must hand them over unchanged, as
  // the text comparison below demands.
  const std::pair<Event, K> cases[] = {{tap(398.0f, 236.0f), K::Tap},
                                       {of(EventKind::Back), K::Back},
                                       {of(EventKind::Background), K::Background},
                                       {of(EventKind::Foreground), K::Foreground},
                                       {scale("  42px"), K::HostScaleMyView},
                                       {of(EventKind::AdAvailable), K::HostAdAvailable},
                                       {of(EventKind::VideoShown), K::HostVideoShown},
                                       {of(EventKind::ShareCallback), K::HostShareCallback}};
  for (const auto& [e, kind] : cases) {
    const std::string line = to_line(e);
    SCOPED_TRACE(line);
    const driver::ParsedScript parsed = driver::parse_script(line);
    // The streamed reason is evaluated only when the assertion fails, so the empty optional is
    // never dereferenced.
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->reason;
    ASSERT_EQ(parsed.commands.size(), 1u);
    EXPECT_EQ(parsed.commands[0].kind, kind);
    if (kind == K::Tap) {
      EXPECT_EQ(parsed.commands[0].point, e.points[0]);
    }
    if (kind == K::HostScaleMyView) {
      EXPECT_EQ(parsed.commands[0].text, e.text);
    }
  }
  Event wait = of(EventKind::Frames);
  wait.count = 30;
  const driver::ParsedScript parsed = driver::parse_script(to_line(wait));
  ASSERT_FALSE(parsed.error.has_value());
  EXPECT_EQ(parsed.commands.at(0).count, 30);
}

// Each line is wrong in one way: a word missing or left over, an unknown name, a negative or
// fractional count, a broken escape. "taps 1 2" makes sure a command word is matched whole and not
// by its beginning.
TEST(EventLines, RefusesWhatIsNoEvent) {
  for (const char* line :
       {"", "jump", "tap 1", "tap 1 2 3 4", "drag 1 2", "touches sideways 1:2,3", "touches began 1",
        "touches began x:1,2", "frames -1", "frames 2.5", "back now", "surface-init 1",
        "host ScaleMyView \\x4", "host ScaleMyView \\q41", "taps 1 2"}) {
    EXPECT_FALSE(parse_line(line).has_value()) << line;
  }
}

// [rules] ---------------------------------------------------------------------------------------

// A game played to princess `level`'s room by the player's own buttons.
// The sabotages below reach into it, so everything is public.
class RulesTest : public ::testing::Test {
 public:
  // gtest calls this before each test, and the looping tests call it again for a new game per
  // case. The globals are set first because they outlive a runner and would otherwise carry over
  // from the game before.
  void SetUp() override {
    sound_On_Off = 1;
    ScalePixels = 100.0f;
    driver::RunnerOptions options;
    options.frame_width = 240;
    options.frame_height = 320;
    runner_.reset();  // one engine context at a time
    runner_ = std::make_unique<driver::GameRunner>(options);
    runner_->launch();
    // One frame after the launch and before the first event, the same start that a monkey run
    // makes.
    runner_->step();
  }

  // Checked after every step, as the monkey does.
  dressup::DressupRoom& to_room(int level) {
    // Taps are in the 768x1024 design space, not in frame pixels. Two taps lead to the carousel,
    // each further tap at (650, 150) moves on by one princess, and the tap in the centre enters
    // the room. Level 3 thus takes 3 + 2 + 2 = 7 events. The 36 frames let the transitions finish,
    // since running_room gives null while one runs.
    std::vector<Event> steps = {tap(398.0f, 236.0f), tap(110.0f, 195.0f), frames(36)};
    for (int i = 1; i < level; ++i) steps.push_back(tap(650.0f, 150.0f));
    steps.push_back(tap(384.0f, 512.0f));
    steps.push_back(frames(36));
    for (const Event& e : steps) {
      apply(*runner_, e);
      // The checker keeps state from one event to the next, such as the current room and its node
      // count, so it has to see each step and not just the last.
      const std::optional<Violation> v = checker_.check(*runner_, e);
      EXPECT_FALSE(v.has_value()) << v->invariant << ": " << v->detail;
    }
    dressup::DressupRoom* room = running_room(*runner_);
    EXPECT_NE(room, nullptr);
    return *room;
  }

  // Runs the rules without giving the game an event, so a planted fault is judged exactly as it
  // was left.
  std::optional<Violation> check() { return checker_.check(*runner_, of(EventKind::Frames)); }

  std::string settings_path() { return runner_->engine().settings().path(); }

  // Replaces the whole file, or creates it, behind the game's back; the settings held in memory
  // stay as they are.
  void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  std::unique_ptr<driver::GameRunner> runner_;
  // Belongs to one game: whoever replaces runner_ must replace this too, or it would compare the
  // new room with what it remembers of the old one. By default it expects the settings file to
  // match memory.
  Checker checker_;
};

// One planted fault: the label for the trace, the invariant name the checker must answer with, and
// the function that plants it. That is a plain function pointer, so its lambdas cannot capture and
// get the fixture and the room as arguments.
struct Sabotage {
  const char* what;
  const char* invariant;
  void (*apply)(RulesTest&, dressup::DressupRoom&);
};

// Each rule catches the fault it is there for.
TEST_F(RulesTest, EachRuleCatchesItsFault) {
  const Sabotage cases[] = {
      {"both view buttons offered", "view-buttons",
       [](RulesTest&, dressup::DressupRoom& room) {
         room.nodes().half_view_button->set_visible(true);
         room.nodes().half_view_button->set_enabled(true);
       }},
      {"view button shown but dead", "view-buttons",
       [](RulesTest&, dressup::DressupRoom& room) {
         room.nodes().full_view_button->set_enabled(false);
       }},
      {"half view button offered in the half view", "view-mode",
       [](RulesTest&, dressup::DressupRoom& room) {
         // Swaps the two buttons completely, so that exactly one is still offered and the only
         // thing wrong is that it does not fit the view.
         room.nodes().half_view_button->set_visible(true);
         room.nodes().half_view_button->set_enabled(true);
         room.nodes().full_view_button->set_visible(false);
         room.nodes().full_view_button->set_enabled(false);
       }},
      {"a node added", "node-count",
       [](RulesTest&, dressup::DressupRoom& room) {
         room.add_child(tarnix::Sprite::create("no images.png"));
       }},
      {"two categories' thumbnails shown", "thumbnails",
       [](RulesTest&, dressup::DressupRoom& room) {
         // Opens the lip colour panel first, so one category is on screen by right; the eye colour
         // thumbnail moved to (300, 600) is then the second group in the window.
         room.change_lipcolor();
         room.nodes().thumbnails[dressup::index_of(dressup::Category::EyeColour)][0]->set_position(
             {300.0f, 600.0f});
       }},
      {"thumbnails shown without their side panel", "panel",
       [](RulesTest&, dressup::DressupRoom& room) {
         // The thumbnails come up with their panel, and then only the panel is moved far outside
         // the window.
         room.change_lipcolor();
         room.nodes().side_panel->set_position({20000.0f, 20000.0f});
       }},
      {"a close button with nothing to close", "panel",
       [](RulesTest&, dressup::DressupRoom& room) {
         // No panel was opened in this case, so a close button inside the window has nothing to
         // belong to.
         room.nodes().close_button->set_position({550.0f, 900.0f});
       }},
      {"both characters shown", "character",
       [](RulesTest&, dressup::DressupRoom& room) {
         // The room is in its half view here, so bringing the full character into the window puts
         // it beside the half one.
         room.nodes().full_character->set_position({350.0f, 490.0f});
       }},
      {"settings file cut short", "settings",
       [](RulesTest& t, dressup::DressupRoom&) {
         // The text ends before the value, so it is not valid JSON; the next case is valid and
         // fails on its values instead.
         t.write(t.settings_path(), "{\"Scale_Ratio\": ");
       }},
      {"settings file says other values", "settings",
       [](RulesTest& t, dressup::DressupRoom&) {
         t.write(t.settings_path(), "{\"Scale_Ratio\": 0.5, \"Ad_Gravity_Bottom\": true}");
       }},
      {"a flush's temporary file left", "settings",
       [](RulesTest& t, dressup::DressupRoom&) { t.write(t.settings_path() + ".Xy12ab", "{}"); }},
      {"music louder than the switch says", "volumes",
       [](RulesTest& t, dressup::DressupRoom&) {
         t.runner_->engine().audio().set_background_music_volume(3.0f);
       }},
  };
  for (const Sabotage& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets a fresh game and checker. Otherwise an earlier sabotage would still stand
    // and could be the first broken rule found, hiding the one under test.
    SetUp();
    checker_ = Checker();
    dressup::DressupRoom& room = to_room(2);
    c.apply(*this, room);
    const std::optional<Violation> v = check();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->invariant, c.invariant) << v->detail;
  }
}

TEST_F(RulesTest, CarouselRuleSeesWhatTheCarouselShows) {
  const std::pair<const char*, void (*)(driver::GameRunner&)> cases[] = {
      {"a second card in the middle",
       [](driver::GameRunner& r) {
         // The carousel still shows the first princess, and (384, 512) is the centre of the design
         // window, so two cards now claim the middle.
         r.node_with_image("dressup3.png")->parent()->set_position({384.0f, 512.0f});
       }},
      {"the previous arrow at the first princess",
       [](driver::GameRunner& r) {
         for (tarnix::Node* arrow : r.find_by_image("levelselection_back.png")) {
           arrow->parent()->set_position({100.0f, 150.0f});
         }
       }},
  };
  for (const auto& [what, sabotage] : cases) {
    SCOPED_TRACE(what);
    SetUp();
    checker_ = Checker();
    // The same opening steps as to_room, stopping on the carousel before any tap on the next
    // arrow, so princess 1 is current.
    for (const Event& e : {tap(398.0f, 236.0f), tap(110.0f, 195.0f), frames(36)}) {
      apply(*runner_, e);
      ASSERT_FALSE(checker_.check(*runner_, e).has_value());
    }
    ASSERT_EQ(runner_->screen_name(), "levelselection");
    sabotage(*runner_);
    const std::optional<Violation> v = check();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->invariant, "carousel") << v->detail;
  }
}

TEST_F(RulesTest, ScreenRuleKnowsEveryScreenAndNoOther) {
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    SetUp();
    checker_ = Checker();
    to_room(level);
    EXPECT_EQ(runner_->screen_name(), "level" + std::to_string(level));
  }
  // Runs on the last game of the loop above, whose checker has just accepted a real room. The new
  // scene holds a bare layer with a room-like name, so the likeness of the name alone must not
  // pass.
  tarnix::Scene* impostor = tarnix::Scene::create();
  tarnix::Layer* layer = tarnix::Layer::create();
  layer->set_name("level7");
  impostor->add_child(layer);
  runner_->engine().director().replace_scene(impostor);
  runner_->step();
  const std::optional<Violation> v = check();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->invariant, "screen");
}

// [isolation and shrinking] ---------------------------------------------------------------------

// A fault planted where the player gets only by a few right presses: the carousel on princess 2.
bool on_princess_two(driver::GameRunner& runner) {
  // A null screen or a screen of another class both make the cast null, so the answer is simply
  // false there.
  const auto* carousel = dynamic_cast<const levelselection*>(runner.screen());
  return carousel != nullptr && carousel->current_princess() == 2;
}

// Builds the same run with one of two endings, a broken rule or an abort. Seed, frame and event
// count are equal, so both play the same events up to the fault and their indexes can be compared.
RunConfig planted(bool crash) {
  RunConfig config = RunConfig::for_seed(11, 400);
  config.frame_width = 240;
  config.frame_height = 320;
  // Asked after each event, but only once the checker's own rules have held, so a real violation
  // at the same event would be reported first.
  config.extra_rule = [crash](driver::GameRunner& runner) -> std::optional<Violation> {
    if (!on_princess_two(runner)) return std::nullopt;
    if (crash) std::abort();
    return Violation{"planted", "princess 2 on the carousel"};
  };
  return config;
}

TEST(Isolation, ACrashIsCaughtAtTheSameEventAsTheRuleInProcess) {
  const RunResult in_process = run(planted(false));
  ASSERT_TRUE(in_process.failure.has_value());
  ASSERT_EQ(in_process.failure->violation.invariant, "planted");
  const RunResult child = run_isolated(planted(true));
  ASSERT_TRUE(child.failure.has_value());
  EXPECT_EQ(child.failure->violation.invariant, "crash");
  // The child dies without sending an "F" line, so the parent works the index out from the events
  // announced: after 12 "E" lines it is 11.
  EXPECT_EQ(child.failure->index, in_process.failure->index);
  // The fatal event is in both lists, because the child announces an event before giving it to the
  // game and the in-process run stores it before the step.
  EXPECT_EQ(child.events, in_process.events);
}

// A game stuck inside an event is stopped by the child's watchdog and reported at that event.
TEST(Isolation, AHangIsStoppedAndReportedAtItsEvent) {
  RunConfig config = planted(false);
  // The alarm is armed anew before each event, so this second is the limit for a single event and
  // not for the whole run.
  config.hang_seconds = 1;
  config.extra_rule = [](driver::GameRunner& runner) -> std::optional<Violation> {
    while (on_princess_two(runner)) ::pause();
    // Reached for every event that does not end on princess 2. There the loop above never ends by
    // itself, and SIGALRM, left at its default action, kills the child.
    return std::nullopt;
  };
  const RunResult in_process = run(planted(false));
  ASSERT_TRUE(in_process.failure.has_value());
  const RunResult child = run_isolated(config);
  ASSERT_TRUE(child.failure.has_value());
  EXPECT_EQ(child.failure->violation.invariant, "hang");
  EXPECT_EQ(child.failure->index, in_process.failure->index);
}

// Under LeakSanitizer a child looks for leaks once its game is torn down.
TEST(Isolation, ALeakIsReportedUnderTheLeakSanitizer) {
  // The symbol is declared weak, so its address is null when no LeakSanitizer is linked in.
  if (__lsan_do_recoverable_leak_check == nullptr) GTEST_SKIP() << "not built with LeakSanitizer";
  RunConfig config = planted(false);
  config.extra_rule = [](driver::GameRunner& runner) -> std::optional<Violation> {
    // Leaks once per process. The run happens in a forked child, so the parent's copy of the flag
    // stays false.
    static bool leaked = false;
    if (on_princess_two(runner) && !leaked) {
      leaked = true;
      // The only pointer to the vector goes out of scope here; volatile keeps the compiler from
      // dropping an allocation nobody uses.
      volatile auto* lost = new std::vector<int>(1000, 7);
      (void)lost;
    }
    // The rule itself reports nothing, so the run goes on to its end and the failure can come only
    // from the leak check after the game is gone.
    return std::nullopt;
  };
  const RunResult child = run_isolated(config);
  ASSERT_TRUE(child.failure.has_value());
  EXPECT_EQ(child.failure->violation.invariant, "leak");
  // The leak is found after the last event, so all 400 events are in the list, unlike after a
  // crash or a hang.
  EXPECT_EQ(child.events.size(), config.events);
}

TEST(Shrinking, KeepsOnlyTheEventsThatMatter) {
  const RunConfig config = planted(false);
  const RunResult result = run(config);
  ASSERT_TRUE(result.failure.has_value());
  // Cuts the list after the failing event, then tries leaving out chunks of half the list, a
  // quarter and so on down to single events. A cut stays only if the replay breaks the same
  // invariant.
  const std::vector<Event> shrunk = shrink(config, result.events, *result.failure);
  std::string lines;
  for (const Event& e : shrunk) lines += "  " + to_line(e) + "\n";
  // Play, start, the carousel's fade, next: a handful of events, not the run's prefix.
  EXPECT_LE(shrunk.size(), 8u) << lines;
  EXPECT_LT(shrunk.size(), result.failure->index + 1) << lines;
  // The shrunk list must fail by itself in a new game, without the player or its seed choosing
  // events.
  const std::optional<Failure> again = replay(config, shrunk);
  ASSERT_TRUE(again.has_value()) << lines;
  EXPECT_EQ(again->violation.invariant, "planted");
  // The fault must come at the very last event, with nothing left behind it: a list of 5 events
  // breaks at index 4.
  EXPECT_EQ(again->index + 1, shrunk.size());
}

}  // namespace
}  // namespace monkey
