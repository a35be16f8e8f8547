// SPDX-License-Identifier: MIT
// The data directory's inventory, its deletion and the gate's stored choice.
#include "device_data.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "host_text.h"
#include "tarnix/log.h"

namespace wardrova::desktop {
namespace {

namespace fs = std::filesystem;

// Lists what is stored on disk, deletes the program's own part of it and keeps the gate's choice.
// One table of known files drives both the listing and the deletion, so a file added there is
// labelled, counted and removed together. The analytics log is handled apart because its path is
// configurable. File names are appended straight to the data directory in the gate functions,
// which therefore need its trailing '/'.
constexpr std::string_view kGateFile = "grown-ups.json";
constexpr int kGateFileVersion = 1;

// The files the game and the host write into the data directory; anything else there is listed
// but never deleted.
constexpr struct {
  std::string_view file;
  std::string_view label;
} kKnownFiles[] = {
    {"settings.json", host_text::kStoredSettings},
    {"looks.json", host_text::kStoredLooks},
    {"Image_Save.png", host_text::kStoredSharedPicture},
    {kGateFile, host_text::kStoredGateChoice},
};

// An error counts as 0 bytes; the library's own error value is the largest integer and would wreck
// the totals.
std::uintmax_t size_of(const fs::path& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

// Both the prefix and the extension must match, so other images in the pictures folder stay out of
// the count.
bool is_photo(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.rfind("Wardrova-", 0) == 0 && path.extension() == ".png";
}

}  // namespace

std::vector<StoredThing> stored_things(const DataPlaces& places) {
  std::vector<StoredThing> out;
  // Known files get their entries up front, in table order, even when absent. The table index
  // therefore doubles as the index into the list below.
  for (const auto& known : kKnownFiles) out.push_back({std::string(known.label), 0, 0, true});
  StoredThing other{std::string(host_text::kStoredNotOurs), 0, 0, false};
  const fs::path analytics = places.analytics_log;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(places.data_dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // The log may lie inside the data directory. It has its own entry further down, so counting it
    // here would list it twice; equivalent() compares the files themselves, however the paths are
    // spelled.
    if (!places.analytics_log.empty() && fs::equivalent(entry.path(), analytics, ec)) continue;
    const std::string name = entry.path().filename().string();
    const auto known = std::find_if(std::begin(kKnownFiles), std::end(kKnownFiles),
                                    [&](const auto& k) { return k.file == name; });
    // The reference into the list stays valid because nothing is appended during this loop; the
    // entry for other files joins afterwards.
    StoredThing& thing =
        known != std::end(kKnownFiles) ? out[known - std::begin(kKnownFiles)] : other;
    thing.bytes += size_of(entry.path());
    ++thing.files;
  }
  if (other.files > 0) out.push_back(other);
  if (!places.analytics_log.empty()) {
    const bool there = fs::exists(analytics, ec);
    out.push_back({std::string(host_text::kStoredAnalytics), there ? size_of(analytics) : 0,
                   there ? 1 : 0, true});
  }
  StoredThing photos{"Photos and pictures (in " + places.pictures_dir + ", yours to keep)", 0, 0,
                     false};
  for (const auto& entry : fs::directory_iterator(places.pictures_dir, ec)) {
    if (!entry.is_regular_file(ec) || !is_photo(entry.path())) continue;
    photos.bytes += size_of(entry.path());
    ++photos.files;
  }
  out.push_back(photos);
  return out;
}

bool delete_everything(const DataPlaces& places) {
  bool all = true;
  std::vector<fs::path> doomed;
  for (const auto& known : kKnownFiles) doomed.push_back(fs::path(places.data_dir) / known.file);
  if (!places.analytics_log.empty()) doomed.emplace_back(places.analytics_log);
  for (const fs::path& path : doomed) {
    std::error_code gone;
    // A file that was never there returns false without an error and counts as deleted. A real
    // failure is logged and the loop goes on to the remaining files.
    if (!fs::remove(path, gone) && gone) {
      tarnix::log("corner: cannot delete \"" + path.string() + "\": " + gone.message());
      all = false;
    }
  }
  return all;
}

std::string size_text(std::uintmax_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  constexpr std::array<const char*, 3> kUnits = {"KB", "MB", "GB"};
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // Stops at the last unit, so huge sizes stay in GB. For example 1572864 bytes become 1536 KB,
  // then 1.5, shown as "1.5 MB".
  while (value >= 1024.0 && unit + 1 < kUnits.size()) {
    value /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  return text;
}

std::optional<bool> read_gate_choice(const std::string& data_dir) {
  std::ifstream in(data_dir + std::string(kGateFile));
  if (!in) return std::nullopt;
  // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
  // before any member is read.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || doc.value("version", 0) != kGateFileVersion ||
      !doc.contains("gate") || !doc["gate"].is_boolean()) {
    tarnix::log("corner: \"" + std::string(kGateFile) + "\" is damaged; the gate stays on");
    return std::nullopt;
  }
  return doc["gate"].get<bool>();
}

// Written beside, then renamed over the old file: a crash leaves the old choice or the new one.
bool write_gate_choice(const std::string& data_dir, bool on) {
  const std::string path = data_dir + std::string(kGateFile);
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"version", kGateFileVersion}, {"gate", on}}.dump() << "\n";
    // A failed open also ends up here, since the stream keeps its error state. Flushing brings out
    // buffered write errors before the old file is replaced, and the enclosing block closes the
    // file ahead of the rename.
    if (!out.flush()) {
      tarnix::log("corner: cannot write \"" + temp + "\"");
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) tarnix::log("corner: cannot replace \"" + path + "\": " + ec.message());
  return !ec;
}

}  // namespace wardrova::desktop
