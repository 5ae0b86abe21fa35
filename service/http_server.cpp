/*
 * Serves HTTP over Boost.Beast. HttpServer accepts sockets on a strand and gives each one a
 * Session that shares one Shared block: the handler, the per-path body limit, the limits, and a
 * live-session count checked against the connection cap. Each Session loops through ReadHeader,
 * OnHeader (which sets the body limit from the path), the body read, and Dispatch to the handler.
 * The handler's Respond callback posts back to the session's executor for Write or WriteFile, then
 * Send, then Log, and then either reads the next request or shuts the connection down with
 * Shutdown, Drain and Close. Files go out as byte slices through SliceFile, with ParseByteRange
 * choosing between 200, 206 and 416. A Session stays alive only through the shared_from_this
 * pointers captured by its pending operations.
 */
#include "service/http_server.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

namespace welka::service {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// A slice of an open file, as Beast's file body reads it: size() is the slice's length and reads
// start at the slice's first byte.
class SliceFile {
 public:
  using native_handle_type = int;
  // A default slice is closed (fd -1) and empty.
  SliceFile() = default;
  // Takes ownership of `fd`, which the destructor closes. It seeks to `first` so reads start
  // there; read_ counts bytes within the slice, not the file offset.
  SliceFile(int fd, std::uint64_t first, std::uint64_t length) : fd_(fd), length_(length) {
    ::lseek(fd_, static_cast<off_t>(first), SEEK_SET);
  }
  // The source is left with fd -1 so only one object closes the descriptor.
  SliceFile(SliceFile&& o) noexcept
      : fd_(std::exchange(o.fd_, -1)), length_(o.length_), read_(o.read_) {}
  // The self-move test keeps Close from shutting the descriptor this object is about to keep.
  SliceFile& operator=(SliceFile&& o) noexcept {
    if (this != &o) {
      Close();
      fd_ = std::exchange(o.fd_, -1);
      length_ = o.length_;
      read_ = o.read_;
    }
    return *this;
  }
  ~SliceFile() { Close(); }

  bool is_open() const { return fd_ >= 0; }
  void close(beast::error_code& ec) {
    Close();
    ec = {};
  }
  // A slice is made only by the constructor and read front to back, so opening and seeking are
  // refused.
  void open(const char*, beast::file_mode, beast::error_code& ec) {
    ec = beast::errc::make_error_code(beast::errc::operation_not_supported);
  }
  // Reports the slice's length, not the file's, so Beast reads at most `length` bytes.
  std::uint64_t size(beast::error_code& ec) const {
    ec = {};
    return length_;
  }
  std::uint64_t pos(beast::error_code& ec) const {
    ec = {};
    return read_;
  }
  void seek(std::uint64_t, beast::error_code& ec) {
    ec = beast::errc::make_error_code(beast::errc::operation_not_supported);
  }
  // Clamps each read to what remains of the slice. For example, with length 100 and 60 bytes read,
  // a request for 4096 reads at most 40. Once the slice is done, n is 0 and the call returns 0
  // with no error.
  std::size_t read(void* buffer, std::size_t n, beast::error_code& ec) {
    ec = {};
    const std::uint64_t left = length_ - read_;
    if (n > left) n = static_cast<std::size_t>(left);
    const ssize_t got = ::read(fd_, buffer, n);
    if (got < 0) {
      ec = beast::error_code(errno, beast::system_category());
      return 0;
    }
    // A zero read while bytes are still owed means the file ended before the slice did, which is
    // reported as an I/O error.
    if (got == 0 && n > 0) {  // the file shrank under us
      ec = beast::errc::make_error_code(beast::errc::io_error);
      return 0;
    }
    read_ += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
  }
  // The body is only ever read, so writes are refused.
  std::size_t write(const void*, std::size_t, beast::error_code& ec) {
    ec = beast::errc::make_error_code(beast::errc::operation_not_supported);
    return 0;
  }

 private:
  // Safe to call more than once: fd_ is reset to -1 after closing.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  std::uint64_t length_ = 0, read_ = 0;
};

using SliceBody = http::basic_file_body<SliceFile>;

// UTC time in ISO 8601 form with milliseconds, used at the start of each log line.
std::string Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The milliseconds since the epoch modulo 1000, which is the fraction of the current second.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  return buf;
}

// Log text: no control bytes, at most `max` bytes.
std::string Printable(std::string_view s, std::size_t max = 200) {
  std::string out;
  for (const char ch : s.substr(0, max)) {
    const auto c = static_cast<unsigned char>(ch);
    out += c < 0x20 || c == 0x7F ? '?' : ch;
  }
  return out;
}

}  // namespace

