// SPDX-License-Identifier: MIT
// The desktop host's answers to the game's host calls, through the engine's host-call facility as
// the game makes them; the game itself is not launched.
#include "host_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/host_classes.h"
#include "desktop_test_support.h"
#include "host/driver/game_runner.h"

namespace wardrova::desktop {
namespace {

namespace hc = host_classes;

// Makes host calls through the engine of a real runner and looks at what they leave behind: the
// state of the overlay, the files in a temporary pictures folder, the engine's log and the
// callbacks still pending. The clock is a plain member, so time moves only when a test says so.
class HostServicesTest : public testing::Test {
 protected:
  // The gate's own tests are in gate_test.cpp; here a share goes straight through.
  void SetUp() override {
    ui_.set_gate(false);
    install(true);
  }
  // Can be called again within a test to change the ads setting. The services are replaced, while
  // the overlay, the analytics log and the clock carry over.
  void install(bool ads) {
    services_ = std::make_unique<HostServices>(ui_, analytics_,
                                               ServiceConfig{ads, pictures_.path() + "/Pictures"},
                                               [this] { return clock_; });
    services_->install(runner_.engine().host_calls());
  }
  // The result tells whether the host answered the call at all, not whether what was asked for
  // worked out.
  bool call(std::string_view class_path, std::string_view method, std::string_view signature,
            std::vector<std::string> args = {}) {
    return runner_.engine().host_calls().call_static(class_path, method, signature, args);
  }
  bool call_activity(std::string_view method) {
    return call(hc::kActivity, method, hc::kActivitySignature);
  }
  bool share(std::string name) {
    return call(hc::kBridge, "SaveImageAndroidJNI", hc::kStringSignature, {std::move(name)});
  }
  bool logged(std::string_view line) {
    const auto lines = runner_.engine().log().lines();
    // A line must match as a whole, so part of a longer line does not count.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::filesystem::path> pictures() const {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(pictures_.path() + "/Pictures", ec))
      out.push_back(entry.path());
    return out;
  }

