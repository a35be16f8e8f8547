// SPDX-License-Identifier: MIT
// Looks up a princess's wardrobe in the registry of the princesses; a number outside it is a
// programmer error.
#include "dressup/catalogue/catalogue.h"

#include "dressup/princesses.h"

namespace dressup {

const Catalogue& catalogue(int level) {
  return *princess(level).catalogue;
}

}  // namespace dressup
