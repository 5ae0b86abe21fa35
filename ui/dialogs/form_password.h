// TFormPassword, the welcome dialog: a member of the player file confirms the password of the
// line; a guest (and a player renaming during a game) chooses a name and a password.
#pragma once

#include <string>

#include "ui/dialogs/dialog_frame.h"

class QLabel;
class QLineEdit;

namespace welka::ui {

class TFormPassword : public DialogFrame {
  Q_OBJECT

 public:
  enum class Mode { Member, Guest };

  // Member: `name` and `passwordField` are those of the player line (code page 1251). Guest:
  // `name` is the name to offer (the last guest name, or the current name when renaming).
  TFormPassword(QWidget* parent, Mode mode, const std::string& name,
                const std::string& passwordField = {}, int maxNameLength = 20);

  // After acceptance: the name as typed (code page 1251, trimmed) and the password field.
  const std::string& Name() const { return name_; }
  const std::string& PasswordField() const { return passwordField_; }

  QLineEdit* NameEdit() const { return edit1_; }
  QLineEdit* PasswordEdit() const { return edit2_; }
  QLineEdit* RepeatEdit() const { return edit3_; }
  QString Message() const;

  // The checks of OK; shows the message and returns false on a refusal.
  bool TryAccept();

 private:
  Mode mode_;
  std::string storedField_;
  std::string name_;
  std::string passwordField_;
  QLineEdit* edit1_;
  QLineEdit* edit2_;
  QLineEdit* edit3_;
  QLabel* message_;
};

// The name a guest is offered: the last guest name when it has at most maxLength characters,
// else "Mr.X"; trimmed of blanks.
QString OfferedGuestName(const QString& lastName, int maxLength);

}  // namespace welka::ui
