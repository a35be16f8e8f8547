// SPDX-License-Identifier: MIT
// Maps a princess number to her dressing room's scene factory: the one place where a row of the
// registry meets her room's class. The table is indexed by n - 1 and has a factory per row.
#include "dressup/rooms.h"

#include <array>

#include "dressup/level1.h"
#include "dressup/level2.h"
#include "dressup/level3.h"
#include "dressup/level4.h"
#include "dressup/level5.h"
#include "dressup/level6.h"
#include "dressup/princesses.h"

namespace {

using SceneFactory = tarnix::Scene* (*)();
constexpr SceneFactory kRoomScenes[] = {&level1::scene, &level2::scene, &level3::scene,
                                        &level4::scene, &level5::scene, &level6::scene};
static_assert(std::size(kRoomScenes) == dressup::kPrincesses.size(),
              "rooms: every princess of the registry needs her room's scene factory, in order");

}  // namespace

tarnix::Scene* princess_scene(int n) {
  if (n < 1 || n > dressup::kPrincessCount) return nullptr;
  return kRoomScenes[static_cast<std::size_t>(n - 1)]();
}
