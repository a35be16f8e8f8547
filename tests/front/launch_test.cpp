// SPDX-License-Identifier: MIT
// Launch, the second surface initialisation, background / foreground and the view squeeze.
#include <climits>

#include "app/host_callbacks.h"
#include "front_fixture.h"
#include "tarnix/director.h"
#include "tarnix/scene.h"
#include "tarnix/settings.h"

namespace front_test {
namespace {

class LaunchTest : public FrontTest {};

// "UA-", digits, "-", one digit.
bool is_tracking_id(std::string_view id) {
  // The size check comes before the indexing and keeps both subtractions from wrapping around. Six
  // is the shortest valid length, as in "UA-1-2".
  if (!id.starts_with("UA-") || id.size() < 6 || id[id.size() - 2] != '-') return false;
  // Drops the three leading characters and the last two: "UA-12-3" has size 7, so two characters
  // are taken from index 3, giving "12". Size 6 or more leaves at least one character, which
  // matters because all_of accepts an empty range.
  const std::string_view digits = id.substr(3, id.size() - 5);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         id.back() >= '0' && id.back() <= '9';
}

TEST_F(LaunchTest, ConfiguresTheDirectorAndShowsTheSplashFirst) {
  driver::GameRunner& r = launch();
  const tarnix::Director& director = engine().director();
  EXPECT_TRUE(director.projection_2d());
  EXPECT_FALSE(director.display_stats());
  EXPECT_EQ(director.animation_interval(), 1.0 / 60.0);
  EXPECT_EQ(r.screen_name(), "SplashActivity");
  EXPECT_FALSE(director.in_transition());

  // The tracker is registered before anything else reaches the host; then the splash hides the
  // promotion button.
  const auto& calls = engine().host_calls().calls();
  // Fatal, since both records are indexed below; it also shows that the launch makes no further
  // host call.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "setTrackerWithTrackingId");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{WARDROVA_TRACKING_ID});
  EXPECT_TRUE(is_tracking_id(calls[0].args.at(0))) << calls[0].args.at(0);
  EXPECT_EQ(calls[1].method, "hideMore");
}

// Both stored keys are written at every launch, whatever an earlier run left in the file.
TEST_F(LaunchTest, OverwritesTheStoredSettingsOfAnEarlierRun) {
  // Declared outside the block because both runs use the directory, so it has to outlive the first
  // runner.
  TempDir dir;
  {
    driver::RunnerOptions options;
    options.data_dir = dir.path();
    // A separate runner rather than the fixture's. It ends with the block, before the second
    // launch opens the same settings.
    driver::GameRunner earlier(options);
    earlier.launch();
    // Both values differ from what a launch writes, 1.0 and true, so a leftover from this run
    // would show.
    earlier.engine().settings().set_float("Scale_Ratio", 0.5f);
    earlier.engine().settings().set_bool("Ad_Gravity_Bottom", false);
    // Puts the values into the file; without that the second run would have nothing to overwrite.
    ASSERT_TRUE(earlier.engine().settings().flush());
  }
  driver::RunnerOptions options;
  options.data_dir = dir.path();
  driver::GameRunner& r = launch(options);
  tarnix::Settings& settings = r.engine().settings();
  EXPECT_EQ(settings.get_float("Scale_Ratio"), 1.0f);
  EXPECT_TRUE(settings.get_bool("Ad_Gravity_Bottom"));

  // Flushed: a store opened on the same file reads the same values.
  tarnix::Settings reread;
  reread.open(settings.path());
  // The fallbacks here and below are wrong answers on purpose, so a key missing from the file
  // fails instead of passing by default.
  EXPECT_EQ(reread.get_float("Scale_Ratio", -1.0f), 1.0f);
  EXPECT_TRUE(reread.get_bool("Ad_Gravity_Bottom", false));
}

// Whatever the device's frame, the game sees the 768 x 1024 design space and a tap at a design
// point lands there.
TEST_F(LaunchTest, EveryFrameShowsTheWholeDesignSpace) {
  // The design's own size, exactly twice that, a taller and narrower frame, and a landscape one.
  // The last two do not have the 3:4 shape of the design space.
  const std::pair<int, int> frames[] = {{768, 1024}, {1536, 2048}, {1080, 2340}, {1024, 768}};
  for (const auto& [w, h] : frames) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    driver::RunnerOptions options;
    options.frame_width = w;
    options.frame_height = h;
    driver::GameRunner& r = launch(options);
    // The window stays in design units while the frame size follows the device.
    EXPECT_EQ(engine().director().window_size(), (tarnix::Size{768.0f, 1024.0f}));
    EXPECT_EQ(engine().director().frame_size(),
              (tarnix::Size{static_cast<float>(w), static_cast<float>(h)}));
    EXPECT_EQ(r.frame().width, w);
    // The point is in design units. The play button lies there, so reaching the menu shows that
    // the conversion to the view and back is right for this frame.
    r.tap({398.0f, 236.0f});
    EXPECT_EQ(r.screen_name(), "HelloWorld");
    EXPECT_TRUE(logged("ccp(POSX*398,POSY*236)"));
  }
}

TEST_F(LaunchTest, SecondSurfaceInitialisationOnlyRebuildsDrawingState) {
  driver::GameRunner& r = to_menu();
  // A launch would write 1.0, so finding 0.5 afterwards shows that the launch steps did not run
  // again.
  engine().settings().set_float("Scale_Ratio", 0.5f);
  // The addresses are kept to check that the same application and scene live on, not merely equal
  // ones.
  const tarnix::Application* application = engine().application();
  const tarnix::Scene* scene = r.running_scene();
  const std::size_t calls = engine().host_calls().calls().size();
  const std::size_t lines = log_lines().size();

  // A size unlike the first one, to show that it is not taken over: the frame size below is still
  // 768 x 1024.
  r.surface_init(1080, 1920);
  r.step();
  EXPECT_EQ(engine().application(), application);
  EXPECT_EQ(r.running_scene(), scene);
  EXPECT_EQ(r.screen_name(), "HelloWorld");
  EXPECT_EQ(engine().host_calls().calls().size(), calls);
  EXPECT_EQ(log_lines().size(), lines);
  EXPECT_EQ(engine().settings().get_float("Scale_Ratio"), 0.5f);
  EXPECT_EQ(engine().director().frame_size(), (tarnix::Size{768.0f, 1024.0f}));
  const auto& posted = engine().notifications().posted();
  // Exactly one notification for one repeated initialisation.
  EXPECT_EQ(std::count(posted.begin(), posted.end(), "event_come_to_foreground"), 1);
}

// The music plays on muted in the background; the foreground gives the volume back only with the
// sound switch on.
TEST_F(LaunchTest, BackgroundMutesAndForegroundFollowsTheSoundSwitch) {
  for (const bool sound_on : {true, false}) {
    SCOPED_TRACE(sound_on ? "sound on" : "sound off");
    // The sound switch is a global that outlives the runner. Setting it back to 1 lets the second
    // round start from sound on, so that a single tap turns it to 0.
    SetUp();
    driver::GameRunner& r = to_menu();
    if (!sound_on) {
      r.tap({100.0f, 800.0f});  // settings button
      r.wait(1.0);
      tap_image("soundon.png");
      ASSERT_EQ(sound_On_Off, 0);
    }
    tarnix::AudioEngine& audio = engine().audio();
    // Positions and times are compared with these, because reaching the menu has already used up
    // some of both.
    const double position = r.null_audio()->position();
    const double time = engine().director().time();

    r.background();
    EXPECT_FALSE(engine().director().animating());
    EXPECT_EQ(audio.background_music_volume(), 0.0f);
    EXPECT_EQ(audio.effects_volume(), 0.0f);
    // Two seconds pass for the audio device while the director stands still, so the music has to
    // move on by 2.0 and the director's time not at all.
    r.wait(2.0);
    EXPECT_EQ(engine().director().time(), time);
    EXPECT_NEAR(r.null_audio()->position(), position + 2.0, 1e-3);

    r.foreground();
    EXPECT_TRUE(engine().director().animating());
    // The switch decides the volume only; the music counts as playing in both rounds.
    const float expected = sound_on ? 10.0f : 0.0f;
    EXPECT_EQ(audio.background_music_volume(), expected);
    EXPECT_EQ(audio.effects_volume(), expected);
    EXPECT_EQ(audio.background_music(), "MAIN1.mp3");
    EXPECT_TRUE(audio.is_background_music_playing());
    // Still 2.0 s past the start: coming back neither restarts the track nor jumps in it.
    EXPECT_NEAR(r.null_audio()->position(), position + 2.0, 1e-3);
  }
}

struct SqueezeCase {
  bool banner_at_bottom;
  const char* text;
  // The edge that stays in place. With the banner at the bottom the scene is held at its top, so
  // at 0.91 a height of 1024 gives up about 92 units at the bottom; with the banner at the top it
  // is the other way round.
  tarnix::Vec2 anchor;
  float target;
  // Every line the call adds, in order; an extra line fails as well as a missing one.
  std::vector<std::string> first_lines;
};

// 90 % gives float(double(0.9f) + 0.01), one step below 0.91f; 100 % gives 1.01; 4 % tells the
// double-precision addition from a single-precision one.
TEST_F(LaunchTest, ViewScaleSqueezesTheRunningSceneAwayFromTheBanner) {
  const SqueezeCase cases[] = {
      {true,
       "90",
       {0.5f, 1.0f},
       0.90999996662139892578125f,
       {"Scale : 0.910000", "Scale : 0.910000", "90 View Scale"}},
      {false,
       "90",
       {0.5f, 0.0f},
       0.90999996662139892578125f,
       {"Scale :e 90.000000", "Scale : 0.910000", "Scale : 0.910000", "90 View Scale"}},
      {true,
       "100",
       {0.5f, 1.0f},
       1.00999999046325683594f,
       {"Scale : 1.010000", "Scale : 1.010000", "100 View Scale"}},
      // A single-precision addition would give 0.049999997f here.
      {true,
       "4",
       {0.5f, 1.0f},
       0.0500000007450580596923828125f,
       {"Scale : 0.050000", "Scale : 0.050000", "4 View Scale"}},
  };
  for (const SqueezeCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.banner_at_bottom ? " bottom" : " top"));
    SetUp();
    driver::GameRunner& r = to_menu();
    tarnix::Settings& settings = engine().settings();
    settings.set_bool("Ad_Gravity_Bottom", c.banner_at_bottom);
    tarnix::Scene* scene = r.running_scene();
    // Marks where the new lines begin. This works as an index only while the log has not yet
    // dropped old entries.
    const std::size_t before = log_lines().size();

