/*
 * Runs the club's HTTP service: the constructor prepares the data folder and migrates the
 * database, Listen opens the port and then builds the static files and the Club, and Run drives
 * the asio loop that calls Handle for each request. Handle answers GET and HEAD on the loop's
 * thread and hands each accepted POST to the work pool, whose jobs get a Store and reply through
 * Respond.
 */
#include "service/service.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/cp1251.h"
#include "net/web_form.h"
#include "net/web_requests.h"
#include "service/schema.h"
#include "settings/data_dir.h"

namespace welka::service {
namespace {

constexpr std::size_t kFormBodyLimit = 64 * 1024;
constexpr std::size_t kPhotoBodyLimit = 256 * 1024 + 8 * 1024;  // the photo and the form around it
// Jobs waiting in the pool beyond this are refused by Handle with 503.
constexpr std::size_t kMaxQueuedJobs = 10000;
constexpr std::string_view kPhotoPath = "/avatar.php";
constexpr std::string_view kIpEchoPath = "/get_ip.php";

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

HttpResponse Text(int status, std::string body, std::string note = {}) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  r.note = std::move(note);
  return r;
}

bool DeclaresUtf8(std::string_view contentType) {
  std::string lower(contentType);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Only the literal text charset=utf-8, in any case, counts as a declaration.
  return lower.find("charset=utf-8") != std::string::npos;
}

// The form of a request body; values declared as UTF-8 are brought to code page 1251.
std::optional<web::Form> ReadForm(const HttpRequest& request) {
  web::Form form = web::ParseFormBody(request.body);
  if (!DeclaresUtf8(request.contentType)) return form;
  for (web::FormField& f : form) {
    auto value = Utf8ToCp1251(f.value);
    // One value that cannot be brought to code page 1251 refuses the whole form; field names are
    // left as they are.
    if (!value) return std::nullopt;
    f.value = std::move(*value);
  }
  return form;
}

int DefaultWorkers() {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Twice the cores, at least 4: 1 core gives 4 workers, 8 cores give 16.
  return std::max(4, 2 * cores);
}

}  // namespace

std::string CallerAddress(const std::string& peer, std::string_view forwardedFor) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(peer, ec);
  // X-Forwarded-For is taken only when the direct peer is a loopback address; otherwise, or when
  // the peer does not parse, the peer stands.
  if (ec || !address.is_loopback() || forwardedFor.empty()) return peer;
  std::string_view last = forwardedFor.substr(forwardedFor.rfind(',') + 1);
  while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
  while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
  const auto forwarded = boost::asio::ip::make_address(std::string(last), ec);
  // A last entry that is not an address falls back to the peer; a valid one comes back in its
  // normal written form.
  return ec ? peer : forwarded.to_string();
}

Service::Service(ServiceOptions options) : options_(std::move(options)) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path& dir = options_.dataDir;
  if (dir.empty()) throw StartError("no data folder given (--data DIR)");
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec) || !DirectoryIsWritable(dir))
    throw StartError("the data folder " + dir.string() + " is not a writable folder");
  for (const std::string_view folder : StaticFiles::Folders()) {
    fs::create_directories(dir / folder, ec);
    if (!fs::is_directory(dir / folder, ec))
      throw StartError("cannot make the folder " + (dir / folder).string());
  }
  if (options_.database.empty()) options_.database = "sqlite:" + (dir / "welka.db").string();
  if (options_.workers <= 0) options_.workers = DefaultWorkers();
  try {
    auto db = OpenDatabase(options_.database);
    // Migrating on one connection before the pool opens its own means every worker starts on the
    // finished schema.
    Migrate(*db);
    const std::string url = options_.database;
    pool_ = std::make_unique<WorkPool>(options_.workers, [&url] { return OpenDatabase(url); },
                                       kMaxQueuedJobs);
  } catch (const std::exception& e) {
    throw StartError(std::string("database: ") + e.what());
  }
  passwords_ = std::make_unique<Passwords>(options_.hashCost);
}

Service::~Service() { Shutdown(); }

