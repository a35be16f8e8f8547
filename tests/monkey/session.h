// SPDX-License-Identifier: MIT
// A monkey run: a fresh game, a seeded player and the rules checked after every event. Runs and
// replays can go to a child process, so that a crash is caught, reported with its seed and shrunk
// like any broken rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/monkey/event.h"
#include "tests/monkey/invariants.h"

namespace driver {
class GameRunner;
}

namespace monkey {

struct RunConfig {
  std::uint64_t seed = 1;
  std::size_t events = 1000;
  int frame_width = 768;
  int frame_height = 1024;
  std::vector<std::string> missing_host_methods;
  std::string resource_dir;  // empty: the build's pack
  std::string data_dir;      // empty: a fresh temporary directory
  // False for runs that break the data directory or the disk on purpose: the settings file must
  // still parse wherever it exists, but it may hold values older than memory.
  bool settings_saved = true;
  // An extra rule (tests of the monkey itself plant one); empty: none.
  std::function<std::optional<Violation>(driver::GameRunner&)> extra_rule;
  // In a child, an event that has not ended after this long has hung the game (a frame takes
  // milliseconds, the longest wait a few hundred frames).
  unsigned hang_seconds = 60;
  // Called before event i is given, to inject a fault or to measure (also once after the last
  // event, with i == events); empty: none.
  std::function<void(driver::GameRunner&, std::size_t i)> before_event;
  // False for soaks: a million events are counted by kind but not kept.
  bool keep_events = true;

  // The seed also picks the device: its frame size, and now and then host methods it lacks.
  static RunConfig for_seed(std::uint64_t seed, std::size_t events);
  // "seed 7, 2000 events, frame 1080x1920, missing showMore"
  std::string describe() const;
};

struct Failure {
  std::size_t index = 0;  // the event after which the rule broke (the crashing event)
  Violation violation;
};

struct RunResult {
  std::vector<Event> events;  // every event given, the failing one last
  std::optional<Failure> failure;
  Coverage coverage;
  std::map<std::string, std::size_t> quirks;
  std::map<std::string, std::size_t> kinds;  // events given, by kind name
};

// Plays `config.events` events in this process.
RunResult run(const RunConfig& config);
// Gives `events` to a fresh game in this process, checking after each; the first failure.
std::optional<Failure> replay(const RunConfig& config, std::span<const Event> events);

// The same in a child process; a child that dies is a "crash" failure at the event it was given
// last, one stuck in an event for a minute a "hang". Under LeakSanitizer the child also checks for
// leaks once the game is torn down.
RunResult run_isolated(const RunConfig& config);
std::optional<Failure> replay_isolated(const RunConfig& config, std::span<const Event> events);
// Runs every config in a child of its own, `jobs` children at a time; `done(i, result)` is called
// for configs[i] as each child ends, in the order they end.
void run_isolated_many(std::span<const RunConfig> configs, std::size_t jobs,
                       const std::function<void(std::size_t, RunResult)>& done);

// The shortest prefix that fails is the run up to its failing event; from it, events whose removal
// keeps the same rule breaking are dropped, in halving chunks, within `max_replays` replays.
std::vector<Event> shrink(const RunConfig& config, std::vector<Event> failing,
                          const Failure& failure, std::size_t max_replays = 200);

// The failure report: the seed and device, the rule, the prefix length and the shrunk events one
// per line.
std::string report(const RunConfig& config, const RunResult& result,
                   const std::vector<Event>& shrunk);

}  // namespace monkey
