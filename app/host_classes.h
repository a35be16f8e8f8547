// SPDX-License-Identifier: MIT
// Every host class path, method name and signature the game calls, in one place. The headless
// driver and the tests register their host from kHostMethods, so a name can only differ here.
#pragma once

#include <array>
#include <string_view>

namespace host_classes {

// The game's own activity.
inline constexpr std::string_view kActivity = "com/orvelle/wardrova/wardrova";
// The engine's bridge class, whose native methods are the host's callbacks into the game.
inline constexpr std::string_view kBridge = "com/kestrine/tarnix/jni/AndroidJNI";
// The engine's activity base class.
inline constexpr std::string_view kEngineActivity = "com/kestrine/tarnix/lib/TarnixActivity";
// The analytics wrapper.
inline constexpr std::string_view kAnalytics = "com/orvelle/wardrova/analytics/GoogleAnalytics";

// The activity's static methods return the activity instance; the game ignores it.
inline constexpr std::string_view kActivitySignature = "()Lcom/orvelle/wardrova/wardrova;";
inline constexpr std::string_view kVoidSignature = "()V";
inline constexpr std::string_view kStringSignature = "(Ljava/lang/String;)V";

// The static host methods by name. "More" is the cross-promotion button; "mainScreen…" the
// cross-promotion pop-up, on the main menu (True) or elsewhere (False).
inline constexpr std::string_view kGetInstance = "getInstance";
inline constexpr std::string_view kShowMore = "showMore";
inline constexpr std::string_view kHideMore = "hideMore";
inline constexpr std::string_view kMainScreenTrue = "mainScreenTrue";
inline constexpr std::string_view kMainScreenFalse = "mainScreenFalse";
inline constexpr std::string_view kShowInterstitialAd = "showInterstitialAd";
inline constexpr std::string_view kSaveImage = "SaveImageAndroidJNI";
inline constexpr std::string_view kSetTracker = "setTrackerWithTrackingId";
inline constexpr std::string_view kSendScreen = "sendScreen";

struct HostMethod {
  std::string_view class_path;
  std::string_view method;
  std::string_view signature;
};

// Every static host method the game may call.
inline constexpr auto kHostMethods = std::to_array<HostMethod>({
    {kActivity, kGetInstance, kActivitySignature},
    {kActivity, kShowMore, kActivitySignature},
    {kActivity, kHideMore, kActivitySignature},
    {kActivity, kMainScreenTrue, kActivitySignature},
    {kActivity, kMainScreenFalse, kActivitySignature},
    {kEngineActivity, kShowInterstitialAd, kVoidSignature},
    {kBridge, kSaveImage, kStringSignature},
    {kAnalytics, kSetTracker, kStringSignature},
    {kAnalytics, kSendScreen, kStringSignature},
});

}  // namespace host_classes