// For a 1000-byte file: "bytes=-200" gives 800..999, "bytes=500-" gives 500..999, "bytes=900-2000"
// is clamped to 900..999, and "bytes=1000-" gives {0, 0, false}, which WriteFile answers with 416.
std::optional<ByteRange> ParseByteRange(std::string_view header, std::uint64_t size) {
  if (!header.starts_with("bytes=")) return std::nullopt;
  const std::string_view spec = header.substr(6);
  if (spec.find(',') != std::string_view::npos) return std::nullopt;  // several ranges: whole file
  const std::size_t dash = spec.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view s) -> std::optional<std::uint64_t> {
    // At most 18 digits keeps n*10 + d below 2^64, so the accumulation cannot wrap.
    if (s.empty() || s.size() > 18) return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : s) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
  };
  const auto first = number(spec.substr(0, dash));
  const auto last = number(spec.substr(dash + 1));
  if (!first && !last) return std::nullopt;
  if (!first) {  // the last n bytes
    // "bytes=-0", or any suffix range on an empty file, cannot be satisfied.
    if (*last == 0 || size == 0) return ByteRange{0, 0, false};
    const std::uint64_t n = std::min(*last, size);
    return ByteRange{size - n, size - 1, true};
  }
  // A present but non-numeric last part, as in "bytes=5-x", makes the whole header ignored,
  // whereas an empty last part means "to the end".
  if (spec.substr(dash + 1).size() > 0 && !last) return std::nullopt;
  // A start at or past the end, or an end before the start, makes the range unsatisfiable.
  if (*first >= size || (last && *last < *first)) return ByteRange{0, 0, false};
  return ByteRange{*first, last ? std::min(*last, size - 1) : size - 1, true};
}

