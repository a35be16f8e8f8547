// SPDX-License-Identifier: MIT
// The host table (class paths, method names, signatures, arguments), missing host methods and the
// host's callbacks into the game.
#include <functional>

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "app/host_callbacks.h"
#include "front_fixture.h"
#include "tarnix/settings.h"

namespace front_test {
namespace {

class HostBridgeTest : public FrontTest {};

constexpr const char* kActivity = "com/orvelle/wardrova/wardrova";
// JNI notation: no arguments, and the result is an object of the class written between L and the
// semicolon. The string signature below takes one String and returns nothing.
constexpr const char* kActivitySignature = "()Lcom/orvelle/wardrova/wardrova;";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

struct HostCase {
  const char* name;
  // Run only inside the test, after a launch, since the game's functions need a running engine to
  // record the call.
  std::function<void()> call;
  // The record for a host that has the method; the run with the method missing flips found on a
  // copy.
  tarnix::HostCallRecord expected;
};

// Each record lists class path, method, signature, arguments and found, in that order. The popup
// appears twice because its bool selects between two host methods.
const HostCase kHostCases[] = {
    {"getInstance",
     [] { demoClass::getInstance(); },
     {kActivity, "getInstance", kActivitySignature, {}, true}},
    {"ShowMore",
     [] { demoClass::AISPromotion_ShowMoreButton(); },
     {kActivity, "showMore", kActivitySignature, {}, true}},
    {"HideMore",
     [] { demoClass::AISPromotion_HideMoreButton(); },
     {kActivity, "hideMore", kActivitySignature, {}, true}},
    {"PopupTrue",
     [] { demoClass::AISPromotion_ShowHomeScreenPopup(true); },
     {kActivity, "mainScreenTrue", kActivitySignature, {}, true}},
    {"PopupFalse",
     [] { demoClass::AISPromotion_ShowHomeScreenPopup(false); },
     {kActivity, "mainScreenFalse", kActivitySignature, {}, true}},
    {"FullScreenAd",
     [] { demoClass::ShowFullScreenAd(); },
     {"com/kestrine/tarnix/lib/TarnixActivity", "showInterstitialAd", "()V", {}, true}},
    {"ShareSheet",
     [] { demoClass::Open_Share_Sheet(); },
     {"com/kestrine/tarnix/jni/AndroidJNI",
      "SaveImageAndroidJNI",
      kStringSignature,
      {"Image_Save.png"},
      true}},
    {"Tracker",
     [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1-2"); },
     {"com/orvelle/wardrova/analytics/GoogleAnalytics",
      "setTrackerWithTrackingId",
      kStringSignature,
      {"UA-1-2"},
      true}},
    {"Screen",
     [] { GoogleAnalytics::sendScreen("Wardrova_test"); },
     {"com/orvelle/wardrova/analytics/GoogleAnalytics",
      "sendScreen",
      kStringSignature,
      {"Wardrova_test"},
      true}},
};

// Compares field by field, so a failure names the field that differs.
void expect_record(const tarnix::HostCallRecord& actual, const tarnix::HostCallRecord& expected) {
  EXPECT_EQ(actual.class_path, expected.class_path);
  EXPECT_EQ(actual.method, expected.method);
  EXPECT_EQ(actual.signature, expected.signature);
  EXPECT_EQ(actual.args, expected.args);
  EXPECT_EQ(actual.found, expected.found);
}

// Each operation makes exactly one call, reaches the registered host, and with its method missing
// is recorded as not found; only the analytics calls then log the debug line.
TEST_F(HostBridgeTest, EveryOperationCallsItsHostMethod) {
  for (const HostCase& c : kHostCases) {
    for (const bool missing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (missing ? " missing" : " present"));
      // The test framework calls SetUp once per test; calling it again gives every round the same
      // globals.
      SetUp();
      driver::RunnerOptions options;
      // Only the method under test is taken away, so the rest of the launch still finds its host
      // methods.
      if (missing) options.missing_host_methods = {std::string(c.expected.method)};
      driver::GameRunner& r = launch(std::move(options));
      // The launch already calls the host, so both counts are starting points rather than zero.
      // For HideMore the splash has called hideMore once, and the host's count has to go from 1 to
      // 2.
      const std::size_t calls = engine().host_calls().calls().size();
      const std::size_t received = r.host().count(c.expected.method);
      // With the tracker method missing, the launch itself has already logged the failure line,
      // which would otherwise be taken for the one from the call below.
      engine().log().clear();

      c.call();
      // Exactly one more call, so the last record is certain to be the one made here.
      ASSERT_EQ(engine().host_calls().calls().size(), calls + 1);
      tarnix::HostCallRecord expected = c.expected;
      expected.found = !missing;
      expect_record(engine().host_calls().calls().back(), expected);
      // The record grows even when the method is missing, but the host's own count moves only when
      // the call reached it.
      EXPECT_EQ(r.host().count(c.expected.method), received + (missing ? 0 : 1));

      const bool analytics =
          c.expected.class_path == "com/orvelle/wardrova/analytics/GoogleAnalytics";
      const auto& entries = engine().log().entries();
      // Looks at whole entries rather than plain lines, because level and tag must match as well
      // as the text.
      const bool failure_logged =
          std::any_of(entries.begin(), entries.end(), [&](const tarnix::LogEntry& e) {
            return e.level == tarnix::LogLevel::Debug && e.tag == "GoogleAnalyticsJni" &&
                   e.text == "Failed to find static method of " + std::string(c.expected.method);
          });
      // An equality, so it also fails when an activity call, or an analytics call that was found,
      // logs the line.
      EXPECT_EQ(failure_logged, missing && analytics);
    }
  }
}

// The splash's back key logs around the call whether or not the host has it; the main menu's
// logs only after a found call.
TEST_F(HostBridgeTest, BackKeyNotificationsLogAroundTheHostCall) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "getInstance missing" : "getInstance present");
    SetUp();
    driver::RunnerOptions options;
    if (missing) options.missing_host_methods = {"getInstance"};
    // The options are passed by value, so the same set is still intact for the second launch
    // below.
    driver::GameRunner& r = launch(options);
    engine().log().clear();
    r.back();
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"Open Web View......", "Back Key Click"}));
    EXPECT_EQ(r.screen_name(), "SplashActivity");

    // Starts a second game and destroys the first, so r must not be used from here on.
    driver::GameRunner& menu = to_menu(options);
    menu.wait(1.0);
    engine().log().clear();
    menu.back();
    // The attempt is recorded in both rounds; only the log line depends on whether the method was
    // found.
    EXPECT_EQ(host_methods().back(), "getInstance");
    EXPECT_EQ(logged("Open Web View......"), !missing);
    EXPECT_EQ(menu.screen_name(), "HelloWorld");
  }
}

