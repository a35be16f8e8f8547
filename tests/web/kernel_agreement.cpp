// SPDX-License-Identifier: MIT
// The kernel agreement cases (tests/kernels) in the web build, where the SIMD128 table stands
// beside the scalar one: prints each mismatch and fails when there is one.
#include <cstdio>

#include "kernel_cases.h"

int main() {
  int mismatches = 0;
  const kernel_cases::Mismatch report = [&](const tarnix::detail::Kernels& table,
                                            const std::string& what) {
    if (++mismatches <= 20)
      std::printf("kernels: %s differs from scalar: %s\n", table.name, what.c_str());
  };
  kernel_cases::compare_blending(report);
  kernel_cases::compare_row_blending(report);
  kernel_cases::compare_resampling(report);
  kernel_cases::compare_sampling(report);
  kernel_cases::compare_unpremultiplying(report);
  for (const auto* k : tarnix::detail::every_kernels()) std::printf("kernels: %s\n", k->name);
  std::printf("kernels: %d mismatches\n", mismatches);
  return mismatches == 0 && tarnix::detail::every_kernels().size() > 1 ? 0 : 1;
}
