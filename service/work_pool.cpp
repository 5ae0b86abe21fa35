/*
 * Runs queued jobs on a fixed set of threads, each bound to its own SqlConnection. The constructor
 * opens every connection before starting any thread, and a thread's index selects its connection.
 * Submit appends under the mutex within maxQueue and wakes one worker. A worker pops one job at a
 * time and runs it outside the lock with a Store over its connection. Stop sets stopping_ and
 * wakes all workers, which drain the queue before exiting and being joined.
 */
#include "service/work_pool.h"

#include <cstdio>
#include <exception>

namespace welka::service {

WorkPool::WorkPool(int threads, const Opener& open, std::size_t maxQueue) : maxQueue_(maxQueue) {
  for (int i = 0; i < threads; ++i) connections_.push_back(open());
  for (std::size_t i = 0; i < connections_.size(); ++i) threads_.emplace_back(&WorkPool::Work, this, i);
}

WorkPool::~WorkPool() { Stop(); }

bool WorkPool::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || queue_.size() >= maxQueue_) return false;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void WorkPool::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

void WorkPool::Work(std::size_t index) {
  Store store(*connections_[index]);
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping and nothing left
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      job(store);
    } catch (const std::exception& e) {
      // Jobs answer their own failures; this is the last guard of the thread.
      std::fprintf(stderr, "welka-service: a job failed: %s\n", e.what());
    }
  }
}

}  // namespace welka::service
