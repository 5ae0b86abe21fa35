// The club: what the service answers to each request of the catalogue. A handler gets the parsed
// form, who asks (the caller's address) and when, and a store on a connection of its own; it
// returns the reply text. Handlers keep no state between requests (all of it is in the
// database), so any number of processes can answer for one club.
//
// Refusals never carry a marker by accident: they are "no" where the catalogue reads "no" as
// failure (sign-in, the requests with a password), and otherwise kFailReply, a word with none of
// "ok", "is" and "no" in it, so the client takes it as a failure by the absence of "ok" or "$".
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "net/web_form.h"
#include "net/web_requests.h"
#include "service/passwords.h"
#include "service/store.h"

namespace welka::service {

inline constexpr std::string_view kFailReply = "fail";

// Rate limits, each a count within a window of seconds. Zero counts switch a limit off.
struct Limits {
  struct Rule {
    std::int64_t count;
    std::int64_t window;
  };
  Rule signInFailuresPerNick{10, 15 * 60};
  Rule signInFailuresPerAddress{30, 15 * 60};
  Rule accountsPerAddress{10, 60 * 60};
  Rule chatPerAddress{6, 60};
  Rule resultsPerAddress{30, 60 * 60};
  Rule startupsPerAddress{30, 60 * 60};
  Rule votesPerAddress{1, 24 * 60 * 60};
  Rule gameStatsPerAddress{120, 60 * 60};
  Rule photosPerAddress{20, 60 * 60};
  static Limits Off();
};

struct ClubConfig {
  std::filesystem::path dataDir;
  std::string publicHost = "127.0.0.1";
  int tourPortBase = 8086;
  Limits limits;
  // Whether this process's tournament table servers are running ("Y" in the server information).
  std::function<bool()> tablesRunning = [] { return false; };
};

struct Caller {
  std::string address;  // the client's IP address as text
  std::int64_t now = 0;  // seconds since 1970
};

struct ClubReply {
  std::string body;    // code page 1251
  std::string note;    // for the log: the request's name and, when refused, why
};

class Club {
 public:
  Club(ClubConfig config, Passwords& passwords) : config_(std::move(config)), pw_(passwords) {}
  const ClubConfig& config() const { return config_; }

  ClubReply Handle(web::Script script, const web::Form& form, const Caller& caller, Store& store);
  // POST /avatar.php: the multipart body with nick, pw and photo.
  ClubReply UploadPhoto(std::string_view contentType, std::string_view body, const Caller& caller,
                        Store& store);

 private:
  // Signs the caller in: the account when nick and password match and no limit is exceeded.
  std::optional<Account> SignIn(std::string_view nick, std::string_view pw, const Caller& caller,
                                Store& store, std::string& why);
  bool WithinLimit(Store& store, const Limits::Rule& rule, const std::string& key,
                   const Caller& caller);

  ClubReply AccountScript(web::Request r, const web::Form& form, const Caller& caller, Store& store);
  ClubReply RecordsScript(web::Request r, const web::Form& form, const Caller& caller, Store& store);
  ClubReply StatsScript(web::Request r, const web::Form& form, const Caller& caller, Store& store);
  ClubReply TourScript(web::Request r, const web::Form& form, const Caller& caller, Store& store);

  ClubConfig config_;
  Passwords& pw_;
};

// The registration date as the catalogue writes it: day.month.year (UTC).
std::string RegistrationDate(std::int64_t now);

}  // namespace welka::service
