// The animations of the main menu: "GifMenu1" (a hand of hearts fanning out under a glowing
// heart), "GifMenu2" (an ace turning in the air, a new suit with every turn), and the indicator
// sirens "GSirenaB" and "GSirenaR". They are GIF files on the transparent colour RGB(0, 128, 0)
// with one palette per animation (median cut over all frames), so that no colour flickers from
// frame to frame and the transparent colour stays exact. Frame 33 of each menu animation is the
// still picture shown when GIF animations are off: both are composed to look finished there.
#include <QHash>
#include <algorithm>
#include <cmath>

#include "gif_writer.h"
#include "tools/menu-art/menu_art.h"
#include "tools/table-art/pictures.h"

namespace welka::menuart {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Ease(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

// --- Palette ------------------------------------------------------------------------------

struct Box {
  std::vector<std::pair<QRgb, int>> colours;  // colour and count
  int Range(int channel) const {
    int lo = 255, hi = 0;
    for (const auto& c : colours) {
      const int v = channel == 0 ? qRed(c.first) : channel == 1 ? qGreen(c.first) : qBlue(c.first);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return hi - lo;
  }
};

// Up to `size` colours that stand for the opaque pixels of all frames.
QList<QRgb> MedianCut(const QList<QImage>& frames, int size) {
  QHash<QRgb, int> counts;
  for (const QImage& f : frames)
    for (int y = 0; y < f.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(f.constScanLine(y));
      for (int x = 0; x < f.width(); ++x)
        if (row[x] != kKeyColour) ++counts[row[x] | 0xff000000];
    }
  std::vector<Box> boxes(1);
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    boxes[0].colours.emplace_back(it.key(), it.value());
  while (static_cast<int>(boxes.size()) < size) {
    // Split the box with the widest channel range at the median of its pixels.
    int best = -1, bestRange = 0, channel = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      if (boxes[i].colours.size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        const int r = boxes[i].Range(ch);
        if (r > bestRange) best = i, bestRange = r, channel = ch;
      }
    }
    if (best < 0) break;
    auto& cs = boxes[best].colours;
    auto key = [channel](const std::pair<QRgb, int>& c) {
      return channel == 0 ? qRed(c.first) : channel == 1 ? qGreen(c.first) : qBlue(c.first);
    };
    std::sort(cs.begin(), cs.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    long long total = 0, half = 0;
    for (const auto& c : cs) total += c.second;
    std::size_t cut = 0;
    while (cut + 1 < cs.size() && (half += cs[cut].second) < total / 2) ++cut;
    Box upper;
    upper.colours.assign(cs.begin() + static_cast<long>(cut) + 1, cs.end());
    cs.resize(cut + 1);
    boxes.push_back(std::move(upper));
  }
  QList<QRgb> palette;
  for (const Box& b : boxes) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (const auto& c : b.colours) {
      r += qRed(c.first) * c.second;
      g += qGreen(c.first) * c.second;
      bl += qBlue(c.first) * c.second;
      n += c.second;
    }
    if (n == 0) continue;
    QRgb c = qRgb(qRound(r / n), qRound(g / n), qRound(bl / n));
    if (c == kKeyColour) c = qRgb(0, 129, 0);
    palette.push_back(c);
  }
  return palette;
}

// Every pixel of the frames set to the nearest colour of the palette (or left transparent).
QList<QImage> Posterise(const QList<QImage>& frames) {
  const QList<QRgb> palette = MedianCut(frames, 255);
  QHash<QRgb, QRgb> nearest;
  QList<QImage> out;
  for (QImage f : frames) {
    for (int y = 0; y < f.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(f.scanLine(y));
      for (int x = 0; x < f.width(); ++x) {
        if (row[x] == kKeyColour) continue;
        const QRgb c = row[x] | 0xff000000;
        auto it = nearest.find(c);
        if (it == nearest.end()) {
          QRgb best = palette.front();
          int bestD = 1 << 30;
          for (QRgb p : palette) {
            const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestD) bestD = d, best = p;
          }
          it = nearest.insert(c, best);
        }
        row[x] = *it;
      }
    }
    out.push_back(f);
  }
  return out;
}

// --- GifMenu1: the fan of hearts -----------------------------------------------------------

QImage FanFrame(int frame, int frames) {
  const double k = 2;
  Canvas c(160 * k, 200 * k, k);
  QPainter& p = c.p;
  // Open over frames 0..18, hold, close over the last 10 frames.
  const double open = frame < 18 ? Ease(frame / 18.0)
                      : frame < frames - 10 ? 1.0
                                            : 1.0 - Ease((frame - (frames - 10)) / 10.0);
  const QPointF pivot(80, 184);
  // The heart above the hand glows while the fan is open.
  const double pulse = 0.5 + 0.5 * std::sin(frame * 2 * kPi / 16);
  const double glowSize = 18 + 10 * open + 3 * pulse * open;
  QRadialGradient glow(QPointF(80, 34), glowSize * 1.5);
  glow.setColorAt(0, QColor(255, 220, 120, static_cast<int>(200 * open)));
  glow.setColorAt(1, QColor(255, 200, 80, 0));
  p.fillRect(QRectF(0, 0, 160, 80), glow);
  if (open > 0.05) {
    const QPainterPath heart = welka::art::SuitPath(1, 80, 34, 14 + 16 * open);
    p.fillPath(heart, Vertical(heart.boundingRect(), {QColor(255, 90, 90), QColor(190, 0, 20)}));
    p.strokePath(heart, QPen(kGoldLight, 1.4));
  }
  // Shadow under the hand.
  QRadialGradient shadow(QPointF(80, 190), 46);
  shadow.setColorAt(0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(20, 178, 120, 22), shadow);
  static const char* kRanks[5] = {"10", "J", "Q", "K", "A"};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(pivot);
    p.rotate((i - 2) * 11.0 * open);
    p.translate(0, 0);
    DrawCard(p, QRectF(-34, -124, 68, 98), QString::fromLatin1(kRanks[i]), 1, false);
    p.restore();
  }
  // A sparkle runs over the top of the open fan.
  if (frame >= 18 && frame < frames - 10) {
    const double t = (frame - 18) / double(frames - 28);
    const double a = (-26 + 52 * t) * kPi / 180;
    const QPointF s(pivot.x() + 128 * std::sin(a), pivot.y() - 128 * std::cos(a));
    const double r = 7 + 2 * std::sin(frame);
    QPainterPath star;
    for (int j = 0; j < 8; ++j) {
      const double ang = j * kPi / 4;
      const double rr = j % 2 == 0 ? r : r * 0.3;
      const QPointF q(s.x() + rr * std::cos(ang), s.y() + rr * std::sin(ang));
      if (j == 0) star.moveTo(q);
      else star.lineTo(q);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(255, 250, 210));
  }
  p.end();
  return OnKeyColour(c.image.scaled(160, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QList<QImage> Fan() {
  QList<QImage> frames;
  for (int f = 0; f < 48; ++f) frames.push_back(FanFrame(f, 48));
  return Posterise(frames);
}

// --- GifMenu2: the turning ace -------------------------------------------------------------

QImage AceFrame(int frame, int frames) {
  const double k = 2;
  Canvas c(160 * k, 200 * k, k);
  QPainter& p = c.p;
  const double theta = 2 * 2 * kPi * frame / frames;  // two turns per loop
  const int turn = static_cast<int>(std::floor((theta + kPi / 2) / (2 * kPi)));
  const double bob = 4 * std::sin(2 * kPi * frame / frames * 2);
  const QPointF centre(80, 88 + bob);
  const double w = 100, h = 140, d = 420;
  // The card's corners after turning by theta about its vertical axis, with perspective.
  auto project = [&](double x, double y) {
    const double xr = x * std::cos(theta), z = x * std::sin(theta);
    const double f = d / (d + z);
    return QPointF(centre.x() + xr * f, centre.y() + y * f);
  };
  QPolygonF quad;
  quad << project(-w / 2, -h / 2) << project(w / 2, -h / 2) << project(w / 2, h / 2)
       << project(-w / 2, h / 2);
  const bool face = std::cos(theta) >= 0;
  // Shadow on the ground, as wide as the card looks.
  const double span = std::abs(std::cos(theta)) * 0.8 + 0.2;
  QRadialGradient shadow(QPointF(80, 186), 50 * span + 6);
  shadow.setColorAt(0, QColor(0, 0, 0, 130));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.translate(80, 186);
  p.scale(1, 0.22);
  p.translate(-80, -186);
  p.fillRect(QRectF(0, 130, 160, 112), shadow);
  p.restore();
  if (std::abs(std::cos(theta)) > 0.02) {
    QPolygonF rect;
    rect << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h);
    QPolygonF target = quad;
    if (!face) target = QPolygonF() << quad[1] << quad[0] << quad[3] << quad[2];
    QTransform t;
    if (QTransform::quadToQuad(rect, target, t)) {
      p.save();
      p.setTransform(t, true);
      const int suit = ((turn % 4) + 4) % 4;
      DrawCard(p, QRectF(0, 0, w, h), QStringLiteral("A"), suit, !face);
      if (face) {
        // A shine that sweeps over the face as it turns.
        const double sweep = std::sin(theta) * 0.5 + 0.5;
        QLinearGradient shine(QPointF(-w + 3 * w * sweep, 0), QPointF(3 * w * sweep, h));
        shine.setColorAt(0.40, QColor(255, 255, 255, 0));
        shine.setColorAt(0.50, QColor(255, 255, 255, 120));
        shine.setColorAt(0.60, QColor(255, 255, 255, 0));
        QPainterPath o;
        o.addRoundedRect(QRectF(0, 0, w, h), w * 0.09, w * 0.09);
        p.fillPath(o, shine);
      }
      p.restore();
    }
  } else {
    p.setPen(QPen(QColor(200, 190, 170), 2));
    p.drawLine(quad[0], quad[3]);
  }
  p.end();
  return OnKeyColour(c.image.scaled(160, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QList<QImage> Ace() {
  QList<QImage> frames;
  for (int f = 0; f < 64; ++f) frames.push_back(AceFrame(f, 64));
  return Posterise(frames);
}

// --- Sirens --------------------------------------------------------------------------------

QImage SirenFrame(int frame, int frames, QColor light) {
  const double k = 4;
  Canvas c(30 * k, 33 * k, k);
  QPainter& p = c.p;
  const double a = 2 * kPi * frame / frames;
  const double front = 0.5 + 0.5 * std::cos(a);  // 1 when the lamp faces us
  // Rays when the lamp faces the viewer.
  if (front > 0.55) {
    QRadialGradient rays(QPointF(15, 15), 15);
    rays.setColorAt(0, QColor(light.red(), light.green(), light.blue(), int(200 * front)));
    rays.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.fillRect(QRectF(0, 0, 30, 30), rays);
  }
  // The base.
  QPainterPath base;
  base.addRoundedRect(QRectF(4, 25, 22, 7), 2, 2);
  p.fillPath(base, Vertical(base.boundingRect(), {QColor(120, 120, 130), QColor(40, 40, 48)}));
  // The dome.
  QPainterPath dome;
  dome.moveTo(7, 26);
  dome.lineTo(7, 15);
  dome.cubicTo(7, 5, 23, 5, 23, 15);
  dome.lineTo(23, 26);
  dome.closeSubpath();
  p.fillPath(dome, Horizontal(dome.boundingRect(),
                              {light.darker(260), light.darker(140), light.darker(260)}));
  // The lamp inside turns: a bright band moving across the dome.
  p.save();
  p.setClipPath(dome);
  const double x = 15 + 11 * std::sin(a);
  QLinearGradient band(QPointF(x - 6, 0), QPointF(x + 6, 0));
  band.setColorAt(0, QColor(255, 255, 255, 0));
  band.setColorAt(0.5, light.lighter(170));
  band.setColorAt(1, QColor(255, 255, 255, 0));
  if (std::cos(a) > -0.2) p.fillRect(QRectF(0, 0, 30, 33), band);
  p.fillRect(QRectF(9, 8, 4, 14), QColor(255, 255, 255, 90));
  p.restore();
  p.strokePath(dome, QPen(QColor(20, 20, 30), 0.8));
  p.end();
  return OnKeyColour(c.image.scaled(30, 33, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QList<QImage> Siren(QColor light) {
  QList<QImage> frames;
  for (int f = 0; f < 12; ++f) frames.push_back(SirenFrame(f, 12, light));
  return Posterise(frames);
}

}  // namespace

std::vector<Picture> AnimationPictures() {
  return {
      {QStringLiteral("GifMenu1"), {}, [] { return Fan(); }, 80},
      {QStringLiteral("GifMenu2"), {}, [] { return Ace(); }, 70},
      {QStringLiteral("GSirenaB"), {}, [] { return Siren(QColor(60, 120, 255)); }, 80},
      {QStringLiteral("GSirenaR"), {}, [] { return Siren(QColor(255, 40, 30)); }, 80},
  };
}

}  // namespace welka::menuart
