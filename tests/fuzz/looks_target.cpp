// SPDX-License-Identifier: MIT
// Fuzz target: any bytes as the saved looks file. It loads whole or not at all; a file that does
// not load is kept aside unchanged with exactly one log line; what loads is at most six looks per
// princess and reads back the same from the text the store writes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dressup/princesses.h"
#include "game/saved_looks.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int looks(const std::uint8_t* data, std::size_t size) {
  tarnix::Engine& e = engine();
  const std::string path = scratch_dir() + "/looks.json";
  for (const auto& entry : std::filesystem::directory_iterator(scratch_dir())) {
    if (entry.path().filename().string().starts_with("looks.json")) {
      std::filesystem::remove(entry.path());
    }
  }
  write_file(path, {data, size});
  extras::SavedLooks store;
  store.open(path);
  std::size_t count = 0;
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    require(store.looks(n).size() <= extras::kLooksPerPrincess, "more than six looks");
    count += store.looks(n).size();
  }
  if (!store.kept_aside().empty()) {
    require(count == 0, "a damaged file was partly loaded");
    require(e.log().lines().size() == 1, "a damaged file is not exactly one log line");
    std::ifstream aside(store.kept_aside(), std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()};
    require(kept == std::string(reinterpret_cast<const char*>(data), size),
            "the damaged file was not kept as it was");
    require(!std::filesystem::exists(path), "the damaged file is still in the way");
    return 0;
  }
  require(e.log().lines().empty(), "a good file was logged as bad");
  extras::SavedLooks again;
  again.open_text(path, store.text());
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    require(again.looks(n) == store.looks(n), "the looks read otherwise from their own text");
  }
  return 0;
}

}  // namespace fuzz
