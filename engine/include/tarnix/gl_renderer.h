// SPDX-License-Identifier: MIT
// The GPU path: an engine's renderer drawing with OpenGL ES 3.0 (WebGL2 in the browser) in the
// context the host made current. Every call here needs that context current on this thread.
#pragma once

#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace tarnix {

class Engine;

// From the next frame on, `engine`'s renderer draws on the GPU, freeing each uploaded texture when
// the texture cache lets it go. False, with one log line, when the context cannot (no ES 3.0
// shading language): the software compositor stays.
bool use_gl_renderer(Engine& engine);
// Back to the software compositor; the GL objects are deleted (the context must still be current).
void use_software_renderer(Engine& engine);

// The pixels of a GPU frame, read back with glReadPixels: premultiplied RGBA8, row 0 at the top.
Image read_gl_frame(const GlFrame& frame);

}  // namespace tarnix
