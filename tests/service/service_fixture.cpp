/*
 * Drives the service through a real loopback socket. RawHttp writes bytes as given and parses the
 * first reply, and Post and Get build minimal HTTP/1.1 requests on top of it. RunningService owns
 * a Service, takes its port from Listen and runs its event loop on a thread of its own. Ask posts
 * a form to a script and expects status 200. Teardown must stop the loop, join the thread and only
 * then shut the service down.
 */
#include "service_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "postgres.h"

namespace welka::testing {

web::TQemUser TestUser(const std::string& nick, const std::string& pw) {
  web::TQemUser u;
  u.Nick = nick;
  u.Pw = pw;
  u.City = "Omsk";
  u.Country1 = "Russia";
  u.Country2 = "1-001";
  u.Sex = "M";
  u.EMail = "a@b.ru";
  u.R01 = u.R02 = u.R03 = "xxx";
  return u;
}

// Only Postgres asks NewPostgresDatabase for a fresh database. Every other backend gets a
// "sqlite:" URL naming welka.db inside `dir`.
std::string DatabaseFor(Backend backend, const std::filesystem::path& dir) {
  if (backend == Backend::Postgres) return NewPostgresDatabase();
  return "sqlite:" + (dir / "welka.db").string();
}

// The reply keeps status 0 when the connect fails or no complete header block arrives.
HttpReply RawHttp(std::uint16_t port, const std::string& bytes) {
  HttpReply reply;
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The 10 s send and receive timeouts make a silent server end the loops below, because recv then
  // fails, instead of hanging the test.
  timeval timeout{10, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return reply;
  }
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a socket the server already closed return an error instead of
    // raising SIGPIPE, which would end the test process.
    const ssize_t n = ::send(s, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may close early (a refused body): read what it said
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(s, SHUT_WR);  // nothing more comes: a server waiting for more sees the end at once
  // Read to the end of the connection, or of the first reply when the server keeps the
  // connection open (its Content-Length says where that is).
  std::string in;
  char buf[65536];
  while (true) {
    const ssize_t n = ::recv(s, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, static_cast<std::size_t>(n));
    // Nothing can be decided before the whole header block has arrived.
    const std::size_t end = in.find("\r\n\r\n");
    if (end == std::string::npos) continue;
    std::string head = in.substr(0, end);
    // Headers are lowercased so that "Content-Length" matches in any case. The offset 18 is the
    // length of "\r\ncontent-length: ". For example, with "Content-Length: 5" reading stops once 5
    // body bytes follow the blank line. Without the header, reading goes on until the connection
    // closes.
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t length = head.find("\r\ncontent-length: ");
    if (length != std::string::npos &&
        in.size() >= end + 4 + std::stoull(head.substr(length + 18)))
      break;
  }
  ::close(s);
  const std::size_t end = in.find("\r\n\r\n");
  // The shortest useful status line is 12 bytes, as in "HTTP/1.1 200", and bytes 9 to 11 hold the
  // code.
  if (in.size() < 12 || end == std::string::npos) return reply;
  reply.status = std::atoi(in.substr(9, 3).c_str());
  reply.headers = in.substr(0, end);
  reply.body = in.substr(end + 4);
  return reply;
}

// `extraHeaders` is inserted just before the blank line, so each header in it must end with its
// own "\r\n".
HttpReply Post(std::uint16_t port, std::string_view path, const std::string& body,
               std::string_view contentType, std::string_view extraHeaders) {
  return RawHttp(port, "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                           "User-Agent: QemSpecAccess\r\nConnection: close\r\nContent-Type: " +
                           std::string(contentType) + "\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n" + std::string(extraHeaders) +
                           "\r\n" + body);
}

HttpReply Get(std::uint16_t port, std::string_view path, std::string_view extraHeaders) {
  return RawHttp(port, "GET " + std::string(path) +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                           std::string(extraHeaders) + "\r\n");
}

// Port 0 lets the system pick a free port, which Listen reports. kTestHashCost keeps password
// hashing cheap, and Limits::Off disables rate limits.
service::ServiceOptions RunningService::TestOptions(const std::filesystem::path& dir,
                                                    std::string database) {
  service::ServiceOptions o;
  o.dataDir = dir;
  o.database = std::move(database);
  o.listenHost = "127.0.0.1";
  o.listenPort = 0;
  o.hashCost = service::kTestHashCost;
  o.limits = service::Limits::Off();
  o.workers = 4;
  return o;
}

RunningService::RunningService(service::ServiceOptions options)
    : service_(std::make_unique<service::Service>(std::move(options))) {
  // Listen runs before the loop thread starts, so port() is valid as soon as the constructor
  // returns.
  port_ = service_->Listen();
  loop_ = std::thread([this] { service_->Run(); });
}

RunningService::~RunningService() {
  // Stop lets Run return so that join can finish. Shutdown comes only after the loop thread is
  // gone.
  service_->Stop();
  loop_.join();
  service_->Shutdown();
}

std::string RunningService::Ask(web::Request request, const web::Form& form) {
  return Ask(web::InfoOf(request).script, form);
}

std::string RunningService::Ask(web::Script script, const web::Form& form) {
  // EXPECT rather than ASSERT: the body is returned even on another status, so the caller's checks
  // still run and the failure is recorded.
  const HttpReply r = Post(port_, web::ScriptPath(script), web::EncodeFormBody(form));
  EXPECT_EQ(r.status, 200) << r.body;
  return r.body;
}

}  // namespace welka::testing
