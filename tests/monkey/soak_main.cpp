// SPDX-License-Identifier: MIT
// wardrova-soak: hours of play in one process. The monkey plays one long seeded run without
// sanitizers, keeping no events, while the process's resident memory and the texture cache are
// measured: memory after the first 10 000 events and at the end differ by less than 2 MB, and the
// cache never holds more than the largest dressing room's working set. Exit status: 0 both held
// and no rule broke, 1 otherwise, 2 bad command line.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/process_state.h"
#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "host/driver/game_runner.h"
#include "screens/levelselection.h"
#include "tarnix/engine.h"
#include "tests/monkey/session.h"

namespace {

constexpr const char* kUsage =
    "usage: wardrova-soak [--seed N] [--events N] [--frame WxH]\n"
    "  One monkey run of --events events (default 1000000) in this process; the device is the\n"
    "  seed's unless --frame is given.\n";

constexpr std::size_t kBaselineEvent = 10000;
constexpr std::size_t kReportEvery = 100000;
// Memory is read at most once in this many events (each reading first hands free heap pages back).
constexpr std::size_t kSampleGap = 1000;
constexpr int kMappedFrom = 1024 * 1024;
constexpr double kAllowedGrowthBytes = 2.0 * 1024 * 1024;

struct CommandLine {
  std::uint64_t seed = 1;
  std::size_t events = 1000000;
  int frame_width = 0;  // 0: the seed's device
  int frame_height = 0;
};

bool parse(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    const std::string value = argv[i + 1];
    try {
      if (arg == "--seed") {
        out.seed = std::stoull(value);
      } else if (arg == "--events") {
        out.events = std::stoull(value);
      } else if (arg == "--frame") {
        const std::size_t x = value.find('x');
        if (x == std::string::npos) return false;
        out.frame_width = std::stoi(value.substr(0, x));
        out.frame_height = std::stoi(value.substr(x + 1));
        if (out.frame_width < 1 || out.frame_height < 1) return false;
      } else {
        return false;
      }
    } catch (const std::exception&) {
      return false;
    }
  }
  return argc % 2 == 1;
}

// Resident memory of this process, from the kernel's page count.
double resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

struct CacheSize {
  std::size_t textures = 0;
  std::size_t bytes = 0;  // decoded pixels
};

// Looking a cached name up again hands back the cached texture without reading anything.
CacheSize cache_size(tarnix::TextureCache& cache) {
  CacheSize size;
  for (const std::string& name : cache.names()) {
    const tarnix::Texture* texture = cache.add_image(name);
    ++size.textures;
    size.bytes += static_cast<std::size_t>(texture->width()) * texture->height() * 4;
  }
  return size;
}

CacheSize larger(CacheSize a, CacheSize b) {
  return {std::max(a.textures, b.textures), std::max(a.bytes, b.bytes)};
}

// Everything the cache may hold in princess n's room: what it holds once the room is reached from
// the carousel in a fresh game (the room's frame and first outfit, and the carousel's pictures,
// which stay cached until the next screen clears them), and every picture of her wardrobe.
CacheSize room_working_set(const driver::RunnerOptions& options, int n) {
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  driver::GameRunner runner(options);
  runner.launch();
  runner.step();
  runner.engine().director().replace_scene(levelselection::scene());
  runner.frames(2);
  auto* carousel = dynamic_cast<levelselection*>(runner.screen());
  if (carousel == nullptr) return {};
  carousel->start_princess(dressup::princess(n));
  runner.wait(2.0);
  // Then every picture the room's catalogue names, as dressing would ask for them.
  tarnix::TextureCache& cache = runner.engine().texture_cache();
  const dressup::Catalogue& room = dressup::catalogue(n);
  std::vector<const char*> names = {room.half_character, room.full_character, room.background};
  for (const dressup::CategoryCatalogue& category : room.categories) {
    names.insert(names.end(), category.thumbnails.begin(), category.thumbnails.end());
    names.insert(names.end(), {category.initial_half, category.initial_full});
    for (const dressup::Item& item : category.items) {
      names.insert(names.end(), {item.thumbnail, item.half, item.full});
    }
  }
  for (const char* name : names) {
    if (name != nullptr) cache.add_image(name);
  }
  return cache_size(cache);
}

std::string megabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f MB", bytes / (1024.0 * 1024.0));
  return text;
}

std::string screen_of(const driver::GameRunner& runner) {
  const std::string name = runner.screen_name();
  return name.empty() ? "a transition" : name;
}

// What the soak measures, given the game before each event. Memory is compared at like moments:
// when the main menu shows (its entry empties the texture cache), from event 10 000 on, the first
// such moment against the last. It is read as it stands ("raw") and once the allocator has handed
// its free pages back (malloc_trim), which is what the game holds; the rule is on the latter.
struct Measures {
  std::size_t events = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::optional<double> baseline;
  double end = 0.0, lowest = 0.0, highest = 0.0;
  double raw_baseline = 0.0, raw_end = 0.0;
  std::size_t baseline_event = 0, end_event = 0;
  CacheSize most;
  std::string most_on;

  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  void before_event(driver::GameRunner& runner, std::size_t i) {
    const CacheSize now = cache_size(runner.engine().texture_cache());
    if (now.bytes > most.bytes) most_on = screen_of(runner);
    most = larger(most, now);
    if (i >= kBaselineEvent && runner.screen_name() == "HelloWorld" &&
        (!baseline || i >= end_event + kSampleGap)) {
      raw_end = resident_bytes();
      ::malloc_trim(0);
      const double rss = resident_bytes();
      if (!baseline) {
        baseline = lowest = highest = rss;
        raw_baseline = raw_end;
        baseline_event = i;
      }
      lowest = std::min(lowest, rss);
      highest = std::max(highest, rss);
      end = rss;
      end_event = i;
    }
    if (i % kReportEvery == 0 || i == kBaselineEvent || i == events) progress(runner, i, now);
  }

