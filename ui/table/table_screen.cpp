/*
 * Builds the card table on the client window as picture boxes and two action buttons, places them
 * from design rectangles scaled by the current window factors, and renders every box into a bitmap
 * that starts as a piece of the table background. SetLook supplies the scale, fonts and background
 * that layout and drawing read. Most drawing and hit-test methods read game_->State() without a
 * null check, so they need a game. The TableView methods react to game events by redrawing the
 * affected parts and passing flights, sounds, timers, menus and pauses to the host's callbacks,
 * each of which may be empty. Score board values are kept per team and merged across updates, so a
 * partial update keeps the values it leaves out.
 */
#include "ui/table/table_screen.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "settings/words.h"
#include "ui/look/cards_button.h"
#include "ui/table/hand_layout.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

QString Text(Word w) { return TrQ(w); }

// Design rectangles (left, top, right, bottom) of the table's controls.
struct DesignRect {
  // Left, top, right and bottom in design units; the hand areas leave bottom 0 because their
  // height comes from the card size.
  int l, t, r, b;
};
// Index 0 is unused, so seats index the table directly from 1.
constexpr DesignRect kHandArea[kSeats + 1] = {
    {0, 0, 0, 0}, {10, 178, 200, 0}, {285, 8, 475, 0}, {560, 178, 750, 0}, {180, 400, 580, 0}};
// Team 1's board is the upper one and team 2's the lower, with index 0 unused.
constexpr DesignRect kBoard[3] = {{0, 0, 0, 0}, {28, 80, 183, 175}, {28, 301, 183, 396}};
constexpr DesignRect kPlate[kSeats + 1] = {
    {0, 0, 0, 0}, {25, 278, 185, 300}, {300, 110, 460, 130}, {575, 278, 735, 300},
    {300, 375, 460, 395}};
constexpr DesignRect kCentre{264, 150, 496, 350};
constexpr DesignRect kGamePicture{590, 10, 710, 160};
constexpr DesignRect kMemo{590, 373, 720, 463};
// The action buttons sit in the free corner left of the user's hand.
constexpr DesignRect kButton7{15, 410, 165, 440};
constexpr DesignRect kButton8{15, 452, 165, 482};
// Table-centre slots of the seats, design units inside the centre.
constexpr QPoint kCentreSlot[kSeats + 1] = {{0, 0}, {0, 50}, {77, 0}, {154, 50}, {77, 100}};

QRect Place(const WindowScale& sc, const DesignRect& d) { return ScaleRect(sc, d.l, d.t, d.r, d.b); }

}  // namespace

