// TForm1: the game's one window. It shows the title, the main menu and the card table.
#pragma once

#include <QMainWindow>

namespace welka::ui {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace welka::ui
