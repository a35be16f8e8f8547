// Every compositor kernel through every instruction set this build and CPU have (scalar, SSE2,
// AVX2), on the same random and edge inputs: each table must give exactly the scalar table's bytes
// (tolerance 0). Pixels are valid premultiplied RGBA (no channel above alpha), as textures are.
#include "kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using tarnix::detail::Kernels;

// Lengths around every block size the kernels use (2, 4, 8, 16 and 32 bytes or pixels).
constexpr int kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 67, 200};
constexpr std::uint32_t kOpacities[] = {0, 1, 2, 127, 128, 200, 254, 255};
constexpr std::uint32_t kRowWeights[] = {0, 1, 2, 127, 128, 129, 254, 255, 256};

std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return std::min(r, a) | std::min(g, a) << 8 | std::min(b, a) << 16 | a << 24;
}

// Pixels of one kind: random, or runs of the edge values (clear, opaque, alpha 1, white) that the
// block classification and the rounding are most likely to get wrong.
enum class Fill { Random, Edges, Blocks };

std::vector<std::uint32_t> pixels(int n, Fill fill, std::mt19937& rng) {
  static constexpr std::uint32_t kEdges[] = {0u,          0xFFFFFFFFu, 0xFF000000u, 0x01010101u,
                                             0x80808080u, 0xFF0000FFu, 0x7F000000u, 0x01000000u};
  std::uniform_int_distribution<std::uint32_t> byte(0, 255);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::uint32_t a = byte(rng);
    const std::uint32_t random = premultiplied(byte(rng), byte(rng), byte(rng), a);
    switch (fill) {
      case Fill::Random:
        out[i] = random;
        break;
      case Fill::Edges:
        out[i] = kEdges[byte(rng) % std::size(kEdges)];
        break;
      case Fill::Blocks:  // whole blocks of eight clear, opaque or mixed pixels
        out[i] = (i / 8) % 3 == 0 ? 0u : (i / 8) % 3 == 1 ? (random | 0xFF000000u) : random;
        break;
    }
  }
  return out;
}

std::uint8_t* bytes(std::vector<std::uint32_t>& v) {
  return reinterpret_cast<std::uint8_t*>(v.data());
}

// The tables to hold to the scalar one.
std::vector<const Kernels*> vector_tables() {
  const auto& all = tarnix::detail::every_kernels();
  return {all.begin() + 1, all.end()};
}

class KernelAgreement : public ::testing::Test {
 protected:
  const Kernels& scalar = tarnix::detail::scalar_kernels();
  std::mt19937 rng{20260};
  static constexpr Fill kFills[] = {Fill::Random, Fill::Edges, Fill::Blocks};

  // Runs `run(table, dst)` from the same destination for the scalar table and each other one.
  template <typename Run>
  void expect_same(const std::vector<std::uint32_t>& start, const Run& run,
                   const std::string& what) {
    std::vector<std::uint32_t> want = start;
    run(scalar, want);
    for (const Kernels* k : vector_tables()) {
      std::vector<std::uint32_t> got = start;
      run(*k, got);
      ASSERT_EQ(got, want) << k->name << ": " << what;
    }
  }
};

TEST_F(KernelAgreement, TheBuildHasItsInstructionSets) {
  EXPECT_EQ(tarnix::detail::every_kernels().front(), &scalar);
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
  EXPECT_NE(tarnix::detail::sse2_kernels(), nullptr);
#endif
  for (const Kernels* k : tarnix::detail::every_kernels()) std::printf("kernels: %s\n", k->name);
}

TEST_F(KernelAgreement, Blending) {
  for (Fill fill : kFills) {
    for (int n : kLengths) {
      const auto src = pixels(n, fill, rng), dst = pixels(n, Fill::Random, rng);
      const std::string what = "n " + std::to_string(n) + " fill " + std::to_string(int(fill));
      auto s = src;
      expect_same(
          dst, [&](const Kernels& k, auto& d) { k.blend_run(bytes(d), bytes(s), n); },
          "blend_run " + what);
      expect_same(
          dst, [&](const Kernels& k, auto& d) { k.blend_span(bytes(d), bytes(s), n); },
          "blend_span " + what);
      for (std::uint32_t opacity : kOpacities) {
        expect_same(
            dst,
            [&](const Kernels& k, auto& d) { k.blend_span_faded(bytes(d), bytes(s), n, opacity); },
            "blend_span_faded " + what + " opacity " + std::to_string(opacity));
      }
      for (std::uint32_t colour : {src.empty() ? 0u : src[0], 0x80000000u, 0xFFFFFFFFu, 0u}) {
        expect_same(
            dst, [&](const Kernels& k, auto& d) { k.blend_colour(bytes(d), colour, n); },
            "blend_colour " + what);
      }
    }
  }
}

