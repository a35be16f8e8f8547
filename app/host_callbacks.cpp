// SPDX-License-Identifier: MIT
// The host's callbacks into the game: the view squeeze, the advertisement video's two messages and
// the share sheet's return. Nothing thrown here is caught here; the host's glue guards each call.
#include "app/host_callbacks.h"

#include <climits>
#include <cstdint>

#include "app/demo_class.h"
#include "app/outside_names.h"
#include "app/process_state.h"
#include "tarnix/engine.h"

int leading_decimal_integer(std::string_view text) {
  std::size_t i = 0;
  auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated in 64 bits and saturated as soon as it leaves the 32-bit range.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

void ScaleMyView(std::string_view text) {
  const int n = leading_decimal_integer(text);
  ScalePixels = static_cast<float>(n);
  demoClass::ScaleMyView_Global();
  tarnix::logf("%d View Scale", n);
}

void isAdColonyAdAvailable() {
  tarnix::Engine& e = tarnix::engine();
  e.host_calls().message_box(outside_names::kAdAvailableMessage,
                             outside_names::kAdAvailableMessage);
  e.settings().set_bool(outside_names::kAdAvailable, true);
  e.settings().flush();
}

void AdColonyVideoShown() {
  tarnix::Engine& e = tarnix::engine();
  e.host_calls().message_box(outside_names::kVideoShownMessage, outside_names::kVideoShownMessage);
  e.settings().set_bool(outside_names::kAdAvailable, false);
  e.settings().flush();
}

void saveShareCallback() {
  tarnix::log("Sharing Done");
}
