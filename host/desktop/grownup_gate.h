// SPDX-License-Identifier: MIT
// The grown-ups' gate: a number from 100 to 999 written in words, typed on a keypad. Only exactly
// that number followed by OK passes; a wrong answer or Cancel ends the question, and every new
// question asks a different number.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace wardrova::desktop {

// 0 to 999 in British English words: 724 is "seven hundred and twenty-four".
std::string number_in_words(int number);

enum class GateKey { D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, Delete, Ok, Cancel };
inline constexpr int kGateKeyCount = 13;

enum class GateOutcome { Asking, Passed, Refused };

class GrownUpGate {
 public:
  // More digits than this are not taken: a longer entry could only be wrong.
  static constexpr std::size_t kMaxDigits = 4;

  explicit GrownUpGate(std::uint64_t seed) : random_(seed) {}

  // A new question, never the number of the last one.
  void ask();
  int number() const { return number_; }
  const std::string& question() const { return words_; }
  const std::string& entry() const { return entry_; }
  // A key of the keypad; Ok checks the entry, Cancel refuses.
  GateOutcome press(GateKey key);

 private:
  std::mt19937_64 random_;
  int number_ = 0;
  std::string words_;
  std::string entry_;
};

}  // namespace wardrova::desktop
