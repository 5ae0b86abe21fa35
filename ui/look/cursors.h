// The mouse cursors: the program's own red cursors (arrow, hand, hourglass, text; the hand, the
// hourglass and the text cursor are animated) or the system's, by the "own mouse cursor"
// setting.
//
// API for the windows:
//   ProgramCursors cursors(settings.ownCursor);       // one for the program, owned by TForm1
//   cursors.Set(ImageCards4, CursorShape::Hand);      // over a legal card
//   cursors.Set(ImageCards4, CursorShape::Arrow);     // elsewhere
//   cursors.BeginWait(); ... cursors.EndWait();       // a download: wait cursor everywhere
//   cursors.SetOwnCursor(false);                      // the options switch: every widget given a
//                                                     // cursor here changes at once
// Animated cursors step through their frames on a timer that runs only while an animated
// own cursor is in use. Widgets that are destroyed are forgotten on their own.
#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <array>

class QWidget;

namespace welka::ui {

enum class CursorShape { Arrow = 0, Hand = 1, Wait = 2, Text = 3 };

class ProgramCursors : public QObject {
  Q_OBJECT

 public:
  explicit ProgramCursors(bool ownCursor = true, QObject* parent = nullptr);

  bool OwnCursor() const { return own_; }
  void SetOwnCursor(bool on);

  // Gives `widget` the cursor of `shape` and keeps it up to date (frames, the switch).
  void Set(QWidget* widget, CursorShape shape);
  // Gives the widget back its default cursor and forgets it.
  void Unset(QWidget* widget);
  // The wait cursor over the whole application; calls nest.
  void BeginWait();
  void EndWait();

  // The cursor of a shape as it is shown now (own cursor: the current frame).
  QCursor Cursor(CursorShape shape) const;
  int FrameCount(CursorShape shape) const;
  int FrameInterval() const { return timer_.interval(); }
  bool Animating() const { return timer_.isActive(); }
  static Qt::CursorShape SystemShape(CursorShape shape);

 private:
  void Tick();
  // Re-applies the cursors: after the switch all of them, after a frame step the animated ones.
  void Refresh(bool animatedOnly);
  void UpdateTimer();

  struct Frames {
    QVector<QCursor> cursors;  // the frames, each with its hot spot
  };
  std::array<Frames, 4> frames_;
  bool own_ = true;
  int frame_ = 0;
  int waitDepth_ = 0;
  QHash<QWidget*, QPair<QPointer<QWidget>, CursorShape>> widgets_;
  QTimer timer_;
};

}  // namespace welka::ui