TableScreen::TableScreen(QWidget* client, const CardPacks& packs, TableHost host)
    : client_(client), packs_(packs), host_(std::move(host)) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat] = new PictureBox(client, QStringLiteral("ImageCards%1").arg(seat));
    plates_[seat] = new PictureBox(client, QStringLiteral("ImageSay%1").arg(seat));
  }
  for (int team = 1; team <= 2; ++team)
    boards_[team] = new PictureBox(client, QStringLiteral("ImageTab%1").arg(team));
  centre_ = new PictureBox(client, QStringLiteral("ImageStol"));
  kon_ = new PictureBox(client, QStringLiteral("ImageKon"));
  memo_ = new PictureBox(client, QStringLiteral("ImageMemo"));
  button7_ = new TQemCardsButton(client);
  button7_->setObjectName(QStringLiteral("Button7"));
  button8_ = new TQemCardsButton(client);
  button8_->setObjectName(QStringLiteral("Button8"));
  // Both buttons share the same look and never take keyboard focus.
  for (auto* b : {button7_, button8_}) {
    b->SetLightFont(true);
    b->SetColorMouse(Qt::yellow);
    b->SetGrayDis(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  StyleActionButtons();
  for (int team = 1; team <= 2; ++team)
    boards_[team]->onMove = [this, team](QMouseEvent* e) {
      boards_[team]->setToolTip(BoardHintAt(e->position().toPoint().y()));
    };
  // Everything stays hidden until LayoutTable shows it.
  HideTable();
}

void TableScreen::SetTableDesign(int design, QColor packText) {
  tableDesign_ = design;
  packText_ = packText;
  StyleActionButtons();
}

void TableScreen::StyleActionButtons() {
  // Design 1 gives the buttons the card-pack face and the pack's text colour; any other design
  // makes them red with white text.
  const bool pack = tableDesign_ == 1;
  for (auto* b : {button7_, button8_}) {
    b->SetColorSB(pack ? TQemCardsButton::DCards : TQemCardsButton::DRed);
    b->SetFontColor(pack ? packText_ : QColor(Qt::white));
  }
}

QString TableScreen::BoardHintAt(int y) const {
  // The first value fills the board's upper part (design rows 15 to 46); the game points and
  // the hand marker the lower part (from row 49).
  return Text(y < ScaleSize(scale_, 48) ? Word::PanelDealPoints : Word::PanelGamePoints);
}

QString TableScreen::GamePictureHint() const {
  const int n = game_ != nullptr ? game_->State().GameNumber : 0;
  // Games count in cycles of 30: game 61 is 1 in its cycle and game 60 is 30.
  const int inCycle = n % 30 == 0 ? 30 : n % 30;
  return Text(Word::OverallGameNumber) + QLatin1Char(' ') + QString::number(n) +
         QLatin1Char('\n') + Text(Word::GameNumberInCycle) + QLatin1Char(' ') +
         QString::number(inCycle);
}

TableScreen::~TableScreen() = default;

void TableScreen::SetLook(const WindowScale& scale, const FontSlots& fonts,
                          const QImage* background) {
  scale_ = scale;
  fonts_ = fonts;
  // Only the pointer is kept, so the image must stay alive for as long as the screen draws from
  // it.
  background_ = background;
  // These are the starting fonts; FitCaption may shrink them to fit.
  button7_->setFont(WindowFont(WindowFontRole::MenuButton, scale_, fonts_));
  button8_->setFont(WindowFont(WindowFontRole::ResultButton, scale_, fonts_));
}

QSize TableScreen::CardSize() const { return packs_.Geometry().cardSize; }

QRect TableScreen::HandRect(int seat) const {
  const DesignRect& d = kHandArea[seat];
  // Width comes from the design width while height is one card high, not taken from the design
  // rectangle.
  return QRect(ScaleX(scale_, d.l, d.r - d.l), ScaleY(scale_, d.t, 96), ScaleSize(scale_, d.r - d.l),
               CardSize().height());
}

void TableScreen::LayoutTable() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat]->setGeometry(HandRect(seat));
    plates_[seat]->setGeometry(Place(scale_, kPlate[seat]));
  }
  for (int team = 1; team <= 2; ++team) boards_[team]->setGeometry(Place(scale_, kBoard[team]));
  centre_->setGeometry(Place(scale_, kCentre));
  kon_->setGeometry(Place(scale_, kGamePicture));
  memo_->setGeometry(Place(scale_, kMemo));
  button7_->setGeometry(Place(scale_, kButton7));
  button8_->setGeometry(Place(scale_, kButton8));
  button8_->setText(Text(Word::ExitToMenu));
  StyleActionButtons();

  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat]->show();
    plates_[seat]->show();
  }
  for (int team = 1; team <= 2; ++team) boards_[team]->show();
  centre_->show();
  kon_->show();
  // The memo is hidden even when the table is laid out.
  memo_->hide();  // the table chat of network games
  button7_->show();
  button8_->show();
  visible_ = true;
  // Relabelling comes after the geometry is set, so FitCaption measures against the new button
  // widths.
  RelabelButton7();
}

void TableScreen::HideTable() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat]->hide();
    plates_[seat]->hide();
  }
  for (int team = 1; team <= 2; ++team) boards_[team]->hide();
  centre_->hide();
  kon_->hide();
  memo_->hide();
  button7_->hide();
  button8_->hide();
  visible_ = false;
  // Hiding the table also ends the reveal of all hands.
  allHands_ = false;
}

