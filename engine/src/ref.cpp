// SPDX-License-Identifier: MIT
// Reference counting: an object is deleted when its last reference is released.
#include "tarnix/ref.h"

#include "autorelease_pool.h"
#include "tarnix/engine.h"

namespace tarnix {

// Deleted either by its last release or, in a failed factory, while the factory holds the only one.
Ref::~Ref() {
  assert(references_ <= 1 && "deleting an object that others still hold");
}

void Ref::release() {
  assert(references_ > 0 && "release of an object with no references left");
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  engine().pool().add(this);
  return this;
}

}  // namespace tarnix
