// SPDX-License-Identifier: MIT
// The autorelease pool: objects handed to it lose one reference when it is drained (once a frame).
// Releasing may free objects that autorelease others; drain() runs until the pool is empty.
#pragma once

#include <cstddef>
#include <vector>

namespace tarnix {

class Ref;

class AutoreleasePool {
 public:
  AutoreleasePool() = default;
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  void add(Ref* object);
  // Releases every object added so far, including those added while draining.
  void drain();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace tarnix