QImage TableScreen::BackgroundPiece(const QRect& r) const {
  QImage piece(r.size(), QImage::Format_ARGB32_Premultiplied);
  // Dark green shows wherever there is no background or the rectangle reaches beyond it.
  piece.fill(QColor(0, 96, 0));
  if (background_ != nullptr && !background_->isNull()) {
    QPainter p(&piece);
    // Region r of the background lands at the piece's origin.
    p.drawImage(QPoint(0, 0), *background_, r);
  }
  return piece;
}

QImage TableScreen::CardImage(const Card& card) const {
  const QSize size = CardSize();
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  // An empty card is drawn as the current back.
  DrawCard(p, card, 0, 0, !card.IsEmpty());
  return img;
}

void TableScreen::DrawCard(QPainter& p, const Card& card, int x, int y, bool faceUp) const {
  const CardGeometry& g = packs_.Geometry();
  // Size class 1 draws the pack's bitmaps at their own size; other classes scale the face or back
  // picture to the card size.
  if (g.sizeClass == 1) {
    DrawClass1Card(p, faceUp ? packs_.CardFaceBitmap(card) : packs_.CurrentBack(), QPoint(x, y));
  } else {
    packs_.DrawScaled(p, faceUp ? packs_.CardFacePicture(card) : packs_.CurrentBack(),
                      QRect(QPoint(x, y), g.cardSize));
  }
}

std::vector<int> TableScreen::CardLefts(int seat) const {
  return HandCardLefts(game_->State().CardsLeft[seat], HandRect(seat).width(), CardSize().width());
}

void TableScreen::DrawHand(int seat, bool reveal) {
  const GameState& g = game_->State();
  const QRect area = HandRect(seat);
  // The piece is cut at the box's current position, so the hand blends with the background under
  // it.
  QImage canvas = BackgroundPiece(QRect(hands_[seat]->pos(), area.size()));
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  const std::vector<int> lefts = CardLefts(seat);
  // A hand is face up when it is revealed, when it is the user's, when hands are open for the
  // deal, or once all hands are shown.
  const bool faceUp = reveal || seat == kUserSeat || openHands_ || allHands_;
  for (int i = 0; i < static_cast<int>(lefts.size()); ++i) {
    // Hands are 1-based, hence i + 1.
    const Card& card = g.Hands[seat][i + 1];
    // The trump card is shown face up on a computer seat's last place until it is played; in
    // the user's own hand it is marked.
    const bool isTrumpCard = card.SameCode(g.TrumpCard) && g.DealNumber > 0;
    // Only the last place of the first seat's face-down hand shows the trump card face up.
    const bool showTrump = isTrumpCard && seat == g.FirstSeat && !faceUp &&
                           i == static_cast<int>(lefts.size()) - 1 && !allHands_;
    DrawCard(p, card, lefts[i], 0, faceUp || showTrump);
    // On the user's own face-up hand the trump card gets a yellow dot in its top-right corner,
    // with radius at least 4 and 3 pixels in from the edges.
    if (isTrumpCard && seat == g.FirstSeat && faceUp && seat == kUserSeat && !allHands_) {
      const int r = std::max(4, ScaleSize(scale_, 5));
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.setBrush(QColor(255, 200, 0));
      p.drawEllipse(QPoint(lefts[i] + CardSize().width() - r - 3, r + 3), r, r);
    }
  }
  // The painter is ended before the canvas is turned into a pixmap.
  p.end();
  hands_[seat]->SetPicture(QPixmap::fromImage(canvas));
}

int TableScreen::SeatOfTableCard(int position) const {
  const GameState& g = game_->State();
  // Once a trick is evaluated its positions run clockwise from the leader; before that they are
  // in order of play, which runs the other way in the Portuguese variant.
  if (g.State == PlayState::TrickComplete || g.State == PlayState::LastTrick)
    return SeatOfPosition(g.TrickStarter, position);
  int seat = g.TrickStarter;
  // Steps from the trick's starter once per earlier position, in the variant's direction of play.
  for (int p = 1; p < position; ++p) seat = NextSeat(seat, g.Variant);
  return seat;
}

