// SPDX-License-Identifier: MIT
// The game killed mid-write, as a phone kills an app: the real headless driver is started again and
// again on one data directory, plays the main menu's sound switch and the host's view-scale and
// advertisement callbacks, and is killed with SIGKILL at a random moment. After every kill the
// settings file parses and holds exactly the values before or after the flush last begun, and the
// next start removes any temporary file a killed flush left.
//
// The sound switch itself is never stored (every start begins with sound on); what the game
// flushes is "Scale_Ratio" and "Ad_Gravity_Bottom" at launch, "Scale_Ratio" again at every
// view-scale call that changes the squeeze, and "isAdColonyAdAvailable" at each of the two
// advertisement callbacks. So a run presses the switch between flushes; each view-scale flush
// writes a squeeze no earlier flush of the run wrote and the advertisement flushes alternate, so a
// file that mixed two flushes would match no state of the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "host/driver/temp_dir.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 300;
constexpr int kTimedRuns = 3;
// View-scale calls per run, from 95 % down one at a time: each squeeze differs from every earlier
// one and from the scene's scale on its way there, so each call flushes. Down to 76 % the panel's
// sound button still covers the point tapped.
constexpr int kSteps = 20;
constexpr int kFirstPercent = 95;
constexpr const char* kSoundButton = "tap 215 820";
constexpr const char* kSettingsFile = "settings.json";
// Two flushes compare equal when their floats do (the file holds a float written as a double).
constexpr double kFloatTolerance = 1e-6;

using Value = std::variant<bool, double>;
using Stored = std::map<std::string, Value>;

struct Flush {
  std::string key;
  Value value;
};

// A run's script and the flushes it makes, in order (the launch's two first).
struct Plan {
  std::string script;
  std::vector<Flush> flushes;
};

Plan plan_run(std::mt19937& rng) {
  Plan plan;
  plan.flushes = {{"Scale_Ratio", 1.0}, {"Ad_Gravity_Bottom", true}};
  std::ostringstream script;
  // The splash's play button; the main menu's settings button (its panel's buttons work a second
  // later, so the first presses of the sound button land on a button still flying out).
  script << "tap 398 236\nframes 20\ntap 100 800\n";
  // The two callbacks take turns, so that within a run each of their flushes changes the file.
  const bool first_available = std::bernoulli_distribution(0.5)(rng);
  for (int i = 0; i < kSteps; ++i) {
    const int percent = kFirstPercent - i;
    const bool available = first_available == (i % 2 == 0);
    script << kSoundButton << "\nhost ScaleMyView " << percent << "\n"
           << (available ? "host isAdColonyAdAvailable" : "host AdColonyVideoShown")
           << "\nframes 3\n";
    plan.flushes.push_back({"Scale_Ratio", percent / 100.0 + 0.01});
    plan.flushes.push_back({"isAdColonyAdAvailable", available});
  }
  plan.script = script.str();
  return plan;
}

// states[0] is the file found at the start (none on the first), states[i] the file after flush i.
std::vector<std::optional<Stored>> states_of(const std::optional<Stored>& found,
                                             const std::vector<Flush>& flushes) {
  std::vector<std::optional<Stored>> states = {found};
  Stored now = found.value_or(Stored{});
  for (const Flush& f : flushes) {
    now[f.key] = f.value;
    states.push_back(now);
  }
  return states;
}

// The same keys with the same values, numbers to within a float.
bool same(const Stored& a, const Stored& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [key, value] : a) {
    const auto it = b.find(key);
    if (it == b.end() || value.index() != it->second.index()) return false;
    if (const bool* flag = std::get_if<bool>(&value)) {
      if (*flag != std::get<bool>(it->second)) return false;
    } else if (std::fabs(std::get<double>(value) - std::get<double>(it->second)) >
               kFloatTolerance) {
      return false;
    }
  }
  return true;
}

// Which state of the run the file holds, given how many of the script's flushes had begun: before
// the first view-scale line the launch's two flushes may or may not be done; after it, the file
// holds the state before the flush last begun or after it. Nothing when it holds neither.
std::optional<std::size_t> state_after_kill(const std::vector<std::optional<Stored>>& states,
                                            std::size_t begun, const std::optional<Stored>& file) {
  const std::size_t lowest = begun == 0 ? 0 : begun + 1;
  // The latest first, so that a file one flush behind is counted only when it is.
  for (std::size_t i = begun + 3; i-- > lowest;) {
    if (states[i] ? file && same(*file, *states[i]) : !file) return i;
  }
  return std::nullopt;
}

