// SPDX-License-Identifier: MIT
// Everything the game uses of the engine.
#pragma once

#include "tarnix/actions.h"
#include "tarnix/application.h"
#include "tarnix/arrived_pictures.h"
#include "tarnix/director.h"
#include "tarnix/engine.h"
#include "tarnix/layer.h"
#include "tarnix/menu.h"
#include "tarnix/render_target.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/transitions.h"
