// TFormAbout: the game's name and version, and where every picture, sound, font and text of the
// game comes from, with its licence.
#pragma once

#include "ui/dialogs/dialog_frame.h"

class QTextBrowser;

namespace welka::ui {

class TFormAbout : public DialogFrame {
  Q_OBJECT

 public:
  explicit TFormAbout(QWidget* parent);
  QTextBrowser* Licences() const { return text_; }

 private:
  QTextBrowser* text_;
};

}  // namespace welka::ui
