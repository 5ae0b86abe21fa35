// HintBalloon: the balloon hint shown over a control of the window (side icons of the main
// menu, the top-ten button, the radio picture, the library download buttons of the options,
// the media buttons): a title in red and a text in maroon on pale yellow inside a red border,
// with an arrow pointing at the control. It opens from its centre, stays 5 seconds and then
// releases itself.
//
//   HintBalloon* b = HintBalloon::Show(control, title, text, /*arrowPosition=*/3, font);
//   // the balloon is a child of the control's window area; it deletes itself when it closes
//   // (QPointer<HintBalloon> to keep an eye on it; Close() ends it early).
//
// Every balloon writes in the large font slot's face at 9 points: BalloonFont(slotName).
//
// Arrow positions: 0 top left, 1 top right, 2 bottom right, 3 bottom left — the corner of the
// balloon that holds the arrow. The arrow's tip touches the middle of the control's edge
// nearest to the balloon. A balloon that would not fit inside the window area on its side of
// the control goes to the other side (its arrow moves to the other edge), and is pushed
// sideways to stay inside.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace welka::ui {

class HintBalloon : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowMs = 5000;
  static constexpr int kOpenMs = 200;

  static HintBalloon* Show(QWidget* control, const QString& title, const QString& text,
                           int arrowPosition, const QFont& font, int showMs = kShowMs);

  // The balloons' font: the face of the large font slot (its name) at 9 points.
  static QFont BalloonFont(const QString& largeSlotName);

  const QString& Title() const { return title_; }
  const QFont& Font() const { return font_; }
  const QString& Text() const { return text_; }
  // The corner of the arrow after fitting (0..3, as above).
  int ArrowPosition() const { return arrow_; }
  // The arrow's tip, in the coordinates of the balloon's parent.
  QPoint ArrowTip() const { return tip_; }
  void Close();

  static const QColor kBorder;       // red
  static const QColor kBackground;   // RGB(255, 255, 225)
  static const QColor kTitleColour;  // red
  static const QColor kTextColour;   // maroon

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  HintBalloon(QWidget* parent, const QString& title, const QString& text, const QFont& font);
  void Place(const QRect& control, int arrowPosition);
  QSize BodySize() const;

  QString title_;
  QString text_;
  QFont font_;
  int arrow_ = 3;
  QPoint tip_;
  QRect body_;        // the rounded body inside the widget
  double open_ = 0;   // opening animation, 0..1
  QTimer openTimer_;
  QElapsedTimer openClock_;
};

}  // namespace welka::ui