QPoint TableScreen::TableSlot(int seat) const {
  const QPoint design = kCentreSlot[seat];
  // The pack's narrow shift is added in design units before scaling.
  const int shift = packs_.Geometry().narrowShift;
  return centre_->geometry().topLeft() +
         QPoint(ScaleSize(scale_, design.x() + shift), ScaleSize(scale_, design.y()));
}

void TableScreen::DrawTableCentre() {
  const GameState& g = game_->State();
  QImage canvas = BackgroundPiece(centre_->geometry());
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  for (int pos = 1; pos <= kSeats; ++pos) {
    const Card& card = g.Table[pos];
    if (card.IsEmpty()) continue;
    // Slots are in window coordinates, so the centre's corner is subtracted to draw into its
    // bitmap.
    const QPoint at = TableSlot(SeatOfTableCard(pos)) - centre_->geometry().topLeft();
    DrawCard(p, card, at.x(), at.y(), true);
  }
  p.end();
  centre_->SetPicture(QPixmap::fromImage(canvas));
}

QString TableScreen::PlateName(int seat) const {
  // Seat names are held in CP1251 and converted for display.
  return FromCp1251(game_->State().SeatNames[seat]);
}

void TableScreen::DrawNamePlates() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    QImage canvas;
    // Every plate uses the yellow picture.
    DrawNamePlate(canvas, BackgroundPiece(plates_[seat]->geometry()), PlateName(seat),
                  QLatin1Char('y'), Ctx());
    plates_[seat]->SetPicture(QPixmap::fromImage(canvas));
  }
}

