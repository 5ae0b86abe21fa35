/*
 * Builds, places and draws a hint bubble that points at a control and then removes itself. Show
 * creates the widget inside the control's parent, or inside the control itself when it has no
 * parent. It maps the control's rectangle into that area and calls Place, which sizes the body
 * from the wrapped title and text, then picks and fits the arrow corner. A repeating timer moves
 * open_ from 0 to 1 over kOpenMs, and paintEvent scales the outline and text about the body's
 * centre by open_. A single-shot timer or a mouse press calls Close, which hides the widget and
 * schedules its deletion.
 */
#include "ui/look/balloon.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/look/fonts.h"

namespace welka::ui {
namespace {

constexpr int kArrowHeight = 14;  // from the body to the tip
constexpr int kArrowWidth = 14;   // where it leaves the body
constexpr int kArrowInset = 18;   // from the body's corner to the arrow's near side
constexpr int kPadding = 8;
constexpr int kRadius = 8;
constexpr int kMaxTextWidth = 260;

// Arrow codes 0 and 1 sit on the top edge and 0 and 3 on the left edge, so 2 is bottom right.
bool ArrowOnTop(int arrow) { return arrow == 0 || arrow == 1; }
bool ArrowOnLeft(int arrow) { return arrow == 0 || arrow == 3; }

}  // namespace

const QColor HintBalloon::kBorder(255, 0, 0);
const QColor HintBalloon::kBackground(255, 255, 225);
const QColor HintBalloon::kTitleColour(255, 0, 0);
const QColor HintBalloon::kTextColour(128, 0, 0);

QFont HintBalloon::BalloonFont(const QString& largeSlotName) {
  QFont font;
  font.setFamilies(FamiliesFor(largeSlotName));
  font.setPixelSize(12);  // 9 points
  return font;
}

HintBalloon* HintBalloon::Show(QWidget* control, const QString& title, const QString& text,
                               int arrowPosition, const QFont& font, int showMs) {
  QWidget* area = control->parentWidget() != nullptr ? control->parentWidget() : control;
  auto* balloon = new HintBalloon(area, title, text, font);
  const QRect at(control->mapTo(area, QPoint(0, 0)), control->size());
  // Out-of-range codes are clamped, so 7 becomes 3 (bottom left). Place runs before show so the
  // first paint already has body_, tip_ and arrow_.
  balloon->Place(at, std::clamp(arrowPosition, 0, 3));
  balloon->show();
  balloon->raise();
  // The balloon is the timer's context object, so a balloon already closed and deleted is not
  // closed a second time.
  QTimer::singleShot(showMs, balloon, &HintBalloon::Close);
  return balloon;
}

HintBalloon::HintBalloon(QWidget* parent, const QString& title, const QString& text,
                         const QFont& font)
    : QWidget(parent), title_(title), text_(text), font_(font) {
  setObjectName(QStringLiteral("HintBalloon"));
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  // Opening from the centre: the body grows to full size over kOpenMs.
  openClock_.start();
  openTimer_.setInterval(15);
  connect(&openTimer_, &QTimer::timeout, this, [this] {
    // open_ follows elapsed time rather than tick count, so a late tick jumps ahead instead of
    // stretching the animation. It is capped at 1, and the timer stops there.
    open_ = std::min(1.0, openClock_.elapsed() / double(kOpenMs));
    update();
    if (open_ >= 1.0) openTimer_.stop();
  });
  openTimer_.start();
}

void HintBalloon::Close() {
  hide();
  deleteLater();
}

QSize HintBalloon::BodySize() const {
  QFont bold = font_;
  bold.setBold(true);
  const QFontMetrics tm(bold), xm(font_);
  // The 1000-pixel-tall box only bounds the width. Text wraps at kMaxTextWidth (260) and is
  // measured with the same bold font the title is drawn in.
  const QRect titleRect = tm.boundingRect(QRect(0, 0, kMaxTextWidth, 1000), Qt::TextWordWrap, title_);
  const QRect textRect = xm.boundingRect(QRect(0, 0, kMaxTextWidth, 1000), Qt::TextWordWrap, text_);
  // The minimum of 2*18+14 = 50 keeps room for the arrow between the two insets.
  const int w = std::max({titleRect.width(), textRect.width(), 2 * kArrowInset + kArrowWidth});
  // The 4-pixel gap between title and text is counted only when there is text, matching the offset
  // used in paintEvent.
  const int h = titleRect.height() + (text_.isEmpty() ? 0 : 4 + textRect.height());
  return {w + 2 * kPadding, h + 2 * kPadding};
}

void HintBalloon::Place(const QRect& control, int arrowPosition) {
  const QSize body = BodySize();
  const QRect area = parentWidget()->rect();
  int arrow = arrowPosition;
  // Bottom arrows put the balloon above the control; move it below when there is no room.
  const bool above = !ArrowOnTop(arrow);
  // For example, arrow 3 with the control's top at 30 and a body 40 high gives 30-14-40 = -24 < 0,
  // so the arrow becomes 0 and the balloon goes below. Arrow 2 becomes 1. The new side is not
  // checked for room.
  if (above && control.top() - kArrowHeight - body.height() < area.top()) arrow = arrow == 2 ? 1 : 0;
  if (!above && control.bottom() + kArrowHeight + body.height() > area.bottom())
    arrow = arrow == 1 ? 2 : 3;
  arrow_ = arrow;
  const int middle = control.left() + control.width() / 2;
  // A top arrow's tip lies one pixel past the control's bottom() (top plus height). A bottom
  // arrow's tip lies on the control's top.
  tip_ = ArrowOnTop(arrow) ? QPoint(middle, control.top() + control.height())
                           : QPoint(middle, control.top());
  const int arrowX = kArrowInset + kArrowWidth / 2;  // from the body's arrow-side edge
  // The tip sits arrowX = 25 pixels in from the arrow-side edge. With the tip at x 100, a left
  // arrow gives left 75; a right arrow on a body 120 wide gives 100-120+25 = 5.
  int left = ArrowOnLeft(arrow) ? tip_.x() - arrowX : tip_.x() - body.width() + arrowX;
  // The max keeps the upper bound at or above the lower one, so a body wider than the area is
  // pinned to the area's left edge.
  left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - body.width()));
  const int top = ArrowOnTop(arrow) ? tip_.y() : tip_.y() - kArrowHeight - body.height();
  // The widget's height includes the arrow strip. body_ starts below that strip for top arrows and
  // at 0 for bottom ones.
  setGeometry(left, top, body.width(), body.height() + kArrowHeight);
  body_ = QRect(0, ArrowOnTop(arrow) ? kArrowHeight : 0, body.width(), body.height());
}