  driver::GameRunner runner_;
  test::TempDir pictures_;
  HostUi ui_;
  AnalyticsLog analytics_;
  double clock_ = 100.0;
  // Held by pointer so that install() can replace it, and declared last so that it is destroyed
  // before the members it was built from.
  std::unique_ptr<HostServices> services_;
};

TEST_F(HostServicesTest, EveryHostMethodOfTheGameIsAnswered) {
  // The loop runs over the table itself, so a method added there is tested without a change here.
  // Each one gets the same single argument, whatever it does with it.
  for (const hc::HostMethod& m : hc::kHostMethods) {
    SCOPED_TRACE(m.method);
    EXPECT_TRUE(call(m.class_path, m.method, m.signature, {"Image_Save.png"}));
  }
}

// The badge and the pop-up flag are separate: one pair of calls shows and hides the badge, the
// other decides whether its note comes as a pop-up. Each is checked both ways, so a call that only
// ever switches on would fail.
TEST_F(HostServicesTest, PromotionCallsDriveTheBadgeAndThePopupFlag) {
  call_activity("showMore");
  EXPECT_TRUE(ui_.more_button_shown());
  call_activity("mainScreenTrue");
  EXPECT_TRUE(ui_.home_popup());
  call_activity("mainScreenFalse");
  EXPECT_FALSE(ui_.home_popup());
  call_activity("hideMore");
  EXPECT_FALSE(ui_.more_button_shown());
}

TEST_F(HostServicesTest, BackKeyNotificationAsksBeforeLeaving) {
  // Despite its name, this call is answered with the question about leaving.
  call_activity("getInstance");
  ASSERT_NE(ui_.dialog(), nullptr);
  EXPECT_EQ(ui_.dialog()->kind, Dialog::Kind::Leave);
  EXPECT_EQ(ui_.dialog()->title, "Leave Wardrova?");
}

TEST_F(HostServicesTest, FullScreenAdShowsTheHouseCardUnlessAdsAreOff) {
  call(hc::kEngineActivity, "showInterstitialAd", hc::kVoidSignature);
  EXPECT_TRUE(ui_.ad_shown());
  // Two seconds is past the card's one-second lock. Any earlier than that, the back key would be
  // swallowed and the card would stay.
  ui_.back_key(clock_ + 2.0);
  EXPECT_FALSE(ui_.ad_shown());
  // The game asks on every carousel entry; the card shows once per start.
  EXPECT_TRUE(call(hc::kEngineActivity, "showInterstitialAd", hc::kVoidSignature));
  EXPECT_FALSE(ui_.ad_shown());
  install(false);
  // With ads off the call still counts as answered; only the card is missing.
  EXPECT_TRUE(call(hc::kEngineActivity, "showInterstitialAd", hc::kVoidSignature));
  EXPECT_FALSE(ui_.ad_shown());
}

TEST_F(HostServicesTest, MessageBoxesBecomeDialogs) {
  // The dialog keeps the game's own words as they are, and its kind is Message, so it is not taken
  // for the question about leaving.
  runner_.engine().host_calls().message_box("AdColony ad Available", "AdColony ad Available");
  ASSERT_NE(ui_.dialog(), nullptr);
  EXPECT_EQ(ui_.dialog()->kind, Dialog::Kind::Message);
  EXPECT_EQ(ui_.dialog()->text, "AdColony ad Available");
}

TEST_F(HostServicesTest, ShareCopiesThePictureThenCallsBackAfterTheCall) {
  // The source goes where the game keeps its own files, since the share call passes only a name
  // and no path.
  const std::string source = runner_.engine().files().writable_path() + "Image_Save.png";
  test::write_file(source, "picture bytes");
  ASSERT_TRUE(share("Image_Save.png"));
  // The callback waits: the game is still inside its share handler.
  EXPECT_FALSE(logged("Sharing Done"));
  // The copy is already made at this point, and just the callback is queued. Calling back at once
  // would re-enter the game in the middle of its own handler.
  EXPECT_EQ(services_->pending(), 1u);
  const auto files = pictures();
  // ASSERT and not EXPECT, because files[0] is used below and an empty list has none.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string().rfind("Wardrova-", 0), 0u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_EQ(test::read_file(files[0].string()), "picture bytes");
  ASSERT_NE(ui_.toast(), nullptr);
  EXPECT_EQ(*ui_.toast(), "Picture saved!");
  EXPECT_EQ(ui_.toast_small_print(), files[0].string()) << "the path in small print";

  EXPECT_TRUE(services_->run_pending());
  EXPECT_TRUE(logged("Sharing Done"));
  // True means that something ran. The second call finds the queue empty, so one share gives one
  // callback.
  EXPECT_FALSE(services_->run_pending());
}

TEST_F(HostServicesTest, AFailedShareIsNeverReportedAsDone) {
  // Image_Save.png fails because this test never writes it. The others are no plain file name: one
  // climbs out of the folder, one is empty and one goes into a subfolder.
  const std::string outside = pictures_.file("secret.png");
  test::write_file(outside, "not the game's");
  for (std::string name : {"Image_Save.png", "../secret.png", "", "a/b.png"}) {
    SCOPED_TRACE(name);
    share(name);
    EXPECT_EQ(services_->pending(), 0u);
  }
  // No argument at all is a case of its own, apart from the empty name above.
  call(hc::kBridge, "SaveImageAndroidJNI", hc::kStringSignature, {});
  EXPECT_EQ(services_->pending(), 0u);
  EXPECT_TRUE(pictures().empty());
  ASSERT_NE(ui_.toast(), nullptr);
  EXPECT_NE(ui_.toast()->find("could not be saved"), std::string::npos);
  // Run before looking at the log, so a callback queued by mistake would have had its chance to
  // appear.
  services_->run_pending();
  EXPECT_FALSE(logged("Sharing Done"));
}

TEST_F(HostServicesTest, AnalyticsGoOnlyToTheLogFileAndCarryNoIdentifier) {
  // Not recording: the calls are answered and nothing is written.
  call(hc::kAnalytics, "sendScreen", hc::kStringSignature, {"Wardrova_HelloWorld"});
  const std::string path = pictures_.file("events.jsonl");
  ASSERT_TRUE(analytics_.open(path));
  call(hc::kAnalytics, "setTrackerWithTrackingId", hc::kStringSignature, {"UA-48213957-1"});
  call(hc::kAnalytics, "sendScreen", hc::kStringSignature, {"Wardrova_levelselection"});
  // The file is read while the log is still in use, so each line has to reach it as it is written.
  const std::string text = test::read_file(path);
  // Two lines in all: the session start and the one screen sent after opening. The tracking id
  // leaves no trace in either.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("\"session_start\""), std::string::npos);
  EXPECT_NE(text.find("\"Wardrova_levelselection\""), std::string::npos);
  EXPECT_EQ(text.find("HelloWorld"), std::string::npos);
  EXPECT_EQ(text.find("UA-"), std::string::npos);
}

}  // namespace
}  // namespace wardrova::desktop
