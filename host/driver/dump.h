// SPDX-License-Identifier: MIT
// The state dump that tests and tools read: one JSON object whose keys stay stable (time, frame,
// window, screen, transition, nodes, log, host_calls, audio, settings, textures).
#pragma once

#include <nlohmann/json.hpp>

namespace driver {

class GameRunner;

nlohmann::ordered_json dump_state(GameRunner& runner);

}  // namespace driver
