// The tournament script: the lobby of ten tables, seats, the players' tournament standing.
//
// Seats are kept in the database. Taking a seat needs the account's password (this service's
// addition) and stores the account's own data, its tournament standing and the caller's address,
// not what the client claims. Freeing a seat needs no password (the catalogue sends "X" records),
// so it is allowed only where the lobby's rules need it: leaving (mode 2) from the address that
// holds the seat; clearing (mode 0) from an address that holds this seat or one before it at the
// table, or for a seat that is orphaned (a seat before it is free), or a seat already free.
#include <filesystem>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "net/web_reply.h"
#include "service/club.h"
#include "service/club_fields.h"

namespace welka::service {
namespace {

using web::Request;
using web::TQemClient;

constexpr std::string_view kWelcomeFile = "tour-welcome.txt";
constexpr std::string_view kDefaultWelcome = "Welcome to the Welka club tournament!";

ClubReply Fail(std::string why) { return {std::string(kFailReply), std::move(why)}; }

std::optional<TourMeasure> MeasureOf(char m) {
  switch (m) {
    case 's': return TourMeasure::Score;
    case 'r': return TourMeasure::Rating;
    case 'k': return TourMeasure::Games;
    default: return std::nullopt;
  }
}

// The welcome line: the first line of tour-welcome.txt in the data folder (UTF-8), else ours.
std::string Welcome(const std::filesystem::path& dataDir) {
  const FileBytes file = ReadFileBounded(dataDir / kWelcomeFile, 4096);
  if (file.status != ReadStatus::Ok) return std::string(kDefaultWelcome);
  std::string line = file.bytes.substr(0, file.bytes.find_first_of("\r\n"));
  const auto text = Utf8ToCp1251(line);
  if (!text || !IsPlainText(*text, 200) || text->empty()) return std::string(kDefaultWelcome);
  return *text;
}

// Whether an address may clear seat `seat` (1..4) of a table with these seats.
bool MayClear(const std::array<TQemClient, 4>& seats, int seat, const std::string& address) {
  for (int s = 1; s < seat; ++s)
    if (seats[s - 1].Nick == "X") return true;  // orphaned
  for (int s = 1; s <= seat; ++s)
    if (seats[s - 1].IP == address) return true;
  return false;
}

std::string Number(TourMeasure m, const TourPlayer& p) {
  switch (m) {
    case TourMeasure::Score: return std::to_string(p.score);
    case TourMeasure::Rating: return web::FormatDecimal(p.rating);
    case TourMeasure::Games: return std::to_string(p.kon);
  }
  return "0";
}

}  // namespace

ClubReply Club::TourScript(Request r, const web::Form& form, const Caller& caller, Store& store) {
  const FormReader in(form);
  const auto table = in.Int(web::field::kNum, 1, web::kLobbyTables);
  switch (r) {
    case Request::LobbyList: {
      auto tables = store.ReadLobby();
      for (int t = 1; t <= web::kLobbyTables; ++t) {
        tables[t - 1].IP = config_.publicHost;
        tables[t - 1].Port = config_.tourPortBase + t;
      }
      return {web::LobbyReply(tables), ""};
    }
    case Request::ServerInformation:
      return {web::ServerInfoReply(config_.tablesRunning(), Welcome(config_.dataDir)), ""};
    case Request::Seat: {
      const int seat = *web::SeatOfForm(form, "client4on");
      const auto mode = in.Int(web::field::kCan, 0, 2);
      if (!table || !mode) return Fail("bad table or mode");
      const std::string s = std::to_string(seat);
      if (*mode == static_cast<int>(web::SeatMode::Take)) {
        std::string why;
        const auto account = SignIn(in.Text("nick" + s), in.Text("pw" + s), caller, store, why);
        if (!account) return Fail(why);
        TQemClient c;
        c.Nick = account->nick;
        if (const auto player = store.ReadTourPlayer(account->nick)) {
          c.Score = static_cast<std::int32_t>(player->score);
          c.Kon = static_cast<std::int32_t>(player->kon);
          c.Rating = player->rating;
        }
        c.Country = account->user.Country1;
        c.City = account->user.City;
        c.Sex = account->user.Sex;
        c.IP = caller.address;
        switch (store.TakeSeat(*table, seat, c, caller.now)) {
          case SeatOutcome::Done: return {"ok", ""};
          case SeatOutcome::Occupied: return {"is", "seat occupied"};
          case SeatOutcome::Refused: return Fail("the seat before is free or the player sits");
        }
      }
      const auto seats = store.ReadTable(*table);
      const TQemClient& held = seats[seat - 1];
      if (held.Nick == "X") return {"ok", "already free"};
      const bool allowed = *mode == static_cast<int>(web::SeatMode::Leave)
                               ? held.IP == caller.address
                               : MayClear(seats, seat, caller.address);
      if (!allowed) return Fail("not this caller's seat");
      store.FreeSeat(*table, seat, held.Nick);
      return {"ok", ""};
    }
    case Request::ReadSeat: {
      const int seat = *web::SeatOfForm(form, "readclient");
      if (!table) return Fail("bad table");
      return {web::SeatReply(store.ReadTable(*table)[seat - 1]), ""};
    }
    case Request::OwnRatingRead: {
      web::OwnRating own;
      if (const auto p = store.ReadTourPlayer(in.Text(web::field::kNick))) {
        own.Score = static_cast<std::int32_t>(p->score);
        own.Kon = static_cast<std::int32_t>(p->kon);
        own.Rating = p->rating;
      }
      return {web::OwnRatingReply(own), ""};
    }
    case Request::TourTopTen: {
      const auto measure = MeasureOf(*web::MeasureOfForm(form, "top10"));
      std::vector<web::TourTopEntry> entries;
      for (const TourPlayer& p : store.TourTop(*measure, web::kListLength)) {
        const std::string second =
            std::to_string(*measure == TourMeasure::Games ? p.score : p.kon);
        entries.push_back({Number(*measure, p), p.nick, p.city, p.country2, p.sex, second});
      }
      return {web::TourTopReply(entries), ""};
    }
    case Request::TourPlace: {
      const char m = *web::MeasureOfForm(form, "place");
      const auto value = web::ParseDecimal(in.Text(web::TourMeasureField(m)));
      if (!value) return Fail("not a number");
      return {web::NumberReply(store.TourPlace(*MeasureOf(m), *value)), ""};
    }
    default: return Fail("not a request of this script");
  }
}

}  // namespace welka::service
