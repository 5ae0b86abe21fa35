// TFormTopTen, the local top ten: the ten best cycle scores of the player file of the current
// mode (lines 6 to 15) written on the scroll "GSvitok".
//
//   TFormTopTen dialog(this, DialogContext{&settings_, places, sound, salute}, ReadLines(),
//                      settings_.netMode);
//   dialog.exec();
//
// Heading "WINDOWS. LOCAL GAMES WITH PC" or, in local-network mode, "WINDOWS. NET GAMES";
// places 1 to 3 in red, 4 to 10 in navy; the animation "GTopTen" and the badge "GClubF" (games
// with the computer) or "GClubG" (local network), both running only with GIF animations on.
#pragma once

#include <QColor>
#include <QString>

#include "records/player_lines.h"
#include "ui/dialogs/dialog_frame.h"

namespace welka::ui {

class GifAnimation;

QString TopTenHeading(bool netMode);
QColor TopTenPlaceColour(int place);
QString TopTenBadge(bool netMode);

// One line of the top ten: the name (columns 1-20 of line place + 5) and the score (21-26).
struct TopTenEntry {
  QString name;
  QString score;
};
TopTenEntry TopTenLine(const PlayerFileLines& lines, int place);

class TFormTopTen : public DialogFrame {
  Q_OBJECT

 public:
  TFormTopTen(QWidget* parent, const DialogContext& ctx, const PlayerFileLines& lines,
              bool netMode);

  GifAnimation* Animation() const { return anim_; }
  GifAnimation* Badge() const { return badge_; }
  // Image1: the scroll with the table.
  QRect ScrollRect() const { return scroll_; }

  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DialogContext ctx_;
  PlayerFileLines lines_;
  bool netMode_;
  QRect scroll_;
  GifAnimation* anim_ = nullptr;
  GifAnimation* badge_ = nullptr;
};

}  // namespace welka::ui
