// The whole service in one object: the data folder, the database (schema migrated), the worker
// threads, the club's request handlers, the static files and the HTTP server on one io_context.
// The tournament table servers run on the same io_context (io()).
//
// Start-up: the constructor prepares the data folder and the database; Listen binds; Run runs the
// event loop until Stop (safe from any thread or a signal handler on the loop). After Run returns,
// Shutdown lets every queued job finish its transaction, so nothing is left half-written.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "service/club.h"
#include "service/http_server.h"
#include "service/passwords.h"
#include "service/static_files.h"
#include "service/work_pool.h"

namespace welka::service {

struct ServiceOptions {
  std::filesystem::path dataDir;
  std::string listenHost = "127.0.0.1";
  std::uint16_t listenPort = 8086;
  std::string database;      // empty: sqlite:DIR/welka.db
  int tourPortBase = -1;     // -1: the listen port
  std::string publicHost;    // empty: the listen host
  HashCost hashCost = kDefaultHashCost;
  Limits limits;
  int workers = 0;           // 0: two per core, at least four
};

// A start-up failure, said in one line.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Service {
 public:
  explicit Service(ServiceOptions options);  // throws StartError
  ~Service();

  std::uint16_t Listen();  // throws StartError; returns the bound port
  void Run();
  void Stop();
  void Shutdown();

  boost::asio::io_context& io() { return io_; }
  WorkPool& pool() { return *pool_; }
  Club& club() { return *club_; }
  const ServiceOptions& options() const { return options_; }
  std::uint16_t port() const { return port_; }

 private:
  void Handle(HttpRequest&& request, Respond respond);
  void SchedulePurge();

  ServiceOptions options_;
  boost::asio::io_context io_{1};
  std::unique_ptr<Passwords> passwords_;
  std::unique_ptr<WorkPool> pool_;
  std::unique_ptr<Club> club_;
  std::unique_ptr<StaticFiles> files_;
  std::unique_ptr<HttpServer> http_;
  boost::asio::steady_timer purge_{io_};
  std::uint16_t port_ = 0;
};

// The caller's address: the connection's, or, from a proxy on this machine, the last address of
// its X-Forwarded-For header.
std::string CallerAddress(const std::string& peer, std::string_view forwardedFor);

}  // namespace welka::service
