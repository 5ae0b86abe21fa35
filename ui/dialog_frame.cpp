/*
 * Draws the parchment-scroll look shared by the game's modal dialogs and builds the small message
 * boxes on top of it. DialogFrame paints the paper, its rolled edges and an optional heading
 * ribbon, and MakeButton gives dialogs buttons in matching colours. MessageBox lays out a wrapped
 * text label with either Yes/No or OK buttons. AskYesNo, ShowErrorBox and ShowInfoBox each run one
 * box modally and return when it closes.
 */
#include "ui/dialog_frame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

#include "ui/cards_button.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace welka::ui {

DialogFrame::DialogFrame(QWidget* parent, const QString& objectName, QSize size) : QDialog(parent) {
  setObjectName(objectName);
  setModal(true);
  // Fixed size, because the frame is painted and the controls are placed in absolute pixels.
  setFixedSize(size);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DialogFrame::SetHeading(const QString& heading) {
  heading_ = heading;
  // Requests a repaint so the ribbon shows the new heading.
  update();
}

TQemCardsButton* DialogFrame::MakeButton(const QString& text, QRect geometry) {
  auto* b = new TQemCardsButton(this);
  b->setText(text);
  b->setGeometry(geometry);
  b->SetColorSB(TQemCardsButton::DRed);
  b->SetFontColor(Qt::white);
  b->SetLightFont(true);
  b->SetColorMouse(Qt::yellow);
  b->SetGrayDis(true);
  b->SetKontur(true);
  // A fresh FontSlots is used for each button, and the font is taken from it at size 20.
  FontSlots fontSlots;
  b->setFont(SlotFont(fontSlots, FontKey::Decor, 20, true));
  return b;
}

// A parchment scroll: a warm paper gradient with darker rolled edges at the top and bottom, and
// a red ribbon with the heading.
void DialogFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  // This brown fill shows as a 10-pixel border on the left and right of the paper.
  p.fillRect(r, QColor(92, 52, 30));

  const qreal roll = 18;
  // For the 440 x 230 message box the paper is 420 x 194, inset by the 18-pixel roll at the top
  // and bottom.
  QRectF paper = r.adjusted(10, roll, -10, -roll);
  QLinearGradient paperShade(paper.topLeft(), paper.topRight());
  paperShade.setColorAt(0.0, QColor(222, 196, 146));
  paperShade.setColorAt(0.15, QColor(246, 232, 196));
  paperShade.setColorAt(0.85, QColor(246, 232, 196));
  paperShade.setColorAt(1.0, QColor(218, 190, 138));
  p.fillRect(paper, paperShade);
  // A few soft stains give the paper some age.
  for (const auto& [fx, fy, fr] : {std::tuple{0.2, 0.3, 0.25}, {0.8, 0.7, 0.3}, {0.5, 0.9, 0.2}}) {
    QRadialGradient stain(QPointF(paper.left() + fx * paper.width(), paper.top() + fy * paper.height()),
                          fr * paper.width());
    stain.setColorAt(0, QColor(200, 160, 100, 40));
    stain.setColorAt(1, QColor(200, 160, 100, 0));
    p.fillRect(paper, stain);
  }
  // Two rods, one at the top and one at the bottom, each 32 pixels high and covering the paper's
  // edges.
  for (const qreal y : {qreal(0), r.height() - 2 * roll}) {
    QRectF rod(r.left() + 2, y + 2, r.width() - 4, 2 * roll - 4);
    QLinearGradient rodShade(rod.topLeft(), rod.bottomLeft());
    rodShade.setColorAt(0, QColor(150, 110, 60));
    rodShade.setColorAt(0.5, QColor(236, 214, 168));
    rodShade.setColorAt(1, QColor(130, 90, 50));
    p.setPen(QPen(QColor(80, 50, 25), 1));
    p.setBrush(rodShade);
    p.drawRoundedRect(rod, roll - 2, roll - 2);
  }

  // With an empty heading no ribbon is drawn.
  if (!heading_.isEmpty()) {
    // The ribbon spans 12% to 88% of the width, is 40 pixels high and starts 8 pixels under the
    // top rod.
    const QRectF ribbon(r.width() * 0.12, roll + 8, r.width() * 0.76, 40);
    QPainterPath path;
    path.moveTo(ribbon.topLeft());
    path.lineTo(ribbon.topRight());
    // Notched 14 pixels inward at mid-height on both ends, which gives the ribbon its swallowtail.
    path.lineTo(ribbon.right() - 14, ribbon.center().y());
    path.lineTo(ribbon.bottomRight());
    path.lineTo(ribbon.bottomLeft());
    path.lineTo(ribbon.left() + 14, ribbon.center().y());
    path.closeSubpath();
    QLinearGradient ribbonShade(ribbon.topLeft(), ribbon.bottomLeft());
    ribbonShade.setColorAt(0, QColor(190, 30, 30));
    ribbonShade.setColorAt(1, QColor(120, 0, 0));
    p.setPen(QPen(QColor(90, 0, 0), 1.5));
    p.setBrush(ribbonShade);
    p.drawPath(path);
    FontSlots fontSlots;
    p.setFont(SlotFont(fontSlots, FontKey::Decor, 26, true));
    p.setPen(QColor(255, 236, 160));
    p.drawText(ribbon, Qt::AlignCenter, heading_);
  }
}

namespace {

class MessageBox : public DialogFrame {
 public:
  MessageBox(QWidget* parent, const QString& caption, const QString& text, bool question)
      : DialogFrame(parent, QStringLiteral("MessageBox"), QSize(440, 230)) {
    setWindowTitle(caption);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Text"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    FontSlots fontSlots;
    label->setFont(SlotFont(fontSlots, FontKey::Serif, 20, true));
    // A transparent background keeps the painted parchment visible behind the text.
    label->setStyleSheet(QStringLiteral("color: rgb(110, 0, 40); background: transparent;"));
    label->setGeometry(30, 34, 380, 120);
    if (question) {
      auto* yes = MakeButton(TrQ(Word::Yes), QRect(90, 166, 110, 30));
      yes->setObjectName(QStringLiteral("Yes"));
      auto* no = MakeButton(TrQ(Word::No), QRect(240, 166, 110, 30));
      no->setObjectName(QStringLiteral("No"));
      connect(yes, &QPushButton::clicked, this, &QDialog::accept);
      connect(no, &QPushButton::clicked, this, &QDialog::reject);
      // No is the default button, so pressing Enter declines the question.
      no->setDefault(true);
    } else {
      auto* ok = MakeButton(TrQ(Word::Ok), QRect(165, 166, 110, 30));
      ok->setObjectName(QStringLiteral("Ok"));
      connect(ok, &QPushButton::clicked, this, &QDialog::accept);
      ok->setDefault(true);
    }
  }
};

}  // namespace

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  MessageBox box(parent, caption, text, true);
  // True only when Yes accepted the box; No, Escape or closing the window give false.
  return box.exec() == QDialog::Accepted;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  // Error boxes always use the game's name as their caption.
  MessageBox box(parent, TrQ(Word::GameName), text, false);
  box.exec();
}

void ShowInfoBox(QWidget* parent, const QString& caption, const QString& text) {
  MessageBox box(parent, caption, text, false);
  box.exec();
}

}  // namespace welka::ui
