// SPDX-License-Identifier: MIT
// Pictures that arrive after a scene was built (a host that fetches them while the game runs):
// every empty sprite and image item of a tree that waits for an image takes it once its file is
// there, with the size it would have had, so the scene then looks and answers touches as if it had
// been.
#pragma once

namespace tarnix {

class Node;

// Walks `root` and everything under it; the number of nodes that took a picture.
int put_on_arrived_pictures(Node& root);

}  // namespace tarnix
