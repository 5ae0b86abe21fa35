// TFormSpeed, the speed dialog: the card-flight speed 1..6 on a track bar, written into the
// settings on every move, with a card that runs across the dialog at that speed.
//
//   PlayEffect("WOPENFO");
//   TFormSpeed dialog(this, settings_, SpeedPreviewCard(*packs_));
//   dialog.exec();                 // settings_.speed already holds the new speed
//
// The preview card is moved by Timer48, whose interval follows the speed (Timer48Interval);
// closing the dialog stops the timer.
#pragma once

#include <QImage>
#include <QTimer>
#include <array>

#include "settings/game_settings.h"
#include "ui/dialogs/dialog_frame.h"

class QLabel;
class QSlider;

namespace welka::ui {

class CardPacks;
class PictureBox;

// Timer48's interval at a speed: 110, 95, 80, 65, 40, 25 ms for speeds 1..6 (speeds outside
// 1..6 are taken as the default 4).
int Timer48Interval(int speed);

// The card the speed dialog shows: the ace of spades of the loaded deck.
QImage SpeedPreviewCard(const CardPacks& packs);

class TFormSpeed : public DialogFrame {
  Q_OBJECT

 public:
  TFormSpeed(QWidget* parent, GameSettings& settings, const QImage& card);

  // For tests.
  QTimer& Timer48() { return timer48_; }
  QSlider* TrackBar1() const { return trackBar_; }
  int CardLeft() const { return cardLeft_; }

  void done(int result) override;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void SpeedChanged(int speed);
  void Step();
  void DrawPreview();

  GameSettings& settings_;
  QImage card_;
  QSlider* trackBar_ = nullptr;
  QLabel* label0_ = nullptr;
  std::array<QLabel*, 6> marks_{};
  PictureBox* preview_ = nullptr;
  QImage felt_;
  QTimer timer48_;
  int cardLeft_ = 0;
  int direction_ = 1;
};

}  // namespace welka::ui
