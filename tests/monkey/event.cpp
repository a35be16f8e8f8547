// SPDX-License-Identifier: MIT
// Event lines and their replay. Sections: [names] [writing] [reading] [applying].
// Numbers are written with enough digits to come back as the same float.
#include "tests/monkey/event.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "host/driver/game_runner.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"

namespace monkey {
namespace {

// [names] ---------------------------------------------------------------------------------------

constexpr std::array<std::pair<EventKind, std::string_view>, 12> kKindNames{{
    {EventKind::Tap, "tap"},
    {EventKind::Drag, "drag"},
    {EventKind::Touches, "touches"},
    {EventKind::Back, "back"},
    {EventKind::Frames, "frames"},
    {EventKind::Background, "background"},
    {EventKind::Foreground, "foreground"},
    {EventKind::SurfaceInit, "surface-init"},
    {EventKind::ScaleMyView, "host ScaleMyView"},
    {EventKind::AdAvailable, "host isAdColonyAdAvailable"},
    {EventKind::VideoShown, "host AdColonyVideoShown"},
    {EventKind::ShareCallback, "host saveShareCallback"},
}};

// Both directions read this table: to_line writes the word for a phase and parse_arguments looks
// the word up. A word here must hold no blank, because next_word would cut it in two. A phase left
// out would be written as no word at all, and the first touch would then be read as the phase and
// refused.
constexpr std::array<std::pair<tarnix::TouchPhase, std::string_view>, 4> kPhaseNames{{
    {tarnix::TouchPhase::Began, "began"},
    {tarnix::TouchPhase::Moved, "moved"},
    {tarnix::TouchPhase::Ended, "ended"},
    {tarnix::TouchPhase::Cancelled, "cancelled"},
}};

// [writing] -------------------------------------------------------------------------------------

std::string number(float v) {
  // Nine significant digits tell any two floats apart, so 0.1f is written as 0.100000001 and reads
  // back to the same bits. The longest finite form, such as -1.17549435e-38, has 15 characters and
  // fits the buffer with room to spare.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

// Blanks pass through unescaped, so an escaped text may still hold several words; parse_arguments
// allows for that by not splitting this kind's line. The backslash itself has to be escaped, or a
// text holding a literal \x41 would come back as A.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // Where char is signed, a byte such as 0xe9 would be negative and print as ffffffe9; the cast
    // keeps it at two hex digits.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte > 0x7e || ch == '\\' || ch == '#') {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
      out += buffer;
    } else {
      out += ch;
    }
  }
  return out;
}

// [reading] -------------------------------------------------------------------------------------

std::string_view next_word(std::string_view& s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  // Only the blank separates words, so a tab stays inside its word. The word is a view into the
  // caller's line, and an empty one means that s is used up, which ends the loop in
  // parse_arguments.
  std::size_t end = 0;
  while (end < s.size() && s[end] != ' ') ++end;
  const std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// Succeeds only when the number fills the whole word: "12" gives 12, while "12px", "+12" and an
// empty word give nullopt. The base matters for integers alone.
template <typename T>
std::optional<T> parse_number(std::string_view word, int base = 10) {
  T value{};
  const char* first = word.data();
  const char* last = word.data() + word.size();
  std::from_chars_result r{};
  // The floating-point overload of from_chars takes a format where the integer one takes a base,
  // so the two calls must not be compiled for the same T.
  if constexpr (std::is_floating_point_v<T>) {
    (void)base;
    r = std::from_chars(first, last, value);
  } else {
    r = std::from_chars(first, last, value, base);
  }
  // A value too large for T sets ec, and leftover characters leave ptr short of last; both are
  // refused rather than clipped or cut.
  if (word.empty() || r.ec != std::errc() || r.ptr != last) return std::nullopt;
  return value;
}

// The inverse of escaped. It accepts printable and unprintable bytes alike as they stand, but a
// backslash must begin a full \xNN, otherwise the whole text is refused.
std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // An escape takes four characters counted from the backslash, so this test also keeps the
    // reads at i + 1 and i + 2 inside the text. The subtraction cannot wrap, since i is below the
    // size.
    if (text.size() - i < 4 || text[i + 1] != 'x') return std::nullopt;
    // Two hex digits give at most 255, so the value fits a byte. Parsing as unsigned also refuses
    // a minus sign, as in \x-1.
    const auto byte = parse_number<unsigned>(text.substr(i + 2, 2), 16);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    // Three here and one from the loop step over the four characters of the escape.
    i += 3;
  }
  return out;
}

