// SPDX-License-Identifier: MIT
// The looks file: {"version": 1, "looks": {"1": [[["lipstick", 2], ["view", 2]], …], …}}, one list
// of steps per look and a key per princess with looks. Written as the settings are
// (tarnix::write_file_atomically); read strictly, so that a damaged file is never half believed.
#include "game/saved_looks.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tarnix/files.h"
#include "tarnix/log.h"

namespace extras {
namespace {

using json = nlohmann::json;

// Holds the looks of each princess in memory and rewrites the whole file after each accepted
// change. An open call comes first: it sets the path and fills the lists through parse, which
// replaces them only when the entire text is good. The changing methods then find their list
// through slot, alter it and call write, which saves what text() builds. Their result says whether
// the change was accepted, not whether it reached the disk; last_write_ok() tells that, and a
// failed write leaves the change in memory for the next one to carry.
const std::vector<Look> kNoLooks;

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Checks the shape only: each step must be a pair of a string and an integer, and the size is
// tested before the elements are read. Whether a name or value suits a room is decided when the
// look is worn. An empty array is a valid look with no steps.
std::optional<Look> look_of(const json& steps) {
  if (!steps.is_array()) return std::nullopt;
  Look look;
  for (const json& step : steps) {
    if (!step.is_array() || step.size() != 2 || !step[0].is_string() ||
        !step[1].is_number_integer()) {
      return std::nullopt;
    }
    look.push_back({step[0].get<std::string>(), step[1].get<int>()});
  }
  return look;
}

// The princess a key of "looks" names, as text() writes it: her number in decimal without a
// leading zero ("1" ... "12"); 0 for anything else.
int princess_of_key(std::string_view key) {
  // At most three characters keep n below 1000, so it cannot overflow.
  if (key.empty() || key.size() > 3 || key[0] == '0') return 0;
  int n = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return 0;
    // "12" gives 1, then 1 * 10 + 2 = 12.
    n = n * 10 + (c - '0');
  }
  return n <= dressup::kPrincessCount ? n : 0;
}

}  // namespace

void SavedLooks::open(std::string path) {
  path_ = std::move(path);
  looks_ = {};
  kept_aside_.clear();
  tarnix::remove_stale_temporaries(path_);
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    // No file yet is the normal first start; anything else is worth a line.
    if (errno != ENOENT && exists(path_)) {
      tarnix::log("looks: cannot read \"" + path_ + "\": " + std::strerror(errno) +
                  "; starting with no saved looks");
    }
    return;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A failed read says nothing about the contents, so the file stays where it is instead of being
  // set aside as damaged.
  if (in.bad()) {
    tarnix::log("looks: cannot read \"" + path_ + "\"; starting with no saved looks");
    return;
  }
  // Closed first because keep_aside renames this very file.
  in.close();
  std::string error;
  if (!parse(text, error)) keep_aside(error);
}

void SavedLooks::open_text(std::string path, std::string_view text) {
  path_ = std::move(path);
  looks_ = {};
  std::string error;
  // The text did not come from a file read here, so there is nothing to rename and the log line is
  // all that is left of the failure.
  if (!parse(text, error)) {
    tarnix::log("looks: the stored looks are damaged (" + error +
                "); starting with no saved looks");
    looks_ = {};
  }
}

bool SavedLooks::parse(std::string_view text, std::string& error) {
  // With exceptions turned off, broken JSON comes back as a discarded value instead of being
  // thrown.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not JSON";
    return false;
  }
  // contains() must come before the lookup: on a const document, [] with a missing key is
  // undefined behaviour.
  if (!doc.contains("version") || !doc["version"].is_number_integer() ||
      doc["version"].get<int>() != kLooksFileVersion) {
    error = "not version " + std::to_string(kLooksFileVersion);
    return false;
  }
  if (!doc.contains("looks") || !doc["looks"].is_object()) {
    error = "no looks";
    return false;
  }
  // Filled apart from looks_, so an error in a later princess's list cannot leave the earlier ones
  // half loaded.
  std::array<std::vector<Look>, dressup::kPrincessCount> read{};
  for (const auto& [key, list] : doc["looks"].items()) {
    const int princess = princess_of_key(key);
    // Six looks pass; a seventh rejects the whole file rather than being cut off, just as an
    // unknown key does.
    if (princess == 0 || !list.is_array() ||
        list.size() > static_cast<std::size_t>(kLooksPerPrincess)) {
      error = "bad looks of \"" + key + "\"";
      return false;
    }
    for (const json& steps : list) {
      std::optional<Look> look = look_of(steps);
      if (!look) {
        error = "a bad look of princess " + key;
        return false;
      }
      read[static_cast<std::size_t>(princess - 1)].push_back(std::move(*look));
    }
  }
  looks_ = std::move(read);
  return true;
}

