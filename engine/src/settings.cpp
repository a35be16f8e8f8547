// SPDX-License-Identifier: MIT
// Stored settings: float and bool keys kept as one JSON object in one file. A flush replaces the
// file atomically, so the previous values stay readable whatever happens during the write.
#include "tarnix/settings.h"

#include <cassert>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "tarnix/files.h"
#include "tarnix/log.h"

namespace tarnix {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

// Converting a double beyond a float's range to float is undefined, so the range is checked on
// the double.
bool fits_a_float(double d) {
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX);
}

// A whole file or nothing: a value that is not a bool or a number a float can hold spoils it.
std::optional<Values> parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
  const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_boolean()) {
      values.emplace(key, value.get<bool>());
    } else if (value.is_number() && fits_a_float(value.get<double>())) {
      values.emplace(key, static_cast<float>(value.get<double>()));
    } else {
      error = "key \"" + key + "\" is neither a bool nor a float";
      return std::nullopt;
    }
  }
  return values;
}

std::string serialise(const Values& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](auto v) { doc[entry.first] = v; }, entry.second);
  }
  return doc.dump(2) + "\n";
}

template <typename T>
T get(const Values& values, std::string_view key, T fallback) {
  const auto it = values.find(key);
  if (it == values.end()) return fallback;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : fallback;
}

// The damaged file goes aside under its own name, so the store's next flush cannot overwrite it.
void keep_aside(const std::string& path, const std::string& why) {
  const std::string aside = path + std::string(Settings::kDamagedSuffix);
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    log("settings: ignoring \"" + path + "\": " + why + "; kept aside as \"" + aside +
        "\"; starting empty");
  } else {
    log("settings: ignoring \"" + path + "\": " + why +
        " (cannot keep it aside: " + std::strerror(errno) + "); starting empty");
  }
}

}  // namespace

void Settings::open(std::string path) {
  path_ = std::move(path);
  values_.clear();
  // A flush killed before its rename leaves its temporary file; the file itself is whole.
  remove_stale_temporaries(path_);
  ReadResult file = read_regular_file(path_, kMaxFileBytes);
  if (file.too_large) {
    keep_aside(path_, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return;
  }
  if (!file.bytes) {
    // No file yet is the normal first start; anything else is worth a line.
    if (file.error_code != ENOENT) {
      log("settings: cannot read \"" + path_ + "\": " + file.error + "; starting empty");
    }
    return;
  }
  std::string error;
  std::optional<Values> values = parse(*file.bytes, error);
  if (!values) {
    // An empty file holds nothing to keep (and must not replace a damaged file kept before).
    if (file.bytes->empty()) {
      log("settings: ignoring \"" + path_ + "\": " + error + "; starting empty");
    } else {
      keep_aside(path_, error);
    }
    return;
  }
  values_ = std::move(*values);
}

float Settings::get_float(std::string_view key, float fallback) const {
  return get<float>(values_, key, fallback);
}

bool Settings::get_bool(std::string_view key, bool fallback) const {
  return get<bool>(values_, key, fallback);
}

void Settings::set_float(std::string_view key, float value) {
  assert(std::isfinite(value) && "Settings::set_float: the file cannot hold NaN or infinity");
  values_.insert_or_assign(std::string(key), value);
}

void Settings::set_bool(std::string_view key, bool value) {
  values_.insert_or_assign(std::string(key), value);
}

bool Settings::flush() {
  if (path_.empty()) {
    log("settings: cannot flush: no settings file was opened");
    return false;
  }
  const std::string text = serialise(values_);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const bool written =
      write_file_atomically(path_, {bytes, text.size()}, write_limit_, MissingDirectory::Make);
  if (written) ++flushes_written_;
  return written;
}

}  // namespace tarnix
