/*
 * Builds and paints the game-information dialog. The constructor resolves the dialog look and
 * sizes the window for either the pack design or the scroll. It then loads the account picture and
 * its lamp, and starts the main animation and the badge animations. Last, it stores where the
 * account picture and the seven text rows sit. paintEvent reads only those stored positions and
 * the copied TCount, so nothing is laid out again while drawing. CountBadges and AccountLamp pick
 * picture names without needing a widget.
 */
#include "ui/dialogs/form_count.h"

#include <QPainter>

#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

constexpr int kWidth = 460;
constexpr int kScrollHeight = 410;
constexpr QSize kPackSize(520, 400);
// The still picture of "GGenCount" when GIF animations are off.
constexpr int kStillFrame = 14;

// Opens the built-in pack library with default places on every call and returns the named picture.
QImage Builtin(const char* name) { return OpenPack(PackPlaces{}, PackLibrary::BuiltIn).Picture(name); }

}  // namespace

QStringList CountBadges(const CountShowing& showing, bool packDesign) {
  QStringList letters;
  switch (showing.kind) {
    case PlayKind::Tournament:
      letters = {QStringLiteral("E")};
      break;
    case PlayKind::Network:
      letters = {QStringLiteral("G")};
      break;
    case PlayKind::Local:
      // Only account state 3 gets the account pair; every other state in a local game gets the C/F
      // pair. A local game therefore always yields two badges, and a network or tournament game
      // yields one.
      letters = showing.accountState == 3 ? QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                          : QStringList{QStringLiteral("C"), QStringLiteral("F")};
      break;
  }
  // For example, a tournament in the pack design gives "GifE", and a local game in state 3 outside
  // it gives "GClubA" and "GClubB".
  const QString prefix = packDesign ? QStringLiteral("Gif") : QStringLiteral("GClub");
  for (QString& l : letters) l.prepend(prefix);
  return letters;
}

// Any state other than 2 or 3, including 0 or values out of range, falls to the red lamp.
QString AccountLamp(int accountState) {
  switch (accountState) {
    case 3:
      return QStringLiteral("LampG24");
    case 2:
      return QStringLiteral("LampY24");
    default:
      return QStringLiteral("LampR24");
  }
}

TFormCount::TFormCount(QWidget* parent, const TCount& count, const QString& playerName)
    : TFormCount(parent, DialogFrame::HouseContext(), count, playerName) {}

TFormCount::TFormCount(QWidget* parent, const DialogContext& ctx, const TCount& count,
                       const QString& playerName, CountShowing showing)
    : DialogFrame(parent, QStringLiteral("TFormCount"), QSize(kWidth, 400)),
      ctx_(ctx),
      count_(count),
      showing_(showing) {
  setWindowTitle(TrQ(Word::Player) + QStringLiteral(":  ") + playerName);
  DialogLook look = ResolveLook(ctx_, kCountArt, TrQ(Word::InfoWord).toUpper());
  // Pack and header height are read here because the look is moved into SetLook below. Outside the
  // pack design the height is header + 4 + 410 + 46; for example, a 60-pixel header gives 520.
  const bool pack = look.Pack();
  if (pack) setFixedSize(kPackSize);
  const int header = look.HeaderHeight();
  const int scrollTop = header + 4;
  if (!pack) setFixedSize(kWidth, scrollTop + kScrollHeight + 46);
  SetLook(std::move(look));
  SetIconPlace(QPoint(24, 20));
  // PackLook is asked only after SetLook, so it reflects the look just installed.
  if (PackLook()) SetHeading(TrQ(Word::GameInformation));

  account_ = Builtin("Account48");
  // Builtin takes a C string, so the lamp name goes through a temporary Latin-1 byte array that
  // lives until the end of this statement.
  lamp_ = Builtin(AccountLamp(showing_.accountState).toLatin1().constData());

  anim_ = new GifAnimation(this, QStringLiteral("RxGIFAn1"), GifAnimation::kDialog);
  anim_->LoadBuiltin(QStringLiteral("GGenCount"));
  // Passes whether GIF animations are on, -1 as the stop frame, and kStillFrame as the frame held
  // when they are off.
  anim_->Start(ctx_.GifAnimations(), -1, kStillFrame);

  const QStringList badges = CountBadges(showing_, pack);
  // Both badge views are always created; when only one badge applies, the second is hidden in the
  // loop instead of being left out.
  GifAnimation* badgeViews[2] = {
      new GifAnimation(this, QStringLiteral("RxGIFAn2"), GifAnimation::kDialog),
      new GifAnimation(this, QStringLiteral("RxGIFAn3"), GifAnimation::kDialog)};
  for (int i = 0; i < 2; ++i) {
    if (i < badges.size()) {
      badgeViews[i]->LoadFromPackOrBuiltin(ctx_.places, badges[i]);
      badgeViews[i]->Start(ctx_.GifAnimations());
    } else {
      badgeViews[i]->hide();
    }
  }

  QRect okRect;
  if (pack) {
    accountAt_ = QPoint(440, 22);
    anim_->setGeometry(386, 92, 100, 100);
    // With two badges the first moves left to 370, so the pair sits at 370 and 442 (60 wide each);
    // a single badge is placed at 406.
    badgeViews[0]->setGeometry(badges.size() > 1 ? 370 : 406, 210, 60, 75);
    badgeViews[1]->setGeometry(442, 210, 60, 75);
    rowsTop_ = 88;
    rowStep_ = 33;
    // Only the horizontal extent of rowsBand_ is used; paintEvent computes each row's y from
    // rowsTop_ and rowStep_.
    rowsBand_ = QRect(36, 0, 320, 0);
    okRect = QRect(205, 350, 110, 30);
  } else {
    // On the scroll: the account picture, the animation and the badges in a row, then the
    // seven lines.
    const QRect s = ScrollRect();
    accountAt_ = QPoint(s.left() + 44, s.top() + 60);
    anim_->setGeometry(s.left() + 150, s.top() + 38, 100, 100);
    // On the scroll, two badges sit at left + 272 and left + 340, and a lone badge at left + 300.
    const int badgeLeft = badges.size() > 1 ? s.left() + 272 : s.left() + 300;
    badgeViews[0]->setGeometry(badgeLeft, s.top() + 50, 60, 75);
    badgeViews[1]->setGeometry(badgeLeft + 68, s.top() + 50, 60, 75);
    rowsTop_ = s.top() + 150;
    rowStep_ = 29;
    rowsBand_ = QRect(s.left() + 40, 0, s.width() - 80, 0);
    // The OK button is centred horizontally, 8 pixels below the bottom of the scroll.
    okRect = QRect(width() / 2 - 60, s.bottom() + 8, 120, 30);
  }

  MakeOkButton(ctx_, okRect, [this] { anim_->Clear(); });
}

