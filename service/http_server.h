// The HTTP side of the service on Boost.Beast: one acceptor and one session object per connection
// on the service's io_context (no thread per connection), keep-alive, a time-out on every read
// and write, header and body limits decided before the body is read, byte ranges for files, and a
// log line per request on standard error.
//
// What a request means is the handler's business: it gets the request and a function to call
// once with the response, from any thread (the session hops back to its own executor).
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "service/static_files.h"

namespace welka::service {

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // the target without its query
  std::string contentType;
  std::string forwardedFor;  // X-Forwarded-For, as sent
  std::string body;
  std::string peer;  // the connection's remote address
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=windows-1251";
  std::string body;
  StaticFile file;   // a file to send instead of the body (kind File)
  std::string note;  // for the log line
};

using Respond = std::function<void(HttpResponse)>;
using HttpHandler = std::function<void(HttpRequest&&, Respond)>;
// The largest body a request to this path may carry.
using BodyLimit = std::function<std::size_t(std::string_view path)>;

struct HttpLimits {
  std::size_t headerBytes = 8 * 1024;
  int readSeconds = 30;    // a request's header and body, and the idle time between requests
  int writeSeconds = 30;   // a reply held in memory
  int fileSeconds = 600;   // a file
  std::size_t connections = 4096;
};

class HttpServer {
 public:
  HttpServer(boost::asio::io_context& io, HttpHandler handler, BodyLimit bodyLimit,
             HttpLimits limits = {});
  ~HttpServer();

  // Binds and starts accepting; returns the port (useful when 0 was asked). Throws
  // boost::system::system_error.
  std::uint16_t Listen(const std::string& host, std::uint16_t port);
  // Stops accepting new connections.
  void Close();

  struct Shared;

 private:
  void Accept();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer retry_;  // after an accept error (out of descriptors), wait a little
  std::shared_ptr<Shared> shared_;
};

// A single byte range of a Range header for a file of `size` bytes: nullopt when the header is
// absent or not a single "bytes=" range (the whole file is sent); {0, 0, false} when it cannot be
// satisfied.
struct ByteRange {
  std::uint64_t first = 0, last = 0;  // inclusive
  bool satisfiable = true;
};
std::optional<ByteRange> ParseByteRange(std::string_view header, std::uint64_t size);

}  // namespace welka::service
