// The look shared by the game's dialogs: a parchment scroll with a header ribbon, owner-drawn
// buttons, and localised captions set each time the dialog is shown. Also the small message
// boxes (question, error, information) with buttons from the word table.
#pragma once

#include <QDialog>
#include <QString>

namespace welka::ui {

class TQemCardsButton;

class DialogFrame : public QDialog {
  Q_OBJECT

 public:
  DialogFrame(QWidget* parent, const QString& objectName, QSize size);

  // The heading drawn on the ribbon at the top.
  void SetHeading(const QString& heading);
  // An owner-drawn button in the dialog's colours.
  TQemCardsButton* MakeButton(const QString& text, QRect geometry);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString heading_;
};

// Yes/No question, error and information boxes: modal, with localised buttons.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);
void ShowErrorBox(QWidget* parent, const QString& text);
void ShowInfoBox(QWidget* parent, const QString& caption, const QString& text);

}  // namespace welka::ui