std::optional<tarnix::Vec2> parse_point(std::string_view x, std::string_view y) {
  const auto px = parse_number<float>(x);
  const auto py = parse_number<float>(y);
  if (!px || !py) return std::nullopt;
  return tarnix::Vec2{*px, *py};
}

// "ID:X,Y"
std::optional<tarnix::Touch> parse_touch(std::string_view word) {
  const std::size_t colon = word.find(':');
  const std::size_t comma = word.find(',');
  // A comma before the colon has to be refused here, because the length comma - colon - 1 below
  // would wrap around.
  if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon) {
    return std::nullopt;
  }
  const auto id = parse_number<int>(word.substr(0, colon));
  // For "1:10,20" the colon is at 1 and the comma at 4, so x is the two characters from 2 and y is
  // the rest. A second comma would end up in y and make parse_number fail.
  const auto at = parse_point(word.substr(colon + 1, comma - colon - 1), word.substr(comma + 1));
  if (!id || !at) return std::nullopt;
  return tarnix::Touch{*id, *at};
}

// The arguments after the kind's words; false when they do not fit.
bool parse_arguments(std::string_view rest, Event& e) {
  std::vector<std::string_view> words;
  // The text of ScaleMyView may contain blanks of its own, so rest is left unsplit for its case
  // below; for the other kinds this loop uses rest up.
  if (e.kind != EventKind::ScaleMyView) {
    for (std::string_view w = next_word(rest); !w.empty(); w = next_word(rest)) words.push_back(w);
  }
  switch (e.kind) {
    case EventKind::Tap:
    case EventKind::Drag: {
      const std::size_t wanted = e.kind == EventKind::Tap ? 2 : 4;
      // Coordinates come in pairs: a drag takes 4, 6, 8 and so on, a tap exactly 2. This is what
      // lets apply use the first and last point without looking.
      if (words.size() % 2 != 0 || words.size() < wanted) return false;
      if (e.kind == EventKind::Tap && words.size() != 2) return false;
      for (std::size_t i = 0; i < words.size(); i += 2) {
        const auto p = parse_point(words[i], words[i + 1]);
        if (!p) return false;
        e.points.push_back(*p);
      }
      return true;
    }
    case EventKind::Touches: {
      if (words.empty()) return false;
      const auto phase = std::find_if(kPhaseNames.begin(), kPhaseNames.end(),
                                      [&](const auto& p) { return p.second == words[0]; });
      if (phase == kPhaseNames.end()) return false;
      e.phase = phase->first;
      for (std::size_t i = 1; i < words.size(); ++i) {
        const auto touch = parse_touch(words[i]);
        if (!touch) return false;
        e.touches.push_back(*touch);
      }
      return true;
    }
    case EventKind::Frames: {
      const auto n = words.size() == 1 ? parse_number<int>(words[0]) : std::nullopt;
      // Zero frames is a legal wait; a negative count is not.
      if (!n || *n < 0) return false;
      e.count = *n;
      return true;
    }
    case EventKind::SurfaceInit: {
      const auto w = words.size() == 2 ? parse_number<int>(words[0]) : std::nullopt;
      const auto h = words.size() == 2 ? parse_number<int>(words[1]) : std::nullopt;
      if (!w || !h) return false;
      e.width = *w;
      e.height = *h;
      return true;
    }
    case EventKind::ScaleMyView: {
      // The text is the rest of the line after one blank, as in the driver's script.
      if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      auto text = unescaped(rest);
      if (!text) return false;
      e.text = std::move(*text);
      return true;
    }
    // The remaining kinds take no arguments, so "back" is read and "back 1" is refused.
    default:
      return words.empty();
  }
}

}  // namespace

// A kind without a table entry gives "?", which parse_line does not recognise, so such an event
// could be written but not read back.
std::string_view kind_name(EventKind kind) {
  for (const auto& [k, name] : kKindNames) {
    if (k == kind) return name;
  }
  return "?";
}

