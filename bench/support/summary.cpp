// SPDX-License-Identifier: MIT
// The summary reporter: medians collected as the runs are reported, printed as Markdown at the end.
#include "summary.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

// One row of the summary, filled by ReportRuns and read by Finalize. Times are held in
// milliseconds whatever unit the benchmark reports in.
struct Result {
  double ms = 0;
  double target_ms = 0;  // 0: none
  benchmark::UserCounters counters;
};

// The key leaves out suffixes such as the repetition count and the "median" aggregate name, so it
// is just name or name/args. A Ratio's row and over must be spelled the same way to be found.
std::string key_of(const benchmark::BenchmarkReporter::Run& run) {
  const benchmark::BenchmarkName& n = run.run_name;
  return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
}

std::string format_time(double ms) {
  char text[32];
  // Below one millisecond the value is shown in microseconds: 0.25 prints as "250.0 µs", while 1.0
  // prints as "1.00 ms".
  if (ms < 1.0) {
    std::snprintf(text, sizeof text, "%.1f µs", ms * 1000.0);
  } else {
    std::snprintf(text, sizeof text, "%.2f ms", ms);
  }
  return text;
}

// ">= 2" or "<= 0.5" against a value; an empty want is always met.
bool meets(const char* wanted, double value, double& bound) {
  if (wanted == nullptr || *wanted == '\0') return true;
  // Skips the two-character operator; strtod passes over the space, so ">= 2" gives 2. Any first
  // character but '>' is taken as an upper limit.
  bound = std::strtod(wanted + 2, nullptr);
  return wanted[0] == '>' ? value >= bound : value <= bound;
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // The span does not own its ratios, so the caller's array must outlive the reporter.
  explicit SummaryReporter(std::span<const Ratio> ratios) : ratios_(ratios) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      // With repetitions only the median aggregate counts; a benchmark run once stands as its own
      // median. Means, deviations and separate repetitions are dropped.
      if (run.error_occurred || !(median || single)) continue;
      Result r;
      // The multiplier is units per second, so 250 µs becomes 250 / 1e6 * 1e3 = 0.25 ms.
      r.ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      r.counters = run.counters;
      if (auto it = run.counters.find(kTargetCounter); it != run.counters.end()) {
        r.target_ms = it->second.value;
      }
      // The map sorts by key, so order_ keeps first-seen order for the table. This test must come
      // before the insertion below.
      if (!results_.contains(key_of(run))) order_.push_back(key_of(run));
      results_[key_of(run)] = r;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\n| benchmark | median | target | met |\n|---|---:|---:|:---:|\n");
    for (const std::string& key : order_) {
      const Result& r = results_[key];
      const bool has_target = r.target_ms > 0;
      std::fprintf(out, "| %s | %s | %s | %s |\n", key.c_str(), format_time(r.ms).c_str(),
                   has_target ? ("≤ " + format_time(r.target_ms)).c_str() : "",
                   has_target ? (r.ms <= r.target_ms ? "yes" : "**no**") : "");
    }
    if (ratios_.empty()) return;
    std::fprintf(out, "\n| ratio | value | target | met |\n|---|---:|---:|:---:|\n");
    for (const Ratio& ratio : ratios_) {
      const auto a = results_.find(ratio.row), b = results_.find(ratio.over);
      // A ratio is left out when either benchmark did not run, for example under a filter, or when
      // the divisor is zero.
      if (a == results_.end() || b == results_.end() || b->second.ms <= 0) continue;
      const double value = a->second.ms / b->second.ms;
      double bound = 0;
      const bool ok = meets(ratio.wanted, value, bound);
      std::fprintf(out, "| %s / %s | %.2f | %s | %s |\n", ratio.row, ratio.over, value,
                   ratio.wanted, *ratio.wanted ? (ok ? "yes" : "**no**") : "");
    }
  }

 private:
  std::span<const Ratio> ratios_;
  std::map<std::string, Result> results_;
  std::vector<std::string> order_;
};

}  // namespace

void set_target_ms(benchmark::State& state, double milliseconds) {
  state.counters[kTargetCounter] = benchmark::Counter(milliseconds);
}

int run_with_summary(int argc, char** argv, std::span<const Ratio> ratios) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitions_given = false;
  for (int i = 1; i < argc; ++i) {
    repetitions_given |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  }
  static char kRepetitions[] = "--benchmark_repetitions=5";
  static char kAggregates[] = "--benchmark_report_aggregates_only=true";
  if (!repetitions_given) {
    // Defaults go ahead of the user's flags, so a later flag of the same name on the command line
    // still wins.
    args.insert(args.begin() + 1, {kRepetitions, kAggregates});
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  SummaryReporter reporter(ratios);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
