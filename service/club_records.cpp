// The records script (result tables and the chat) and the statistics script.
#include "net/web_fields.h"
#include "net/web_rating.h"
#include "net/web_reply.h"
#include "service/club.h"
#include "service/club_fields.h"

namespace welka::service {
namespace {

using web::Request;

// The score bound ReadEntry passes to in.Int: a cycle of kCycleGames games, each worth at most
// kMaxGameResult, so the score field is read within plus or minus kMaxCycleScore.
constexpr std::int64_t kMaxCycleScore = std::int64_t{web::kCycleGames} * web::kMaxGameResult;

// The tables RecordsScript serves: the chat, world, android and account tables. Any other gid is
// answered with "no such table" before the request is looked at.
bool IsResultTable(std::int64_t gid) {
  return gid == web::kTableChat || gid == web::kTableWorld || gid == web::kTableAndroid ||
         gid == web::kTableAccount;
}

// Statistics are kept only for the world and android tables, so StatsScript refuses the chat and
// account gids.
bool IsStatsTable(std::int64_t gid) { return gid == web::kTableWorld || gid == web::kTableAndroid; }

// The failure reply: the text kFailReply paired with the reason, which each caller below fills
// with its own wording.
ClubReply Fail(std::string why) { return {std::string(kFailReply), std::move(why)}; }

// The entry of a table write; false when a field is not what the dialogs send.
bool ReadEntry(const FormReader& in, std::int32_t gid, ResultEntry& e, std::string& why) {
  namespace f = web::field;
  // Every field is copied before anything is checked, so after a false return `e` is partly filled
  // and must not be stored.
  e.gid = gid;
  e.nick = in.Text(f::kNick);
  e.city = in.Text(f::kCity);
  e.country = in.Text(f::kCountry);
  e.r07 = in.Text("R7");
  e.r08 = in.Text("R8");
  e.r09 = in.Text("R9");
  e.r10 = in.Text("R10");
  // The client ends the last field with the list's "*"; it is not part of the text.
  if (!e.r10.empty() && e.r10.back() == '*') e.r10.pop_back();
  const auto score = in.Int(f::kScore, -kMaxCycleScore, kMaxCycleScore);
  // The checks run in order and only the first failing field is named. `why` must arrive empty,
  // because the test after the chain treats any text in it as a failure.
  if (!web::AtLeastAcceptable(web::GradeField(web::FieldKind::PassportNick, e.nick)))
    why = "bad nick";
  else if (!web::AtLeastAcceptable(web::GradeField(web::FieldKind::PassportCity, e.city)))
    why = "bad city";
  else if (e.country.empty() || !IsPlainText(e.country, 30)) why = "bad country";
  else if (!score) why = "bad score";
  else if (!IsPlainText(e.r07, 2) || !IsPlainText(e.r08, 10) || !IsPlainText(e.r09, 60) ||
           !IsPlainText(e.r10, 120))
    why = "bad R7..R10";
  if (!why.empty()) return false;
  // The score is known to lie within the bound here, since a missing or out-of-range score has
  // already returned false.
  e.score = static_cast<std::int32_t>(*score);
  // An empty R9 or R10 is stored as "#", so an accepted entry never carries these two fields
  // empty.
  if (e.r09.empty()) e.r09 = "#";
  if (e.r10.empty()) e.r10 = "#";
  return true;
}

// A cycle result of the account table is accepted only from an account that has completed more
// cycles than it has results there, and not above its best cycle.
bool AccountResultIsDue(Store& store, const ResultEntry& e, std::string& why) {
  // The account is looked up by the nick sent with the entry; a nick without an account is
  // refused.
  const auto account = store.FindAccount(e.nick);
  if (!account) {
    why = "no such account";
    return false;
  }
  const GameRow row = store.ReadGame(account->id);
  // One result per completed cycle. For example, with Sessions = 3 and 2 results already on the
  // account table, the write is accepted; with 3 results it is refused.
  if (store.CountResultsOf(web::kTableAccount, account->nick) >= row.game.Sessions) {
    why = "no completed cycle without a result";
    return false;
  }
  // The score may equal the account's Best but not exceed it.
  if (e.score > row.game.Best) {
    why = "above the account's best cycle";
    return false;
  }
  return true;
}

}  // namespace

// The table id comes from kRgid for TableCount and from kGid for every other request. It is read
// in 0..1'000'000 and narrowed to int32 only after IsResultTable accepts it.
ClubReply Club::RecordsScript(Request r, const web::Form& form, const Caller& caller, Store& store) {
  const FormReader in(form);
  const auto gid = in.Int(r == Request::TableCount ? web::field::kRgid : web::field::kGid, 0,
                          1'000'000);
  // Unknown requests are refused before the table check, so their reason is always "not a request
  // of this script".
  if (r == Request::Unknown) return Fail("not a request of this script");
  if (!gid || !IsResultTable(*gid)) return Fail("no such table");
  const auto table = static_cast<std::int32_t>(*gid);
  switch (r) {
    case Request::TableCount: return {web::NumberReply(store.CountResults(table)), ""};
    case Request::TableTopTen:
      return {web::TableListReply(store.TopResults(table, web::kListLength)), ""};
    case Request::TableNeighbourhood:
      return {web::TableListReply(store.Neighbourhood(table, in.Text(web::field::kNick),
                                                      in.Text(web::field::kCity),
                                                      web::kListLength)),
              ""};
    case Request::TableWrite: {
      ResultEntry e;
      std::string why;
      if (!ReadEntry(in, table, e, why)) return Fail(why);
      // Chat messages skip the account check. Their R9 and R10 are rewritten by ChatSafeText, and
      // they are limited per address under a "chat:" key that is separate from the results
      // counter.
      if (table == web::kTableChat) {
        // The chat's own rule for stamp and text, whatever the client did.
        e.r09 = web::ChatSafeText(e.r09);
        e.r10 = web::ChatSafeText(e.r10);
        if (!WithinLimit(store, config_.limits.chatPerAddress, "chat:" + caller.address, caller))
          return Fail("too many chat messages from this address");
        return {web::NumberReply(store.AddChatMessage(e, caller.address, caller.now)), ""};
      }
      // The account-table check runs before the per-address results limit is consulted.
      if (table == web::kTableAccount && !AccountResultIsDue(store, e, why)) return Fail(why);
      if (!WithinLimit(store, config_.limits.resultsPerAddress, "results:" + caller.address,
                       caller))
        return Fail("too many results from this address");
      return {web::NumberReply(store.AddResult(e, caller.address, caller.now)), ""};
    }
    // Any other known request reaches this default and gets the same reason as Request::Unknown.
    default: return Fail("not a request of this script");
  }
}

// Follows the same order as RecordsScript: read gid, refuse unknown requests, check the table,
// then branch on the request.
ClubReply Club::StatsScript(Request r, const web::Form& form, const Caller& caller, Store& store) {
  const FormReader in(form);
  const auto gid = in.Int(web::field::kGid, 0, 1'000'000);
  if (r == Request::Unknown) return Fail("not a request of this script");
  if (!gid || !IsStatsTable(*gid)) return Fail("no such table");
  const auto table = static_cast<std::int32_t>(*gid);
  const Limits& l = config_.limits;
  switch (r) {
    case Request::StatsRead: return {web::StatReply(store.ReadStats(table)), ""};
    case Request::StartupCount: {
      // stat1 must be exactly 1 and stat2 must be 0 or 1. stat2 is passed on as the third argument
      // of AddStartup.
      const auto first = in.Int("stat2", 0, 1);
      if (!in.Int("stat1", 1, 1) || !first) return Fail("bad stat1 or stat2");
      if (!WithinLimit(store, l.startupsPerAddress, "startups:" + caller.address, caller))
        return Fail("too many starts from this address");
      return {web::NumberReply(store.AddStartup(table, 1, static_cast<int>(*first))), ""};
    }
    case Request::Vote: {
      // The voter is the nick in stat4, graded like a passport nick; stat3 must be exactly 1.
      const std::string voter = in.Text("stat4");
      if (!in.Int("stat3", 1, 1) ||
          !web::AtLeastAcceptable(web::GradeField(web::FieldKind::PassportNick, voter)))
        return Fail("bad stat3 or stat4");
      // The key includes the table, so one address is counted separately for the world and android
      // tables.
      if (!WithinLimit(store, l.votesPerAddress,
                       "votes:" + std::to_string(table) + ":" + caller.address, caller))
        return Fail("this address has voted today");
      return {web::NumberReply(store.AddVote(table, voter)), ""};
    }
    case Request::GameStats: {
      // R1..R12 are each optional, and an absent one counts as 0. A present value outside
      // 0..kMaxGameResult fails the whole request before anything is stored; for example, R1=3
      // with R5=abc replies "bad R5".
      std::array<std::int64_t, 12> counts{};
      for (std::size_t n = 0; n < counts.size(); ++n) {
        const std::string name = "R" + std::to_string(n + 1);
        if (!in.Has(name)) continue;
        const auto v = in.Int(name, 0, web::kMaxGameResult);
        if (!v) return Fail("bad " + name);
        counts[n] = *v;
      }
      // The limit is checked only after the whole form has parsed, so a malformed form is refused
      // without reaching WithinLimit.
      if (!WithinLimit(store, l.gameStatsPerAddress, "game-stats:" + caller.address, caller))
        return Fail("too many game statistics from this address");
      store.AddGameStats(table, counts);
      // Unlike the other branches, this one answers "ok" and not a number from the store.
      return {"ok", ""};
    }
    default: return Fail("not a request of this script");
  }
}

}  // namespace welka::service
