// SPDX-License-Identifier: MIT
// The princesses' wardrobes, one table per dressing room, named by the registry of the princesses
// (dressup/princesses.h).
// Each is constant-initialised data: no name is built at run time.
#pragma once

#include "dressup/catalogue/catalogue.h"

namespace dressup {

extern const Catalogue kLevel1Catalogue;
extern const Catalogue kLevel2Catalogue;
extern const Catalogue kLevel3Catalogue;
extern const Catalogue kLevel4Catalogue;
extern const Catalogue kLevel5Catalogue;
extern const Catalogue kLevel6Catalogue;

}  // namespace dressup