// Held by the server and by every Session through shared_ptr, so it lives as long as any session
// does. `sessions` is raised in the Session constructor, lowered in its destructor, and compared
// with limits.connections in Accept.
struct HttpServer::Shared {
  HttpHandler handler;
  BodyLimit bodyLimit;
  HttpLimits limits;
  std::atomic<std::size_t> sessions{0};
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::shared_ptr<HttpServer::Shared> shared)
      : stream_(std::move(socket)), shared_(std::move(shared)) {
    ++shared_->sessions;
    beast::error_code ec;
    const auto remote = stream_.socket().remote_endpoint(ec);
    if (!ec) {
      auto address = remote.address();
      if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
      peer_ = address.to_string();
    }
  }
  ~Session() { --shared_->sessions; }

  // Starts the first read on the socket's own strand executor, made in Accept, so all of this
  // session's handlers run one at a time.
  void Start() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
  }

 private:
  // Each request gets a fresh parser because a Beast parser handles a single message. The read
  // timeout also covers the idle time between keep-alive requests, since ReadHeader is reached
  // again after each reply.
  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_->limits.headerBytes));
    // The body's limit depends on the path, known only with the header: checked in OnHeader.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    stream_.expires_after(std::chrono::seconds(shared_->limits.readSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->OnHeader(ec);
                            });
  }

  // started_ marks when the header arrived, and the log's duration counts from there. A closed,
  // reset or idle connection ends silently with no reply and no log line; any other error gets 431
  // for an oversized header and 400 otherwise.
  void OnHeader(beast::error_code ec) {
    started_ = std::chrono::steady_clock::now();
    if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
        ec == asio::error::connection_reset || ec == asio::error::eof)
      return Shutdown();
    if (ec) return Refuse(ec == http::error::header_limit ? 431 : 400, "bad request header");
    const auto& header = parser_->get();
    const std::string_view target = header.target();
    // The path without its query is what bodyLimit, the handler and the log see.
    path_ = std::string(target.substr(0, target.find('?')));
    method_ = std::string(header.method_string());
    const std::size_t limit = shared_->bodyLimit(path_);
    // A declared Content-Length over the limit is refused before any body byte is read. A body
    // without a length is caught instead by body_limit during async_read.
    if (const auto length = parser_->content_length(); length && *length > limit)
      return Refuse(413, "body too large");
    parser_->body_limit(limit);
    // A request with no body is already complete after its header.
    if (parser_->is_done()) return Dispatch();
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (ec == http::error::body_limit) return self->Refuse(413, "body too large");
                       if (ec) return self->Shutdown();
                       self->Dispatch();
                     });
  }

  // Saves the Range header and keep-alive flag for the reply. The handler may answer from any
  // thread, because Respond posts Write back to this session's executor, and the captured `self`
  // keeps the session alive until the handler calls Respond.
  void Dispatch() {
    auto& message = parser_->get();
    keepAlive_ = message.keep_alive();
    range_ = std::string(message[http::field::range]);
    HttpRequest request;
    request.method = method_;
    request.path = path_;
    request.contentType = std::string(message[http::field::content_type]);
    request.forwardedFor = std::string(message["X-Forwarded-For"]);
    request.body = std::move(message.body());
    request.peer = peer_;
    // Removing the deadline lets a slow handler finish without the connection timing out; Send
    // sets a new deadline for the reply.
    stream_.expires_never();  // the handler's time is not the client's
    auto executor = stream_.get_executor();
    shared_->handler(std::move(request),
                     [self = shared_from_this(), executor](HttpResponse response) {
                       asio::post(executor, [self, r = std::move(response)]() mutable {
                         self->Write(std::move(r));
                       });
                     });
  }

  // A refusal always ends the connection, so Shutdown then drains any unread body. method_ becomes
  // "-" when the header never parsed, so the log line still has that field.
  void Refuse(int status, std::string note) {
    keepAlive_ = false;
    HttpResponse r;
    r.status = status;
    r.body = "bad request";
    r.note = std::move(note);
    if (method_.empty()) method_ = "-";
    Write(std::move(r));
  }

  // For HEAD, Content-Length is the body's length but no body is sent.
  void Write(HttpResponse r) {
    const bool head = method_ == "HEAD";
    if (r.file.kind == StaticFile::Kind::File) return WriteFile(std::move(r), head);
    auto res = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(r.status), 11);
    res->set(http::field::server, "welka-service");
    res->set(http::field::content_type, r.contentType);
    res->keep_alive(keepAlive_);
    const std::size_t length = r.body.size();
    if (!head) res->body() = std::move(r.body);
    res->content_length(length);
    Send(res, r.status, length, r.note, shared_->limits.writeSeconds);
  }

  // The reply owns r.file.fd. On a 416 it is closed here; otherwise the SliceFile takes it. For
  // example, range 900..999 of 1000 bytes gives length 100, status 206 and "bytes 900-999/1000".
  void WriteFile(HttpResponse r, bool head) {
    const std::uint64_t size = r.file.size;
    std::optional<ByteRange> range = ParseByteRange(range_, size);
    if (range && !range->satisfiable) {
      ::close(r.file.fd);
      auto res = std::make_shared<http::response<http::string_body>>(
          http::status::range_not_satisfiable, 11);
      res->set(http::field::content_range, "bytes */" + std::to_string(size));
      res->keep_alive(keepAlive_);
      res->content_length(0);
      return Send(res, 416, 0, r.note, shared_->limits.writeSeconds);
    }
    const std::uint64_t first = range ? range->first : 0;
    const std::uint64_t length = range ? range->last - range->first + 1 : size;
    const int status = range ? 206 : 200;
    auto res = std::make_shared<http::response<SliceBody>>(static_cast<http::status>(status), 11);
    res->set(http::field::server, "welka-service");
    res->set(http::field::content_type, r.file.contentType);
    res->set(http::field::accept_ranges, "bytes");
    if (range)
      res->set(http::field::content_range, "bytes " + std::to_string(range->first) + "-" +
                                               std::to_string(range->last) + "/" +
                                               std::to_string(size));
    res->keep_alive(keepAlive_);
    beast::error_code ec;
    // For HEAD the slice is given length 0, and only a header copy is sent. `res`, holding the
    // descriptor, is released when this function returns, which closes the file.
    res->body().reset(SliceFile(r.file.fd, first, head ? 0 : length), ec);
    res->content_length(length);
    if (head) {
      // A HEAD reply announces the length and sends no body.
      auto empty = std::make_shared<http::response<http::empty_body>>(res->base());
      return Send(empty, status, 0, r.note, shared_->limits.writeSeconds);
    }
    Send(res, status, length, r.note, shared_->limits.fileSeconds);
  }

  // `res` is captured by the completion handler so the response outlives the asynchronous write.
  // The deadline is writeSeconds for replies held in memory and fileSeconds for file bodies.
  template <typename Response>
  void Send(std::shared_ptr<Response> res, int status, std::uint64_t bytes, const std::string& note,
            int seconds) {
    stream_.expires_after(std::chrono::seconds(seconds));
    http::async_write(stream_, *res,
                      [self = shared_from_this(), res, status, bytes, note](beast::error_code ec,
                                                                            std::size_t) {
                        self->Log(status, bytes, note, ec);
                        // On keep-alive the next request is read with the same buffer_, which may
                        // already hold bytes of a pipelined request.
                        if (ec || !self->keepAlive_) return self->Shutdown();
                        self->ReadHeader();
                      });
  }

  // Logs one line per reply with the time, peer, method, path, status, bytes, elapsed milliseconds
  // and note, plus a marker when the write failed.
  void Log(int status, std::uint64_t bytes, const std::string& note, beast::error_code ec) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_)
            .count();
    std::fprintf(stderr, "%s %s %s %s %d %llu %.1fms %s%s\n", Timestamp().c_str(), peer_.c_str(),
                 Printable(method_, 16).c_str(), Printable(path_).c_str(), status,
                 static_cast<unsigned long long>(bytes), ms, Printable(note).c_str(),
                 ec ? " (write broken off)" : "");
  }

  // Ends the connection gracefully: no more sending, then what the client still sends (the rest
  // of a refused body) is read and dropped for a moment, so that closing does not reset the
  // connection before the client has read the reply.
  void Shutdown() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    // If the send side cannot be shut down, the socket is closed at once without draining.
    if (ec) return Close();
    drain_ = std::make_unique<std::array<char, 4096>>();
    Drain(0);
  }

  // Each read re-arms a 2-second deadline. Draining stops on any error, end of stream or timeout,
  // or once more than kDrainBytes have been read, and then the socket is closed.
  void Drain(std::size_t drained) {
    stream_.expires_after(std::chrono::seconds(2));
    stream_.async_read_some(asio::buffer(*drain_),
                            [self = shared_from_this(), drained](beast::error_code ec, std::size_t n) {
                              if (ec || drained + n > kDrainBytes) return self->Close();
                              self->Drain(drained + n);
                            });
  }

  void Close() {
    beast::error_code ec;
    stream_.socket().close(ec);
  }

  // 1 << 20 bytes, that is 1 MiB, as a cap on what Drain reads in total.
  static constexpr std::size_t kDrainBytes = 1 << 20;

  beast::tcp_stream stream_;
  std::shared_ptr<HttpServer::Shared> shared_;
  // Kept across requests on one connection, so leftover bytes from one read feed the next parse.
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string peer_ = "0.0.0.0", method_, path_, range_;
  bool keepAlive_ = true;
  // Allocated only when Shutdown starts draining.
  std::unique_ptr<std::array<char, 4096>> drain_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

