// SPDX-License-Identifier: MIT
// Intrusive reference counting with an autorelease pool drained once per frame.
// A factory returns an object whose one reference belongs to the pool; whoever keeps it retains it.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

namespace tarnix {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++references_; }
  // Drops one reference; the object is deleted when none is left.
  void release();
  // Hands one reference to the current autorelease pool, which releases it when drained.
  Ref* autorelease();
  std::uint32_t reference_count() const { return references_; }

 protected:
  Ref() = default;

 private:
  std::uint32_t references_ = 1;
};

// Owning smart pointer over Ref (retains on copy, releases on destruction).
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor)
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~RefPtr() {
    if (p_) p_->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { *this = RefPtr(); }

 private:
  T* p_ = nullptr;
};

}  // namespace tarnix
