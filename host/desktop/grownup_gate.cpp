// SPDX-License-Identifier: MIT
// The gate's number, its words and the keypad's entry.
#include "grownup_gate.h"

#include <array>
#include <cassert>
#include <string_view>

namespace wardrova::desktop {
namespace {

constexpr std::array<std::string_view, 20> kSmall = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries stay empty because below_hundred() takes everything under 20 from kSmall,
// so the lowest index used here is 2.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Expects 0 to 99. 86 gives kTens[8] and kSmall[6], "eighty-six"; 40 has no units and stays
// "forty".
std::string below_hundred(int n) {
  if (n < 20) return std::string(kSmall[n]);
  std::string words(kTens[n / 10]);
  if (n % 10 != 0) words += "-" + std::string(kSmall[n % 10]);
  return words;
}

}  // namespace

std::string number_in_words(int number) {
  assert(number >= 0 && number <= 999 && "the gate asks three-digit numbers at most");
  if (number < 100) return below_hundred(number);
  std::string words = std::string(kSmall[number / 100]) + " hundred";
  // A round hundred ends before the "and": 400 is "four hundred", 305 is "three hundred and five".
  if (number % 100 != 0) words += " and " + below_hundred(number % 100);
  return words;
}

void GrownUpGate::ask() {
  std::uniform_int_distribution<int> pick(100, 999);
  // number_ starts at 0, outside the range drawn, so the first question takes its first draw.
  int next = pick(random_);
  while (next == number_) next = pick(random_);
  number_ = next;
  words_ = number_in_words(number_);
  entry_.clear();
}

GateOutcome GrownUpGate::press(GateKey key) {
  switch (key) {
    case GateKey::Cancel:
      return GateOutcome::Refused;
    case GateKey::Ok:
      // Compared as text, so an entry with a leading zero such as "0305" is refused for 305.
      return entry_ == std::to_string(number_) ? GateOutcome::Passed : GateOutcome::Refused;
    case GateKey::Delete:
      if (!entry_.empty()) entry_.pop_back();
      return GateOutcome::Asking;
    default:
      // Works because D0 to D9 have the values 0 to 9; digits past kMaxDigits are dropped.
      if (entry_.size() < kMaxDigits) entry_ += static_cast<char>('0' + static_cast<int>(key));
      return GateOutcome::Asking;
  }
}

}  // namespace wardrova::desktop