TEST_F(KernelAgreement, RowBlending) {
  for (Fill fill : kFills) {
    for (int n : kLengths) {
      auto a = pixels(n, fill, rng), b = pixels(n, Fill::Random, rng);
      for (std::uint32_t f : kRowWeights) {
        // Every byte count, not only whole pixels: the row kernels work on bytes.
        for (std::size_t count : {std::size_t(n) * 4, std::size_t(n) * 4 / 3}) {
          expect_same(
              std::vector<std::uint32_t>(a.size()),
              [&](const Kernels& k, auto& out) {
                k.blend_rows(bytes(out), bytes(a), bytes(b), count, f);
              },
              "blend_rows n " + std::to_string(count) + " f " + std::to_string(f));
        }
      }
    }
  }
}

TEST_F(KernelAgreement, HorizontalResampling) {
  constexpr int kTexels = 41;
  for (Fill fill : kFills) {
    auto texels = pixels(kTexels, fill, rng);
    for (int n : kLengths) {
      // Columns forwards, backwards (mirrored) and at random; weights random and at the ends.
      std::vector<std::int32_t> column(n);
      std::vector<std::uint32_t> weight(n);
      std::vector<std::uint16_t> pair_weights(static_cast<std::size_t>(n) * 8);
      for (int i = 0; i < n; ++i) {
        const int pattern = i % 3;
        column[i] = pattern == 0   ? i % (kTexels - 1)
                    : pattern == 1 ? (kTexels - 2) - i % (kTexels - 1)
                                   : static_cast<int>(rng() % (kTexels - 1));
        weight[i] = i % 5 == 0 ? kRowWeights[i / 5 % std::size(kRowWeights)] : rng() % 257;
        std::fill_n(pair_weights.begin() + i * 8, 4, static_cast<std::uint16_t>(256 - weight[i]));
        std::fill_n(pair_weights.begin() + i * 8 + 4, 4, static_cast<std::uint16_t>(weight[i]));
      }
      const tarnix::detail::ColumnPlan plan{column.data(), weight.data(), pair_weights.data()};
      for (int first : {0, 1, 3}) {
        if (first > n) continue;
        expect_same(
            std::vector<std::uint32_t>(n, 0xDEADBEEFu),
            [&](const Kernels& k, auto& out) {
              k.resample_row(bytes(texels), plan, first, n, out.data());
            },
            "resample_row n " + std::to_string(n) + " from " + std::to_string(first));
      }
    }
  }
}

TEST_F(KernelAgreement, SamplesInsideTheTexture) {
  constexpr int kW = 37, kH = 29;
  std::uniform_real_distribution<double> step(-2.5, 2.5), unit(0, 1);
  for (Fill fill : kFills) {
    auto texels = pixels(kW * kH, fill, rng);
    const tarnix::detail::TexelSource t{bytes(texels), kW, kH};
    for (int round = 0; round < 300; ++round) {
      // A step that keeps eight samples inside, from a start that leaves room for them.
      const double du = round % 7 == 0 ? 0.0 : step(rng), dv = round % 11 == 0 ? 0.0 : step(rng);
      const double u0 = 8 * std::max(0.0, -du) + unit(rng) * (kW - 2 - 8 * std::abs(du));
      const double v0 = 8 * std::max(0.0, -dv) + unit(rng) * (kH - 2 - 8 * std::abs(dv));
      const auto u = tarnix::detail::to_fixed(u0), v = tarnix::detail::to_fixed(v0);
      const auto fu = tarnix::detail::to_fixed(du * 7 / 8),
                 fv = tarnix::detail::to_fixed(dv * 7 / 8);
      for (int n = 1; n <= 8; ++n) {
        expect_same(
            std::vector<std::uint32_t>(8, 0xDEADBEEFu),
            [&](const Kernels& k, auto& out) { k.sample_inside(t, u, v, fu, fv, n, out.data()); },
            "sample_inside n " + std::to_string(n) + " round " + std::to_string(round));
      }
    }
  }
}

}  // namespace
