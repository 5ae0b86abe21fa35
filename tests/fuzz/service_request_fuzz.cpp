// libFuzzer target for everything welka-service does with a request's bytes: the HTTP parser
// (Boost.Beast, with the service's limits), the form and multipart parsers, the club's handlers on
// an in-memory database, the static-file resolver, byte ranges, and the reply readers. Built and
// run by tests/fuzz/run-service-fuzz.sh (not part of ctest).
//
// The first byte chooses what the rest is fed to; each path also checks the properties that must
// hold for every input (a reply never spells a marker inside a field; escaping round-trips).
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "net/web_form.h"
#include "net/web_records.h"
#include "net/web_reply.h"
#include "net/web_requests.h"
#include "service/club.h"
#include "service/http_server.h"
#include "service/multipart.h"
#include "service/passwords.h"
#include "service/schema.h"
#include "service/static_files.h"
#include "service/store.h"

namespace {

using namespace welka;
using namespace welka::service;

struct World {
  std::filesystem::path dir;
  std::unique_ptr<SqlConnection> db;
  std::unique_ptr<Store> store;
  Passwords passwords{kTestHashCost};
  std::unique_ptr<Club> club;
  std::unique_ptr<StaticFiles> files;

  World() {
    char pattern[] = "/tmp/welka-fuzz-XXXXXX";
    dir = ::mkdtemp(pattern);
    for (const auto folder : StaticFiles::Folders()) std::filesystem::create_directories(dir / folder);
    db = OpenDatabase("sqlite::memory:");
    Migrate(*db);
    store = std::make_unique<Store>(*db);
    ClubConfig config;
    config.dataDir = dir;
    config.limits = Limits::Off();
    club = std::make_unique<Club>(config, passwords);
    files = std::make_unique<StaticFiles>(dir, "http://127.0.0.1:8086");
    // One account, so that sign-ins and rated games reach past the password.
    web::TQemUser u;
    u.Nick = "Bob";
    u.Pw = "pw1234";
    u.City = "Omsk";
    u.Country1 = "Russia";
    u.Country2 = "1-001";
    u.Sex = "M";
    u.EMail = "b@x.ru";
    club->Handle(web::Script::Account, web::CreateAccountForm(u), {"127.0.0.1", 1}, *store);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// A club reply: markers only where the service put them on purpose.
void CheckReply(const std::string& body) {
  for (const std::string_view record : web::ListRecords(body))
    for (const std::string_view marker : {web::kMarkerOk, web::kMarkerIs, web::kMarkerNo})
      Check(!web::HasMarker(record, marker));
}

void FuzzHttp(std::string_view bytes) {
  namespace http = boost::beast::http;
  http::request_parser<http::string_body> parser;
  parser.header_limit(8 * 1024);
  parser.body_limit(64 * 1024);
  parser.eager(true);
  boost::beast::error_code ec;
  parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
  if (!ec && parser.is_header_done()) {
    const std::string_view target = parser.get().target();
    TheWorld().files->Resolve(target.substr(0, target.find('?')));
  }
}

void FuzzForm(std::uint8_t selector, std::string_view bytes) {
  const web::Form form = web::ParseFormBody(bytes);
  Check(web::ParseFormBody(web::EncodeFormBody(form)) == form);
  const auto script = static_cast<web::Script>(selector % 4);
  World& w = TheWorld();
  const ClubReply reply = w.club->Handle(script, form, {"127.0.0.1", 1000}, *w.store);
  CheckReply(reply.body);
}

void FuzzReplyReaders(std::string_view bytes) {
  web::TQemUser u;
  web::ReadSignInReply(bytes, u);
  web::ReadProfileReply(bytes);
  web::TQemGame g;
  web::ReadGameRecordReply(bytes, g);
  web::ReadRatingListReply(bytes);
  web::ReadTableListReply(bytes);
  web::TQemStat s;
  web::ReadStatReply(bytes, s);
  web::ReadLobbyReply(bytes);
  web::ReadTourTopReply(bytes);
  web::ReadNumberReply(bytes);
  const std::string field(bytes);
  for (const char separator : {' ', '~'}) {
    const std::string escaped = web::EscapeField(field, separator);
    Check(web::UnescapeField(escaped) == field);
    for (const std::string_view marker : {web::kMarkerOk, web::kMarkerIs, web::kMarkerNo})
      Check(!web::HasMarker(escaped, marker));
  }
}

void FuzzMultipart(std::string_view bytes) {
  World& w = TheWorld();
  const ClubReply reply = w.club->UploadPhoto("multipart/form-data; boundary=XyZ", bytes,
                                               {"127.0.0.1", 1000}, *w.store);
  Check(reply.body == "ok" || reply.body == "no");
  MultipartBoundary(bytes);
}

void FuzzPath(std::string_view bytes) {
  const StaticFile f = TheWorld().files->Resolve(bytes);
  if (f.kind == StaticFile::Kind::File) ::close(f.fd);
  ParseByteRange(bytes, 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0: FuzzHttp(bytes); break;
    case 1: case 2: FuzzForm(data[0] / 6, bytes); break;
    case 3: FuzzReplyReaders(bytes); break;
    case 4: FuzzMultipart(bytes); break;
    case 5: FuzzPath(bytes); break;
  }
  return 0;
}
