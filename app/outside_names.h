// SPDX-License-Identifier: MIT
// Names that players, hosts and stored files see, each spelt here once (the host's class paths and
// method names are in app/host_classes.h, each room's node and analytics names in its layout).
// Where a spelling looks wrong it is what hosts and stored files have always had: keep it.
#pragma once

#include <string_view>

namespace outside_names {

// [stored settings] keys of the settings file the host also reads.
inline constexpr std::string_view kScaleRatio = "Scale_Ratio";
inline constexpr std::string_view kAdGravityBottom = "Ad_Gravity_Bottom";
inline constexpr std::string_view kAdAvailable = "isAdColonyAdAvailable";

// [share] The picture the main menu draws in the writable directory; the host's share sheet opens
// it by this name.
inline constexpr std::string_view kSharePicture = "Image_Save.png";
// The saved looks of the dressing rooms, beside the settings in the data directory (and in the
// browser's storage under the same name).
inline constexpr std::string_view kSavedLooksFile = "looks.json";

// [screens] Node names of the front screens' layers (their class names), which the headless dump
// reports as the screen, and their analytics screen views.
inline constexpr std::string_view kSplashNode = "SplashActivity";
inline constexpr std::string_view kMainMenuNode = "HelloWorld";
inline constexpr std::string_view kCarouselNode = "levelselection";
inline constexpr std::string_view kMainMenuScreenView = "Wardrova_HelloWorld";
inline constexpr std::string_view kCarouselScreenView = "Wardrova_levelselection";

// [messages] The advertisement video's message boxes, title and text alike. "Compelte" is how the
// players have always seen it.
inline constexpr std::string_view kAdAvailableMessage = "AdColony ad Available";
inline constexpr std::string_view kVideoShownMessage = "AdColony Video Compelte";

// [notifications] Posted once the drawing context was rebuilt, for whatever reloads its art.
inline constexpr std::string_view kComeToForeground = "event_come_to_foreground";

}  // namespace outside_names
