// SPDX-License-Identifier: MIT
// wardrova-monkey: long monkey runs, seed after seed, each in a child process; or the replay of an
// event file. Exit status: 0 no rule broken, 1 a rule broken (report and event file written),
// 2 bad command line.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/monkey/session.h"

namespace {

// Printed to stderr by main whenever parse() refuses the arguments. There is no help option:
// --help alone fails as an option without a value, so it ends here too, with status 2.
constexpr const char* kUsage =
    "usage: wardrova-monkey [--seed N] [--events N] [--runs N] [--jobs N] [--resources DIR]\n"
    "                       [--shrink-replays N] [--replay FILE]\n"
    "  Runs seeds N, N+1, ... (--runs of them, --jobs at a time), --events events each. A broken\n"
    "  rule is shrunk and its events written to monkey-seed-N.txt; --replay plays such a file.\n";

// The defaults stand for options left out. An empty replay is what main() tests to choose between
// running seeds and playing a file.
struct CommandLine {
  std::uint64_t seed = 1;
  std::size_t events = 10000;
  std::size_t runs = 1;
  std::size_t jobs = 1;
  // Handed to monkey::shrink() as its last argument. Zero passes parse() here, unlike for runs and
  // jobs.
  std::size_t shrink_replays = 200;
  std::string resources;
  std::string replay;
};

// Takes plain decimal digits and nothing else: a sign, a space or an empty text gives nullopt.
std::optional<std::uint64_t> number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    // The bound is tested before the multiplication, so the sum below cannot wrap. A value of
    // 1844674407370955160 may still take one more digit, even a 9, which gives
    // 18446744073709551609; one higher is refused.
    if (c < '0' || c > '9' || value > (UINT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

bool parse(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options come in pairs of name and value, so a name at the end of the line is an error
    // whatever it is.
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--resources") {
      out.resources = value;
      continue;
    }
    if (arg == "--replay") {
      out.replay = value;
      continue;
    }
    // The text options are dealt with by now; the value must be a number before the name is even
    // looked at.
    const auto n = number(value);
    if (!n) return false;
    if (arg == "--seed") {
      out.seed = *n;
    } else if (arg == "--events") {
      out.events = *n;
    } else if (arg == "--runs" && *n > 0) {
      out.runs = *n;
    } else if (arg == "--jobs" && *n > 0) {
      out.jobs = *n;
    } else if (arg == "--shrink-replays") {
      out.shrink_replays = *n;
    } else {
      // Reached by unknown names, and also by --runs 0 and --jobs 0, because their branches test
      // the value as well.
      return false;
    }
  }
  return true;
}

// Returns main's exit status: 2 for a file that cannot be opened or holds a bad line, otherwise 0
// or 1 by the outcome of the replay.
int replay_file(const CommandLine& cl) {
  std::ifstream file(cl.replay);
  if (!file) {
    std::cerr << "wardrova-monkey: cannot read " << cl.replay << "\n";
    return 2;
  }
  std::vector<monkey::Event> events;
  std::string line;
  // The counter moves in the loop header, so skipped lines count too and the error message gives
  // the true line in the file.
  for (int number = 1; std::getline(file, line); ++number) {
    while (!line.empty() && line.front() == ' ') line.erase(0, 1);
    // Lets through the two # lines that write_events() puts at the top, and lines of nothing but
    // spaces.
    if (line.empty() || line.front() == '#') continue;
    auto e = monkey::parse_line(line);
    if (!e) {
      std::cerr << cl.replay << ":" << number << ": not an event: " << line << "\n";
      return 2;
    }
    events.push_back(std::move(*e));
  }
  // The events come from the file, but the configuration still comes from the seed. That is why
  // write_events() puts --seed into the replay command.
  monkey::RunConfig config = monkey::RunConfig::for_seed(cl.seed, events.size());
  config.resource_dir = cl.resources;
  const auto failure = monkey::replay(config, events);
  if (!failure) {
    std::cout << "monkey: " << config.describe() << ": replay broke no rule\n";
    return 0;
  }
  // The index counts from 0 and the message from 1: index 4 is printed as event 5.
  std::cout << "monkey: replay broke rule \"" << failure->violation.invariant << "\" after event "
            << failure->index + 1 << ": " << failure->violation.detail << "\n";
  return 1;
}

// Added up run by run in the callback of run_seeds(); only failures is set afterwards, from the
// list of failed runs.
struct Totals {
  std::size_t events = 0;
  std::map<std::string, std::size_t> kinds;
  std::map<std::string, std::size_t> quirks;
  monkey::Coverage coverage;
  std::size_t failures = 0;
};

void print_totals(const Totals& t, std::size_t runs, double seconds) {
  std::cout << "monkey: " << runs << " runs, " << t.events << " events in " << seconds
            << " s; failures " << t.failures << "\n  by kind:";
  for (const auto& [kind, n] : t.kinds) std::cout << " " << kind << " " << n << ";";
  std::cout << "\n  reached: " << t.coverage.screens.size() << " screens, "
            << t.coverage.views.size() << " room views, " << t.coverage.panels.size()
            << " room panels, " << t.coverage.selections.size()
            << " dressed categories\n  events on:";
  for (const auto& [screen, n] : t.coverage.events_on)
    std::cout << " " << screen << " " << n << ";";
  std::cout << "\n";
  for (const auto& [quirk, n] : t.quirks)
    std::cout << "  table quirk: " << quirk << " (" << n << ")\n";
}

// Writes the shrunk events where `--replay` reads them.
void write_events(const monkey::RunConfig& config, const std::vector<monkey::Event>& events) {
  // A relative name, so the file lands in the working directory and a later failure of the same
  // seed replaces it.
  const std::string name = "monkey-seed-" + std::to_string(config.seed) + ".txt";
  std::ofstream file(name);
  file << "# " << config.describe() << "\n# replay: wardrova-monkey --seed " << config.seed
       << " --replay " << name << "\n";
  for (const monkey::Event& e : events) file << monkey::to_line(e) << "\n";
  std::cout << "monkey: the shrunk events are in " << name << "\n";
}

int run_seeds(const CommandLine& cl) {
  // Built in full before anything runs, because the callback and the shrinking loop look a run's
  // configuration up by its index.
  std::vector<monkey::RunConfig> configs;
  for (std::size_t r = 0; r < cl.runs; ++r) {
    configs.push_back(monkey::RunConfig::for_seed(cl.seed + r, cl.events));
    configs.back().resource_dir = cl.resources;
  }
  Totals totals;
  std::vector<std::pair<std::size_t, monkey::RunResult>> failed;
  const auto start = std::chrono::steady_clock::now();
  monkey::run_isolated_many(configs, cl.jobs, [&](std::size_t i, monkey::RunResult result) {
    totals.events += result.events.size();
    for (const auto& [k, n] : result.kinds) totals.kinds[k] += n;
    for (const auto& [q, n] : result.quirks) totals.quirks[q] += n;
    totals.coverage.merge(result.coverage);
    std::cout << "monkey: " << configs[i].describe() << ": "
              << (result.failure ? "rule \"" + result.failure->violation.invariant + "\" broken"
                                 : std::string("ok"))
              << "\n"
              << std::flush;
    // The move comes last, since the lines above still read the result. The index goes along so
    // that the run can be matched to its configuration later.
    if (result.failure) failed.emplace_back(i, std::move(result));
  });
  // Taken before the shrinking below, so the time printed covers the runs alone.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  totals.failures = failed.size();
  for (const auto& [i, result] : failed) {
    // Shrinking waits until the runs are over, and works through the failed ones one after
    // another.
    const auto shrunk =
        monkey::shrink(configs[i], result.events, *result.failure, cl.shrink_replays);
    std::cout << monkey::report(configs[i], result, shrunk) << std::flush;
    write_events(configs[i], shrunk);
  }
  print_totals(totals, cl.runs, seconds);
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  if (!parse(argc, argv, cl)) {
    std::cerr << kUsage;
    return 2;
  }
  return cl.replay.empty() ? run_seeds(cl) : replay_file(cl);
}
