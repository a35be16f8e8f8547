// SPDX-License-Identifier: MIT
// A small pool of worker threads the renderer owns: started once, then woken for each parallel job
// (no thread per frame). run() hands out tasks 0..n-1, the calling thread taking its share, and
// returns when every task is done. In a build without threads (the web build without pthreads)
// the pool has no workers and run() does every task on the calling thread.
#pragma once

#include <functional>
#include <memory>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define TARNIX_THREADS 1
#endif

namespace tarnix::detail {

class WorkerPool {
 public:
  // `threads` counting the caller: threads - 1 workers (none when threads <= 1 or without threads).
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The threads a job runs on, the caller included.
  int threads() const;
  // Calls task(i, thread) for every i in [0, tasks), thread in [0, threads()) telling which
  // thread runs it (0: the caller); returns when all are done. Not reentrant.
  void run(int tasks, const std::function<void(int task, int thread)>& task);

  // Threads worth starting on this machine: a few, leaving cores to the rest of the system.
  static int default_threads();

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace tarnix::detail
