// SPDX-License-Identifier: MIT
// What every fuzz target shares: one engine context (a 32 x 32 frame showing an empty scene of the
// 768 x 1024 design space), a scratch directory for the files a target writes, and the check that
// stops the run with a message when a property fails, so that libFuzzer keeps the input.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tarnix/engine.h"

namespace fuzz {

// Made on first use, kept for the process; its log is cleared before every input.
tarnix::Engine& engine();
// A directory of its own (on /dev/shm where that exists, so that a flush costs no disk sync).
const std::string& scratch_dir();

// Aborts with `what` when `ok` is false.
void require(bool ok, std::string_view what);
// Replaces the file with exactly `bytes`; aborts when it cannot.
void write_file(const std::string& path, std::span<const std::uint8_t> bytes);

// One frame: the autorelease pool is drained and the empty scene drawn.
void frame(float seconds = 0.0f);

}  // namespace fuzz
