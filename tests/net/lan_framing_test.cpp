// The local-network messages on the wire and the receive buffer that frames them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "core/deck.h"
#include "core/random.h"
#include "net/lan_messages.h"
#include "net/lan_receiver.h"

namespace welka {
namespace {

// Turns a readable UTF-8 literal into the cp1251 bytes that chat messages carry, taking the value
// straight out of the conversion's result.
std::string Cp(const std::string& utf8) { return Utf8ToCp1251(utf8).value(); }

// Builds one whole deal message: the seed drives the shuffle of DeckSize(v) positions, that order
// becomes a deck, and the deck is encoded for variant v.
std::string ADeal(GameVariant v, std::uint64_t seed) {
  Rng rng(seed);
  return EncodeDealMessage(v, BuildDeck(v, ShuffleOrder(DeckSize(v), rng)));
}

// Everything a receiver makes of the reads, each message written back as its wire bytes, then
// "|pending" or "|broken" for what is left.
std::string Frame(const std::vector<std::string>& reads, LanFrom from = LanFrom::Either,
                  bool quietAtEnd = false) {
  // One receiver takes every read in turn, so bytes left over from one read are joined to the next
  // one.
  LanReceiver r(from);
  std::string out;
  // Pulls messages until Next stops giving them, and returns the status that stopped it, Pending
  // or Broken.
  auto drain = [&] {
    LanMessage m;
    LanReceiver::Status st;
    while ((st = r.Next(m)) == LanReceiver::Status::Message) out += "[" + Encode(m) + "]";
    return st;
  };
  // Starts as Pending so an empty list of reads reports "|pending".
  LanReceiver::Status st = LanReceiver::Status::Pending;
  for (const std::string& read : reads) {
    r.Feed(read);
    // Draining after every read is what the split rows test: a message cut across reads must wait
    // for its rest, not break the stream.
    st = drain();
  }
  // Quiet says no more bytes are coming for now, which lets a chat with no following message end
  // where the stream ends.
  if (quietAtEnd) {
    r.Quiet();
    st = drain();
  }
  // Only the status of the last drain counts: a break in an earlier read stays a break, since
  // later reads add nothing.
  return out + (st == LanReceiver::Status::Broken ? "|broken" : "|pending");
}

// Names go out as four bytes, padded or cut: "Ann" becomes "Ann " and "Alexander" becomes "Alex";
// a card is a two-digit slot then the seat, so slot 5 from seat 3 is "h053", and go for seat 0 is
// "go#".
TEST(LanMessages, WireBytesOfTheCatalogue) {
  const LanNames bobAnn = {"Bob", "Ann", std::string(kLanComputerName), std::string(kLanComputerName)};
  struct Row {
    std::string bytes, want;
  };
  for (const Row& row : {
           Row{EncodeJoin("Ann"), "qem8625connect1Ann "},
           Row{EncodeJoin("Alexander"), "qem8625connect1Alex"},
           Row{EncodeSeat(2, bobAnn), "connect2+2Bob Ann PC  PC  "},
           Row{EncodeNames(3, {"Bob", "Ann", "Cy", "PC"}), "connect3+Bob Ann Cy  PC  "},
           Row{EncodeNames(4, {"Bob", "Ann", "Cy", "Dee"}), "connect4+Bob Ann Cy  Dee "},
           Row{EncodeGo(1), "go1"},
           Row{EncodeGo(0), "go#"},
           Row{EncodeCard(5, 3), "h053"},
           Row{EncodeCard(10, 2), "h102"},
           Row{EncodeTrickTaken(3), "off3"},
           Row{EncodeDealClosed(4), "ofs4"},
           Row{EncodeChat(2, Cp("Привет")), "s2" + Cp("Привет")},
           Row{EncodeAbort(), "abort"},
       }) {
    EXPECT_EQ(row.bytes, row.want);
    // Each is one whole message that encodes back to the same bytes.
    const auto m = DecodeMessage(row.bytes);
    ASSERT_TRUE(m) << row.want;
    EXPECT_EQ(Encode(*m), row.want);
  }
  // A deal has a fixed size per variant, which is how a receiver knows where a deal ends: 242
  // bytes for Brazilian and 194 for German.
  EXPECT_EQ(ADeal(GameVariant::Brazilian, 1).size(), 242u);
  EXPECT_EQ(ADeal(GameVariant::German, 1).size(), 194u);
}

TEST(LanMessages, FieldsOfDecodedMessages) {
  // A join splits into the two-byte game code ("87"), the two-byte protocol ("25") and the
  // four-byte name, which keeps its padding.
  const auto join = DecodeMessage("qem8725connect1Ann ");
  ASSERT_TRUE(join);  // another game's join is a join; admission refuses it
  EXPECT_EQ(join->kind, LanKind::Join);
  EXPECT_EQ(join->game, "87");
  EXPECT_EQ(join->protocol, "25");
  EXPECT_EQ(join->name, "Ann ");

  // The digit after "+" is the seat being given, and the names stay padded as sent.
  const auto seat = DecodeMessage("connect2+3Bob Ann Cy  PC  ");
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->seat, 3);
  EXPECT_EQ(seat->names[2], "Cy  ");

