/*
 * Paints every dialog frame and builds the standard buttons and message boxes. A frame starts as a
 * house frame drawing a parchment scroll. UseHouseDesign may switch it to the pack look taken from
 * the shared house context, and SetLook makes it a design frame whose painting follows a resolved
 * DialogLook. paintEvent picks PaintPack, PaintGray or PaintScroll from housePack_, hasLook_ and
 * the look's design, and Timer48 repaints only the icon's 48 x 48 square. Buttons take their
 * colours from PackColours() when they are made, so the look must be set first.
 */
#include "ui/dialogs/dialog_frame.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>

#include "ui/look/cards_button.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

// A function-local static holds the house context shared by all frames. Frames read it only in
// UseHouseDesign, so a new context reaches only frames that call it afterwards.
DialogContext& House() {
  static DialogContext context;
  return context;
}

// Text fitted into a width: the font shrinks until the text fits.
QFont FittedFont(QFont font, const QString& text, int width) {
  // Steps down one pixel at a time from the font's pixel size and stops at 9 px even if the text
  // still does not fit. A font that starts at 8 px or below is returned unchanged.
  for (int px = font.pixelSize(); px > 8; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

}  // namespace

// Timer48 is connected here but is only started by SetLook.
DialogFrame::DialogFrame(QWidget* parent, const QString& objectName, QSize size) : QDialog(parent) {
  setObjectName(objectName);
  setModal(true);
  setFixedSize(size);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  timer48_.setObjectName(QStringLiteral("Timer48"));
  connect(&timer48_, &QTimer::timeout, this, &DialogFrame::StepIcon);
}

void DialogFrame::UseHouseDesign() {
  const DialogContext& house = House();
  // Only a house context asking for the pack design changes anything; otherwise the frame keeps
  // the scroll.
  if (house.settings == nullptr || RequestedDesign(*house.settings) != AuxDesign::Pack) return;
  // The plain art makes ResolveLook cut a BGLilu piece at the frame's current size, so this must
  // run after the size is fixed. If the pack fails, the house settings are switched to design 2
  // and this frame stays a scroll.
  DialogLook look = ResolveLook(house, kPlainArt, QString(), size());
  if (!look.Pack()) return;
  housePack_ = true;
  look_ = std::move(look);
  // The background already has the frame's size, so it is used unscaled. hasLook_ stays false, so
  // PackLook() is false and no icon is animated.
  packCanvas_ = look_.packBackground;
  update();
}

// The context is copied; its settings pointer is kept and written through when a pack fallback
// happens.
void DialogFrame::SetHouseContext(const DialogContext& ctx) { House() = ctx; }
const DialogContext& DialogFrame::HouseContext() { return House(); }

void DialogFrame::SetHeading(const QString& heading) {
  heading_ = heading;
  update();
}

// The timer and icon are reset first, so a second call leaves no old animation running. housePack_
// is cleared so the frame paints by its own look.
void DialogFrame::SetLook(DialogLook look) {
  look_ = std::move(look);
  hasLook_ = true;
  housePack_ = false;
  timer48_.stop();
  iconFrame_ = 0;
  icon_ = QImage();
  if (look_.Pack()) {
    // A background of another size is stretched to the dialog, ignoring its aspect ratio.
    packCanvas_ = look_.packBackground.size() == size()
                      ? look_.packBackground
                      : look_.packBackground.scaled(size(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    if (!look_.packIcon.isNull()) {
      // The first frame is made at once (iconFrame_ 0 becomes 1), so the icon shows before the
      // first timeout.
      StepIcon();
      timer48_.start(look_.iconIntervalMs);
    }
  }
  update();
}

void DialogFrame::SetIconPlace(QPoint at) {
  iconAt_ = at;
  if (!icon_.isNull()) {
    // Steps the counter back by one, so the following StepIcon redraws the same frame at the new
    // place instead of advancing; frame 4 becomes 3 and then 4 again.
    iconFrame_ = std::max(0, iconFrame_ - 1);
    StepIcon();
  }
  update();
}

void DialogFrame::StepIcon() {
  // House frames in the pack look have no look of their own, so they never animate.
  if (!PackLook() || look_.packIcon.isNull()) return;
  icon_ = StepDialogIcon(packCanvas_, iconAt_, look_.packIcon, kIconFrames, &iconFrame_);
  update(QRect(iconAt_, QSize(48, 48)));
}

void DialogFrame::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Keeps packCanvas_ at the dialog's size, because StepIcon cuts the icon's background out of it
  // and PaintPack draws it unscaled.
  if ((PackColours()) && packCanvas_.size() != size() && !look_.packBackground.isNull())
    packCanvas_ = look_.packBackground.scaled(size(), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
}

QColor DialogFrame::LabelColour() const {
  return PackColours() ? look_.packText : QColor(128, 0, 128);
}

QColor DialogFrame::ValueColour() const {
  return PackColours() ? look_.packText : QColor(128, 0, 0);
}

// The colours are fixed when the button is made, so a later change of look does not recolour it.
// The frame is the button's Qt parent and deletes it.
TQemCardsButton* DialogFrame::MakeButton(const QString& text, QRect geometry) {
  auto* b = new TQemCardsButton(this);
  b->setText(text);
  b->setGeometry(geometry);
  if (PackColours()) {
    b->SetColorSB(TQemCardsButton::DCards);
    b->SetFontColor(look_.packText);
    b->SetColorMouse(Qt::white);
  } else {
    b->SetColorSB(TQemCardsButton::DRed);
    b->SetFontColor(Qt::white);
    b->SetColorMouse(Qt::yellow);
  }
  b->SetLightFont(true);
  b->SetGrayDis(true);
  b->SetKontur(true);
  FontSlots fontSlots;
  b->setFont(SlotFont(fontSlots, FontKey::Decor, 20, true));
  return b;
}

TQemCardsButton* DialogFrame::MakeOkButton(const DialogContext& ctx, QRect geometry,
                                          std::function<void()> beforeClose) {
  auto* ok = MakeButton(TrQ(Word::Ok), geometry);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  // ctx is captured by value, so the button does not depend on the caller's context. The order is
  // salute, then beforeClose, then accept, so beforeClose runs while the dialog is still open.
  connect(ok, &QPushButton::clicked, this, [this, ctx, beforeClose = std::move(beforeClose)] {
    ctx.SaluteOnButton();
    if (beforeClose) beforeClose();
    accept();
  });
  return ok;
}

void DialogFrame::DrawScroll(QPainter& painter, const QRect& r) {
  // Loaded once from the resources on first use and shared by all frames; if it is missing, the
  // rect is filled with a paper colour instead.
  static const QImage scroll(QStringLiteral(":/builtin/GSvitok.png"));
  if (scroll.isNull()) {
    painter.fillRect(r, QColor(246, 232, 196));
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The rods and the paper rolled onto them (60 pixels at each end) keep their height.
  const int end = std::min(60, r.height() / 2);
  const int sw = scroll.width(), sh = scroll.height();
  painter.drawImage(QRect(r.left(), r.top(), r.width(), end), scroll, QRect(0, 0, sw, end));
  painter.drawImage(QRect(r.left(), r.top() + end, r.width(), r.height() - 2 * end), scroll,
                    QRect(0, end, sw, sh - 2 * end));
  // r.bottom() is the last row inside r, so bottom() + 1 - end puts the lower end flush with the
  // rect's lower edge.
  painter.drawImage(QRect(r.left(), r.bottom() + 1 - end, r.width(), end), scroll,
                    QRect(0, sh - end, sw, end));
  painter.restore();
}

void DialogFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // House frames in the pack look and design frames in the pack design share PaintPack. Other
  // design frames get the gray window, and frames without a look get the scroll.
  if (housePack_ || PackLook()) PaintPack(p);
  else if (hasLook_) PaintGray(p);
  else PaintScroll(p);
}

// The pack design: the dialog's own picture, the animated icon, a gold heading for house frames.
void DialogFrame::PaintPack(QPainter& p) {
  p.drawImage(0, 0, packCanvas_);
  if (!icon_.isNull()) p.drawImage(iconAt_, icon_);
  // Only design frames have an icon, so house frames in the pack look take the centred heading
  // below.
  if (!heading_.isEmpty() && !icon_.isNull()) {
    // Design frames: the heading beside the animated icon.
    FontSlots fontSlots;
    // The band starts 10 pixels right of the icon and ends 40 pixels short of the dialog's middle.
    // A 460-wide dialog with the icon at (20, 16) gives a band at x 78 that is 170 wide.
    const QRect band(iconAt_.x() + 58, iconAt_.y(), width() / 2 - iconAt_.x() - 40, 48);
    p.setFont(FittedFont(SlotFont(fontSlots, FontKey::Decor, 28, true), heading_, band.width()));
    p.setPen(QColor(0, 0, 0, 160));
    // A translucent black copy offset by 2 pixels is drawn first as a shadow under the gold text.
    p.drawText(band.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, heading_);
    p.setPen(look_.packText);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, heading_);
  } else if (!heading_.isEmpty()) {
    FontSlots fontSlots;
    const QFont font = FittedFont(SlotFont(fontSlots, FontKey::Decor, 28, true), heading_,
                                  width() - 60);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(QRect(2, 22, width(), 40), Qt::AlignCenter, heading_);
    p.setPen(look_.packText);
    p.drawText(QRect(0, 20, width(), 40), Qt::AlignCenter, heading_);
  }
}

// Designs 1 to 3: a gray window, lighter at the top, with a bevelled edge and the header band.
void DialogFrame::PaintGray(QPainter& p) {
  const QRectF r = rect();
  QLinearGradient shade(r.topLeft(), r.bottomLeft());
  shade.setColorAt(0, QColor(232, 232, 235));
  shade.setColorAt(1, QColor(190, 191, 197));
  p.fillRect(r, shade);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  // White lines on the top and left and dark lines on the bottom and right give the raised edge.
  // Half-pixel coordinates keep the 1-pixel lines sharp under antialiasing.
  p.drawLine(QPointF(0.5, 0.5), QPointF(r.width() - 0.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, r.height() - 0.5));
  p.setPen(QPen(QColor(110, 110, 118), 1));
  p.drawLine(QPointF(0.5, r.height() - 0.5), QPointF(r.width() - 0.5, r.height() - 0.5));
  p.drawLine(QPointF(r.width() - 0.5, 0.5), QPointF(r.width() - 0.5, r.height() - 0.5));
  PaintHeader(p);
}

void DialogFrame::PaintHeader(QPainter& p) {
  const QImage& header = look_.header;
  if (header.isNull()) return;
  switch (look_.design) {
    case AuxDesign::Concise: {
      p.drawImage((width() - header.width()) / 2, 0, header);
      break;
    }
    case AuxDesign::Aristocratic: {
      const int x = (width() - header.width()) / 2;
      // The strip is centred vertically in the 64-pixel band that HeaderHeight reserves; a
      // 40-pixel strip is drawn at y 12.
      const int y = (64 - header.height()) / 2;
      p.drawImage(x, y, header);
      // The caption in yellow capitals, bold, small slot at cell height 40.
      FontSlots fontSlots;
      // The caption keeps 30 pixels from each end of the strip.
      const QRect band(x + 30, y, header.width() - 60, header.height());
      const QFont font =
          FittedFont(SlotFont(fontSlots, FontKey::Serif, 40, true), look_.caption, band.width());
      p.setFont(font);
      p.setPen(QColor(0, 0, 0, 170));
      p.drawText(band.translated(1, 2), Qt::AlignCenter, look_.caption);
      p.setPen(QColor(255, 255, 0));
      p.drawText(band, Qt::AlignCenter, look_.caption);
      break;
    }
    case AuxDesign::Ribbons: {
      const int x = (width() - header.width()) / 2;
      p.drawImage(x, 0, header);
      if (!look_.ribbonTitle.isNull()) p.drawImage(x - 5, -7, look_.ribbonTitle);
      break;
    }
    // PaintGray is never reached in the pack design, so this case only completes the switch.
    case AuxDesign::Pack:
      break;
  }
}

// House frames: a parchment scroll with darker rolled edges at the top and bottom, and a red
// ribbon with the heading.
void DialogFrame::PaintScroll(QPainter& p) {
  const QRectF r = rect();
  // The dark brown fill shows around the paper and behind the rods.
  p.fillRect(r, QColor(92, 52, 30));

  const qreal roll = 18;
  // The paper is inset 10 pixels at the sides and by roll at the top and bottom, where the rods
  // cover it.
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
  // The rods sit at the top and at the bottom, each 2 × roll tall less a 2-pixel margin; a
  // 230-tall frame puts the lower rod at y 196.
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

  if (!heading_.isEmpty()) {
    // The ribbon covers the middle 76 % of the width just below the top rod, and the path cuts a
    // 14-pixel notch into each end.
    const QRectF ribbon(r.width() * 0.12, roll + 8, r.width() * 0.76, 40);
    QPainterPath path;
    path.moveTo(ribbon.topLeft());
    path.lineTo(ribbon.topRight());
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
    // The text keeps 20 pixels from each end, so it clears the notches.
    p.setFont(FittedFont(SlotFont(fontSlots, FontKey::Decor, 26, true), heading_,
                         int(ribbon.width()) - 40));
    p.setPen(QColor(255, 236, 160));
    p.drawText(ribbon, Qt::AlignCenter, heading_);
  }
}

namespace {

class MessageBox : public DialogFrame {
 public:
  MessageBox(QWidget* parent, const QString& caption, const QString& text, bool question)
      : DialogFrame(parent, QStringLiteral("MessageBox"), QSize(440, 230)) {
    // Called before the label and buttons exist, because their colours follow PackColours().
    UseHouseDesign();
    setWindowTitle(caption);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Text"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    FontSlots fontSlots;
    label->setFont(SlotFont(fontSlots, FontKey::Serif, 20, true));
    // The label takes the pack's text colour in the pack look and a dark red on the scroll.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(PackColours() ? LabelColour().name()
                                                : QStringLiteral("rgb(110, 0, 40)")));
    label->setGeometry(30, 34, 380, 120);
    if (question) {
      auto* yes = MakeButton(TrQ(Word::Yes), QRect(90, 166, 110, 30));
      yes->setObjectName(QStringLiteral("Yes"));
      auto* no = MakeButton(TrQ(Word::No), QRect(240, 166, 110, 30));
      no->setObjectName(QStringLiteral("No"));
      connect(yes, &QPushButton::clicked, this, &QDialog::accept);
      connect(no, &QPushButton::clicked, this, &QDialog::reject);
      // No is the default button, so Enter declines the question.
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

// The answer is true only through Yes; No, Escape or closing the window gives false.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  MessageBox box(parent, caption, text, true);
  return box.exec() == QDialog::Accepted;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  // Errors always carry the game's name as their caption.
  MessageBox box(parent, TrQ(Word::GameName), text, false);
  box.exec();
}

void ShowInfoBox(QWidget* parent, const QString& caption, const QString& text) {
  MessageBox box(parent, caption, text, false);
  box.exec();
}

}  // namespace welka::ui
