/*
 * Draws push buttons whose face is built from three pictures recoloured for a scheme, a brightness
 * and a look, with a glyph, caption and focus mark on top. FaceLayout turns the height into a
 * picture set, cap width, glyph offset and focus-mark metrics. RecolourPixel maps each pixel of
 * the red originals, and RecolouredButtonPictures loads and caches each recoloured set. The button
 * caches its face as a pixmap: Restyle drops it on scheme, brightness, smoothing or look changes,
 * resizeEvent drops it on resizes, and Face rebuilds it on the next paint. The other setters only
 * repaint. paintEvent draws face, glyph, text and focus mark, shifting everything one pixel down
 * and right while pressed.
 */
#include "ui/look/cards_button.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "ui/look/cards_button_tables.h"
#include "ui/look/scaling.h"

namespace welka::ui {

using Scheme = TQemCardsButton::TColorSB;

// --- The face rules ------------------------------------------------------------------------

ButtonFaceLayout FaceLayout(int width, int height, Scheme scheme, bool nata) {
  (void)width;
  ButtonFaceLayout L;
  // heightClass is non-zero only for the exact heights 30, 45 and 60, while setIndex buckets every
  // height. A height of 40, for example, gets set 1 with heightClass 0.
  L.heightClass = height == 30 ? 1 : height == 45 ? 2 : height == 60 ? 3 : 0;
  L.setIndex = height <= 30 ? 0 : height <= 45 ? 1 : 2;
  const ButtonPictureSet& set = kButtonPictureSets[L.setIndex];
  L.pictureSet = QString(nata ? 'Q' : 'R') + QString::fromLatin1(set.name);
  L.baseCap = set.baseCap;
  // The caps scale with the height: a set with baseCap 8 drawn at twice its baseHeight gets caps
  // 16 wide.
  L.capWidth = Rnd(static_cast<double>(set.baseCap) * height / set.baseHeight);
  // Gradient lines replace the stretched middle only at the three exact heights, in the classic
  // look, and outside DCards.
  L.gradientMiddle = L.heightClass != 0 && !nata && scheme != TQemCardsButton::DCards;
  static constexpr int kGlyphStart[] = {0, 15, 18, 20};
  // Other heights place the glyph 1.6 cap widths in, so a cap of 10 gives 16.
  L.glyphOffset = L.heightClass == 0 ? Rnd(L.capWidth * 1.6) : kGlyphStart[L.heightClass];
  L.focusInsetX = Rnd(L.capWidth * 0.8);
  // Insets 3..6 and dots 3..7 pixels grow with the height from 30 to 60.
  const double t = std::clamp((height - 30) / 30.0, 0.0, 1.0);
  L.focusInsetY = Rnd(3 + 3 * t);
  L.focusDot = Rnd(3 + 4 * t);
  return L;
}

QRgb RecolourPixel(QRgb pixel, Scheme scheme, int k, bool nata) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  // Distance from pure red, taken before any change.
  const bool nearRed = std::sqrt(double((r - 255) * (r - 255) + g * g + b * b)) < 180.0;
  switch (scheme) {
    case TQemCardsButton::DRed: break;
    case TQemCardsButton::DGreen: std::swap(r, g); break;
    // DBlue maps (r,g,b) to (b,r,r).
    case TQemCardsButton::DBlue: std::tie(r, g, b) = std::make_tuple(b, r, r); break;
    case TQemCardsButton::DNavy: std::swap(r, b); break;
    case TQemCardsButton::DYellow: g = r; break;
    case TQemCardsButton::DViolet: b = r; break;
    case TQemCardsButton::DOrang:
      // Only pixels where red dominates are altered, so neutral and dark pixels keep their colour.
      if (r > g && r > b) {
        b = Rnd(0.7 * b);
        g = b + Rnd(0.4 * std::abs(r - b));
      }
      break;
    case TQemCardsButton::DCards:
      if (!nata)
        std::tie(r, g, b) = std::make_tuple(Rnd(0.7 * r), 0, r);
      else if (nearRed)
        std::tie(r, g, b) = std::make_tuple(Rnd(0.6 * r), Rnd(0.7 * g), r);
      break;
  }
  // Each channel moves toward 255 by k percent: v 100 with k 50 gives Rnd(177.5). k above 100
  // overshoots, and the clamp holds the result at 255. In the new look, only near-red pixels are
  // lifted.
  if (k != 0 && (!nata || nearRed)) {
    auto lift = [k](int v) { return std::clamp(Rnd(v + (255 - v) * k / 100.0), 0, 255); };
    r = lift(r);
    g = lift(g);
    b = lift(b);
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

namespace {

QImage LoadRecoloured(const QString& name, Scheme scheme, int k, bool nata) {
  QImage picture(QStringLiteral(":/builtin/%1.png").arg(name));
  if (picture.isNull()) {
    qWarning("TQemCardsButton: picture %s is missing", qPrintable(name));
    return {};
  }
  // Converting to plain ARGB32 gives unpremultiplied QRgb scanlines, which RecolourPixel expects.
  // The premultiplied copy returned below is faster to draw.
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  // The pictures' own colouring is red at brightness 0.
  if (scheme != TQemCardsButton::DRed || k != 0) {
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) line[x] = RecolourPixel(line[x], scheme, k, nata);
    }
  }
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

const ButtonPictures& RecolouredButtonPictures(Scheme scheme, int k, bool nata, int setIndex) {
  // Buttons live on the GUI thread only; the cache grows to at most a few dozen entries.
  static std::map<std::tuple<int, int, bool, int>, ButtonPictures> cache;
  // The key holds every input of the recolouring, so each combination is built once. References
  // handed out stay valid because std::map never moves its nodes.
  const auto key = std::make_tuple(static_cast<int>(scheme), k, nata, setIndex);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;

  const ButtonPictureSet& set = kButtonPictureSets[setIndex];
  const QString prefix = QString(nata ? 'Q' : 'R') + QString::fromLatin1(set.name);
  ButtonPictures pictures;
  pictures.left = LoadRecoloured(prefix + "_L", scheme, k, nata);
  pictures.middle = LoadRecoloured(prefix + "_2", scheme, k, nata);
  pictures.right = LoadRecoloured(prefix + "_R", scheme, k, nata);
  if (!nata) {
    // Gradient rows follow the classic rules.
    for (const Rgb& row : ButtonGradient(setIndex + 1))
      pictures.gradient.push_back(RecolourPixel(qRgb(row.r, row.g, row.b), scheme, k, false));
  }
  return cache.emplace(key, std::move(pictures)).first->second;
}

QColor FocusMarkColour(Scheme scheme, bool nata) {
  if (!nata) {
    switch (scheme) {
      case TQemCardsButton::DRed:
      case TQemCardsButton::DYellow: return {255, 200, 200};
      case TQemCardsButton::DGreen: return {200, 200, 255};
      case TQemCardsButton::DBlue:
      case TQemCardsButton::DNavy: return {200, 255, 200};
      case TQemCardsButton::DViolet: return {255, 255, 200};
      case TQemCardsButton::DOrang: return {255, 128, 64};
      case TQemCardsButton::DCards: return {200, 175, 50};
    }
  }
  // The new look's dots: a bright light of the face's own hue.
  switch (scheme) {
    case TQemCardsButton::DRed: return {255, 236, 150};
    case TQemCardsButton::DGreen: return {200, 255, 160};
    case TQemCardsButton::DBlue: return {190, 255, 255};
    case TQemCardsButton::DNavy: return {170, 200, 255};
    case TQemCardsButton::DYellow: return {255, 255, 190};
    case TQemCardsButton::DViolet: return {255, 190, 255};
    case TQemCardsButton::DOrang: return {255, 220, 140};
    case TQemCardsButton::DCards: return {255, 220, 110};
  }
  // This is reached only for a scheme value outside the enum.
  return Qt::white;
}

// --- The button ----------------------------------------------------------------------------

TQemCardsButton::TQemCardsButton(QWidget* parent) : TQemCardsButton(QString(), parent) {}

TQemCardsButton::TQemCardsButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  resize(100, 30);
  setFocusPolicy(Qt::StrongFocus);
}

void TQemCardsButton::SetColorSB(TColorSB scheme) {
  colorSB_ = scheme;
  Restyle();
}
void TQemCardsButton::SetColorMouse(const QColor& c) {
  colorMouse_ = c;
  update();
}
void TQemCardsButton::SetLightFont(bool on) {
  lightFont_ = on;
  update();
}
void TQemCardsButton::SetGrayDis(bool on) {
  grayDis_ = on;
  update();
}
void TQemCardsButton::SetHeightSB(THeightSB h) {
  heightSB_ = h;
  static constexpr int kHeights[] = {30, 45, 60};
  // The nominal height is indexed by the enum's value. The resize reaches resizeEvent, which drops
  // the cached face.
  resize(width(), kHeights[h]);
}
void TQemCardsButton::SetKLightSB(int k) {
  // The stored value is clamped to 0..255 and is the k that RecolourPixel lifts by.
  kLightSB_ = std::clamp(k, 0, 255);
  Restyle();
}
void TQemCardsButton::SetKontur(bool on) {
  kontur_ = on;
  update();
}
void TQemCardsButton::SetSmooth(bool on) {
  smooth_ = on;
  Restyle();
}
void TQemCardsButton::SetNata(bool on) {
  nata_ = on;
  Restyle();
}
void TQemCardsButton::SetFontColor(const QColor& c) {
  fontColor_ = c;
  update();
}
void TQemCardsButton::SetMargin(int m) {
  margin_ = m;
  update();
}
void TQemCardsButton::SetGlyphLayout(GlyphLayoutKind layout) {
  glyphLayout_ = layout;
  update();
}

QColor TQemCardsButton::TextColor() const {
  // A disabled button shows silver only with GrayDis, otherwise its font colour. The mouse colour
  // needs both LightFont and the pointer over the button.
  if (!isEnabled()) return grayDis_ ? QColor(192, 192, 192) : fontColor_;
  if (lightFont_ && mouseOver_) return colorMouse_;
  return fontColor_;
}

QSize TQemCardsButton::sizeHint() const { return {100, 30}; }
QSize TQemCardsButton::minimumSizeHint() const { return {20, 10}; }

void TQemCardsButton::Restyle() {
  face_ = QPixmap();
  update();
}

void TQemCardsButton::resizeEvent(QResizeEvent* event) {
  face_ = QPixmap();
  QPushButton::resizeEvent(event);
}

void TQemCardsButton::enterEvent(QEnterEvent* event) {
  mouseOver_ = true;
  update();
  QPushButton::enterEvent(event);
}

void TQemCardsButton::leaveEvent(QEvent* event) {
  mouseOver_ = false;
  update();
  QPushButton::leaveEvent(event);
}

// The face without caption: caps at both ends, the middle between them. The last pixel row stays
// clear: the pictures are one row shorter than the button.
const QPixmap& TQemCardsButton::Face() {
  if (!face_.isNull()) return face_;
  const int w = width(), h = height();
  const ButtonFaceLayout L = FaceLayout(w, h, colorSB_, nata_);
  const ButtonPictures& pics = RecolouredButtonPictures(colorSB_, kLightSB_, nata_, L.setIndex);

  QImage face(w, h, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter p(&face);
  // At the pictures' own heights nothing is resampled; elsewhere Smooth asks for smooth scaling.
  p.setRenderHint(QPainter::SmoothPixmapTransform, L.heightClass != 0 || smooth_);
  // The pictures are drawn one row short, leaving the bottom row transparent.
  const int faceH = h - 1;
  // On narrow buttons the caps shrink to half the width each: w 12 with capWidth 16 gives 6, and
  // no middle is drawn.
  const int cap = std::min(L.capWidth, w / 2);
  if (L.gradientMiddle) {
    // Each recoloured gradient entry fills one pixel row between the baseCap columns. Rows beyond
    // the table stay empty. The caps drawn next cover the line ends.
    for (int i = 1; i <= faceH && i <= static_cast<int>(pics.gradient.size()); ++i) {
      p.setPen(QColor::fromRgb(pics.gradient[i - 1]));
      p.drawLine(L.baseCap, i - 1, w - L.baseCap - 1, i - 1);
    }
  } else if (w > 2 * cap) {
    p.drawImage(QRect(cap, 0, w - 2 * cap, faceH), pics.middle);
  }
  p.drawImage(QRect(0, 0, cap, faceH), pics.left);
  p.drawImage(QRect(w - cap, 0, cap, faceH), pics.right);
  p.end();
  face_ = QPixmap::fromImage(face);
  return face_;
}

void TQemCardsButton::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  const ButtonFaceLayout L = FaceLayout(w, h, colorSB_, nata_);
  // The face, glyph, text rectangle and focus mark all take this shift, so the whole button
  // appears pushed in.
  const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);