std::uint16_t Service::Listen() {
  http_ = std::make_unique<HttpServer>(
      io_, [this](HttpRequest&& request, Respond respond) { Handle(std::move(request), respond); },
      [](std::string_view path) { return path == kPhotoPath ? kPhotoBodyLimit : kFormBodyLimit; });
  try {
    port_ = http_->Listen(options_.listenHost, options_.listenPort);
  } catch (const std::exception& e) {
    throw StartError("cannot listen on " + options_.listenHost + ":" +
                     std::to_string(options_.listenPort) + ": " + e.what());
  }
  ClubConfig config;
  config.dataDir = options_.dataDir;
  config.publicHost = options_.publicHost.empty() ? options_.listenHost : options_.publicHost;
  // A negative tourPortBase means the port actually bound.
  config.tourPortBase = options_.tourPortBase >= 0 ? options_.tourPortBase : port_;
  config.limits = options_.limits;
  files_ = std::make_unique<StaticFiles>(
      options_.dataDir, "http://" + config.publicHost + ":" + std::to_string(port_));
  club_ = std::make_unique<Club>(std::move(config), *passwords_);
  SchedulePurge();
  return port_;
}

void Service::Run() { io_.run(); }

void Service::Stop() {
  // Posted to the loop, so closing the server, cancelling the purge timer and stopping io_ happen
  // on the loop's thread whichever thread calls Stop.
  boost::asio::post(io_, [this] {
    if (http_) http_->Close();
    purge_.cancel();
    io_.stop();
  });
}

void Service::Shutdown() {
  if (pool_) pool_->Stop();
}

void Service::SchedulePurge() {
  purge_.expires_after(std::chrono::hours(1));
  purge_.async_wait([this](boost::system::error_code ec) {
    // A cancelled timer, as Stop leaves it, ends the chain of purges instead of scheduling the
    // next one.
    if (ec) return;
    // Removes limit entries older than 24 hours; if the queue is full, this hour's purge is
    // skipped and the next one tries again.
    pool_->Submit([](Store& store) { store.PurgeLimits(Now() - 24 * 60 * 60); });
    SchedulePurge();
  });
}

void Service::Handle(HttpRequest&& request, Respond respond) {
  const std::string address = CallerAddress(request.peer, request.forwardedFor);
  if (request.method == "GET" || request.method == "HEAD") {
    if (request.path == kIpEchoPath) {
      HttpResponse r = Text(200, address, "ip-echo");
      r.contentType = "text/plain; charset=utf-8";
      return respond(std::move(r));
    }
    StaticFile file = files_->Resolve(request.path);
    switch (file.kind) {
      case StaticFile::Kind::File: {
        HttpResponse r;
        r.file = std::move(file);
        r.note = "file";
        return respond(std::move(r));
      }
      case StaticFile::Kind::Page: {
        HttpResponse r = Text(200, std::move(file.body), "page");
        r.contentType = file.contentType;
        return respond(std::move(r));
      }
      case StaticFile::Kind::BadPath: return respond(Text(400, "bad path", "refused path"));
      case StaticFile::Kind::NotFound: return respond(Text(404, "not found"));
    }
  }
  if (request.method != "POST") return respond(Text(405, "method not allowed"));
  const Caller caller{address, Now()};
  const bool photo = request.path == kPhotoPath;
  const auto script = web::ScriptOfPath(request.path);
  if (!photo && !script) return respond(Text(404, "not found"));
  std::optional<web::Form> form;
  if (script) {
    // The form is read and converted here on the loop's thread, so a bad encoding is refused at
    // once; a photo body is passed on unparsed.
    form = ReadForm(request);
    if (!form) return respond(Text(400, "bad request", "body is not UTF-8 as declared"));
  }
  // The job owns the request and form by move and runs later on a pool thread with that thread's
  // Store; a thrown error becomes a 500 whose note carries the message.
  auto job = [this, request = std::move(request), form = std::move(form), script, caller,
              respond](Store& store) {
    try {
      const ClubReply reply = script ? club_->Handle(*script, *form, caller, store)
                                     : club_->UploadPhoto(request.contentType, request.body,
                                                          caller, store);
      respond(Text(200, reply.body, reply.note));
    } catch (const std::exception& e) {
      respond(Text(500, std::string(kFailReply), std::string("error: ") + e.what()));
    }
  };
  // When Submit refuses the job, the caller gets 503 at once.
  if (!pool_->Submit(std::move(job))) respond(Text(503, "busy", "queue full"));
}

}  // namespace welka::service
