// TFormEndGame, the end-of-cycle dialog: how the thirty games of a cycle went, by the place P the
// cycle score C took (local top ten, or the world place of an account game).
//
//   TFormEndGame dialog(this, DialogContext{&settings_, places, sound, salute},
//                       EndOfCycle{place, score, accountState, PlayKind::Local});
//   dialog.exec();      // the class sound plays when it shows
//
// Classes: best (P = 1: "GEndBest", stops on frame 25, "WFIBEST"), good (2..10: "GEndGood",
// stops on frame 24, "WFIGOOD"), bad (0 or above 10: "GEndBads", loops, "WFIBADS"); with GIF
// animations off the frame it would end on stands still (25, 24, 3). For places 1..10 the medal
// "GMedal" with "GPlace01".."GPlace10" over it; an account game shows "Account48" at 32 x 32.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/form_count.h"

namespace welka::ui {

class GifAnimation;

struct EndOfCycle {
  int place = 0;          // P
  int score = 0;          // C, the cycle score
  int accountState = 1;   // 3: an account game (P is then the world place)
  PlayKind kind = PlayKind::Local;

  bool AccountGame() const { return kind == PlayKind::Local && accountState == 3; }
};

enum class CycleClass { Best, Good, Bad };
CycleClass ClassifyCycle(int place);

// The animation, where it stops (-1: loops), the frame shown still with GIF animations off, and
// the sound of a class.
struct CycleAnimation {
  const char* name;
  int stopFrame;
  int stillFrame;
  const char* sound;
};
CycleAnimation AnimationOf(CycleClass c);

// One line of text: its row (0..3: y 100, 175, 250, 325 on the scroll), font height and colour.
struct EndGameLine {
  QString text;
  int row;
  int height;
  QColor colour;
};
// The lines of a result in the current language (the order title of the best class only when
// the kind of game has one).
std::vector<EndGameLine> EndGameLines(const EndOfCycle& e);

// The badge of the kind of game: "GClubB" account game, "GClubF" local game, "GClubG" network
// game ("GifB", "GifF", "GifG" in the pack design).
QString EndGameBadge(const EndOfCycle& e, bool packDesign);

class TFormEndGame : public DialogFrame {
  Q_OBJECT

 public:
  TFormEndGame(QWidget* parent, const DialogContext& ctx, const EndOfCycle& result);

  CycleClass Class() const { return class_; }
  GifAnimation* Animation() const { return anim_; }
  GifAnimation* Badge() const { return badge_; }
  bool ShowsMedal() const { return !medal_.isNull(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  DialogContext ctx_;
  EndOfCycle result_;
  CycleClass class_;
  std::vector<EndGameLine> lines_;
  GifAnimation* anim_ = nullptr;
  GifAnimation* badge_ = nullptr;
  QImage medal_, place_, account_;
  QRect textArea_;     // Image1: the texts are centred between x 50 and 400 of it
  QPoint medalAt_;
  QPoint accountAt_;
  bool soundPlayed_ = false;
};

}  // namespace welka::ui