QRect TFormCount::ScrollRect() const {
  // Recomputed from the current header height and width, so the constructor and paintEvent get the
  // same rectangle: 10 pixels in from each side and 4 below the header.
  return QRect(10, HeaderHeight() + 4, width() - 20, kScrollHeight);
}

void TFormCount::paintEvent(QPaintEvent* event) {
  DialogFrame::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The scroll is drawn first so the pictures and text land on top of it.
  if (!PackLook()) DrawScroll(p, ScrollRect());

  // The account picture with the lamp of the account state over its corner.
  p.drawImage(accountAt_, account_);
  // The lamp is drawn 32 pixels right of and 10 pixels above the picture's top-left corner.
  p.drawImage(accountAt_ + QPoint(32, -10), lamp_);

  FontSlots fontSlots;
  const QFont labelFont = SlotFont(fontSlots, FontKey::Serif, 18, false);
  const QFont valueFont = SlotFont(fontSlots, FontKey::Serif, 20, true);
  const Word labels[7] = {Word::OverallGameNumber, Word::GameNumberInCycle, Word::InitialScore,
                          Word::CurrentScore,      Word::TotalScore,        Word::InitialRating,
                          Word::CurrentRating};
  // Indexed in parallel with labels; these point into the member count_, so they stay valid while
  // painting.
  const std::string* values[7] = {&count_.Count_KonAll, &count_.Count_KonCur, &count_.Count_ScoBeg,
                                  &count_.Count_ScoCur, &count_.Count_ScoAll, &count_.Count_ReiBeg,
                                  &count_.Count_ReiCur};
  const int valueWidth = 90;
  for (int i = 0; i < 7; ++i) {
    // For example, on the scroll rowsTop_ is s.top() + 150 and the step is 29, so row 6 lies at
    // s.top() + 324.
    const int y = rowsTop_ + i * rowStep_;
    if (i == 2 || i == 5) {  // a rule between the counters, the scores and the ratings
      QColor rule = PackLook() ? LabelColour() : QColor(150, 110, 60);
      rule.setAlpha(110);
      p.setPen(QPen(rule, 1));
      p.drawLine(rowsBand_.left(), y - 3, rowsBand_.right(), y - 3);
    }
    // The label takes the band width minus the 90-pixel value column and a 6-pixel gap; in the
    // pack design that is 320 − 96 = 224 pixels.
    const QRect labelRect(rowsBand_.left(), y, rowsBand_.width() - valueWidth - 6, rowStep_ - 4);
    QFont lf = labelFont;
    const QString label = TrQ(labels[i]);
    // Shrinks the label one pixel at a time until it fits, stopping at 9 pixels, so long
    // translations get smaller instead of being cut.
    while (QFontMetrics(lf).horizontalAdvance(label) > labelRect.width() && lf.pixelSize() > 9)
      lf.setPixelSize(lf.pixelSize() - 1);
    p.setFont(lf);
    p.setPen(LabelColour());
    p.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, label);
    p.setFont(valueFont);
    p.setPen(ValueColour());
    // Values are trimmed and right-aligned in the last 90 pixels of the band.
    p.drawText(QRect(rowsBand_.right() - valueWidth, y, valueWidth, rowStep_ - 4),
               Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(*values[i]).trimmed());
  }
}

}  // namespace welka::ui
