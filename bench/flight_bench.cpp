// The cost of the window's animations at window sizes 1 and 5: taking the background copy of a
// flight, one frame of a flight (the overlay repaints the card's old and new places), a whole
// trick flying off (wall time, CPU time of the main thread, frames per second, the longest gap
// between frames and the frames that came more than 20 ms after the one before), a salute-sized
// repaint, and a frame of the title animation.
//
// Run offscreen (the default) for the drawing alone, or under an X server (QT_QPA_PLATFORM=xcb,
// for example with xvfb-run) to include putting the frames on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "ui/table/card_flight.h"
#include "ui/menu/intro.h"
#include "ui/look/picture_box.h"
#include "ui/table/sprite_overlay.h"

namespace {

using namespace welka::ui;

QImage Card(QSize size, QColor colour) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  return img;
}

// A client of window size 1 (factor 1) or 5 (factor 2) with a textured background and the
// table's controls in their places.
struct Table {
  QWidget client;
  int f;
  QSize card;

  explicit Table(int factor) : f(factor), card(factor == 1 ? QSize(71, 96) : QSize(146, 198)) {
    client.setFixedSize(760 * f, 500 * f);
    QImage bg(client.size(), QImage::Format_RGB32);
    for (int y = 0; y < bg.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(bg.scanLine(y));
      for (int x = 0; x < bg.width(); ++x)
        line[x] = qRgb(20 + (x * 7 + y * 3) % 40, 100 + (x ^ y) % 30, 30);
    }
    QPalette pal = client.palette();
    pal.setBrush(QPalette::Window, QBrush(bg));
    client.setPalette(pal);
    client.setAutoFillBackground(true);
    const QRect areas[] = {{10, 178, 190, 96},  {285, 8, 190, 96},    {560, 178, 190, 96},
                           {180, 400, 400, 96}, {264, 150, 232, 200}, {28, 80, 155, 95},
                           {28, 301, 155, 95},  {590, 10, 120, 150}};
    for (const QRect& a : areas) {
      auto* box = new PictureBox(&client, QStringLiteral("box"));
      box->setGeometry(a.x() * f, a.y() * f, a.width() * f, a.height() * f);
      QImage picture(box->size(), QImage::Format_ARGB32_Premultiplied);
      picture.fill(QColor(60, 140, 60));
      QPainter p(&picture);
      for (int x = 0; x + card.width() <= picture.width(); x += card.width() / 2)
        p.drawImage(x, 0, Card(card, QColor(250, 250, 240)));
      p.end();
      box->SetPicture(QPixmap::fromImage(picture));
    }
    client.show();
    QApplication::processEvents();
  }

  std::vector<FlyingCard> Trick(int winner) const {
    const std::array<QRect, 5> hands = {QRect(), QRect(10 * f, 178 * f, 190 * f, card.height()),
                                        QRect(285 * f, 8 * f, 190 * f, card.height()),
                                        QRect(560 * f, 178 * f, 190 * f, card.height()),
                                        QRect(180 * f, 400 * f, 400 * f, card.height())};
    const QPoint target = TrickTargetFor(winner, client.size(), card, hands);
    const QPoint places[4] = {{264, 200}, {341, 150}, {418, 200}, {341, 250}};
    const QColor colours[4] = {Qt::red, Qt::blue, Qt::white, Qt::yellow};
    std::vector<FlyingCard> cards;
    for (int i = 0; i < 4; ++i) cards.push_back({Card(card, colours[i]), places[i] * f, target});
    return cards;
  }
};

int Factor(const benchmark::State& state) { return state.range(0) == 5 ? 2 : 1; }

void BM_FlightBackgroundCopy(benchmark::State& state) {
  Table table(Factor(state));
  for (auto _ : state) {
    QPixmap copy = table.client.grab();
    benchmark::DoNotOptimize(copy.cacheKey());
  }
}
BENCHMARK(BM_FlightBackgroundCopy)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// One frame: the card moved by a pixel, its old and new places repainted and flushed.
void BM_FlightFrame(benchmark::State& state) {
  Table table(Factor(state));
  SpriteOverlay overlay(&table.client);
  overlay.Begin(table.client.rect(), table.client.grab());
  const QImage card = Card(table.card, Qt::red);
  QPoint at(100, 100);
  overlay.SetSprites({{&card, card.rect(), at}});
  overlay.repaint();
  for (auto _ : state) {
    const QRect old(at, card.size());
    at += QPoint(3, 2);
    if (at.x() > table.client.width() - 300) at = QPoint(100, 100);
    overlay.SetSprites({{&card, card.rect(), at}});
    overlay.repaint(QRegion(old.adjusted(-2, -2, 2, 2)) +
                    QRect(at, card.size()).adjusted(-2, -2, 2, 2));
  }
  overlay.End();
}
BENCHMARK(BM_FlightFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// A whole trick flying off to the left: args window size, speed.
void BM_TrickFlight(benchmark::State& state) {
  Table table(Factor(state));
  CardFlights flights(&table.client);
  const std::vector<FlyingCard> cards = table.Trick(1);
  FrameTiming worst;
  qint64 frames = 0, durationUs = 0, setupUs = 0;
  for (auto _ : state) {
    flights.FlyCards(cards, static_cast<int>(state.range(1)), 0);
    const FrameTiming& t = flights.LastTiming();
    frames += t.frames;
    durationUs += t.durationUs;
    setupUs += flights.LastSetupUs();
    worst.longestGapUs = std::max(worst.longestGapUs, t.longestGapUs);
    worst.longestPaintUs = std::max(worst.longestPaintUs, t.longestPaintUs);
    worst.gapsOver20ms += t.gapsOver20ms;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["fps"] = durationUs > 0 ? frames * 1e6 / static_cast<double>(durationUs) : 0;
  state.counters["gap_max_ms"] = worst.longestGapUs / 1000.0;
  state.counters["paint_max_ms"] = worst.longestPaintUs / 1000.0;
  state.counters["late_frames"] = worst.gapsOver20ms;
  state.counters["setup_ms"] = static_cast<double>(setupUs) / n / 1000.0;
}
BENCHMARK(BM_TrickFlight)
    ->Args({1, 5})
    ->Args({5, 5})
    ->Args({1, 1})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The salute's repaint: a 100 x 100 square at the pointer, once a frame.
void BM_SaluteFrame(benchmark::State& state) {
  Table table(Factor(state));
  SpriteOverlay overlay(&table.client);
  const QRect square(300, 200, 100, 100);
  overlay.Begin(square, table.client.grab(square));
  const QImage strip = Card(QSize(3000, 100), Qt::magenta);
  int frame = 0;
  for (auto _ : state) {
    overlay.SetSprites({{&strip, QRect((frame++ % 30) * 100, 0, 100, 100), QPoint(0, 0)}});
    overlay.repaint();
  }
  overlay.End();
}
BENCHMARK(BM_SaluteFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// A frame of the title animation, handed to the window as a pixmap.
void BM_TitleFrame(benchmark::State& state) {
  const int f = Factor(state);
  TitleAnimation title({QStringLiteral("Welka"), QStringLiteral("December 12, 2026"),
                        QStringLiteral("Welka team"), QStringLiteral("V 5.7f")});
  int tick = 0;
  for (auto _ : state) {
    QPixmap shown = QPixmap::fromImage(title.PlayIntro(tick++, QSize(760 * f, 500 * f)));
    benchmark::DoNotOptimize(shown.cacheKey());
  }
}
BENCHMARK(BM_TitleFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
