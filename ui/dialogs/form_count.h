// TFormCount, the game-information dialog: the player's game numbers, scores and ratings before
// and after the current game, the account picture with the lamp of the account state, the
// "GGenCount" animation and the badges of the kind of game.
//
//   TFormCount dialog(this, DialogContext{&settings_, places, sound, salute}, info, name,
//                     CountShowing{accountState, PlayKind::Local});
//   dialog.exec();
//
// The look follows the auxiliary-window design: the scroll "GSvitok" with purple labels and
// maroon values under the design's header (design 1 "CountInfo" + language code, design 2 the
// strip "GCap300" with "INFO", design 3 the ribbon "GLenta200x100" with "GFormCountL"), or the
// pack design ("GFormCount", yellow text, the icon "GIcon48COunt" stepped every 50 ms).
#pragma once

#include <QString>
#include <QStringList>

#include "records/rating.h"
#include "ui/dialogs/dialog_frame.h"

namespace welka::ui {

class GifAnimation;

// How the game being shown is played.
enum class PlayKind { Local, Network, Tournament };

struct CountShowing {
  int accountState = 1;  // 1 not signed in, 2 signed in, 3 playing an account game
  PlayKind kind = PlayKind::Local;
};

// The badges of the kind of game: "GClubA" and "GClubB" for an account game, "GClubC" and
// "GClubF" for a local game, "GClubE" for a tournament, "GClubG" for a network game; the pack
// design's "GifA" ... instead.
QStringList CountBadges(const CountShowing& showing, bool packDesign);
// The lamp over the account picture: "LampR24", "LampY24", "LampG24" for account state 1, 2, 3.
QString AccountLamp(int accountState);

class TFormCount : public DialogFrame {
  Q_OBJECT

 public:
  TFormCount(QWidget* parent, const DialogContext& ctx, const TCount& count,
             const QString& playerName, CountShowing showing = {});
  // In the house design, for a local game of a player who is not signed in.
  TFormCount(QWidget* parent, const TCount& count, const QString& playerName);

  const TCount& Count() const { return count_; }
  GifAnimation* Animation() const { return anim_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect ScrollRect() const;

  DialogContext ctx_;
  TCount count_;
  CountShowing showing_;
  GifAnimation* anim_ = nullptr;
  QImage account_;
  QImage lamp_;
  QPoint accountAt_;
  int rowsTop_ = 0;
  int rowStep_ = 29;
  QRect rowsBand_;
};

}  // namespace welka::ui
