// SPDX-License-Identifier: MIT
// Fuzz target: the text the host hands to ScaleMyView. Its leading integer is read a second way
// (the digits as a string, saturated by length) and the two must agree; then the squeeze runs on
// the shared engine's scene and must land on exactly the scale the text asks for.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "app/host_callbacks.h"
#include "app/process_state.h"
#include "tarnix/director.h"
#include "tarnix/scene.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

// Blanks are the C locale's white space; the digits are taken as a string, so that the value's
// size decides saturation before any arithmetic.
long long reference_integer(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\v' || text[i] == '\f' || text[i] == '\r')) {
    ++i;
  }
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::string digits;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (digits.empty() && text[i] == '0') continue;
    digits += text[i];
  }
  constexpr long long kMax = std::numeric_limits<int>::max();
  constexpr long long kMin = std::numeric_limits<int>::min();
  if (digits.size() > 10) return negative ? kMin : kMax;
  const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
  const long long value = negative ? -magnitude : magnitude;
  return value > kMax ? kMax : value < kMin ? kMin : value;
}

// The scale the squeeze aims at, computed as the game describes it.
float target_scale(int n, bool banner_at_bottom) {
  const float percent = static_cast<float>(n) / 100.0f;
  if (banner_at_bottom) return static_cast<float>(static_cast<double>(percent) + 0.01);
  return static_cast<float>(std::fabs(-static_cast<double>(percent) - 0.01));
}

}  // namespace

int scale_my_view(const std::uint8_t* data, std::size_t size) {
  tarnix::Engine& e = engine();
  // The first byte places the banner; the rest is the text.
  const bool bottom = size > 0 && (data[0] & 1) != 0;
  const std::string_view text =
      size > 0 ? std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)
               : std::string_view();
  const int n = leading_decimal_integer(text);
  require(n == reference_integer(text), "leading_decimal_integer disagrees with the reference");

  tarnix::Scene* scene = e.director().running_scene();
  scene->stop_all_actions();
  scene->set_scale(1.0f);
  e.settings().set_bool("Ad_Gravity_Bottom", bottom);
  ScaleMyView(text);
  require(ScalePixels == static_cast<float>(n), "ScalePixels is not the leading integer");
  const tarnix::Vec2 anchor = scene->anchor_point();
  require(anchor.x == 0.5f && anchor.y == (bottom ? 1.0f : 0.0f), "anchored at the wrong edge");
  // The squeeze takes 0.5 s; afterwards the scene stands exactly at the target.
  frame(0.6f);
  const float f = target_scale(n, bottom);
  require(std::isfinite(scene->scale_y()) && scene->scale_y() == f,
          "the squeeze missed its target");
  require(scene->scale_x() == 1.0f, "the squeeze changed the width");
  if (f != 1.0f) require(e.settings().get_float("Scale_Ratio") == f, "Scale_Ratio not stored");
  return 0;
}

}  // namespace fuzz
