/*
 * Routes each request to the handler of its script and answers the account script: new accounts,
 * sign-in, profiles, the game record and the rating lists. Handle classifies the form into a
 * Request, lets the script's handler build the reply, and puts the request's name in front of the
 * log note. SignIn serves every request that carries a password: it grades nick and password,
 * reads the failure counts from the store, refuses over a limit, verifies the hash and counts each
 * failure against both nick and address. WithinLimit counts requests for a rule through the store,
 * and a rule with count 0 lets every request pass.
 */
#include "service/club.h"

#include <ctime>

#include "net/web_fields.h"
#include "net/web_reply.h"
#include "service/club_fields.h"
#include "service/rated_game.h"

namespace welka::service {

using web::FieldGrade;
using web::FieldKind;
using web::Form;
using web::GradeField;
using web::Request;

Limits Limits::Off() {
  // Sets count to 0 in each of the nine rules, which switches every limit off.
  Limits l;
  for (Rule* r : {&l.signInFailuresPerNick, &l.signInFailuresPerAddress, &l.accountsPerAddress,
                  &l.chatPerAddress, &l.resultsPerAddress, &l.startupsPerAddress,
                  &l.votesPerAddress, &l.gameStatsPerAddress, &l.photosPerAddress})
    r->count = 0;
  return l;
}

std::string RegistrationDate(std::int64_t now) {
  // `now` in seconds since 1970 becomes the UTC day.month.year with two, two and four digits.
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buf;
}

ClubReply Club::Handle(web::Script script, const Form& form, const Caller& caller, Store& store) {
  const Request r = web::Classify(script, form);
  ClubReply reply;
  switch (script) {
    case web::Script::Account: reply = AccountScript(r, form, caller, store); break;
    case web::Script::Records: reply = RecordsScript(r, form, caller, store); break;
    case web::Script::Stats: reply = StatsScript(r, form, caller, store); break;
    case web::Script::Tour: reply = TourScript(r, form, caller, store); break;
  }
  const std::string_view name = web::InfoOf(r).name;
  // The log note reads "Name", or "Name: why" when the handler gave a reason.
  reply.note = reply.note.empty() ? std::string(name) : std::string(name) + ": " + reply.note;
  return reply;
}

bool Club::WithinLimit(Store& store, const Limits::Rule& rule, const std::string& key,
                       const Caller& caller) {
  // A rule switched off lets the request through without calling the store.
  if (rule.count <= 0) return true;
  // The request passes while the number store.Hit returns for this key within the window is at
  // most rule.count.
  return store.Hit(key, rule.window, caller.now) <= rule.count;
}

std::optional<Account> Club::SignIn(std::string_view nick, std::string_view pw,
                                    const Caller& caller, Store& store, std::string& why) {
  // Ill-formed nicks and passwords are refused before the store is asked, so they add no failure.
  if (GradeField(FieldKind::Nick, nick) != FieldGrade::Good ||
      GradeField(FieldKind::Password, pw) != FieldGrade::Good) {
    why = "not a nick and password the club could have";
    return std::nullopt;
  }
  const Limits& l = config_.limits;
  const std::string nickKey = "sign-in:nick:" + Store::NickKey(nick);
  const std::string addressKey = "sign-in:address:" + caller.address;
  // One call gives the account and both failure counts for their windows.
  auto found = store.LookUpForSignIn(nick, nickKey, l.signInFailuresPerNick.window, addressKey,
                                     l.signInFailuresPerAddress.window, caller.now);
  const auto over = [](const Limits::Rule& rule, std::int64_t failures) {
    // With count 10, the request after ten failures is refused even with the right password.
    return rule.count > 0 && failures >= rule.count;
  };
  if (over(l.signInFailuresPerNick, found.nickFailures) ||
      over(l.signInFailuresPerAddress, found.addressFailures)) {
    why = "too many failed sign-ins";
    return std::nullopt;
  }
  auto& account = found.account;
  // An unknown nick costs the same time as a wrong password, so the time tells nothing.
  const bool ok = account ? pw_.Verify(Store::NickKey(nick), pw, account->pwHash)
                          : (pw_.Verify("", pw, pw_.DecoyHash()), false);
  if (!ok) {
    // A failure is counted against a key only while its limit is on.
    if (l.signInFailuresPerNick.count > 0)
      store.Hit(nickKey, l.signInFailuresPerNick.window, caller.now);
    if (l.signInFailuresPerAddress.count > 0)
      store.Hit(addressKey, l.signInFailuresPerAddress.window, caller.now);
    why = account ? "wrong password" : "no such nick";
    return std::nullopt;
  }
  // A successful sign-in rewrites an old-style hash, while the password is at hand, and stores it.
  if (pw_.NeedsRehash(account->pwHash)) {
    account->pwHash = pw_.Hash(pw);
    store.SetPasswordHash(account->id, account->pwHash);
  }
  return account;
}

ClubReply Club::AccountScript(Request r, const Form& form, const Caller& caller, Store& store) {
  const FormReader in(form);
  const std::string nick = in.Text(web::field::kNick);
  const std::string pw = in.Text(web::field::kPw);
  std::string why;
  switch (r) {
    case Request::CreateAccount: {
      web::TQemUser u;
      if (!ReadNewAccount(in, u, why)) return {std::string(kFailReply), why};
      // A taken nick is answered before the address limit is counted, so only a new nick spends
      // one of the address's accounts.
      if (store.FindAccount(u.Nick)) return {"is", "nick taken"};
      if (!WithinLimit(store, config_.limits.accountsPerAddress, "accounts:" + caller.address,
                       caller))
        return {std::string(kFailReply), "too many new accounts from this address"};
      u.DateR = RegistrationDate(caller.now);
      if (!store.CreateAccount(u, pw_.Hash(u.Pw), caller.now)) return {"is", "nick taken"};
      return {"ok", ""};
    }
    case Request::SignIn: {
      const auto account = SignIn(nick, pw, caller, store, why);
      if (!account) return {"no", why};
      return {web::SignInReply(account->user), ""};
    }
    case Request::AccountCount: return {web::NumberReply(store.CountAccounts()), ""};
    case Request::ProfileRead: {
      const auto profile = store.ReadProfile(nick);
      if (!profile) return {"no", "no such nick"};
      return {web::ProfileReply(*profile), ""};
    }
    case Request::ProfileSave: {
      web::TInfo14 info;
      // The profile's fields are checked before sign-in, so a bad field is refused without asking
      // the store.
      if (!ReadProfile(in, info, why)) return {"no", why};
      const auto account = SignIn(nick, pw, caller, store, why);
      if (!account) return {"no", why};
      store.SaveProfile(account->id, info, caller.now);
      return {"ok", ""};
    }
    case Request::GameRecordRead: {
      const auto account = SignIn(nick, pw, caller, store, why);
      if (!account) return {"no", why};
      return {web::GameRecordReply(store.ReadGame(account->id).game), ""};
    }
    case Request::GameRecordWrite: {
      web::TQemGame sent;
      if (!ReadGameRecord(in, sent, why)) return {"no", why};
      const auto account = SignIn(nick, pw, caller, store, why);
      if (!account) return {"no", why};
      const GameRow stored = store.ReadGame(account->id);
      // The next row is derived from the stored row and the one sent; a refusal gives its reason
      // in why.
      const auto next = NextGameRow(stored, sent, why);
      if (!next) return {"no", why};
      if (!store.WriteGame(account->id, *next, caller.now))
        return {"no", "the record changed meanwhile"};
      return {"ok", ""};
    }
    case Request::RatingPlace: {
      // The same field name ("rating" after the game prefix) that ReadGameRecord reads.
      const auto rating = web::ParseDecimal(in.Text(std::string(web::kGamePrefix) + "rating"));
      if (!rating) return {std::string(kFailReply), "not a rating"};
      return {web::NumberReply(store.RatingPlace(*rating)), ""};
    }
    case Request::RatingList: {
      std::vector<web::RatingListRow> rows;
      // The store's entries are moved into the reply rows, not copied.
      for (RatingEntry& e : store.TopRatings(web::kListLength))
        rows.push_back({std::move(e.top), std::move(e.countryName)});
      return {web::RatingListReply(rows), ""};
    }
    default: return {std::string(kFailReply), "not a request of this script"};
  }
}

}  // namespace welka::service
