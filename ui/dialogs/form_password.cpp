/*
 * Builds and checks the welcome dialog in which a player gives a name and a password. The
 * constructor lays out three labelled edits and a message line. In member mode it fixes the name
 * and disables the repeat edit, so only the password is typed. OK, and Return in any edit, run
 * TryAccept. TryAccept checks the name, then the guest repeat, then the member's stored field, and
 * on a refusal shows a message and moves the focus. Only on success does it fill the name and
 * password field that are read back after acceptance.
 */
#include "ui/dialogs/form_password.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "records/player_lines.h"
#include "ui/look/cards_button.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

// The length is tested before trimming: with maxLength 20, "Anna" padded with blanks to 20
// characters passes and comes back as "Anna", while any 21-character name becomes "Mr.X".
QString OfferedGuestName(const QString& lastName, int maxLength) {
  const QString name = lastName.length() <= maxLength ? lastName : QStringLiteral("Mr.X");
  return name.trimmed();
}

TFormPassword::TFormPassword(QWidget* parent, Mode mode, const std::string& name,
                             const std::string& passwordField, int maxNameLength)
    : DialogFrame(parent, QStringLiteral("TFormPassword"), QSize(420, 330)),
      mode_(mode),
      storedField_(passwordField) {
  setWindowTitle(TrQ(Word::Welcome));
  UseHouseDesign();
  SetHeading(TrQ(Word::Welcome));
  FontSlots fontSlots;
  const QFont labelFont = SlotFont(fontSlots, FontKey::Serif, 18, true);
  const QFont editFont = SlotFont(fontSlots, FontKey::Serif, 20, false);
  // Both helpers place a control 340 px wide at x 40; a label and its edit repeat every 56 px (70,
  // 126, 182), each edit 23 px under its label.
  auto label = [&](Word w, int y) {
    auto* l = new QLabel(TrQ(w), this);
    l->setFont(labelFont);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                         .arg(PackColours() ? LabelColour().name() : QStringLiteral("rgb(100, 0, 100)")));
    l->setGeometry(40, y, 340, 22);
  };
  auto edit = [&](int y, int maxLength, bool secret) {
    auto* e = new QLineEdit(this);
    e->setFont(editFont);
    e->setMaxLength(maxLength);
    e->setGeometry(40, y, 340, 28);
    if (secret) {
      e->setEchoMode(QLineEdit::Password);
      e->setStyleSheet(QStringLiteral("lineedit-password-character: 35;"));
    }
    return e;
  };
  label(Word::EnterYourName, 70);
  edit1_ = edit(93, maxNameLength, false);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  label(Word::EnterYourPassword, 126);
  // Both password edits take at most 5 characters, so the stored field is always built from at
  // most 5 typed characters.
  edit2_ = edit(149, 5, true);
  edit2_->setObjectName(QStringLiteral("Edit2"));
  label(Word::RepeatPassword, 182);
  edit3_ = edit(205, 5, true);
  edit3_->setObjectName(QStringLiteral("Edit3"));
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("Message"));
  message_->setFont(labelFont);
  message_->setStyleSheet(PackColours()
                              ? QStringLiteral("color: rgb(255, 130, 130); background: transparent;")
                              : QStringLiteral("color: red; background: transparent;"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setGeometry(20, 238, 380, 22);

  auto* ok = MakeButton(TrQ(Word::Ok), QRect(70, 268, 120, 30));
  ok->setObjectName(QStringLiteral("OK"));
  auto* cancel = MakeButton(TrQ(Word::Cancel), QRect(230, 268, 120, 30));
  cancel->setObjectName(QStringLiteral("Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] {
    if (TryAccept()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Return in any of the three edits runs the same checks as OK; a refusal keeps the dialog open
  // with its message.
  connect(edit1_, &QLineEdit::returnPressed, this, [this] {
    if (TryAccept()) accept();
  });
  connect(edit2_, &QLineEdit::returnPressed, this, [this] {
    if (TryAccept()) accept();
  });
  connect(edit3_, &QLineEdit::returnPressed, this, [this] {
    if (TryAccept()) accept();
  });

  if (mode_ == Mode::Member) {
    // A member sees the first 20 characters of the stored name, disabled, with the focus already
    // on the password.
    edit1_->setText(FromCp1251(name.substr(0, 20)));
    edit1_->setEnabled(false);
    edit3_->setEnabled(false);
    edit2_->setFocus();
  } else {
    // A guest gets the offered name trimmed and editable, with the focus on it.
    edit1_->setText(FromCp1251(name).trimmed());
    edit1_->setFocus();
  }
}

QString TFormPassword::Message() const { return message_->text(); }

bool TFormPassword::TryAccept() {
  // The typed name is trimmed first, so a name of blanks only counts as empty and is refused.
  const QString typedName = edit1_->text().trimmed();
  const auto name = ToCp1251(typedName);
  // A name that code page 1251 cannot hold cannot be stored in the player file.
  if (typedName.isEmpty() || !name) {
    message_->setText(TrQ(Word::InvalidName));
    edit1_->setFocus();
    return false;
  }
  const auto password = ToCp1251(edit2_->text());
  // Only a guest must type the password twice; for a member the repeat edit is disabled and its
  // text is never compared.
  if (mode_ == Mode::Guest && edit2_->text() != edit3_->text()) {
    message_->setText(TrQ(Word::PasswordsDiffer));
    edit2_->setFocus();
    return false;
  }
  // The field is computed before the member check so that success in either mode can store it. A
  // member is refused both when the password cannot be encoded and when its field differs from the
  // stored one, and the password edit is then emptied for a new try.
  const std::string field = MakePasswordField(password.value_or(std::string()));
  if (mode_ == Mode::Member && (!password || field != storedField_)) {
    message_->setText(TrQ(Word::WrongPassword));
    edit2_->clear();
    edit2_->setFocus();
    return false;
  }
  // name_ and passwordField_ change only here, on success, so a refusal leaves them as they were.
  name_ = *name;
  passwordField_ = field;
  return true;
}

}  // namespace welka::ui
