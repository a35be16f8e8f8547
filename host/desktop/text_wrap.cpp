// SPDX-License-Identifier: MIT
// Greedy line filling, one paragraph at a time.
#include "text_wrap.h"

namespace wardrova::desktop {
namespace {

bool is_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts a word too wide for a line into pieces that fit (at least one character each).
void split_word(std::string_view word, float max_width, const MeasureText& measure,
                std::vector<std::string>& lines) {
  while (!word.empty()) {
    std::size_t take = 1;
    while (take < word.size() && is_continuation(word[take])) ++take;
    for (std::size_t next = take; next < word.size();) {
      std::size_t end = next + 1;
      while (end < word.size() && is_continuation(word[end])) ++end;
      if (measure(word.substr(0, end)) > max_width) break;
      take = next = end;
    }
    // A path breaks after a '/' where one fits, so file names stay whole.
    if (take < word.size()) {
      const std::size_t slash = word.substr(0, take).rfind('/');
      if (slash != std::string_view::npos && slash > 0) take = slash + 1;
    }
    lines.emplace_back(word.substr(0, take));
    word.remove_prefix(take);
  }
}

void wrap_paragraph(std::string_view text, float max_width, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (measure(candidate) <= max_width) {
      line = candidate;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    if (measure(word) <= max_width) {
      line = std::string(word);
    } else {
      split_word(word, max_width, measure, lines);
      // The last piece may take following words.
      line = std::move(lines.back());
      lines.pop_back();
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, float max_width,
                                   const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::size_t before = lines.size();
    wrap_paragraph(text.substr(start, end - start), max_width, measure, lines);
    if (lines.size() == before && end < text.size()) lines.emplace_back();  // an empty line kept
    start = end + 1;
  }
  return lines;
}

}  // namespace wardrova::desktop
