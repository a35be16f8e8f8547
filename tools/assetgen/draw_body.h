// SPDX-License-Identifier: MIT
// The princess's bare body in design space: head with ears, nose and cheeks (eyes, brows and lips
// are layers), neck, shoulders and arms, and in the full view the legs and feet, in a slip of her
// colours. Clothes and hair use the same outlines to sit on her and to go behind her.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/look.h"
#include "tools/assetgen/paint_kit.h"

namespace assetgen {

void paint_body(cairo_t* cr, const Look& look, Rgb skin);

// The face's outline as a closed subpath.
void face_path(cairo_t* cr, const Look& look);
// Shoulders to the hips (full view) or to below the window (half view), arms left out.
void torso_path(cairo_t* cr, const Look& look, double grow = 0.0);
// The arm of `side` (0 left) as simple closed shapes, hand included; `grow` widens them.
std::vector<ShapeFn> arm_shapes(const Look& look, int side, double grow = 0.0);

// Her foot of `side` (0 left), toes pointing outwards, as a closed subpath widened by `grow`.
void foot_path(cairo_t* cr, const Figure& f, int side, double grow = 0.0);

// The simple shapes of her head, ears, neck, body and arms, widened by `grow` design units: what
// hair that falls behind her must stay off. Where `with_skirt` is set, also the room a skirt takes
// between waist and knees (full view).
std::vector<ShapeFn> body_envelope(const Look& look, double grow, bool with_skirt);

}  // namespace assetgen
