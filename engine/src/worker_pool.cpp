// SPDX-License-Identifier: MIT
// The worker pool: one job at a time, tasks handed out by an atomic counter, workers sleeping on a
// condition variable between jobs. A job's tasks write disjoint memory; the pool only orders them
// before run() returns.
#include "worker_pool.h"

#include <algorithm>
#include <atomic>

#if TARNIX_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace tarnix::detail {

#if TARNIX_THREADS

struct WorkerPool::Shared {
  std::mutex mutex;
  std::condition_variable wake, done;
  std::vector<std::thread> workers;
  // The current job: its tasks, the next one to hand out, how many workers are still in it.
  const std::function<void(int, int)>* task = nullptr;
  int tasks = 0;
  std::atomic<int> next{0};
  int busy = 0;
  std::uint64_t generation = 0;  // counts jobs, so a worker runs each one once
  bool stopping = false;

  void drain(int thread) {
    for (int i = next++; i < tasks; i = next++) (*task)(i, thread);
  }

  void work(int thread) {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || generation != seen; });
      if (stopping) return;
      seen = generation;
      lock.unlock();
      drain(thread);
      lock.lock();
      if (--busy == 0) done.notify_one();
    }
  }
};

WorkerPool::WorkerPool(int threads) : shared_(std::make_unique<Shared>()) {
  for (int i = 1; i < threads; ++i) {
    shared_->workers.emplace_back([s = shared_.get(), i] { s->work(i); });
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  for (std::thread& t : shared_->workers) t.join();
}

int WorkerPool::threads() const {
  return static_cast<int>(shared_->workers.size()) + 1;
}

void WorkerPool::run(int tasks, const std::function<void(int, int)>& task) {
  Shared& s = *shared_;
  if (s.workers.empty() || tasks <= 1) {
    for (int i = 0; i < tasks; ++i) task(i, 0);
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    s.task = &task;
    s.tasks = tasks;
    s.next = 0;
    s.busy = static_cast<int>(s.workers.size());
    ++s.generation;
  }
  s.wake.notify_all();
  s.drain(0);
  std::unique_lock lock(s.mutex);
  s.done.wait(lock, [&] { return s.busy == 0; });
  s.task = nullptr;
}

int WorkerPool::default_threads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 1, 4);
}

#else

struct WorkerPool::Shared {};

WorkerPool::WorkerPool(int) : shared_(std::make_unique<Shared>()) {}
WorkerPool::~WorkerPool() = default;

int WorkerPool::threads() const {
  return 1;
}

void WorkerPool::run(int tasks, const std::function<void(int, int)>& task) {
  for (int i = 0; i < tasks; ++i) task(i, 0);
}

int WorkerPool::default_threads() {
  return 1;
}

#endif

}  // namespace tarnix::detail
