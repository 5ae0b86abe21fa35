/*
 * Works out and shows how a cycle ended. ClassifyCycle turns the place into a class once. That
 * class chooses the animation, its stop and still frames, and the sound through AnimationOf, while
 * EndGameLines builds the text lines in the current language. The constructor stores the class and
 * the lines. It loads the medal and place pictures for places 1 to 10 and the account picture for
 * account games, and fixes positions for the pack design or the scroll. showEvent plays the class
 * sound once per dialog, and paintEvent draws everything from the stored state.
 */
#include "ui/dialogs/form_end_game.h"

#include <QPainter>

#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

constexpr int kWidth = 570;
constexpr QSize kScrollSize(450, 510);
constexpr QSize kPackSize(640, 480);
const QColor kPurple(128, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);

// Converts the name to std::string for Picture and loads it from the built-in library with default
// places.
QImage Builtin(const QString& name) {
  return OpenPack(PackPlaces{}, PackLibrary::BuiltIn).Picture(name.toStdString());
}

// The pack design writes the same texts in colours that read on its purple.
QColor PackColour(const QColor& c, const QColor& packText) {
  // Only green and navy get lighter variants; every other colour, purple and maroon included,
  // becomes the pack's text colour.
  if (c == kGreen) return QColor(150, 255, 150);
  if (c == kNavy) return QColor(180, 205, 255);
  return packText;
}

}  // namespace

// For example, place 1 is best, 7 is good, and 0, a negative place or 11 is bad.
CycleClass ClassifyCycle(int place) {
  if (place == 1) return CycleClass::Best;
  if (place >= 2 && place <= 10) return CycleClass::Good;
  return CycleClass::Bad;
}

CycleAnimation AnimationOf(CycleClass c) {
  switch (c) {
    case CycleClass::Best:
      return {"GEndBest", 25, 25, "WFIBEST"};
    case CycleClass::Good:
      return {"GEndGood", 24, 24, "WFIGOOD"};
    case CycleClass::Bad:
      break;
  }
  // Because the bad case breaks out of the switch, this return also covers any value outside the
  // three enumerators.
  return {"GEndBads", -1, 3, "WFIBADS"};
}

std::vector<EndGameLine> EndGameLines(const EndOfCycle& e) {
  // The result line is the translated label followed by the score, for example the label then
  // "250".
  const QString result = TrQ(Word::ResultLabel) + QString::number(e.score);
  switch (ClassifyCycle(e.place)) {
    case CycleClass::Best: {
      // The best class yields three or four lines. A tournament game in account state 1 also
      // reaches the third branch below and gets the master title, while in state 2 or 3 it gets
      // none.
      std::vector<EndGameLine> lines = {{TrQ(Word::Congratulations), 0, 32, kPurple},
                                        {TrQ(Word::ResultIsBest), 1, 28, kPurple},
                                        {result, 2, 28, kGreen}};
      // The order title: account game, local game signed out, network game; none while signed
      // in to the account in a local game.
      if (e.AccountGame()) lines.push_back({TrQ(Word::OrderVicePresident), 3, 22, kPurple});
      else if (e.kind == PlayKind::Network) lines.push_back({TrQ(Word::OrderBachelor), 3, 22, kPurple});
      else if (e.accountState == 1) lines.push_back({TrQ(Word::OrderMaster), 3, 22, kPurple});
      return lines;
    }
    case CycleClass::Good:
      return {{TrQ(Word::Congratulations), 0, 32, kMaroon},
              {TrQ(Word::GoodResult), 1, 28, kMaroon},
              {result, 2, 28, kGreen},
              {TrQ(Word::InTopTen), 3, 22, kMaroon}};
    case CycleClass::Bad:
      break;
  }
  // Only places above 10 append the place. For example, place 14 gives result + " ; " + place
  // label + "14"; place 0 or a negative place shows the result alone.
  const QString third = e.place > 10 ? result + QStringLiteral(" ; ") + TrQ(Word::PlaceLabel) +
                                           QString::number(e.place)
                                     : result;
  return {{TrQ(Word::OurRegrets), 0, 32, kNavy},
          {TrQ(Word::ResultLeavesToBeDesired), 1, 20, kNavy},
          {third, 2, 28, kGreen},
          {TrQ(Word::NotInTopTen), 3, 20, kNavy}};
}

// Account games get B and network games get G; every other game, tournaments included, gets F.
QString EndGameBadge(const EndOfCycle& e, bool packDesign) {
  const QString letter = e.AccountGame() ? QStringLiteral("B")
                         : e.kind == PlayKind::Network ? QStringLiteral("G")
                                                       : QStringLiteral("F");
  return (packDesign ? QStringLiteral("Gif") : QStringLiteral("GClub")) + letter;
}

