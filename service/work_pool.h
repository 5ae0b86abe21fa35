// The threads that do the service's blocking work (database statements, password hashes), each
// with a database connection of its own, so that the event loop never waits for them. Jobs queue
// up to a bound; a full queue refuses at once (the caller answers "busy") instead of letting
// latency grow without end.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "service/sql.h"
#include "service/store.h"

namespace welka::service {

class WorkPool {
 public:
  using Job = std::function<void(Store&)>;
  using Opener = std::function<std::unique_ptr<SqlConnection>()>;

  // Opens all connections first (an SqlError leaves the constructor), then starts the threads.
  WorkPool(int threads, const Opener& open, std::size_t maxQueue);
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  // False when the queue is full or the pool is stopping.
  bool Submit(Job job);
  // Runs every queued job to its end, then joins the threads. Idempotent.
  void Stop();

 private:
  void Work(std::size_t index);

  std::vector<std::unique_ptr<SqlConnection>> connections_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::size_t maxQueue_;
  bool stopping_ = false;
};

}  // namespace welka::service
