// The card table: the four hands, the table centre, the score boards, the name plates, the game
// picture and the action buttons. It lays its controls out for the window size, paints them
// from the game state, and is the game core's TableView: the core tells it what happened and it
// redraws the controls concerned (each control keeps its picture; nothing else repaints).
#pragma once

#include <QColor>
#include <QObject>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "core/game.h"
#include "core/ports.h"
#include "ui/look/fonts.h"
#include "ui/look/scaling.h"
#include "ui/table/table_painters.h"

class QWidget;

namespace welka::ui {

class CardPacks;
class PictureBox;
class TQemCardsButton;

// What the table needs from the window around it.
struct TableHost {
  std::function<void(std::string_view name)> playEffect;
  std::function<void(int seat, int fromSlot, const Card& card)> flyCardToTable;  // may be empty
  std::function<void(int winner)> flyTrickAway;                                 // may be empty
  std::function<void()> dealStarted;  // music off, back of the deal chosen, ...
  std::function<void(int ms, bool enabled)> setTimer1;
  std::function<void(bool genCount, bool quit, bool changeName)> setGameMenu;
  std::function<void(int ms)> pauseWithRepaint;
};

class TableScreen : public TableView {
 public:
  TableScreen(QWidget* client, const CardPacks& packs, TableHost host);
  // The game whose state the table shows (set once, before the first deal).
  void Attach(const Game& game) { game_ = &game; }
  void SetHost(TableHost host) { host_ = std::move(host); }
  ~TableScreen() override;

  // Window geometry, fonts and the table background (client-sized) in force.
  void SetLook(const WindowScale& scale, const FontSlots& fonts, const QImage* background);
  // Places and shows the table controls (at the start of each deal); HideTable hides them.
  void LayoutTable();
  void HideTable();
  bool Visible() const { return visible_; }

  // Repaints every control from the state (after a change of look).
  void RedrawAll();
  void DrawHand(int seat, bool reveal);
  void DrawTableCentre();
  void DrawNamePlates();
  // The name a seat's plate shows (the engine keeps names in code page 1251).
  QString PlateName(int seat) const;
  void DrawGamePicture();

  // The hand slot (1-based) under a point of ImageCards4, 0 for none.
  int UserSlotAt(QPoint pointInHand) const;
  // The seat and card under a point of a hand or the centre, for voices.
  Card CardAt(int seat, QPoint pointInHand) const;
  Card TableCardAt(QPoint pointInCentre) const;
  // The user's card that is marked (the trump card in the user's own hand).
  // Where a seat's cards fly from and to (window coordinates).
  QPoint HandFlightStart(int seat, int fromSlot) const;
  QPoint TableSlot(int seat) const;
  QSize CardSize() const;
  // The card picture at the current size (face, or back for an empty card).
  QImage CardImage(const Card& card) const;

  PictureBox* Hand(int seat) const { return hands_[seat]; }
  PictureBox* Centre() const { return centre_; }
  PictureBox* GamePicture() const { return kon_; }
  PictureBox* Board(int team) const { return boards_[team]; }
  PictureBox* Plate(int seat) const { return plates_[seat]; }
  TQemCardsButton* Button7() const { return button7_; }
  TQemCardsButton* Button8() const { return button8_; }
  // Whether the hands of seats 1..3 are drawn face up (hidden view, or all hands at the end).
  void SetOpenHands(bool open) { openHands_ = open; }
  void SetButtonTexts(const QString& b8);
  // The game-table design (0 gray, 1 the graphics pack): Button7 and Button8 are DRed with white
  // text in design 0 and DCards with the pack's text colour in design 1 (applied at once).
  void SetTableDesign(int design, QColor packText = QColor(0xFF, 0xD8, 0x60));
  // The hint of a score board at a height inside it: the deal's points over the upper part (the
  // first value), the game points over the lower part.
  QString BoardHintAt(int y) const;
  // The hint of the game picture: the overall game number and the number within its cycle.
  QString GamePictureHint() const;
  Button7Caption Button7CaptionShown() const { return caption7_; }
  void RelabelButton7();

  // --- TableView -----------------------------------------------------------------------------
  void DealLaidOut() override;
  void HandChanged(int seat) override;
  void CardPlayed(int seat, int fromSlot, const Card& card) override;
  void TrickCollected(int winner) override;
  void DrawScoreBoard(const welka::ScoreBoard& board) override;
  void AllHandsShown() override;
  void SetButton7(Button7Caption caption, bool enabled) override;
  void SetButton8(bool enabled) override;
  void PlayEffect(std::string_view name) override;
  void SetTimer1(int intervalMs, bool enabled) override;
  void SetGameMenu(bool genCount, bool quit, bool changeName) override;
  void PauseWithRepaint(int ms) override;

 private:
  QImage BackgroundPiece(const QRect& r) const;
  static void FitCaption(TQemCardsButton* button, QFont font);
  void StyleActionButtons();
  void DrawCard(QPainter& p, const Card& card, int x, int y, bool faceUp) const;
  int SeatOfTableCard(int position) const;
  std::vector<int> CardLefts(int seat) const;
  QRect HandRect(int seat) const;
  TablePaintContext Ctx() const { return {scale_, fonts_}; }

  QWidget* client_;
  const Game* game_ = nullptr;
  const CardPacks& packs_;
  TableHost host_;
  WindowScale scale_;
  FontSlots fonts_;
  const QImage* background_ = nullptr;
  bool visible_ = false;
  bool openHands_ = false;
  bool allHands_ = false;
  int tableDesign_ = 0;
  QColor packText_{0xFF, 0xD8, 0x60};
  Button7Caption caption7_ = Button7Caption::StartDeal;

  std::array<PictureBox*, kSeats + 1> hands_{};
  std::array<PictureBox*, kSeats + 1> plates_{};
  std::array<PictureBox*, 3> boards_{};
  std::array<ui::ScoreBoard, 3> boardPainters_;
  std::array<welka::ScoreBoard, 3> boardValues_;
  PictureBox* centre_ = nullptr;
  PictureBox* kon_ = nullptr;
  PictureBox* memo_ = nullptr;
  TQemCardsButton* button7_ = nullptr;
  TQemCardsButton* button8_ = nullptr;
};

}  // namespace welka::ui
