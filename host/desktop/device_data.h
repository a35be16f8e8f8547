// SPDX-License-Identifier: MIT
// What Wardrova keeps on this computer, for the grown-ups' corner: every file of its data directory
// (settings, saved looks, the share picture, the host's own choices) with its size, the analytics
// log when one was asked for, and the photos in the pictures folder. Deleting everything removes
// exactly the files the game and the host write there and the analytics log: never anything else
// of a folder a user named with --data-dir, and never the photos, which left the game and are the
// family's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wardrova::desktop {

struct StoredThing {
  std::string label;         // what a parent reads: "Settings", "Saved looks", ...
  std::uintmax_t bytes = 0;  // all its files together
  int files = 0;
  bool deleted_with_everything = true;
};

struct DataPlaces {
  std::string data_dir;       // ends with '/'
  std::string pictures_dir;   // where photos and shared pictures went
  std::string analytics_log;  // empty when nothing is recorded
};

// The things in a stable order: known files first, then any other file of the data directory.
std::vector<StoredThing> stored_things(const DataPlaces& places);
// Removes what "delete everything" removes; false (with a log line per failure) when a file stayed.
bool delete_everything(const DataPlaces& places);
// "0 bytes", "512 bytes", "3.4 KB", "1.2 MB".
std::string size_text(std::uintmax_t bytes);

// The host's own stored choice: the grown-ups' gate on or off, in "grown-ups.json" of the data
// directory, written whole (never half a file). Nothing when absent or damaged.
std::optional<bool> read_gate_choice(const std::string& data_dir);
bool write_gate_choice(const std::string& data_dir, bool on);

}  // namespace wardrova::desktop