  // "h053" is slot 5, seat 3.
  const auto card = DecodeMessage("h053");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->kind, LanKind::Card);
  EXPECT_EQ(card->slot, 5);
  EXPECT_EQ(card->seat, 3);

  // The deal carries its variant, so a client learns it from the deal itself.
  const std::string deal = ADeal(GameVariant::Portuguese, 4);
  const auto dealt = DecodeMessage(deal);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->deck.variant, GameVariant::Portuguese);
}

TEST(LanReceiver, FramesSplitAndCombinedReads) {
  const std::string deal = ADeal(GameVariant::Brazilian, 9);
  const std::string german = ADeal(GameVariant::German, 9);
  struct Row {
    const char* what;
    std::vector<std::string> reads;
    std::string want;
    // Only rows whose chat must end at the end of the stream set this.
    bool quiet = false;
  };
  // A chat carries no length or end mark: it ends at the next message, after 15 text bytes, or at
  // Quiet. The rows also show the ranges: slots 01 to 10 ("h003" and "h113" break), seats 1 to 4
  // with "#" for none ("go5" breaks), and a seat assignment never gives seat 1.
  const std::vector<Row> rows = {
      {"a card and the collection in one read", {"h053off3"}, "[h053][off3]|pending"},
      {"a deal split in two reads", {deal.substr(0, 100), deal.substr(100)}, "[" + deal + "]|pending"},
      {"half a deal waits", {deal.substr(0, 241)}, "|pending"},
      {"a German deal and a go in one read", {german + "go1"}, "[" + german + "][go1]|pending"},
      {"a join split after its mark", {"qem", "8625connect1Ann "}, "[qem8625connect1Ann ]|pending"},
      {"a seat assignment cut in the names", {"connect2+2Bob An", "n PC  PC  go1"},
       "[connect2+2Bob Ann PC  PC  ][go1]|pending"},
      {"go, relayed go and abort together", {"go1go#abort"}, "[go1][go#][abort]|pending"},
      {"a chat ends where a card starts", {"s2hih052"}, "[s2hi][h052]|pending"},
      {"a chat ends at 15 bytes", {"s2abcdefghijklmnoh052"}, "[s2abcdefghijklmno][h052]|pending"},
      {"a chat ends at the next chat", {"s1hey s3yo"}, "[s1hey ][s3yo]|pending", true},
      {"a chat ends at a deal", {"s1gg" + deal}, "[s1gg][" + deal + "]|pending"},
      {"a chat waits for its end", {"s2hello"}, "|pending"},
      {"a quiet stream ends a chat", {"s2hello"}, "[s2hello]|pending", true},
      {"a chat split in three reads", {"s2he", "l", "lo"}, "[s2hello]|pending", true},
      {"a chat cut before a half card waits for the card", {"s2hi h0", "52"}, "[s2hi ][h052]|pending"},
      {"the first text byte is text", {"s2h052"}, "[s2h052]|pending", true},
      {"a chat of more than 15 bytes breaks the stream", {"s2abcdefghijklmnopqrst"},
       "[s2abcdefghijklmno]|broken"},
      {"unknown bytes", {"xyz"}, "|broken"},
      {"a good message, then noise", {"go1\r\n"}, "[go1]|broken"},
      {"a card slot that is no digit", {"h0x3"}, "|broken"},
      {"slot 00", {"h003"}, "|broken"},
      {"slot 11", {"h113"}, "|broken"},
      {"seat 5", {"go5"}, "|broken"},
      {"seat 0 in a card", {"h050"}, "|broken"},
      {"an unknown variant", {"b4"}, "|broken"},
      {"a chat without a seat", {"s9hi"}, "|broken"},
      {"a seat assignment to seat 1", {"connect2+1Bob Ann PC  PC  "}, "|broken"},
      {"connect5", {"connect5+"}, "|broken"},
      {"a join with another word", {"qem8625connectXAnn "}, "|broken"},
      {"a truncated card waits", {"h05"}, "|pending"},
  };
  // The row's description is printed with a failure, so a failing row can be found by name.
  for (const Row& row : rows) EXPECT_EQ(Frame(row.reads, LanFrom::Either, row.quiet), row.want) << row.what;
}

