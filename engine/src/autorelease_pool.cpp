// SPDX-License-Identifier: MIT
// The autorelease pool: one pending release per add, all applied by drain().
#include "autorelease_pool.h"

#include <cassert>
#include <utility>

#include "tarnix/ref.h"

namespace tarnix {

AutoreleasePool::~AutoreleasePool() {
  drain();
}

void AutoreleasePool::add(Ref* object) {
  assert(object && "autorelease of a null object");
  objects_.push_back(object);
}

void AutoreleasePool::drain() {
  while (!objects_.empty()) {
    std::vector<Ref*> batch = std::exchange(objects_, {});
    for (Ref* object : batch) object->release();
  }
}

}  // namespace tarnix
