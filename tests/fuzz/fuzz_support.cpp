// SPDX-License-Identifier: MIT
// The shared engine context and scratch directory of the fuzz targets; both go at exit, the
// engine first.
#include "tests/fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tarnix/director.h"
#include "tarnix/scene.h"

namespace fuzz {
namespace {

// Both frame axes use this side, so a drawn frame costs 32 x 32 = 1024 pixels however large the
// design space is.
constexpr float kFrameSide = 32.0f;

std::string make_scratch_dir() {
  std::error_code ec;
  // The access check matters on its own: a directory that exists but cannot be written would make
  // mkdtemp fail.
  const bool shm = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
  std::string pattern =
      shm ? "/dev/shm/wardrova-fuzz-XXXXXX"
          : (std::filesystem::temp_directory_path(ec) / "wardrova-fuzz-XXXXXX").string();
  // mkdtemp overwrites the six X's inside the string itself, so `pattern` holds the real path
  // afterwards.
  require(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch directory");
  return pattern;
}

struct Context {
  // Declared before `engine`, so it is initialised first and the constructor body can hand it
  // over.
  std::string dir = make_scratch_dir();
  std::unique_ptr<tarnix::Engine> engine = std::make_unique<tarnix::Engine>();

  Context() {
    engine->log().set_sink(nullptr);
    engine->files().set_resource_dir(dir);
    engine->files().set_writable_dir(dir);
    tarnix::Director& director = engine->director();
    director.set_frame_size({kFrameSide, kFrameSide});
    director.set_design_resolution({768.0f, 1024.0f}, tarnix::ResolutionPolicy::ExactFit);
    director.run_with_scene(tarnix::Scene::create());
    director.main_loop(0.0f);
  }
  ~Context() {
    // Members are destroyed only after this body, so without the reset the engine would outlive
    // its directory.
    engine.reset();
    std::error_code ec;
    // The error_code form reports a failure without throwing from a destructor.
    std::filesystem::remove_all(dir, ec);
  }
};

Context& context() {
  // Built by the first call and destroyed at normal exit; the abort in `require` skips that and
  // leaves the directory behind.
  static Context c;
  return c;
}

}  // namespace

tarnix::Engine& engine() {
  tarnix::Engine& e = *context().engine;
  e.log().clear();
  return e;
}

const std::string& scratch_dir() {
  return context().dir;
}

void require(bool ok, std::string_view what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: property failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also sees a write that fails late.
  file.close();
  require(static_cast<bool>(file), "cannot write " + path);
}

void frame(float seconds) {
  // Goes round engine(), which would clear the log in the middle of an input.
  context().engine->director().main_loop(seconds);
}

}  // namespace fuzz
