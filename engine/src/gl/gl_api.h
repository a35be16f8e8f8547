// SPDX-License-Identifier: MIT
// The one OpenGL ES 3.0 header every GL file includes: Mesa's on the desktop, emscripten's (WebGL2)
// in the browser, a phone's own later. Nothing here may need more than ES 3.0 gives.
#pragma once

#include <GLES3/gl3.h>
