#include "ui/main_window.h"

namespace welka::ui {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Welka"));
  // The window is designed for a client area of 760 x 500 pixels.
  setFixedSize(760, 500);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setAutoFillBackground(true);
}

}  // namespace welka::ui