// The damaged file goes under a name of its own, so a later save cannot overwrite it.
void SavedLooks::keep_aside(const std::string& reason) {
  std::string aside = path_ + ".damaged";
  // Counting starts at 2 because the name without a number is the first; the loop ends at the
  // first name not taken.
  for (int n = 2; exists(aside); ++n) aside = path_ + ".damaged-" + std::to_string(n);
  // When the rename fails, kept_aside_ stays empty, as open() cleared it.
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    tarnix::log("looks: \"" + path_ + "\" is damaged (" + reason + ") and cannot be kept aside: " +
                std::strerror(errno) + "; starting with no saved looks");
    return;
  }
  kept_aside_ = aside;
  tarnix::log("looks: \"" + path_ + "\" is damaged (" + reason + "); kept as \"" + aside +
              "\", starting with no saved looks");
}

const std::vector<Look>& SavedLooks::looks(int princess) const {
  // The result is a reference, so the empty list has to be an object that outlives the call.
  if (princess < 1 || princess > dressup::kPrincessCount) return kNoLooks;
  return looks_[static_cast<std::size_t>(princess - 1)];
}

// The changeable counterpart of looks(): a number that is no princess gives null here, not an
// empty list, so callers can refuse it.
std::vector<Look>* SavedLooks::slot(int princess) {
  if (princess < 1 || princess > dressup::kPrincessCount) return nullptr;
  return &looks_[static_cast<std::size_t>(princess - 1)];
}

bool SavedLooks::full(int princess) const {
  return looks(princess).size() >= static_cast<std::size_t>(kLooksPerPrincess);
}

bool SavedLooks::add(int princess, Look look) {
  std::vector<Look>* s = slot(princess);
  // The null test is needed besides full(), which is false for a number that is no princess
  // because her list reads as empty.
  if (s == nullptr || full(princess)) return false;
  s->push_back(std::move(look));
  write();
  return true;
}

bool SavedLooks::replace(int princess, std::size_t index, Look look) {
  std::vector<Look>* s = slot(princess);
  // The index test also covers an empty list, where even 0 is refused.
  if (s == nullptr || index >= s->size()) return false;
  (*s)[index] = std::move(look);
  write();
  return true;
}

bool SavedLooks::remove(int princess, std::size_t index) {
  std::vector<Look>* s = slot(princess);
  if (s == nullptr || index >= s->size()) return false;
  // Later looks move down by one: with three looks, removing index 1 makes the old index 2 the new
  // 1, so indexes held from before are out of date.
  s->erase(s->begin() + static_cast<std::ptrdiff_t>(index));
  write();
  return true;
}

std::string SavedLooks::text() const {
  json looks = json::object();
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    // Left out of the file; parse leaves a princess without a key with an empty list, so nothing
    // is lost on the way back.
    if (this->looks(n).empty()) continue;
    json list = json::array();
    for (const Look& look : this->looks(n)) {
      // Started as an array so that a look without steps is written as [], which look_of accepts;
      // a default json value would be written as null and refused.
      json steps = json::array();
      for (const LookStep& s : look) steps.push_back({s.what, s.value});
      list.push_back(std::move(steps));
    }
    // The key is the plain decimal number that princess_of_key expects, so a change to one must be
    // made in both.
    looks[std::to_string(n)] = std::move(list);
  }
  return json{{"version", kLooksFileVersion}, {"looks", std::move(looks)}}.dump() + "\n";
}

bool SavedLooks::write() {
  if (path_.empty()) {
    tarnix::log("looks: cannot save: no looks file was opened");
    last_write_ok_ = false;
    return false;
  }
  const std::string t = text();
  // The bytes are only a view into t, which therefore has to stay alive until the call returns.
  last_write_ok_ = tarnix::write_file_atomically(
      path_, {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()}, write_limit_,
      tarnix::MissingDirectory::Make);
  if (!last_write_ok_) tarnix::log("looks: the looks stay in memory until the next save works");
  return last_write_ok_;
}

}  // namespace extras
