// The cost of the owner-drawn button and the table painters: a button repaint with its face
// cached, a face rebuilt after a resize, and the name plate and score board painters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "ui/look/cards_button.h"
#include "ui/table/table_painters.h"

namespace {

using welka::ui::TQemCardsButton;

QImage Canvas(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// A repaint of a menu button: the composed face is kept, only the caption is drawn anew.
void BM_ButtonRepaint(benchmark::State& state) {
  TQemCardsButton b(QStringLiteral("Top Ten"));
  b.resize(200, static_cast<int>(state.range(0)));
  b.SetColorSB(TQemCardsButton::DNavy);
  b.SetNata(state.range(1) != 0);
  QImage img = Canvas(b.size());
  b.render(&img);
  for (auto _ : state) {
    b.render(&img);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_ButtonRepaint)->Args({30, 0})->Args({60, 0})->Args({60, 1})->Args({40, 1});

// A resize: the face is composed again from the cached recoloured pictures.
void BM_ButtonFaceAfterResize(benchmark::State& state) {
  TQemCardsButton b(QStringLiteral("Top Ten"));
  b.SetColorSB(TQemCardsButton::DOrang);
  b.SetNata(state.range(1) != 0);
  const int h = static_cast<int>(state.range(0));
  QImage img = Canvas(QSize(201, h));
  int w = 200;
  for (auto _ : state) {
    w = w == 200 ? 201 : 200;  // a new size every time
    b.resize(w, h);
    b.render(&img);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_ButtonFaceAfterResize)->Args({30, 0})->Args({60, 0})->Args({60, 1})->Args({40, 0});

void BM_NamePlate(benchmark::State& state) {
  const welka::ui::TablePaintContext ctx{
      welka::ui::ScaleForWindowSize(static_cast<int>(state.range(0))), {}};
  const QImage bg = Canvas({welka::ui::ScaleSize(ctx.scale, 160),
                            welka::ui::ScaleSize(ctx.scale, 20)});
  QImage canvas;
  for (auto _ : state) {
    welka::ui::DrawNamePlate(canvas, bg, QStringLiteral("Alexandra"), 'y', ctx);
    benchmark::DoNotOptimize(canvas.constBits());
  }
}
BENCHMARK(BM_NamePlate)->Arg(1)->Arg(5);

void BM_ScoreBoardValues(benchmark::State& state) {
  const welka::ui::TablePaintContext ctx{
      welka::ui::ScaleForWindowSize(static_cast<int>(state.range(0))), {}};
  welka::ui::ScoreBoard board;
  board.Prepare(Canvas({welka::ui::ScaleSize(ctx.scale, 155), welka::ui::ScaleSize(ctx.scale, 95)}),
                ctx);
  int points = 0;
  for (auto _ : state) {
    points = (points + 7) % 121;
    board.Draw(welka::ui::BoardValue::Of(points), welka::ui::BoardValue::Of(points % 4),
               welka::ui::BoardValue::Keep(), false);
    benchmark::DoNotOptimize(board.Image().constBits());
  }
}
BENCHMARK(BM_ScoreBoardValues)->Arg(1)->Arg(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
