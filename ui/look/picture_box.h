// An image control of the window: it keeps its own picture and paints it, so a repaint of the
// window never redraws cards. Its owner composes the picture (background piece first, then the
// content) and hands it over with SetPicture; mouse events go to the callbacks.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace welka::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent, const QString& name);

  void SetPicture(const QPixmap& picture);
  // Sets the picture and paints it at once, inside the current event (a picture that changes on
  // every tick of a timer then costs no second wake-up of the event loop).
  void SetPictureNow(const QPixmap& picture);
  // Sets the picture without asking for a paint: the owner repaints a region holding it.
  void SetPictureQuietly(const QPixmap& picture) { picture_ = picture; }
  const QPixmap& Picture() const { return picture_; }

  std::function<void(QMouseEvent*)> onPress;
  std::function<void(QMouseEvent*)> onRelease;
  std::function<void(QMouseEvent*)> onMove;
  std::function<void()> onLeave;
  std::function<void()> onClick;  // left button released inside

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace welka::ui