  QPainter p(this);
  p.drawPixmap(shift, Face());

  // Glyph and caption.
  const QString caption = text();
  const QFontMetrics fm(font());
  const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
  QRect textRect(0, 0, w, h - 1);
  Qt::Alignment align = Qt::AlignCenter;
  if (!icon().isNull()) {
    const QSize glyphSize = iconSize();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap glyph = icon().pixmap(glyphSize, devicePixelRatio(), mode);
    // Dividing by the device pixel ratio gives the glyph's size in logical pixels for centring and
    // layout.
    const int gw = glyph.width() / std::max<qreal>(1, glyph.devicePixelRatio());
    const int gh = glyph.height() / std::max<qreal>(1, glyph.devicePixelRatio());
    int gx = (w - gw) / 2;
    if (glyphLayout_ == GlyphLeft) {
      gx = L.glyphOffset;
      // The caption starts 10 pixels right of the glyph. In GlyphRight it ends 10 pixels left of
      // it, and GlyphCentre keeps the centred text over a centred glyph.
      textRect.setLeft(L.glyphOffset + gw + 10);
      align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (glyphLayout_ == GlyphRight) {
      gx = w - L.glyphOffset - gw;
      textRect.setRight(w - L.glyphOffset - gw - 10 - 1);
      align = Qt::AlignRight | Qt::AlignVCenter;
    }
    p.drawPixmap(QPoint(gx, (h - 1 - gh) / 2) + shift, glyph);
  } else if (margin_ >= 0) {
    textRect.setLeft(margin_);
    align = Qt::AlignLeft | Qt::AlignVCenter;
  }
  textRect.translate(shift);
  if (!caption.isEmpty()) {
    p.setPen(TextColor());
    p.setFont(font());
    p.drawText(textRect, static_cast<int>(align | Qt::TextSingleLine), caption);
  }

  // Focus mark.
  if (kontur_ && hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mark = FocusMarkColour(colorSB_, nata_);
    if (!nata_) {
      const QRectF r = QRectF(L.focusInsetX, L.focusInsetY, w - 2 * L.focusInsetX,
                              h - 1 - 2 * L.focusInsetY)
                           .adjusted(0.5, 0.5, -0.5, -0.5)
                           .translated(shift);
      // The corner radius is a third of the mark's height, at most 6.
      const double radius = std::min(r.height() / 3, 6.0);
      p.setPen(QPen(mark, 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(r, radius, radius);
    } else {
      // The dots sit a gap of d+2 outside the caption's drawn bounds. With d 3 and the text
      // starting at x 40, the left dot's centre is 40-5-1.5 = 33.5. Without a caption they sit at
      // the focus insets.
      const QRect drawn = fm.boundingRect(textRect, static_cast<int>(align), caption);
      const int d = L.focusDot;
      const int gap = d + 2;
      const double cy = (h - 1) / 2.0 + shift.y();
      const double left = (textWidth > 0 ? drawn.left() - gap : L.focusInsetX + d) - d / 2.0;
      const double right = (textWidth > 0 ? drawn.right() + 1 + gap : w - L.focusInsetX - d) +
                           d / 2.0;
      p.setPen(Qt::NoPen);
      p.setBrush(mark);
      p.drawEllipse(QPointF(left, cy), d / 2.0, d / 2.0);
      p.drawEllipse(QPointF(right, cy), d / 2.0, d / 2.0);
    }
  }
}

void ApplyButtonLook(QWidget* root, bool nata) {
  if (!root) return;
  // Both the root itself and all its descendants are set, because findChildren searches
  // recursively.
  if (auto* self = qobject_cast<TQemCardsButton*>(root)) self->SetNata(nata);
  for (TQemCardsButton* b : root->findChildren<TQemCardsButton*>()) b->SetNata(nata);
}

}  // namespace welka::ui
