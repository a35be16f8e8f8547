// SPDX-License-Identifier: MIT
// Looks up a princess's wardrobe by level number; levels outside 1..6 are a programmer error.
#include "dressup/catalogue/catalogue.h"

#include <array>
#include <cassert>

#include "dressup/catalogue/levels.h"

namespace dressup {

const Catalogue& catalogue(int level) {
  static constexpr std::array<const Catalogue*, 6> kLevels = {&kLevel1Catalogue, &kLevel2Catalogue,
                                                              &kLevel3Catalogue, &kLevel4Catalogue,
                                                              &kLevel5Catalogue, &kLevel6Catalogue};
  assert(level >= 1 && level <= 6 && "catalogue: level must be 1..6");
  return *kLevels[static_cast<std::size_t>(level - 1)];
}

}  // namespace dressup