    r.host_scale_my_view(c.text);
    EXPECT_EQ(scene->anchor_point(), c.anchor);
    // No frame has run since the call, so the target is stored at once and not when the scene
    // reaches it.
    EXPECT_EQ(settings.get_float("Scale_Ratio"), c.target);
    std::vector<std::string> lines = log_lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()),
              c.first_lines);
    r.wait(0.25);
    // The 100 % case moves by only 0.01 in all and upwards, hence the small threshold and the
    // absolute value.
    EXPECT_GT(std::fabs(scene->scale_y() - 1.0f), 0.001f);  // on its way
    r.wait(0.3);
    // After 0.55 s in total the scale must equal the target exactly, with no rounding left over
    // from the steps. The width is untouched, as the next check shows.
    EXPECT_EQ(scene->scale_y(), c.target);
    EXPECT_EQ(scene->scale_x(), 1.0f);

    // Once squeezed, the same call only sets the anchor point again and stores nothing.
    settings.set_float("Scale_Ratio", 0.25f);
    // Anchor and stored ratio are set to values the call would not choose, so it shows which of
    // the two it writes.
    scene->set_anchor_point({0.0f, 0.0f});
    r.host_scale_my_view(c.text);
    EXPECT_EQ(scene->anchor_point(), c.anchor);
    EXPECT_EQ(settings.get_float("Scale_Ratio"), 0.25f);
    // No new scaling was started, so repeated calls do not squeeze the scene further.
    EXPECT_EQ(scene->running_action_count(), 0u);
    EXPECT_EQ(log_lines().back(), std::string(c.text) + " View Scale");
  }
}