std::string text_of(const Stored& stored) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : stored) {
    std::visit([&](auto v) { doc[key] = v; }, value);
  }
  return doc.dump();
}

// The settings file as stored: none, or an object of bools and numbers; an error text otherwise.
std::optional<Stored> read_stored(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the settings file does not parse: \"" + text + "\"";
    return std::nullopt;
  }
  Stored stored;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_boolean()) {
      stored[key] = value.get<bool>();
    } else if (value.is_number()) {
      stored[key] = value.get<double>();
    } else {
      error = "the settings file holds a " + std::string(value.type_name()) + ": " + text;
      return std::nullopt;
    }
  }
  return stored;
}

// How many flushes the child had begun, from its log (stderr): a view-scale flush comes between
// its two "Scale : " lines, an advertisement flush after its "message box: " line. A line cut off
// by the kill does not count.
std::size_t flushes_begun(const std::string& err_path, std::string& failure_line) {
  std::ifstream in(err_path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::size_t scale_lines = 0, boxes = 0;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = text.substr(from, end - from);
    scale_lines += line.starts_with("Scale : ");
    boxes += line.starts_with("message box: ");
    if (line.starts_with("files: ") || line.starts_with("settings: ")) failure_line = line;
  }
  return (scale_lines + 1) / 2 + boxes;
}

// The temporary files of flushes beside the settings file.
std::set<std::string> temporaries(const std::string& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(std::string(kSettingsFile) + ".")) names.insert(name);
  }
  return names;
}

