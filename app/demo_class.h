// SPDX-License-Identifier: MIT
// The game's side of the host table: each static operation calls one static host method, fire and
// forget (a missing method skips the call), plus the view-scale operation the host triggers.
#pragma once

#include <string_view>

class demoClass {
 public:
  // Back-key notification of the splash: logs around the host call.
  static void getInstance();
  static void AISPromotion_ShowMoreButton();
  static void AISPromotion_HideMoreButton();
  static void AISPromotion_ShowHomeScreenPopup(bool main_screen);
  static void ShowFullScreenAd();
  // Hands the share picture (outside_names::kSharePicture, in the writable directory) to the share
  // sheet.
  static void Open_Share_Sheet();
  // Squeezes the running scene to ScalePixels percent of the height, away from the banner.
  static void ScaleMyView_Global();

  // Calls one of the activity's static methods; true when the host has it.
  static bool call_activity(std::string_view method);
};
