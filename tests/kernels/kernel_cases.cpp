// SPDX-License-Identifier: MIT
// The agreement cases: inputs drawn from a fixed seed, each case run from the same destination by
// the scalar table and by every other one.
#include "kernel_cases.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace kernel_cases {
namespace {

using tarnix::detail::Kernels;

// Lengths around every block size the kernels use (2, 4, 8, 16 and 32 bytes or pixels).
constexpr int kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 67, 200};
constexpr std::uint32_t kOpacities[] = {0, 1, 2, 127, 128, 200, 254, 255};
// Weights are in 256ths, so unlike an opacity a weight can reach 256, the end at which the other
// side counts for nothing.
constexpr std::uint32_t kRowWeights[] = {0, 1, 2, 127, 128, 129, 254, 255, 256};

// Clamping to alpha is what keeps the pixel valid: (200, 50, 10) with alpha 100 becomes (100, 50,
// 10, 100). Red goes in the low byte and alpha in the top one.
std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return std::min(r, a) | std::min(g, a) << 8 | std::min(b, a) << 16 | a << 24;
}

// Pixels of one kind: random, or the edge values (clear, opaque, alpha 1, white) that the block
// classification and the rounding are most likely to get wrong, or whole blocks of eight clear,
// opaque or mixed pixels.
enum class Fill { Random, Edges, Blocks };
constexpr Fill kFills[] = {Fill::Random, Fill::Edges, Fill::Blocks};

// The generator is shared with the caller, so a changed or added call shifts every input drawn
// after it. The standard library chooses how the distribution maps its draws, so another toolchain
// may see other pixels from the same seed; within one run all tables still share them.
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
        // The 256 byte values divide evenly among the eight edges, so none is favoured.
        out[i] = kEdges[byte(rng) % std::size(kEdges)];
        break;
      case Fill::Blocks:
        // Pixels 0 to 7 are clear, 8 to 15 opaque, 16 to 23 mixed, then clear again from 24.
        // Raising alpha to 255 keeps a pixel valid, since no channel can exceed it.
        out[i] = (i / 8) % 3 == 0 ? 0u : (i / 8) % 3 == 1 ? (random | 0xFF000000u) : random;
        break;
    }
  }
  return out;
}

// An empty vector may give a null pointer here, so at length 0 a kernel must not touch its
// buffers.
std::uint8_t* bytes(std::vector<std::uint32_t>& v) {
  return reinterpret_cast<std::uint8_t*>(v.data());
}

// Runs `run(table, dst)` from the same destination for the scalar table and each other one.
template <typename Run>
void expect_same(const std::vector<std::uint32_t>& start, const Run& run, const std::string& what,
                 const Mismatch& mismatch) {
  const auto& tables = tarnix::detail::every_kernels();
  std::vector<std::uint32_t> want = start;
  run(tarnix::detail::scalar_kernels(), want);
  // Entry 0 is taken to be the scalar table itself, so a build with no other table compares
  // nothing.
  for (std::size_t t = 1; t < tables.size(); ++t) {
    // Blending reads the destination as well as writing it, so each table needs a fresh copy of
    // the start.
    std::vector<std::uint32_t> got = start;
    run(*tables[t], got);
    // The whole buffer is compared, including pixels beyond the run. A mismatch does not end the
    // loop, so each failing table is reported.
    if (got != want) mismatch(*tables[t], what);
  }
}

// The fill is printed as its enum number: "blend_run n 17 fill 2" is the Blocks fill.
std::string named(const char* kernel, int n, Fill fill) {
  return std::string(kernel) + " n " + std::to_string(n) + " fill " +
         std::to_string(static_cast<int>(fill));
}

}  // namespace

void compare_blending(const Mismatch& mismatch) {
  std::mt19937 rng(20260);
  for (Fill fill : kFills) {
    for (int n : kLengths) {
      auto src = pixels(n, fill, rng);
      const auto dst = pixels(n, Fill::Random, rng);
      expect_same(
          dst, [&](const Kernels& k, auto& d) { k.blend_run(bytes(d), bytes(src), n); },
          named("blend_run", n, fill), mismatch);
      expect_same(
          dst, [&](const Kernels& k, auto& d) { k.blend_span(bytes(d), bytes(src), n); },
          named("blend_span", n, fill), mismatch);
      for (std::uint32_t opacity : kOpacities) {
        expect_same(
            dst,
            [&](const Kernels& k, auto& d) {
              k.blend_span_faded(bytes(d), bytes(src), n, opacity);
            },
            named("blend_span_faded", n, fill) + " opacity " + std::to_string(opacity), mismatch);
      }
      // An empty source has no first pixel, so clear stands in for it. The fixed colours are
      // half-transparent black, opaque white and clear.
      for (std::uint32_t colour : {src.empty() ? 0u : src[0], 0x80000000u, 0xFFFFFFFFu, 0u}) {
        expect_same(
            dst, [&](const Kernels& k, auto& d) { k.blend_colour(bytes(d), colour, n); },
            named("blend_colour", n, fill), mismatch);
      }
    }
  }
}

