// SPDX-License-Identifier: MIT
// Monkey runs in-process and in a child. Sections: [config] [in-process] [child protocol]
// [isolated] [shrinking] [report].
// The child speaks one line per fact over a pipe: "E <event>" before each event, "F <index>
// <invariant> <detail>" on a broken rule, "C <set> <key>", "S <count> <screen>", "Q <count>
// <quirk>", "K <count> <kind>" for what it saw, then "D" when done. A child that stops without "D"
// died at its last "E" (or hung there, stopped by its watchdog).
#include "tests/monkey/session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>

#include "app/process_state.h"
#include "host/driver/game_runner.h"
#include "tarnix/engine.h"
#include "tests/monkey/player.h"

// Present when the process runs under LeakSanitizer.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace monkey {
namespace {

// [config] --------------------------------------------------------------------------------------

struct Device {
  int width, height;
  int weight;
};
// Phones and tablets of both orientations; the design space is stretched onto each. The software
// compositor's cost grows with the frame, so small old phones come up most often.
constexpr std::array<Device, 8> kDevices{{{240, 320, 4},
                                          {320, 480, 4},
                                          {480, 800, 2},
                                          {768, 1024, 1},
                                          {720, 1280, 1},
                                          {1080, 1920, 1},
                                          {1536, 2048, 1},
                                          {1024, 768, 1}}};

constexpr std::array<const char*, 5> kDroppableHostMethods{
    "showMore", "hideMore", "showInterstitialAd", "SaveImageAndroidJNI", "sendScreen"};

// The log is not read during a run; clearing it now and then keeps long runs small.
constexpr std::size_t kLogClearInterval = 512;

// [in-process] ----------------------------------------------------------------------------------

// Globals outlive a game in this process; every launch of the real game starts like this.
void reset_process_state() {
  sound_On_Off = 1;
  ScalePixels = 100.0f;
}

driver::RunnerOptions options_for(const RunConfig& config) {
  driver::RunnerOptions options;
  options.frame_width = config.frame_width;
  options.frame_height = config.frame_height;
  options.resource_dir = config.resource_dir;
  options.data_dir = config.data_dir;
  options.missing_host_methods = config.missing_host_methods;
  return options;
}

// Gives one event and checks the rules; no exception may come out of the game.
std::optional<Violation> step(driver::GameRunner& runner, Checker& checker, const RunConfig& config,
                              const Event& e) {
  try {
    apply(runner, e);
  } catch (const std::exception& error) {
    return Violation{"exception", error.what()};
  } catch (...) {
    return Violation{"exception", "not a std::exception"};
  }
  if (auto v = checker.check(runner, e)) return v;
  if (config.extra_rule) return config.extra_rule(runner);
  return std::nullopt;
}

// Runs events given by `next` until it gives none or a rule breaks; `before` sees each first.
template <typename Next, typename Before>
RunResult play(const RunConfig& config, Next&& next, Before&& before) {
  reset_process_state();
  RunResult result;
  driver::GameRunner runner(options_for(config));
  runner.launch();
  runner.step();
  Checker checker(config.settings_saved);
  for (std::size_t i = 0;; ++i) {
    if (config.before_event) config.before_event(runner, i);
    std::optional<Event> e = next(runner, i);
    if (!e) break;
    before(*e);
    if (config.keep_events) result.events.push_back(*e);
    ++result.kinds[std::string(kind_name(e->kind))];
    if (auto v = step(runner, checker, config, *e)) {
      result.failure = Failure{i, std::move(*v)};
      break;
    }
    if (i % kLogClearInterval == 0) runner.engine().log().clear();
  }
  result.coverage = checker.coverage();
  result.quirks = checker.quirks();
  return result;
}

RunResult run_with(const RunConfig& config, const std::function<void(const Event&)>& before) {
  Player player(config.seed);
  return play(
      config,
      [&](const driver::GameRunner& runner, std::size_t i) -> std::optional<Event> {
        if (i >= config.events) return std::nullopt;
        return player.next(runner);
      },
      before);
}

std::optional<Failure> replay_with(const RunConfig& config, std::span<const Event> events,
                                   const std::function<void(const Event&)>& before) {
  return play(
             config,
             [&](const driver::GameRunner&, std::size_t i) -> std::optional<Event> {
               if (i >= events.size()) return std::nullopt;
               return events[i];
             },
             before)
      .failure;
}

// [child protocol] ------------------------------------------------------------------------------

void write_line(int fd, const std::string& line) {
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// In a child, before each event: say which one comes, and arm the hang watchdog for it.
void announce(int fd, const Event& e, unsigned hang_seconds) {
  write_line(fd, "E " + to_line(e));
  ::alarm(hang_seconds);
}

// Details and keys go on one line each: line breaks inside them become blanks.
std::string one_line(std::string s) {
  for (char& c : s) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return s;
}

void write_failure(int fd, const Failure& f) {
  write_line(fd, "F " + std::to_string(f.index) + " " + f.violation.invariant + " " +
                     one_line(f.violation.detail));
}

void write_result(int fd, const RunResult& r) {
  if (r.failure) write_failure(fd, *r.failure);
  const std::pair<const char*, const std::set<std::string>*> sets[] = {
      {"screens", &r.coverage.screens},
      {"views", &r.coverage.views},
      {"panels", &r.coverage.panels},
      {"selections", &r.coverage.selections}};
  for (const auto& [name, keys] : sets) {
    for (const std::string& key : *keys) write_line(fd, std::string("C ") + name + " " + key);
  }
  for (const auto& [screen, n] : r.coverage.events_on) {
    write_line(fd, "S " + std::to_string(n) + " " + screen);
  }
  for (const auto& [quirk, n] : r.quirks) write_line(fd, "Q " + std::to_string(n) + " " + quirk);
  for (const auto& [kind, n] : r.kinds) write_line(fd, "K " + std::to_string(n) + " " + kind);
}

// In the child, after the game is gone: a leak is a failure like any other.
void check_leaks(int fd, std::size_t last_index) {
  if (__lsan_do_recoverable_leak_check != nullptr && __lsan_do_recoverable_leak_check() != 0) {
    write_failure(fd, Failure{last_index, {"leak", "LeakSanitizer found leaks (see its report)"}});
  }
}

// Splits "<first word> <rest>".
std::pair<std::string, std::string> cut(const std::string& s) {
  const std::size_t space = s.find(' ');
  if (space == std::string::npos) return {s, {}};
  return {s.substr(0, space), s.substr(space + 1)};
}

struct ChildOutput {
  RunResult result;
  bool done = false;
};

void read_line(const std::string& line, ChildOutput& out) {
  if (line.size() < 1) return;
  const std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  RunResult& r = out.result;
  switch (line[0]) {
    case 'E':
      if (auto e = parse_line(rest)) r.events.push_back(std::move(*e));
      break;
    case 'F': {
      const auto [index, more] = cut(rest);
      const auto [invariant, detail] = cut(more);
      // The first failure counts (a leak report may follow it).
      if (!r.failure) r.failure = Failure{std::stoul(index), {invariant, detail}};
      break;
    }
    case 'C': {
      const auto [set, key] = cut(rest);
      if (set == "screens") r.coverage.screens.insert(key);
      if (set == "views") r.coverage.views.insert(key);
      if (set == "panels") r.coverage.panels.insert(key);
      if (set == "selections") r.coverage.selections.insert(key);
      break;
    }
    case 'S': {
      const auto [n, screen] = cut(rest);
      r.coverage.events_on[screen] = std::stoul(n);
      break;
    }
    case 'Q': {
      const auto [n, quirk] = cut(rest);
      r.quirks[quirk] = std::stoul(n);
      break;
    }
    case 'K': {
      const auto [n, kind] = cut(rest);
      r.kinds[kind] = std::stoul(n);
      break;
    }
    case 'D':
      out.done = true;
      break;
  }
}

// A child process running a body, and what it has said so far.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
  ChildOutput out;
};

// Starts `body(fd)` in a child with its stdout (and, when `quiet`, stderr) sent away. The child
// never returns into the caller's code.
template <typename Body>
Child start_child(Body&& body, bool quiet) {
  Child child;
  int fds[2];
  if (::pipe(fds) != 0) {
    child.out.result.failure =
        Failure{0, {"harness", std::string("pipe: ") + std::strerror(errno)}};
    return child;
  }
  std::fflush(nullptr);
  child.pid = ::fork();
  if (child.pid == 0) {
    ::close(fds[0]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    if (quiet) ::dup2(null, STDERR_FILENO);
    body(fds[1]);
    write_line(fds[1], "D");
    ::_exit(0);
  }
  ::close(fds[1]);
  child.fd = fds[0];
  if (child.pid < 0) {
    ::close(child.fd);
    child.fd = -1;
    child.out.result.failure =
        Failure{0, {"harness", std::string("fork: ") + std::strerror(errno)}};
  }
  return child;
}

// Reads what the child has written; false once it has closed its end.
bool pump(Child& child) {
  std::array<char, 1 << 16> buffer{};
  ssize_t n = 0;
  do {
    n = ::read(child.fd, buffer.data(), buffer.size());
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  child.pending.append(buffer.data(), static_cast<std::size_t>(n));
  std::size_t start = 0;
  for (std::size_t nl = child.pending.find('\n'); nl != std::string::npos;
       nl = child.pending.find('\n', start)) {
    read_line(child.pending.substr(start, nl - start), child.out);
    start = nl + 1;
  }
  child.pending.erase(0, start);
  return true;
}

// Waits for the child; one that stopped without saying it was done crashed (or hung) at its last
// event.
RunResult finish(Child& child, unsigned hang_seconds) {
  if (child.fd >= 0) ::close(child.fd);
  if (child.pid > 0) {
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    RunResult& r = child.out.result;
    if (!child.out.done && !r.failure) {
      const std::size_t last = r.events.empty() ? 0 : r.events.size() - 1;
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        r.failure = Failure{last, {"hang", "no end after " + std::to_string(hang_seconds) + " s"}};
      } else if (WIFSIGNALED(status)) {
        r.failure =
            Failure{last, {"crash", std::string("killed by ") + strsignal(WTERMSIG(status))}};
      } else {
        r.failure =
            Failure{last, {"crash", "exited with status " + std::to_string(WEXITSTATUS(status))}};
      }
    }
  }
  return std::move(child.out.result);
}

template <typename Body>
RunResult in_child(Body&& body, bool quiet, unsigned hang_seconds) {
  Child child = start_child(std::forward<Body>(body), quiet);
  if (child.fd >= 0) {
    while (pump(child)) {
    }
  }
  return finish(child, hang_seconds);
}

// The body of a monkey run in a child: events as they are given, then what the run saw.
std::function<void(int)> run_body(const RunConfig& config) {
  return [&config](int fd) {
    RunResult r =
        run_with(config, [&config, fd](const Event& e) { announce(fd, e, config.hang_seconds); });
    check_leaks(fd, r.events.empty() ? 0 : r.events.size() - 1);
    r.events.clear();  // the parent has them already
    write_result(fd, r);
  };
}

}  // namespace

// [config] --------------------------------------------------------------------------------------

RunConfig RunConfig::for_seed(std::uint64_t seed, std::size_t events) {
  RunConfig config;
  config.seed = seed;
  config.events = events;
  Rng rng(seed ^ 0x5eedf00dULL);
  int total = 0;
  for (const Device& d : kDevices) total += d.weight;
  int roll = static_cast<int>(rng.below(static_cast<std::uint64_t>(total)));
  for (const Device& d : kDevices) {
    if (roll < d.weight) {
      config.frame_width = d.width;
      config.frame_height = d.height;
      break;
    }
    roll -= d.weight;
  }
  if (rng.chance(0.25)) {
    for (const char* method : kDroppableHostMethods) {
      if (rng.chance(0.4)) config.missing_host_methods.emplace_back(method);
    }
  }
  return config;
}

std::string RunConfig::describe() const {
  std::string s = "seed " + std::to_string(seed) + ", " + std::to_string(events) +
                  " events, frame " + std::to_string(frame_width) + "x" +
                  std::to_string(frame_height);
  for (const std::string& m : missing_host_methods) s += ", missing " + m;
  if (!resource_dir.empty()) s += ", resources " + resource_dir;
  if (!data_dir.empty()) s += ", data " + data_dir;
  return s;
}

RunResult run(const RunConfig& config) {
  return run_with(config, [](const Event&) {});
}

std::optional<Failure> replay(const RunConfig& config, std::span<const Event> events) {
  return replay_with(config, events, [](const Event&) {});
}

// [isolated] ------------------------------------------------------------------------------------

RunResult run_isolated(const RunConfig& config) {
  return in_child(run_body(config), false, config.hang_seconds);
}

void run_isolated_many(std::span<const RunConfig> configs, std::size_t jobs,
                       const std::function<void(std::size_t, RunResult)>& done) {
  std::vector<std::pair<std::size_t, Child>> running;
  std::size_t next = 0;
  while (next < configs.size() || !running.empty()) {
    while (next < configs.size() && running.size() < std::max<std::size_t>(jobs, 1)) {
      Child child = start_child(run_body(configs[next]), false);
      if (child.fd < 0) {
        done(next, finish(child, configs[next].hang_seconds));
        ++next;
        continue;
      }
      running.emplace_back(next++, std::move(child));
    }
    if (running.empty()) continue;
    std::vector<pollfd> fds;
    for (const auto& [index, child] : running) fds.push_back({child.fd, POLLIN, 0});
    while (::poll(fds.data(), fds.size(), -1) < 0 && errno == EINTR) {
    }
    for (std::size_t i = fds.size(); i-- > 0;) {
      Child& child = running[i].second;
      if (fds[i].revents == 0 || pump(child)) continue;
      const std::size_t index = running[i].first;
      RunResult result = finish(child, configs[index].hang_seconds);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      done(index, std::move(result));
    }
  }
}

std::optional<Failure> replay_isolated(const RunConfig& config, std::span<const Event> events) {
  RunResult r = in_child(
      [&](int fd) {
        const auto before = [&config, fd](const Event& e) { announce(fd, e, config.hang_seconds); };
        if (auto f = replay_with(config, events, before)) write_failure(fd, *f);
        check_leaks(fd, events.empty() ? 0 : events.size() - 1);
      },
      true, config.hang_seconds);
  return r.failure;
}

// [shrinking] -----------------------------------------------------------------------------------

std::vector<Event> shrink(const RunConfig& config, std::vector<Event> failing,
                          const Failure& failure, std::size_t max_replays) {
  failing.resize(std::min(failing.size(), failure.index + 1));
  std::size_t replays = 0;
  for (std::size_t chunk = failing.size() / 2; chunk >= 1 && replays < max_replays; chunk /= 2) {
    for (std::size_t at = 0; at < failing.size() && replays < max_replays;) {
      std::vector<Event> candidate = failing;
      const std::size_t end = std::min(candidate.size(), at + chunk);
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(at),
                      candidate.begin() + static_cast<std::ptrdiff_t>(end));
      ++replays;
      const std::optional<Failure> f = replay_isolated(config, candidate);
      if (f && f->violation.invariant == failure.violation.invariant) {
        candidate.resize(std::min(candidate.size(), f->index + 1));
        failing = std::move(candidate);
      } else {
        at += chunk;
      }
    }
  }
  return failing;
}

// [report] --------------------------------------------------------------------------------------

std::string report(const RunConfig& config, const RunResult& result,
                   const std::vector<Event>& shrunk) {
  std::ostringstream out;
  if (!result.failure) {
    out << "monkey: " << config.describe() << ": no rule broken\n";
    return out.str();
  }
  const Failure& f = *result.failure;
  out << "monkey: " << config.describe() << ": rule \"" << f.violation.invariant
      << "\" broken after event " << f.index + 1 << ": " << f.violation.detail << "\n"
      << "monkey: the first " << f.index + 1 << " events reproduce it; shrunk to " << shrunk.size()
      << " events:\n";
  for (const Event& e : shrunk) out << "  " << to_line(e) << "\n";
  return out.str();
}

}  // namespace monkey
