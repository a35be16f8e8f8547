// SPDX-License-Identifier: MIT
// The renderer's worker pool: every task of a job runs exactly once, on a thread the pool names,
// job after job, and a pool of one thread runs them all on the caller's.
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WorkerPoolTest, RunsEveryTaskOnceJobAfterJob) {
  for (int threads : {1, 2, 4}) {
    tarnix::detail::WorkerPool pool(threads);
#if TARNIX_THREADS
    EXPECT_EQ(pool.threads(), threads);
#endif
    for (int tasks : {0, 1, 3, 16, 100}) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
      std::atomic<bool> bad_thread{false};
      pool.run(tasks, [&](int task, int thread) {
        ++runs[static_cast<std::size_t>(task)];
        if (thread < 0 || thread >= pool.threads()) bad_thread = true;
      });
      for (int i = 0; i < tasks; ++i) {
        EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << threads << " threads, task " << i;
      }
      EXPECT_FALSE(bad_thread);
    }
  }
}

TEST(WorkerPoolTest, OneThreadRunsOnTheCaller) {
  tarnix::detail::WorkerPool pool(1);
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  pool.run(8, [&](int, int) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
  EXPECT_FALSE(elsewhere);
}

}  // namespace