void compare_row_blending(const Mismatch& mismatch) {
  std::mt19937 rng(20261);
  for (Fill fill : kFills) {
    for (int n : kLengths) {
      auto a = pixels(n, fill, rng), b = pixels(n, Fill::Random, rng);
      for (std::uint32_t f : kRowWeights) {
        // Every byte count, not only whole pixels: the row kernels work on bytes.
        for (std::size_t count : {std::size_t(n) * 4, std::size_t(n) * 4 / 3}) {
          // For n 5 the counts are 20 and 6 bytes, the second ending inside a pixel. The output
          // always holds n zeroed pixels, so a table that writes past the count where the scalar
          // one does not is caught.
          expect_same(
              std::vector<std::uint32_t>(a.size()),
              [&](const Kernels& k, auto& out) {
                k.blend_rows(bytes(out), bytes(a), bytes(b), count, f);
              },
              named("blend_rows", static_cast<int>(count), fill) + " f " + std::to_string(f),
              mismatch);
        }
      }
    }
  }
}

void compare_resampling(const Mismatch& mismatch) {
  constexpr int kTexels = 41;
  std::mt19937 rng(20262);
  for (Fill fill : kFills) {
    auto texels = pixels(kTexels, fill, rng);
    for (int n : kLengths) {
      // Columns forwards, backwards (mirrored) and at random; weights random and at the ends.
      std::vector<std::int32_t> column(n);
      std::vector<std::uint32_t> weight(n);
      std::vector<std::uint16_t> pair_weights(static_cast<std::size_t>(n) * 8);
      for (int i = 0; i < n; ++i) {
        const int pattern = i % 3;
        // The three orders alternate within one row: column 3 reads texel 3 and column 4 reads
        // texel 35. Indices stop at kTexels - 2, which leaves a right-hand neighbour to blend
        // with.
        column[i] = pattern == 0   ? i % (kTexels - 1)
                    : pattern == 1 ? (kTexels - 2) - i % (kTexels - 1)
                                   : static_cast<int>(rng() % (kTexels - 1));
        // Every fifth column takes the next listed weight: column 5 gets 1, column 40 gets 256,
        // and column 45 starts over. The modulus is 257 so that random weights can reach 256 too.
        weight[i] = i % 5 == 0 ? kRowWeights[i / 5 % std::size(kRowWeights)] : rng() % 257;
        // The same weight again as eight 16-bit values, four for the left side and four for the
        // right: weight 64 gives 192 four times, then 64 four times. Both forms must agree, or
        // tables that read different ones would differ.
        std::fill_n(pair_weights.begin() + i * 8, 4, static_cast<std::uint16_t>(256 - weight[i]));
        std::fill_n(pair_weights.begin() + i * 8 + 4, 4, static_cast<std::uint16_t>(weight[i]));
      }
      // The plan only points into the three vectors, so they must outlive every run below.
      const tarnix::detail::ColumnPlan plan{column.data(), weight.data(), pair_weights.data()};
      for (int first : {0, 1, 3}) {
        // A start equal to n is kept on purpose as an empty run, for example from 3 with n 3.
        if (first > n) continue;
        // The marker fill makes a stray write before the first column visible.
        expect_same(
            std::vector<std::uint32_t>(n, 0xDEADBEEFu),
            [&](const Kernels& k, auto& out) {
              k.resample_row(bytes(texels), plan, first, n, out.data());
            },
            named("resample_row", n, fill) + " from " + std::to_string(first), mismatch);
      }
    }
  }
}