  void progress(driver::GameRunner& runner, std::size_t i, CacheSize now) const {
    tarnix::Engine& e = runner.engine();
    std::cout << "soak: after " << i << " events (" << static_cast<int>(seconds()) << " s) on "
              << screen_of(runner) << ": resident " << megabytes(resident_bytes()) << "; log "
              << e.log().entries().size() << " lines (" << e.log().dropped()
              << " dropped), host calls " << e.host_calls().calls().size() << " ("
              << e.host_calls().dropped() << " dropped), " << now.textures << " textures ("
              << megabytes(static_cast<double>(now.bytes)) << "); on the main menu so far "
              << megabytes(end - baseline.value_or(end)) << " of growth\n"
              << std::flush;
  }
};

void print_coverage(const monkey::RunResult& result) {
  std::cout << "soak: by kind:";
  for (const auto& [kind, n] : result.kinds) std::cout << " " << kind << " " << n << ";";
  std::cout << "\nsoak: events on:";
  for (const auto& [screen, n] : result.coverage.events_on) {
    std::cout << " " << screen << " " << n << ";";
  }
  std::cout << "\nsoak: reached " << result.coverage.screens.size() << " screens, "
            << result.coverage.views.size() << " room views, " << result.coverage.panels.size()
            << " room panels, " << result.coverage.selections.size() << " dressed categories\n";
}

// The largest of the six rooms' working sets, measured after the soak, so that their big loads do
// not leave the soak a heap to grow into.
CacheSize largest_working_set(const monkey::RunConfig& config) {
  driver::RunnerOptions options;
  options.frame_width = config.frame_width;
  options.frame_height = config.frame_height;
  CacheSize largest;
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    const CacheSize room = room_working_set(options, n);
    std::cout << "soak: working set of level" << n << ": " << room.textures << " textures, "
              << megabytes(static_cast<double>(room.bytes)) << "\n";
    largest = larger(largest, room);
  }
  return largest;
}

// The figures and whether they hold.
bool verdict(const monkey::RunResult& result, const Measures& m, CacheSize working_set) {
  bool ok = true;
  if (result.failure) {
    ok = false;
    std::cout << "soak: rule \"" << result.failure->violation.invariant << "\" broken after event "
              << result.failure->index + 1 << ": " << result.failure->violation.detail << "\n";
  }
  const double growth = m.baseline ? m.end - *m.baseline : 0.0;
  std::cout << "soak: resident on the main menu after event " << m.baseline_event << " "
            << megabytes(m.baseline.value_or(0.0)) << ", after event " << m.end_event << " "
            << megabytes(m.end) << " (growth " << megabytes(growth) << "; lowest "
            << megabytes(m.lowest) << ", highest " << megabytes(m.highest)
            << "); before handing free pages back " << megabytes(m.raw_baseline) << " and "
            << megabytes(m.raw_end) << "\n"
            << "soak: texture cache at most " << m.most.textures << " textures, "
            << megabytes(static_cast<double>(m.most.bytes)) << " (on " << m.most_on
            << "); largest room working set " << working_set.textures << " textures, "
            << megabytes(static_cast<double>(working_set.bytes)) << "\n";
  if (!m.baseline || growth >= kAllowedGrowthBytes) {
    ok = false;
    std::cout << "soak: resident memory grew by 2 MB or more\n";
  }
  if (m.most.bytes > working_set.bytes) {
    ok = false;
    std::cout << "soak: the texture cache outgrew the largest room's working set\n";
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  if (!parse(argc, argv, cl)) {
    std::cerr << kUsage;
    return 2;
  }
  monkey::RunConfig config = monkey::RunConfig::for_seed(cl.seed, cl.events);
  if (cl.frame_width > 0) {
    config.frame_width = cl.frame_width;
    config.frame_height = cl.frame_height;
  }
  config.keep_events = false;
  // Big pictures' pixels (a background is 3 MB) are mapped and unmapped on their own, as a
  // phone's allocator does; with glibc's sliding threshold they settle in the heap instead, and
  // resident memory then reads the heap's high-water mark, not what the game holds (13 MB more
  // after 30 000 events than after 10 000, with nothing held).
  ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  Measures measures;
  measures.events = cl.events;
  config.before_event = [&](driver::GameRunner& runner, std::size_t i) {
    measures.before_event(runner, i);
  };
  std::cout << "soak: " << config.describe() << "\n";
  const monkey::RunResult result = monkey::run(config);
  std::size_t events = 0;
  for (const auto& [kind, n] : result.kinds) events += n;
  std::cout << "soak: " << events << " events in " << static_cast<int>(measures.seconds())
            << " s\n";
  print_coverage(result);
  const bool ok = verdict(result, measures, largest_working_set(config));
  std::cout << (ok ? "soak: ok\n" : "soak: FAILED\n");
  return ok ? 0 : 1;
}