TEST_F(HostBridgeTest, HostCallbacksShowTheirMessageAndStoreTheAdFlag) {
  driver::GameRunner& r = launch();
  std::vector<std::pair<std::string, std::string>> boxes;
  // boxes is captured by reference, so the callback may run only while this test body does.
  engine().host_calls().set_message_box(
      [&](std::string_view title, std::string_view text) { boxes.emplace_back(title, text); });
  // Opens a second store on the same path, so the answer comes from the file and not from the
  // engine's values in memory.
  auto stored_flag = [&] {
    tarnix::Settings reread;  // what the file holds: every write is flushed
    reread.open(engine().settings().path());
    return reread.get_bool("isAdColonyAdAvailable", false);
  };

  r.host_ad_available();
  EXPECT_TRUE(engine().settings().get_bool("isAdColonyAdAvailable"));
  EXPECT_TRUE(stored_flag());
  r.host_video_shown();
  // The fallback is the opposite of the expected value, so a key that was never stored would fail
  // here.
  EXPECT_FALSE(engine().settings().get_bool("isAdColonyAdAvailable", true));
  EXPECT_FALSE(stored_flag());
  // One box per callback, in call order, with the same string as title and text.
  EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                       {"AdColony ad Available", "AdColony ad Available"},
                       {"AdColony Video Compelte", "AdColony Video Compelte"}}));

  r.host_share_callback();
  EXPECT_EQ(log_lines().back(), "Sharing Done");
}

}  // namespace
}  // namespace front_test
