// SPDX-License-Identifier: MIT
// A console reporter that ends the run with a Markdown table: the median of every benchmark, its
// target and whether it was met, then the ratios the binary names. Medians are of repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <span>
#include <string>

namespace bench {

// A benchmark states its target by setting this counter to the most milliseconds it may take.
inline constexpr const char* kTargetCounter = "target_ms";

// One line of the ratio table: `row`'s median over `over`'s, and the least (or most) it should be.
struct Ratio {
  const char* row;
  const char* over;
  const char* wanted;  // e.g. ">= 2" or "<= 2"; empty: no target
};

// Runs the registered benchmarks (five repetitions, aggregates only, unless the command line says
// otherwise) and prints the summary. Returns the process exit status.
int run_with_summary(int argc, char** argv, std::span<const Ratio> ratios);

// Sets the target counter (in milliseconds) without averaging it over iterations.
void set_target_ms(benchmark::State& state, double milliseconds);

}  // namespace bench
