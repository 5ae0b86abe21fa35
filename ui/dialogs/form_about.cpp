/*
 * Builds the About dialog as a house frame on the scroll with a ribbon heading. It holds a short
 * introduction, a browser showing the Markdown of the :/about/SOURCES.md resource, and an Ok
 * button that accepts.
 */
#include "ui/dialogs/form_about.h"

#include <QFile>
#include <QLabel>
#include <QTextBrowser>

#include "ui/look/cards_button.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

TFormAbout::TFormAbout(QWidget* parent)
    : DialogFrame(parent, QStringLiteral("TFormAbout"), QSize(620, 520)) {
  setWindowTitle(TrQ(Word::About));
  SetHeading(TrQ(Word::GameName) + QStringLiteral("  V 5.7f"));
  auto* intro = new QLabel(TrQ(Word::AboutText), this);
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignCenter);
  intro->setFont(SlotFont(FontSlots(), FontKey::Serif, 18, true));
  intro->setStyleSheet(QStringLiteral("color: rgb(100, 0, 100); background: transparent;"));
  intro->setGeometry(40, 72, 540, 56);

  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("Licences"));
  text_->setOpenExternalLinks(true);
  text_->setGeometry(40, 134, 540, 300);
  text_->setStyleSheet(QStringLiteral(
      "QTextBrowser { background: rgba(255, 250, 235, 200); border: 1px solid rgb(150, 110, 60); }"));
  QFile sources(QStringLiteral(":/about/SOURCES.md"));
  // A missing resource leaves the browser empty with no error. Links in the text open outside the
  // dialog.
  if (sources.open(QIODevice::ReadOnly)) text_->setMarkdown(QString::fromUtf8(sources.readAll()));

  // UseHouseDesign is never called here, so this button always has the red scroll colours.
  auto* ok = MakeButton(TrQ(Word::Ok), QRect(250, 450, 120, 30));
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace welka::ui
