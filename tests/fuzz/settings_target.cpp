// SPDX-License-Identifier: MIT
// Fuzz target: any bytes as the settings file. It loads whole or not at all (one log line); every
// value loaded is a bool or a finite float; what loaded survives a flush and a reload unchanged,
// and a second reading of the file with the JSON library agrees with it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "tarnix/settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

using Values = std::map<std::string, tarnix::Settings::Value, std::less<>>;

// The file as the store should read it: an object of bools and of numbers a float can hold.
std::optional<Values> expected_values(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_boolean()) {
      values.emplace(key, value.get<bool>());
      continue;
    }
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return std::nullopt;
    values.emplace(key, static_cast<float>(d));
  }
  return values;
}

}  // namespace

int settings(const std::uint8_t* data, std::size_t size) {
  tarnix::Engine& e = engine();
  const std::string path = scratch_dir() + "/settings.json";
  write_file(path, {data, size});
  tarnix::Settings store;
  store.open(path);
  const std::optional<Values> expected = expected_values(data, size);
  if (expected) {
    require(store.values() == *expected, "the store read other values than the file holds");
    require(e.log().lines().empty(), "a good file was logged as bad");
  } else {
    require(store.values().empty(), "a bad file was partly loaded");
    require(e.log().lines().size() == 1, "a bad file is not exactly one log line");
  }
  for (const auto& [key, value] : store.values()) {
    if (const float* f = std::get_if<float>(&value))
      require(std::isfinite(*f), "a value is not finite");
  }
  require(store.flush(), "flush failed");
  tarnix::Settings reloaded;
  reloaded.open(path);
  require(reloaded.values() == store.values(), "values changed through a flush and a reload");
  return 0;
}

}  // namespace fuzz
