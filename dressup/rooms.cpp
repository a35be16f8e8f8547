// SPDX-License-Identifier: MIT
// Maps a princess number to her dressing room's scene factory.
// The table is indexed by n - 1; anything outside it is refused with null.
#include "dressup/rooms.h"

#include <array>

#include "dressup/level1.h"
#include "dressup/level2.h"
#include "dressup/level3.h"
#include "dressup/level4.h"
#include "dressup/level5.h"
#include "dressup/level6.h"

namespace {

using SceneFactory = tarnix::Scene* (*)();
constexpr std::array<SceneFactory, 6> kRoomScenes = {
    &level1::scene, &level2::scene, &level3::scene, &level4::scene, &level5::scene, &level6::scene};

}  // namespace

tarnix::Scene* princess_scene(int n) {
  if (n < 1 || n > static_cast<int>(kRoomScenes.size())) return nullptr;
  return kRoomScenes[static_cast<std::size_t>(n - 1)]();
}
