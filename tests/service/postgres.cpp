/*
 * Starts one private PostgreSQL server per test process and hands out a fresh schema in it for
 * each caller. Shared() builds the Cluster on its first call: initdb into a temporary folder, then
 * up to three tries to start the server on a free loopback port, each polled with PQping until it
 * answers or dies. A failure is kept as text, and NewPostgresDatabase turns it into a test
 * failure. NewPostgresDatabase creates a uniquely named schema and returns the base URI with that
 * schema set as the search path. At process exit the Cluster destructor stops the server and
 * deletes the folder.
 */
#include "postgres.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

namespace welka::testing {
namespace {

namespace fs = std::filesystem;

const char* kBin = "/usr/lib/postgresql/15/bin";

// Binds port 0 on loopback so the kernel picks a port, reads it back and closes the socket; the
// constructor starts the server on a new port when one try dies.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

// Starts a program as the postgres user when we are root; its output goes to `log`. With
// `dieWithUs`, the kernel stops it (fast shutdown) when this process ends.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& log, bool dieWithUs) {
  // Everything that allocates happens before the fork (other threads may hold malloc's lock).
  const passwd* pg = ::geteuid() == 0 ? ::getpwnam("postgres") : nullptr;
  const uid_t uid = pg ? pg->pw_uid : 0;
  const gid_t gid = pg ? pg->pw_gid : 0;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The parent pid is taken before the fork: if the parent dies between fork and prctl, no signal
  // would ever come, so the child sees a different parent and exits.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (dieWithUs) {
    ::prctl(PR_SET_PDEATHSIG, SIGINT);
    if (::getppid() != parent) ::_exit(1);
  }
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ::dup2(fd, 1);
  ::dup2(fd, 2);
  // The group is set before the user, because after setuid the process can no longer change its
  // group; 126 and 127 tell a failed switch from a failed exec.
  if (pg && (::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

class Cluster {
 public:
  Cluster() {
    char pattern[] = "/tmp/welka-pg-XXXXXX";
    if (!::mkdtemp(pattern)) return;
    dir_ = pattern;
    if (const passwd* pg = ::geteuid() == 0 ? ::getpwnam("postgres") : nullptr)
      if (::chown(dir_.c_str(), pg->pw_uid, pg->pw_gid) != 0) return;
    const fs::path log = dir_ / "log";
    int status = 0;
    ::waitpid(Spawn({std::string(kBin) + "/initdb", "-D", (dir_ / "db").string(), "-A", "trust",
                     "-U", "welka", "-E", "UTF8", "--no-sync", "--locale=C"},
                    log, false),
              &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      error_ = "initdb failed (is postgresql-15 installed?), see " + log.string();
      return;
    }
    // Up to three tries, each on a new port; the loop ends as soon as pid_ is set.
    for (int attempt = 0; attempt < 3 && pid_ <= 0; ++attempt) {
      port_ = FreePort();
      const pid_t pid = Spawn({std::string(kBin) + "/postgres", "-D", (dir_ / "db").string(), "-k",
                               dir_.string(), "-p", std::to_string(port_), "-h", "127.0.0.1",
                               "-F", "-c", "max_connections=200"},
                              log, true);
      // 400 polls of 50 ms give each try about 20 seconds.
      for (int wait = 0; wait < 400; ++wait) {
        if (PQping(BaseUrl().c_str()) == PQPING_OK) {
          pid_ = pid;
          break;
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) break;  // it died (port taken?)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    if (pid_ <= 0) error_ = "the PostgreSQL server did not start, see " + log.string();
  }

  // SIGINT asks for a fast shutdown, and waitpid waits for it to finish before the folder is
  // removed.
  ~Cluster() {
    if (pid_ > 0) {
      ::kill(pid_, SIGINT);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  std::string BaseUrl() const {
    return "postgresql://welka@127.0.0.1:" + std::to_string(port_) + "/postgres";
  }
  const std::string& error() const { return error_; }

 private:
  fs::path dir_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string error_;
};

Cluster& Shared() {
  // Built on the first call and destroyed at normal process exit, which stops the server.
  static Cluster cluster;
  return cluster;
}

}  // namespace

std::string PostgresBaseUrl() { return Shared().BaseUrl(); }

std::string NewPostgresDatabase() {
  Cluster& c = Shared();
  if (!c.error().empty()) {
    ADD_FAILURE() << c.error();
    return "";
  }
  static std::atomic<int> counter{0};
  // The pid and a counter make names like t4242_0 and t4242_1, new for each call in the process.
  const std::string schema = "t" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  PGconn* conn = PQconnectdb(c.BaseUrl().c_str());
  PGresult* r = PQexec(conn, ("CREATE SCHEMA " + schema).c_str());
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
  if (!ok) ADD_FAILURE() << PQerrorMessage(conn);
  PQclear(r);
  PQfinish(conn);
  // "%3D" encodes "=", so every connection opened from this URI starts with search_path set to the
  // new schema.
  return ok ? c.BaseUrl() + "?options=-csearch_path%3D" + schema : "";
}

}  // namespace welka::testing
