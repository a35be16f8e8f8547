// SPDX-License-Identifier: MIT
// Every compositor kernel through every instruction set this build and CPU have (scalar, SSE2,
// AVX2), on the cases of tests/kernels: each table must give exactly the scalar table's bytes
// (tolerance 0). The web build runs the same cases with its SIMD128 table.
#include <gtest/gtest.h>

#include <cstdio>

#include "kernel_cases.h"

namespace {

void fail(const tarnix::detail::Kernels& table, const std::string& what) {
  ADD_FAILURE() << table.name << ": " << what;
}

TEST(KernelAgreement, TheBuildHasItsInstructionSets) {
  EXPECT_EQ(tarnix::detail::every_kernels().front(), &tarnix::detail::scalar_kernels());
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
  EXPECT_NE(tarnix::detail::sse2_kernels(), nullptr);
#endif
  for (const auto* k : tarnix::detail::every_kernels()) std::printf("kernels: %s\n", k->name);
}

TEST(KernelAgreement, Blending) {
  kernel_cases::compare_blending(fail);
}

TEST(KernelAgreement, RowBlending) {
  kernel_cases::compare_row_blending(fail);
}

TEST(KernelAgreement, HorizontalResampling) {
  kernel_cases::compare_resampling(fail);
}

TEST(KernelAgreement, SamplesInsideTheTexture) {
  kernel_cases::compare_sampling(fail);
}

TEST(KernelAgreement, Unpremultiplying) {
  kernel_cases::compare_unpremultiplying(fail);
}

}  // namespace
