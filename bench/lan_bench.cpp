// The local-network messages: framing the stream of a whole deal as one read and byte by byte,
// and encoding a deal.
#include <benchmark/benchmark.h>

#include <string>

#include "core/deck.h"
#include "core/random.h"
#include "net/lan_messages.h"
#include "net/lan_receiver.h"

namespace welka {
namespace {

// What a client reads in one deal of four people: the deal, start, 40 cards, 9 trick
// collections, the closing, and a few chat lines.
std::string DealStream() {
  Rng rng(1);
  std::string s = EncodeDealMessage(GameVariant::Brazilian,
                                    BuildDeck(GameVariant::Brazilian, ShuffleOrder(40, rng)));
  s += EncodeGo(1);
  for (int trick = 0; trick < 10; ++trick) {
    for (int card = 0; card < 4; ++card) s += EncodeCard(10 - trick, card + 1);
    s += trick < 9 ? EncodeTrickTaken(trick % 4 + 1) : EncodeDealClosed(1);
    if (trick % 3 == 0) s += EncodeChat(2, "well played!");
  }
  return s;
}

void Frame(benchmark::State& state, std::size_t step) {
  const std::string stream = DealStream();
  int messages = 0;
  for (auto _ : state) {
    LanReceiver r(LanFrom::Host);
    LanMessage m;
    messages = 0;
    for (std::size_t at = 0; at < stream.size(); at += step) {
      r.Feed(std::string_view(stream).substr(at, step));
      while (r.Next(m) == LanReceiver::Status::Message) ++messages;
    }
    benchmark::DoNotOptimize(messages);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.counters["messages"] = messages;
}

void BM_FrameDealOneRead(benchmark::State& state) { Frame(state, 1 << 20); }
void BM_FrameDealByteByByte(benchmark::State& state) { Frame(state, 1); }

void BM_EncodeAndDecodeDeal(benchmark::State& state) {
  Rng rng(2);
  const CardRow deck = BuildDeck(GameVariant::Brazilian, ShuffleOrder(40, rng));
  for (auto _ : state) {
    const std::string bytes = EncodeDealMessage(GameVariant::Brazilian, deck);
    benchmark::DoNotOptimize(DecodeDealMessage(bytes));
  }
}

BENCHMARK(BM_FrameDealOneRead);
BENCHMARK(BM_FrameDealByteByByte);
BENCHMARK(BM_EncodeAndDecodeDeal);

}  // namespace
}  // namespace welka
