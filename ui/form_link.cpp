/*
 * Shows an "Attention" notice of up to three centred lines, with the dialog's size computed from
 * the text before any label is made. Blank lines leave no gap. The first two lines are dark red
 * text, and the third is an HTML link opened through the desktop services.
 */
#include "ui/form_link.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QUrl>

#include "ui/cards_button.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace welka::ui {
namespace {

QSize NoticeSize(const QStringList& lines, const QFont& font) {
  // 400 wide, or the widest line plus margins when that is 350 or more.
  const QFontMetrics m(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, m.horizontalAdvance(line));
  // A widest line of 300 px gives 330, below 350, so the width is 400; one of 340 px gives 370, so
  // the width is 420. The height is 110 plus 34 per given line.
  const int width = widest + 30 >= 350 ? widest + 30 + 50 : 400;
  return {width, 110 + 34 * static_cast<int>(lines.size())};
}

}  // namespace

TFormLink::TFormLink(QWidget* parent, const QStringList& given)
    : DialogFrame(parent, QStringLiteral("TFormLink"),
                  NoticeSize(given, SlotFont(FontSlots(), FontKey::Decor, 24, true))) {
  setWindowTitle(QStringLiteral("Attention"));
  const QFont font = SlotFont(FontSlots(), FontKey::Decor, 24, true);
  int y = 40;
  for (int i = 0; i < given.size() && i < 3; ++i) {
    // A blank line gets no label and y does not advance, so the lines after it move up.
    if (given[i].isEmpty()) continue;
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(15, y, width() - 30, 30);
    if (i == 2) {
      // The text is escaped before it goes into the HTML, so a line containing < or & shows as
      // given without breaking the markup.
      l->setText(QStringLiteral("<a href=\"%1\" style=\"color: navy;\">%1</a>").arg(given[i].toHtmlEscaped()));
      l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
      connect(l, &QLabel::linkActivated, this,
              [](const QString& link) { QDesktopServices::openUrl(QUrl::fromUserInput(link)); });
    } else {
      l->setText(given[i]);
      l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); background: transparent;"));
    }
    y += 34;
  }
  // OK sits 58 px above the bottom edge, so it stays under the lines whatever height was computed.
  auto* ok = MakeButton(TrQ(Word::Ok), QRect(width() / 2 - 55, height() - 58, 110, 30));
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace welka::ui
