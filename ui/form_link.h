// TFormLink, the "Attention" notice: up to three lines, the third a link that opens in the
// browser; empty lines are hidden. Used for missing packs and services that are not there.
#pragma once

#include <QStringList>

#include "ui/dialog_frame.h"

namespace welka::ui {

class TFormLink : public DialogFrame {
  Q_OBJECT

 public:
  TFormLink(QWidget* parent, const QStringList& lines);
};

}  // namespace welka::ui