// Fields that the kind does not use are compared too. parse_line leaves them at their defaults, so
// an event equals its re-read line only if its own unused fields were left at the defaults.
bool operator==(const Event& a, const Event& b) {
  const auto same_touch = [](const tarnix::Touch& x, const tarnix::Touch& y) {
    return x.id == y.id && x.location_in_view == y.location_in_view;
  };
  return a.kind == b.kind && a.points == b.points && a.phase == b.phase &&
         std::equal(a.touches.begin(), a.touches.end(), b.touches.begin(), b.touches.end(),
                    same_touch) &&
         a.count == b.count && a.width == b.width && a.height == b.height && a.text == b.text;
}

std::string to_line(const Event& e) {
  std::string line(kind_name(e.kind));
  switch (e.kind) {
    case EventKind::Tap:
    case EventKind::Drag:
      for (const tarnix::Vec2& p : e.points) line += " " + number(p.x) + " " + number(p.y);
      break;
    case EventKind::Touches:
      for (const auto& [phase, name] : kPhaseNames) {
        if (phase == e.phase) line += " " + std::string(name);
      }
      for (const tarnix::Touch& t : e.touches) {
        line += " " + std::to_string(t.id) + ":" + number(t.location_in_view.x) + "," +
                number(t.location_in_view.y);
      }
      break;
    case EventKind::Frames:
      line += " " + std::to_string(e.count);
      break;
    case EventKind::SurfaceInit:
      line += " " + std::to_string(e.width) + " " + std::to_string(e.height);
      break;
    case EventKind::ScaleMyView:
      // Exactly one blank goes before the text and exactly one is taken off in reading, so leading
      // blanks survive: the text " 90" is written with two blanks after the name. An empty text
      // leaves the line ending in a blank.
      line += " " + escaped(e.text);
      break;
    default:
      break;
  }
  return line;
}

std::optional<Event> parse_line(std::string_view line) {
  // The longest kind name that starts the line and ends at a blank or the line's end.
  const std::pair<EventKind, std::string_view>* found = nullptr;
  for (const auto& entry : kKindNames) {
    const std::string_view name = entry.second;
    if (!line.starts_with(name)) continue;
    // Without the blank test "background" would also match "back", and its leftover "ground" would
    // be taken for arguments.
    if (line.size() > name.size() && line[name.size()] != ' ') continue;
    if (found == nullptr || name.size() > found->second.size()) found = &entry;
  }
  if (found == nullptr) return std::nullopt;
  Event e;
  e.kind = found->first;
  // Arguments may already have been stored in e when a later one fails; returning nullopt drops
  // the half-filled event.
  if (!parse_arguments(line.substr(found->second.size()), e)) return std::nullopt;
  return e;
}

// [applying] ------------------------------------------------------------------------------------

void apply(driver::GameRunner& runner, const Event& e) {
  switch (e.kind) {
    case EventKind::Tap:
      // front and back are undefined on an empty list. Events from parse_line have their points,
      // but one built by hand must be given one for a tap and at least two for a drag.
      runner.tap(e.points.front());
      break;
    case EventKind::Drag:
      runner.down(e.points.front());
      // The first and last points belong to down and up, so a drag of two points makes no move and
      // one of four makes two. Writing i + 1 on the left avoids subtracting from an unsigned size.
      for (std::size_t i = 1; i + 1 < e.points.size(); ++i) runner.move(e.points[i]);
      runner.up(e.points.back());
      break;
    case EventKind::Touches:
      // The set goes straight to the director, past the runner's tap, down, move and up, so the
      // event's own ids and phase arrive as written. The step then runs the frame.
      runner.engine().director().handle_touches(e.phase, e.touches);
      runner.step();
      break;
    case EventKind::Back:
      runner.back();
      break;
    case EventKind::Frames:
      runner.frames(e.count);
      break;
    case EventKind::Background:
      runner.background();
      break;
    case EventKind::Foreground:
      runner.foreground();
      break;
    case EventKind::SurfaceInit:
      runner.surface_init(e.width, e.height);
      break;
    case EventKind::ScaleMyView:
      runner.host_scale_my_view(e.text);
      break;
    case EventKind::AdAvailable:
      runner.host_ad_available();
      break;
    case EventKind::VideoShown:
      runner.host_video_shown();
      break;
    case EventKind::ShareCallback:
      runner.host_share_callback();
      break;
  }
}

}  // namespace monkey