// The host's text is read up to its first non-digit, saturating instead of overflowing.
TEST_F(LaunchTest, ViewScaleReadsTheLeadingDecimalInteger) {
  // The long numbers test both ends of int: 2147483647 fits exactly, 2147483648 is one too many
  // and stays at INT_MAX. Blanks and tabs in front are skipped, while the blank in "8 5" ends the
  // number.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"abc", 0},
      {"  90", 90},
      {"90px", 90},
      {"99999999999999", INT_MAX},
      {"-99999999999999", INT_MIN},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"+75", 75},
      {"-", 0},
      {"\t85\n", 85},
      {"8 5", 8},
  };
  // One launch serves all cases, since each call overwrites ScalePixels and adds its own last log
  // line.
  driver::GameRunner& r = launch();
  for (const auto& [text, n] : cases) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    EXPECT_EQ(leading_decimal_integer(text), n);
    r.host_scale_my_view(text);
    // The expected value goes through the same conversion because a float cannot hold INT_MAX:
    // 2147483647 becomes 2147483648.0f.
    EXPECT_EQ(ScalePixels, static_cast<float>(n));
    // The line carries the number that was read, not the host's text: "90px" gives "90 View
    // Scale".
    EXPECT_EQ(log_lines().back(), std::to_string(n) + " View Scale");
  }
}

}  // namespace
}  // namespace front_test