// Feeding the stream one byte per read must frame exactly what one read does, so no message
// depends on how the network splits it.
TEST(LanReceiver, ByteByByteEqualsOneRead) {
  const std::string stream = EncodeJoin("Ann") + EncodeSeat(2, {"Bob", "Ann", "PC", "PC"}) +
                             ADeal(GameVariant::Portuguese, 3) + "go1h011h102off2" +
                             EncodeChat(1, "gg") + "ofs4abort";
  std::vector<std::string> bytes;
  for (const char c : stream) bytes.emplace_back(1, c);
  const std::string whole = Frame({stream});
  EXPECT_EQ(Frame(bytes), whole);
  // The chat "gg" must end at "ofs4", a message from the same kind of sender, and the abort after
  // it must still be read.
  EXPECT_NE(whole.find("[s1gg][ofs4][abort]|pending"), std::string::npos) << whole;
}

// Cards sit two bytes each from offset 2, so copying bytes 2 and 3 over 4 and 5 repeats the first
// card; the deck check rejects it, and the whole deal gives no message.
TEST(LanReceiver, DamagedDealBreaksTheStream) {
  std::string deal = ADeal(GameVariant::Brazilian, 2);
  deal[4] = deal[2], deal[5] = deal[3];  // the first card twice
  EXPECT_EQ(Frame({deal}), "|broken");
}

// A client sends no abort and no seating, so a client's chat may say "abort" without being cut;
// from the host the same bytes end the chat.
TEST(LanReceiver, ChatEndsOnlyAtMessagesOfItsSender) {
  EXPECT_EQ(Frame({"s2ok abort"}, LanFrom::Client, true), "[s2ok abort]|pending");
  EXPECT_EQ(Frame({"s2ok abort"}, LanFrom::Host, true), "[s2ok ][abort]|pending");
  // A card ends a chat from a client as it does one from the host; only abort and seating differ.
  EXPECT_EQ(Frame({"s2ok h052"}, LanFrom::Client, true), "[s2ok ][h052]|pending");
}

// Bytes are fed but never taken out with Next, so they pile up in the receiver until the bound is
// passed.
TEST(LanReceiver, UnreadBytesAreBounded) {
  LanReceiver r;
  std::string ok;
  while (ok.size() + 3 <= LanReceiver::kMostHeld) ok += "go1";
  r.Feed(ok);  // unread, but within the bound
  EXPECT_FALSE(r.Broken());
  r.Feed("go1go1");
  EXPECT_TRUE(r.Broken());
  // Passing the bound breaks the receiver and drops everything it held.
  EXPECT_EQ(r.Held(), 0u);
}

// ChatTextToSend makes a typed line into one that every receiver frames the same way: a word that
// would start a message after the first byte gets its first letter capitalised ("h053" becomes
// "H053"), and the line is cut to 15 bytes.
TEST(LanMessages, ChatTextToSendIsFramedAsOneLine) {
  struct Row {
    std::string typed, sent;
  };
  for (const Row& row : {
           Row{"hello", "hello"},
           Row{"see h053", "see H053"},
           Row{"go go1", "go Go1"},
           Row{"x abort", "x Abort"},
           Row{"abort", "abort"},  // the first byte is always text
           Row{"ok s2 yes", "ok S2 yes"},
           Row{"0123456789abcdefghij", "0123456789abcde"},
           Row{Cp("Ну что, играем?"), Cp("Ну что, играем?")},
       }) {
    const std::string sent = ChatTextToSend(row.typed);
    EXPECT_EQ(sent, row.sent) << row.typed;
    // Whatever follows, every receiver takes the same line.
    for (const LanFrom from : {LanFrom::Client, LanFrom::Host}) {
      // Followed by a card, the chat must end right before it; with a quiet end, the whole line is
      // the chat.
      EXPECT_EQ(Frame({EncodeChat(2, sent) + "h052"}, from), "[s2" + sent + "][h052]|pending");
      EXPECT_EQ(Frame({EncodeChat(2, sent)}, from, true), "[s2" + sent + "]|pending");
    }
  }
}

}  // namespace
}  // namespace welka
