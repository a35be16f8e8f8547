// SPDX-License-Identifier: MIT
// The kernel agreement cases, without a test framework so that the native suite and the web build
// run the same ones: every kernel of every table this build and CPU have, on the same random and
// edge inputs, against the scalar table's bytes. Pixels are valid premultiplied RGBA (no channel
// above alpha), as textures are.
#pragma once

#include <functional>
#include <string>

#include "cpu/kernels.h"

namespace kernel_cases {

// Called once for each table and case whose output differs from the scalar table's.
using Mismatch = std::function<void(const tarnix::detail::Kernels& table, const std::string& what)>;

// Source-over: plain runs, spans with clear and opaque blocks, faded spans, colour over pixels.
void compare_blending(const Mismatch& mismatch);
// One texel row blended into the next, by every weight, on byte counts of every remainder.
void compare_row_blending(const Mismatch& mismatch);
// Horizontal resampling over column plans forwards, mirrored and at random.
void compare_resampling(const Mismatch& mismatch);
// Groups of up to eight bilinear samples inside a texture, at steps in every direction.
void compare_sampling(const Mismatch& mismatch);
// Premultiplied to straight alpha: every (channel, alpha) pair, even channels above alpha, against
// the formula itself; then runs of every fill, in place and into another buffer.
void compare_unpremultiplying(const Mismatch& mismatch);

}  // namespace kernel_cases
