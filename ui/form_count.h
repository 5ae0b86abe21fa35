// TFormCount, the game-information dialog: the player's game numbers, scores and ratings before
// and after the current game.
#pragma once

#include <QString>

#include "records/rating.h"
#include "ui/dialog_frame.h"

namespace welka::ui {

class TFormCount : public DialogFrame {
  Q_OBJECT

 public:
  // `playerName` exactly as stored in the player's line (20 characters, blank padded).
  TFormCount(QWidget* parent, const TCount& count, const QString& playerName);

  const TCount& Count() const { return count_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TCount count_;
};

}  // namespace welka::ui
