// SPDX-License-Identifier: MIT
// The game's entry from a host: the surface initialisation that launches it, and its end for
// in-process hosts. The host's callbacks are in app/host_callbacks.h. All run on the engine's
// thread.
#pragma once

// First call: creates the view and the application and launches it. Later calls only rebuild the
// drawing state after the host recreated its drawing context; the running scene is untouched.
void wardrova_surface_init(int width, int height);
// Destroys the application object made by the first surface initialisation. A phone never calls
// it (the process ends); in-process hosts call it before they destroy the engine context.
void wardrova_shutdown();