TFormEndGame::TFormEndGame(QWidget* parent, const DialogContext& ctx, const EndOfCycle& result)
    : DialogFrame(parent, QStringLiteral("TFormEndGame"), QSize(kWidth, 600)),
      ctx_(ctx),
      result_(result),
      class_(ClassifyCycle(result.place)),
      lines_(EndGameLines(result)) {
  setWindowTitle(TrQ(Word::EndOfGame));
  DialogLook look = ResolveLook(ctx_, kEndGameArt, TrQ(Word::EndOfGame).toUpper());
  const bool pack = look.Pack();
  // Header height and design are read before the look is moved; the scroll window's height is
  // header + 510 + 10.
  const int header = look.HeaderHeight();
  const AuxDesign design = look.design;
  setFixedSize(pack ? kPackSize : QSize(kWidth, header + kScrollSize.height() + 10));
  SetLook(std::move(look));
  SetIconPlace(QPoint(20, 16));

  if (result_.place >= 1 && result_.place <= 10) {
    medal_ = Builtin(QStringLiteral("GMedal"));
    // The place number is zero-padded to two digits, so place 3 loads "GPlace03" and place 10
    // loads "GPlace10".
    place_ = Builtin(QStringLiteral("GPlace%1").arg(result_.place, 2, 10, QLatin1Char('0')));
  }
  // In the pack design the window title becomes the heading only when no medal is shown.
  if (PackLook() && medal_.isNull()) SetHeading(windowTitle());
  if (result_.AccountGame())
    account_ = Builtin(QStringLiteral("Account48"))
                   .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  anim_ = new GifAnimation(this, QStringLiteral("RxGIFAn1"), GifAnimation::kDialog);
  const CycleAnimation a = AnimationOf(class_);
  anim_->LoadBuiltin(QString::fromLatin1(a.name));
  badge_ = new GifAnimation(this, QStringLiteral("RxGIFAn2"), GifAnimation::kDialog);
  // The pack flag chooses between the Gif and GClub badge families.
  badge_->LoadFromPackOrBuiltin(ctx_.places, EndGameBadge(result_, pack));

  QRect okRect;
  if (pack) {
    textArea_ = QRect(10, 130, 400, 330);
    medalAt_ = QPoint(248, 27);
    accountAt_ = QPoint(520, 40);
    anim_->setGeometry(517, 260, 100, 200);
    badge_->setGeometry(560, 24, 60, 75);
    okRect = QRect(265, 440, 110, 30);
  } else {
    textArea_ = QRect(QPoint(0, header), kScrollSize);
    medalAt_ = textArea_.topLeft() + QPoint(173, 370);
    accountAt_ = textArea_.topLeft() + QPoint(358, 70);
    // The animation top depends on the design (Concise 220, Ribbons 280, others 240), and the
    // badge sits 100 pixels higher. For Ribbons that puts the badge at 180.
    const int animTop = design == AuxDesign::Concise ? 220 : design == AuxDesign::Ribbons ? 280 : 240;
    anim_->setGeometry(455, animTop, 100, 200);
    badge_->setGeometry(475, animTop - 100, 60, 75);
    okRect = QRect(455, textArea_.bottom() - 40, 100, 30);
  }
  // Both animations start only after they have been placed; the main one uses the class's stop and
  // still frames, and the badge uses defaults.
  anim_->Start(ctx_.GifAnimations(), a.stopFrame, a.stillFrame);
  badge_->Start(ctx_.GifAnimations());

  MakeOkButton(ctx_, okRect, [this] {
    anim_->Clear();
    badge_->Clear();
  });
}

void TFormEndGame::showEvent(QShowEvent* event) {
  DialogFrame::showEvent(event);
  // The flag keeps the sound from playing again if the dialog is hidden and shown again.
  if (soundPlayed_) return;
  soundPlayed_ = true;
  ctx_.PlayEffect(AnimationOf(class_).sound);
}

void TFormEndGame::paintEvent(QPaintEvent* event) {
  DialogFrame::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const bool pack = PackLook();
  if (!pack) DrawScroll(p, textArea_);
  // Rows y1..y4: 100, 175, 250, 325 on the scroll; 50, 125, 200, 275 in the pack design. The
  // texts are centred between x 50 and 400 (0 and 400 in the pack design).
  const int firstRow = pack ? 50 : 100;
  // On the scroll the text band is x 50 to 400 of textArea_; in the pack design it is 0 to 400.
  const int left = textArea_.left() + (pack ? 0 : 50);
  const int band = pack ? 400 : 350;
  FontSlots fontSlots;
  for (const EndGameLine& line : lines_) {
    QFont font = SlotFont(fontSlots, FontKey::Decor, line.height, true);
    // A text wider than the band is drawn smaller rather than cut.
    while (QFontMetrics(font).horizontalAdvance(line.text) > band && font.pixelSize() > 9)
      font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(pack ? PackColour(line.colour, Look().packText) : line.colour);
    // Rows are 75 pixels apart; for example, row 2 on the scroll lands at top + 100 + 150 = top +
    // 250.
    const int y = textArea_.top() + firstRow + 75 * line.row;
    p.drawText(QRect(left, y, band, line.height + 8), Qt::AlignHCenter | Qt::AlignTop, line.text);
  }
  if (!medal_.isNull()) {
    p.drawImage(medalAt_, medal_);
    // The place picture is drawn at the same point over the medal. The two are loaded together, so
    // checking the medal alone is enough.
    p.drawImage(medalAt_, place_);
  }
  if (!account_.isNull()) p.drawImage(accountAt_, account_);
}

}  // namespace welka::ui
