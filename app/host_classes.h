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

struct HostMethod {
  std::string_view class_path;
  std::string_view method;
  std::string_view signature;
};

// Every static host method the game may call.
inline constexpr auto kHostMethods = std::to_array<HostMethod>({
    {kActivity, "getInstance", kActivitySignature},
    {kActivity, "showMore", kActivitySignature},
    {kActivity, "hideMore", kActivitySignature},
    {kActivity, "mainScreenTrue", kActivitySignature},
    {kActivity, "mainScreenFalse", kActivitySignature},
    {kEngineActivity, "showInterstitialAd", kVoidSignature},
    {kBridge, "SaveImageAndroidJNI", kStringSignature},
    {kAnalytics, "setTrackerWithTrackingId", kStringSignature},
    {kAnalytics, "sendScreen", kStringSignature},
});

}  // namespace host_classes