void compare_sampling(const Mismatch& mismatch) {
  constexpr int kW = 37, kH = 29;
  std::mt19937 rng(20263);
  std::uniform_real_distribution<double> step(-2.5, 2.5), unit(0, 1);
  for (Fill fill : kFills) {
    auto texels = pixels(kW * kH, fill, rng);
    const tarnix::detail::TexelSource t{bytes(texels), kW, kH};
    // Every seventh round has no step in u and every eleventh none in v. Rounds 0, 77, 154 and 231
    // have neither.
    for (int round = 0; round < 300; ++round) {
      // A step that keeps eight samples inside, from a start that leaves room for them.
      const double du = round % 7 == 0 ? 0.0 : step(rng), dv = round % 11 == 0 ? 0.0 : step(rng);
      // A negative step starts far enough in to walk back, a positive one stops short of the far
      // edge. With du -2, u0 lies between 16 and 35; with du 2, between 0 and 19. The 2 taken off
      // the width keeps room for the right-hand texel of a sample.
      const double u0 = 8 * std::max(0.0, -du) + unit(rng) * (kW - 2 - 8 * std::abs(du));
      const double v0 = 8 * std::max(0.0, -dv) + unit(rng) * (kH - 2 - 8 * std::abs(dv));
      const auto u = tarnix::detail::to_fixed(u0), v = tarnix::detail::to_fixed(v0);
      // The kernels get seven eighths of the step that room was kept for, which leaves slack for
      // rounding to fixed point: du 2 is passed as 1.75.
      const auto fu = tarnix::detail::to_fixed(du * 7 / 8);
      const auto fv = tarnix::detail::to_fixed(dv * 7 / 8);
      for (int n = 1; n <= 8; ++n) {
        expect_same(
            std::vector<std::uint32_t>(8, 0xDEADBEEFu),
            [&](const Kernels& k, auto& out) { k.sample_inside(t, u, v, fu, fv, n, out.data()); },
            named("sample_inside", n, fill) + " round " + std::to_string(round), mismatch);
      }
    }
  }
}

void compare_unpremultiplying(const Mismatch& mismatch) {
  // Pixel (c, a) holds c in red, 255 - c in green, c / 2 in blue and a in alpha.
  std::vector<std::uint32_t> every;
  for (std::uint32_t a = 0; a < 256; ++a) {
    for (std::uint32_t c = 0; c < 256; ++c)
      every.push_back(c | (255 - c) << 8 | (c / 2) << 16 | a << 24);
  }
  std::vector<std::uint32_t> want = every;
  // The scalar table is checked against the formula first, because expect_same below takes its
  // output as the truth.
  tarnix::detail::scalar_kernels().unpremultiply(bytes(want), bytes(want), want.size());
  for (std::size_t i = 0; i < every.size(); ++i) {
    const std::uint32_t a = every[i] >> 24;
    std::uint32_t expected = every[i];
    // Alpha 0 would divide by zero and alpha 255 changes nothing, so both are expected to come
    // through untouched.
    if (a != 0 && a != 255) {
      expected = a << 24;
      for (int shift : {0, 8, 16}) {
        const std::uint32_t c = (every[i] >> shift) & 0xFF;
        // Adding a / 2 rounds to nearest: c 64 with alpha 128 gives 16384 / 128 = 128. A channel
        // above alpha overshoots and is clamped: c 200 with alpha 100 gives 510, so 255.
        expected |= std::min(255u, (c * 255 + a / 2) / a) << shift;
      }
    }
    if (want[i] != expected) {
      // The index is a * 256 + c, so pixel 32832 is alpha 128 with c 64. One report is enough,
      // hence the break.
      mismatch(tarnix::detail::scalar_kernels(), "unpremultiply pixel " + std::to_string(i));
      break;
    }
  }
  expect_same(
      every, [&](const Kernels& k, auto& d) { k.unpremultiply(bytes(d), bytes(d), d.size()); },
      "unpremultiply every pair", mismatch);
  std::mt19937 rng(20261);
  for (Fill fill : kFills) {
    for (int n : kLengths) {
      auto src = pixels(n, fill, rng);
      expect_same(
          src, [&](const Kernels& k, auto& d) { k.unpremultiply(bytes(d), bytes(d), n); },
          named("unpremultiply in place", n, fill), mismatch);
      // The destination starts as unrelated pixels, so a table that skips clear or opaque ones
      // instead of copying them is caught; the in-place run above cannot show that.
      expect_same(
          pixels(n, Fill::Random, rng),
          [&](const Kernels& k, auto& d) { k.unpremultiply(bytes(d), bytes(src), n); },
          named("unpremultiply", n, fill), mismatch);
    }
  }
}

}  // namespace kernel_cases