void HintBalloon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Scaling about the body's centre makes the balloon grow from there. At open_ 0 nothing shows.
  const QPointF c = QRectF(body_).center();
  p.translate(c);
  p.scale(open_, open_);
  p.translate(-c);
  // The body and the arrow as one outline.
  QPainterPath shape;
  // The half-pixel inset puts the stroke on whole pixels.
  const QRectF b = QRectF(body_).adjusted(0.5, 0.5, -0.5, -0.5);
  shape.addRoundedRect(b, kRadius, kRadius);
  const QPoint tip = mapFromParent(tip_);
  // Sideways clamping in Place can move the body away from tip_, so the tip is kept between the
  // rounded corners.
  const double tipX = std::clamp<double>(tip.x(), b.left() + kRadius, b.right() - kRadius);
  const bool top = ArrowOnTop(arrow_);
  // The arrow's base overlaps the body by one pixel, so the union leaves no seam along the edge.
  const double baseY = top ? b.top() + 1 : b.bottom() - 1;
  const double nearX = std::clamp(tipX - kArrowWidth / 2.0, b.left() + kRadius, b.right() - kRadius - kArrowWidth);
  QPainterPath arrow;
  arrow.moveTo(nearX, baseY);
  arrow.lineTo(tipX, top ? 0.5 : height() - 0.5);
  arrow.lineTo(nearX + kArrowWidth, baseY);
  arrow.closeSubpath();
  shape = shape.united(arrow);
  p.fillPath(shape, kBackground);
  p.strokePath(shape, QPen(kBorder, 1.2));
  QFont bold = font_;
  bold.setBold(true);
  const QRect inner = body_.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  p.setFont(bold);
  p.setPen(kTitleColour);
  // The title's height is measured with the same rectangle and flags so the text starts 4 pixels
  // below it, as BodySize assumed.
  const QRect titleRect = p.boundingRect(inner, Qt::TextWordWrap, title_);
  p.drawText(inner, Qt::TextWordWrap, title_);
  if (!text_.isEmpty()) {
    p.setFont(font_);
    p.setPen(kTextColour);
    p.drawText(inner.adjusted(0, titleRect.height() + 4, 0, 0), Qt::TextWordWrap, text_);
  }
}

void HintBalloon::mousePressEvent(QMouseEvent*) { Close(); }

}  // namespace welka::ui
