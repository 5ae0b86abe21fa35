// The client area of the game's window: it paints the current background picture, and every
// control on it paints its own piece of that picture first.
#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace welka::ui {

// The client area: paints the current background picture; every control paints its own piece.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Client"));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void SetBackground(const QImage& picture) {
    background_ = picture;
    update();
  }
  const QImage& Background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    if (background_.isNull()) p.fillRect(event->rect(), QColor(192, 192, 192));
    else p.drawImage(event->rect(), background_, event->rect());
  }

 private:
  QImage background_;
};

}  // namespace welka::ui