void TableScreen::DrawGamePicture() {
  const GameState& g = game_->State();
  const QRect r = kon_->geometry();
  QImage canvas = BackgroundPiece(r);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The 1.5-pixel inset keeps the frame's stroke inside the canvas.
  const QRectF panel = QRectF(canvas.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  const qreal radius = ScaleSize(scale_, 10);
  p.setPen(QPen(QColor(230, 190, 90), std::max(1, ScaleSize(scale_, 2))));
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawRoundedRect(panel, radius, radius);

  const int pad = ScaleSize(scale_, 8);
  const int line = ScaleSize(scale_, 24);
  p.setPen(QColor(255, 235, 160));
  p.setFont(SlotFont(fonts_, FontKey::Serif, ScaleSize(scale_, 20), true));
  const QString deal = Text(Word::DealLabel) + QLatin1Char(' ') + QString::number(g.DealNumber);
  p.drawText(QRect(pad, pad, r.width() - 2 * pad, line), Qt::AlignCenter, deal);
  p.drawText(QRect(pad, pad + line, r.width() - 2 * pad, line), Qt::AlignCenter,
             Text(Word::TrumpLabel));
  // A suit index of 0 means no trump, so no symbol is drawn; SuitSymbol counts from 0, hence suit
  // - 1.
  const int suit = SuitIndex(g.Trump);
  if (suit > 0) {
    const QImage& symbol = packs_.SuitSymbol(suit - 1, true);
    const int side = ScaleSize(scale_, 56);
    // The symbol is centred across the box, below the two text lines.
    const QRect target((r.width() - side) / 2, pad + 2 * line + ScaleSize(scale_, 8), side, side);
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(Qt::NoPen);
    p.drawEllipse(target.adjusted(-ScaleSize(scale_, 6), -ScaleSize(scale_, 6),
                                  ScaleSize(scale_, 6), ScaleSize(scale_, 6)));
    if (!symbol.isNull())
      p.drawImage(target, symbol.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  p.end();
  kon_->SetPicture(QPixmap::fromImage(canvas));
  // The tooltip is refreshed together with the picture, so it shows the current game number.
  kon_->setToolTip(GamePictureHint());
}

void TableScreen::RedrawAll() {
  // A hidden table is not drawn at all.
  if (!visible_) return;
  LayoutTable();
  for (int seat = 1; seat <= kSeats; ++seat) DrawHand(seat, seat == kUserSeat);
  DrawTableCentre();
  DrawNamePlates();
  DrawGamePicture();
  for (int team = 1; team <= 2; ++team) {
    // Each board is prepared again on a fresh background piece and then redrawn from the values
    // kept for it.
    boardPainters_[team].Prepare(BackgroundPiece(boards_[team]->geometry()), Ctx());
    DrawScoreBoard(boardValues_[team]);
  }
  // The memo gets its frame even though it stays hidden.
  memo_->SetPicture(QPixmap::fromImage([this] {
    QImage canvas;
    DrawMessageFrame(canvas, BackgroundPiece(memo_->geometry()), Ctx());
    return canvas;
  }()));
}

int TableScreen::UserSlotAt(QPoint point) const {
  // Returns a 1-based slot, or 0 when the point lies beside the cards or above or below them.
  const int i = HandCardAt(CardLefts(kUserSeat), CardSize().width(), point.x());
  if (i < 0 || point.y() < 0 || point.y() >= CardSize().height()) return 0;
  return i + 1;
}

Card TableScreen::CardAt(int seat, QPoint point) const {
  const int i = HandCardAt(CardLefts(seat), CardSize().width(), point.x());
  // Unlike UserSlotAt, no vertical bounds check is made here.
  if (i < 0) return kEmptyCard;
  return game_->State().Hands[seat][i + 1];
}

Card TableScreen::TableCardAt(QPoint point) const {
  const GameState& g = game_->State();
  // The point is given relative to the centre; TableSlot works in window coordinates.
  const QPoint inWindow = point + centre_->geometry().topLeft();
  // Searches from the last position down, so the card drawn on top wins where cards overlap.
  for (int pos = kSeats; pos >= 1; --pos) {
    if (g.Table[pos].IsEmpty()) continue;
    if (QRect(TableSlot(SeatOfTableCard(pos)), CardSize()).contains(inWindow)) return g.Table[pos];
  }
  return kEmptyCard;
}

QPoint TableScreen::HandFlightStart(int seat, int fromSlot) const {
  const QRect area = hands_[seat]->geometry();
  if (seat == kUserSeat) {
    // The card's place in the hand as it was before the hand closed up.
    const int n = game_->State().CardsLeft[seat] + 1;
    const std::vector<int> lefts = HandCardLefts(n, area.width(), CardSize().width());
    // The slot is clamped into 1 to n, so an out-of-range slot cannot index past the lefts.
    const int i = std::clamp(fromSlot, 1, n) - 1;
    return area.topLeft() + QPoint(lefts[i], 0);
  }
  // Other seats' cards start from the middle of their hand area.
  return QPoint(area.left() + area.width() / 2 - CardSize().width() / 2, area.top());
}

void TableScreen::SetButtonTexts(const QString& b8) { button8_->setText(b8); }

void TableScreen::RelabelButton7() {
  switch (caption7_) {
    case Button7Caption::StartDeal: button7_->setText(Text(Word::StartDeal)); break;
    case Button7Caption::Playing: button7_->setText(Text(Word::PlayingOk)); break;
    case Button7Caption::Collect: button7_->setText(Text(Word::Ok)); break;
    case Button7Caption::ScoreGame: button7_->setText(Text(Word::ScoreGame)); break;
    case Button7Caption::NextDeal: button7_->setText(Text(Word::NextDeal)); break;
  }
  button8_->setText(Text(Word::ExitToMenu));
  FitCaption(button7_, WindowFont(WindowFontRole::MenuButton, scale_, fonts_));
  FitCaption(button8_, WindowFont(WindowFontRole::ResultButton, scale_, fonts_));
}

void TableScreen::FitCaption(TQemCardsButton* button, QFont font) {
  // A caption longer than the button (some languages' "Sum up the game") gets a smaller type;
  // the caps at both ends stay clear.
  const int room = button->width() - 2 * std::max(8, button->height() / 3);
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(button->text()) > room)
    font.setPixelSize(font.pixelSize() - 1);
  button->setFont(font);
}

// --- TableView ------------------------------------------------------------------------------

void TableScreen::DealLaidOut() {
  allHands_ = false;
  // Whether hands are open is read again at each new deal.
  openHands_ = game_->State().OpenHands;
  if (host_.dealStarted) host_.dealStarted();
  LayoutTable();
  // Kept values are cleared before the redraw, so the previous deal's numbers do not come back.
  boardValues_ = {};
  RedrawAll();
}

void TableScreen::HandChanged(int seat) { DrawHand(seat, seat == kUserSeat); }

void TableScreen::CardPlayed(int seat, int fromSlot, const Card& card) {
  // The host's flight runs before the centre is redrawn with the card in its place.
  if (host_.flyCardToTable) host_.flyCardToTable(seat, fromSlot, card);
  DrawTableCentre();
}

void TableScreen::TrickCollected(int winner) {
  if (host_.flyTrickAway) host_.flyTrickAway(winner);
  // The centre goes back to bare background once the trick is taken.
  centre_->SetPicture(QPixmap::fromImage(BackgroundPiece(centre_->geometry())));
  DrawNamePlates();
}

void TableScreen::DrawScoreBoard(const welka::ScoreBoard& board) {
  const int team = board.team;
  // Teams outside 1 and 2 are ignored.
  if (team < 1 || team > 2) return;
  welka::ScoreBoard& kept = boardValues_[team];
  // Unchanged values do not overwrite kept ones, so an update may carry only some fields.
  auto merge = [](const welka::BoardValue& v, welka::BoardValue& into) {
    if (v.kind != welka::BoardValue::Unchanged) into = v;
  };
  merge(board.cardPoints, kept.cardPoints);
  merge(board.gamePoints, kept.gamePoints);
  kept.team = team;
  kept.leads = board.leads;
  kept.final = board.final;
  auto convert = [](const welka::BoardValue& v) {
    switch (v.kind) {
      case welka::BoardValue::Number: return ui::BoardValue::Of(v.number);
      case welka::BoardValue::Blank: return ui::BoardValue::BlankField();
      // Anything that is neither a number nor a blank, such as a value never set, shows as blank.
      default: return ui::BoardValue::BlankField();
    }
  };
  ui::ScoreBoard& painter = boardPainters_[team];
  // The board is prepared when it has no image yet or when its box has changed size.
  if (painter.Image().isNull() || painter.Image().size() != boards_[team]->size())
    painter.Prepare(BackgroundPiece(boards_[team]->geometry()), Ctx());
  // The third field is always blank.
  painter.Draw(convert(kept.cardPoints), convert(kept.gamePoints), ui::BoardValue::BlankField(),
               kept.final);
  painter.SetHandMarker(kept.leads);
  boards_[team]->SetPicture(QPixmap::fromImage(painter.Image()));
}

void TableScreen::AllHandsShown() {
  allHands_ = true;
  // Every hand is redrawn face up.
  for (int seat = 1; seat <= kSeats; ++seat) DrawHand(seat, true);
}

void TableScreen::SetButton7(Button7Caption caption, bool enabled) {
  caption7_ = caption;
  // Relabelling also fits the caption to the button again.
  RelabelButton7();
  button7_->setEnabled(enabled);
}

void TableScreen::SetButton8(bool enabled) { button8_->setEnabled(enabled); }

void TableScreen::PlayEffect(std::string_view name) {
  // This and the forwarders below do nothing when the host left the callback empty.
  if (host_.playEffect) host_.playEffect(name);
}

void TableScreen::SetTimer1(int intervalMs, bool enabled) {
  if (host_.setTimer1) host_.setTimer1(intervalMs, enabled);
}

void TableScreen::SetGameMenu(bool genCount, bool quit, bool changeName) {
  if (host_.setGameMenu) host_.setGameMenu(genCount, quit, changeName);
}

void TableScreen::PauseWithRepaint(int ms) {
  if (host_.pauseWithRepaint) host_.pauseWithRepaint(ms);
}

}  // namespace welka::ui