// tmpfs where there is one: a kill is no power cut, so what the disk does after the rename does
// not matter here, and the runs are not slowed by other work's disk traffic.
class DataDir {
 public:
  DataDir() {
    std::string pattern = "/dev/shm/wardrova-kill-XXXXXX";
    if (::access("/dev/shm", W_OK) == 0 && ::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    } else {
      fallback_.emplace();
      path_ = fallback_->path();
    }
  }
  ~DataDir() {
    std::error_code ec;
    if (!fallback_) fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::optional<driver::TempDir> fallback_;
  std::string path_;
};

// The headless driver playing a script, its log going to a file.
class Child {
 public:
  Child(const std::string& data_dir, const std::string& script, std::string err)
      : err_(std::move(err)) {
    // Emptied here, before the parent may look at it: not a line of the last run is read again.
    std::ofstream(err_, std::ios::trunc);
    pid_ = ::fork();
    if (pid_ != 0) return;
    const int null = ::open("/dev/null", O_RDWR);
    const int log = ::open(err_.c_str(), O_WRONLY | O_APPEND);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(log, 2);
    const char* argv[] = {WARDROVA_HEADLESS, "--frame",  "3x4",          "--data-dir",
                          data_dir.c_str(),  "--script", script.c_str(), nullptr};
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  const std::string& err_path() const { return err_; }
  // Killed now, unless it has ended already: true when the kill ended it.
  bool kill() {
    if (!status_) ::kill(pid_, SIGKILL);
    return wait_status() == -SIGKILL;
  }
  // The exit status, or minus the signal that ended it.
  int wait_status() {
    while (!reap(0)) {
    }
    return *status_;
  }
  bool ended() { return reap(WNOHANG); }

 private:
  bool reap(int options) {
    if (status_) return true;
    int status = 0;
    const pid_t got = ::waitpid(pid_, &status, options);
    if (got != pid_) return false;
    status_ = WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    return true;
  }

  std::string err_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Waits until the child's log shows `flushes` of the script's flushes begun; how long that took,
// or nothing when the child ended first.
std::optional<Clock::duration> wait_for_flushes(Child& child, std::size_t flushes) {
  const Clock::time_point start = Clock::now();
  std::string ignored;
  while (flushes_begun(child.err_path(), ignored) < flushes) {
    if (child.ended()) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return Clock::now() - start;
}

class KilledMidWrite : public ::testing::Test {
 protected:
  std::string settings_path() const { return data_.path() + "/" + kSettingsFile; }
  std::string script_path() const { return scratch_.path() + "/run.txt"; }
  std::string err_path() const { return scratch_.path() + "/stderr.txt"; }

  // The file as it stands; fails the test when it does not parse.
  std::optional<Stored> found() {
    std::string error;
    std::optional<Stored> stored = read_stored(settings_path(), error);
    EXPECT_TRUE(error.empty()) << error;
    return stored;
  }

  DataDir data_;
  driver::TempDir scratch_;
};

TEST_F(KilledMidWrite, SettingsHoldOneFlushOrTheNextAndNoTemporaryFileOutlivesAStart) {
  std::mt19937 rng(19);
  auto write_plan = [&](const Plan& plan) { std::ofstream(script_path()) << plan.script; };

  // Runs to their end: every flush made, each one seen in the log, the sound switch pressed (each
  // press clicks), and how long a run takes.
  const Plan first = plan_run(rng);
  const std::string dump = scratch_.path() + "/dump.json";
  std::ofstream(script_path()) << first.script << "dump " << dump << "\n";
  // Most of a run is starting up and showing the menu (the launch's two flushes among it); the
  // flushes of the script come after its first view-scale line. The quickest of a few runs sets
  // the moments drawn, so that few runs end before their kill.
  Clock::duration startup = Clock::duration::max(), flushing = Clock::duration::max();
  for (int i = 0; i < kTimedRuns; ++i) {
    Child timed(data_.path(), script_path(), err_path());
    const std::optional<Clock::duration> started = wait_for_flushes(timed, 1);
    const std::optional<Clock::duration> flushed = wait_for_flushes(timed, 2 * kSteps);
    ASSERT_TRUE(started && flushed);
    ASSERT_EQ(timed.wait_status(), 0);
    startup = std::min(startup, *started);
    flushing = std::min(flushing, *flushed);
  }
  std::string failure;
  ASSERT_EQ(flushes_begun(err_path(), failure), first.flushes.size() - 2);
  EXPECT_EQ(failure, "");
  std::optional<Stored> before = found();
  ASSERT_TRUE(before.has_value());
  EXPECT_TRUE(same(*before, *states_of(std::nullopt, first.flushes).back()));
  std::ifstream dumped(dump);
  const nlohmann::json audio = nlohmann::json::parse(dumped, nullptr, false)["audio"];
  ASSERT_TRUE(audio.is_object());
  EXPECT_GT(audio["effects"].size(), 2u) << "the panel's click and at least two presses";

  int kills = 0, runs = 0, mid_flush = 0, temporaries_left = 0;
  // Temporary files a kill left, until a start is known to have opened the store.
  std::set<std::string> pending;
  // One kill in five at a moment of the start-up, the others at a moment of the script's flushes
  // (counted from the first view-scale line).
  const auto micros = [](Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
  };
  std::uniform_int_distribution<long long> into_startup(0, micros(startup));
  std::uniform_int_distribution<long long> into_flushes(0, micros(flushing));
  std::bernoulli_distribution at_startup(0.2);
  while (kills < kKills && runs < 4 * kKills) {
    SCOPED_TRACE("run " + std::to_string(runs));
    ++runs;
    const Plan plan = plan_run(rng);
    write_plan(plan);
    const std::vector<std::optional<Stored>> states = states_of(before, plan.flushes);
    Child child(data_.path(), script_path(), err_path());
    if (at_startup(rng)) {
      std::this_thread::sleep_for(std::chrono::microseconds(into_startup(rng)));
    } else if (wait_for_flushes(child, 1)) {
      std::this_thread::sleep_for(std::chrono::microseconds(into_flushes(rng)));
    }
    kills += child.kill();

    const std::optional<Stored> after = found();
    ASSERT_FALSE(::testing::Test::HasFailure());
    std::string failure_line;
    const std::size_t begun = flushes_begun(err_path(), failure_line);
    EXPECT_EQ(failure_line, "");
    const std::optional<std::size_t> matched = state_after_kill(states, begun, after);
    ASSERT_TRUE(matched.has_value()) << "after " << begun << " flushes begun the file holds "
                                     << (after ? text_of(*after) : std::string("nothing"));
    mid_flush += begun > 0 && *matched == begun + 1;

    // What earlier kills left is gone once this start has opened the store (it logs a view-scale
    // line only after that).
    const std::set<std::string> left = temporaries(data_.path());
    temporaries_left += static_cast<int>(left.size());
    if (begun > 0) {
      for (const std::string& name : pending) EXPECT_EQ(left.count(name), 0u) << name;
      pending = left;
    } else {
      pending.insert(left.begin(), left.end());
    }
    before = after;
  }
  EXPECT_GE(kills, kKills);

  // One more start, run to its end, leaves no temporary file at all.
  write_plan(plan_run(rng));
  ASSERT_EQ(Child(data_.path(), script_path(), err_path()).wait_status(), 0);
  EXPECT_TRUE(temporaries(data_.path()).empty());
  std::cout << "[ killed   ] " << kills << " kills in " << runs << " runs; " << mid_flush
            << " found the file one flush behind the log, " << temporaries_left
            << " temporary files left by a kill\n";
}

}  // namespace
}  // namespace faults
