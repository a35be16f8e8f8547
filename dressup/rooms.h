// SPDX-License-Identifier: MIT
// The way into the dressing rooms by princess number, for the carousel.
// Numbers outside the registry (dressup/princesses.h) give null, never a half-built scene.
#pragma once

#include "tarnix/scene.h"

// A new scene holding princess n's dressing room (level1 ... level6); null when n is no princess or
// the room cannot be built.
tarnix::Scene* princess_scene(int n);
