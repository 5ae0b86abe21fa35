// The service in the test process: a Service on 127.0.0.1 with a free port, its event loop on a
// thread of its own, and a plain blocking HTTP client that can also send malformed bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "net/web_form.h"
#include "net/web_records.h"
#include "net/web_requests.h"
#include "service/service.h"
#include "support/scratch_dir.h"

namespace welka::testing {

enum class Backend { Sqlite, Postgres };
inline void PrintTo(Backend b, std::ostream* out) {
  *out << (b == Backend::Sqlite ? "sqlite" : "postgresql");
}

// A member the field check accepts: city "Omsk", country "Russia" (1-001), sex "M", e-mail
// "a@b.ru", R01..R03 "xxx".
web::TQemUser TestUser(const std::string& nick, const std::string& pw);

// The database URL for a backend: a file in `dir`, or a fresh PostgreSQL schema.
std::string DatabaseFor(Backend backend, const std::filesystem::path& dir);

struct HttpReply {
  int status = 0;  // 0: no answer
  std::string headers;
  std::string body;
};

// Sends the bytes as they are and reads the answer to the end of the connection (10 s at most).
HttpReply RawHttp(std::uint16_t port, const std::string& bytes);
HttpReply Post(std::uint16_t port, std::string_view path, const std::string& body,
               std::string_view contentType = "application/x-www-form-urlencoded",
               std::string_view extraHeaders = "");
HttpReply Get(std::uint16_t port, std::string_view path, std::string_view extraHeaders = "");

class RunningService {
 public:
  // Options with the data folder, database and port filled in by the caller or by defaults:
  // cheap password hashes and no rate limits unless the options say otherwise.
  static service::ServiceOptions TestOptions(const std::filesystem::path& dir, std::string database);

  explicit RunningService(service::ServiceOptions options);
  ~RunningService();

  std::uint16_t port() const { return port_; }
  service::Service& service() { return *service_; }

  // A catalogue request: the form posted (percent-encoded) to its script; the reply body.
  std::string Ask(web::Request request, const web::Form& form);
  std::string Ask(web::Script script, const web::Form& form);

 private:
  std::unique_ptr<service::Service> service_;
  std::uint16_t port_ = 0;
  std::thread loop_;
};

}  // namespace welka::testing