// The acceptor runs on its own strand, and retry_ uses that same executor, so accept completions
// and retries never overlap.
HttpServer::HttpServer(asio::io_context& io, HttpHandler handler, BodyLimit bodyLimit,
                       HttpLimits limits)
    : io_(io),
      acceptor_(asio::make_strand(io)),
      retry_(acceptor_.get_executor()),
      shared_(std::make_shared<Shared>()) {
  shared_->handler = std::move(handler);
  shared_->bodyLimit = std::move(bodyLimit);
  shared_->limits = limits;
}

HttpServer::~HttpServer() { Close(); }

// Asking for port 0 lets the system pick a port, which is read back from local_endpoint and
// returned.
std::uint16_t HttpServer::Listen(const std::string& host, std::uint16_t port) {
  const tcp::endpoint endpoint(asio::ip::make_address(host), port);
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  Accept();
  return acceptor_.local_endpoint().port();
}

// Closing the acceptor completes the pending accept with operation_aborted and cancels a pending
// retry. Sessions already open carry on.
void HttpServer::Close() {
  beast::error_code ec;
  acceptor_.close(ec);
  retry_.cancel();
}

// Each accepted socket gets a new strand. Any other accept error waits 50 ms and tries again while
// the acceptor is open. At the connection cap, a new socket is closed at once with no reply, and
// accepting continues.
void HttpServer::Accept() {
  acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;  // closed
    if (ec) {
      retry_.expires_after(std::chrono::milliseconds(50));
      retry_.async_wait([this](beast::error_code e) {
        if (!e && acceptor_.is_open()) Accept();
      });
      return;
    }
    {
      if (shared_->sessions >= shared_->limits.connections) {
        beast::error_code ignored;
        socket.close(ignored);
      } else {
        std::make_shared<Session>(std::move(socket), shared_)->Start();
      }
    }
    Accept();
  });
}

}  // namespace welka::service
