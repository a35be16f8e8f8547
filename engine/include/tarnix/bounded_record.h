// SPDX-License-Identifier: MIT
// The most recent entries of a record kept for the life of the process (the log, the host calls):
// at most `capacity` of them; the oldest is dropped, and counted, to make room for a new one.
#pragma once

#include <cassert>
#include <cstddef>
#include <deque>
#include <utility>

namespace tarnix {

template <typename T>
class BoundedRecord {
 public:
  explicit BoundedRecord(std::size_t capacity) : capacity_(capacity) {
    assert(capacity > 0 && "BoundedRecord: a record keeps at least one entry");
  }

  // Adds an entry, dropping the oldest when full; returns the entry's serial number (entries are
  // numbered from 0 in the order added, and keep their number when older ones go).
  std::size_t push_back(T entry) {
    if (entries_.size() == capacity_) {
      entries_.pop_front();
      ++first_serial_;
      ++dropped_;
    }
    entries_.push_back(std::move(entry));
    return first_serial_ + entries_.size() - 1;
  }
  // The entry with that serial number; null once it has been dropped or cleared.
  T* find(std::size_t serial) {
    if (serial < first_serial_ || serial - first_serial_ >= entries_.size()) return nullptr;
    return &entries_[serial - first_serial_];
  }
  // Forgets every entry on purpose (not counted as dropped).
  void clear() {
    first_serial_ += entries_.size();
    entries_.clear();
  }

  const std::deque<T>& entries() const { return entries_; }
  // For changing entries in place; adding goes through push_back.
  typename std::deque<T>::iterator begin() { return entries_.begin(); }
  typename std::deque<T>::iterator end() { return entries_.end(); }
  // Entries dropped to make room, over the record's life.
  std::size_t dropped() const { return dropped_; }

 private:
  std::size_t capacity_;
  std::size_t first_serial_ = 0;  // the serial number of entries_.front()
  std::size_t dropped_ = 0;
  std::deque<T> entries_;
};

}  // namespace tarnix
