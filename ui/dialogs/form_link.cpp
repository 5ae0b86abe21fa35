/*
 * Builds the "Attention" notice. Three label slots hold up to three lines in the house decor font,
 * and the third line becomes a clickable link. All notices share one link opener, a function-local
 * static that SetLinkOpener can replace. NoticeSize works out the window size before the base
 * class is built, using the same font and line rules the constructor later uses to place the
 * labels.
 */
#include "ui/dialogs/form_link.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QUrl>

#include "ui/look/cards_button.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

constexpr int kTop = 44;
constexpr int kLineStep = 40;

std::function<void(const QString&)>& Opener() {
  // Initialised on first use; the default turns the text into a URL with QUrl::fromUserInput and
  // hands it to QDesktopServices.
  static std::function<void(const QString&)> opener = [](const QString& text) {
    QDesktopServices::openUrl(QUrl::fromUserInput(text));
  };
  return opener;
}

FontSlots HouseSlots() {
  FontSlots fontSlots;
  // Copies the four font names and scales from the house settings; without settings, the default
  // FontSlots are returned.
  if (const GameSettings* s = DialogFrame::HouseContext().settings) {
    for (int i = 0; i < 4; ++i) {
      fontSlots.names[i] = QString::fromStdString(s->fonts[i]);
      fontSlots.scales[i] = s->fontScales[i];
    }
  }
  return fontSlots;
}

int VisibleLines(const QStringList& lines) {
  int n = 0;
  // Only the first three lines count, and empty ones are skipped.
  for (int i = 0; i < lines.size() && i < 3; ++i) n += lines[i].isEmpty() ? 0 : 1;
  return n;
}

QSize NoticeSize(const QStringList& lines) {
  // At least one line is allowed for. For example, two visible lines give a height of 44 + 80 + 88
  // = 212.
  const int visible = std::max(1, VisibleLines(lines));
  return {NoticeWidth(lines, NoticeFont(HouseSlots())), kTop + visible * kLineStep + 88};
}

}  // namespace

QFont NoticeFont(const FontSlots& fontSlots) {
  QFont font;
  font.setFamilies(FamiliesFor(fontSlots.Name(FontKey::Decor)));
  font.setBold(true);
  // The slot scale is a percentage, so a scale of 150 gives 30 points.
  font.setPointSizeF(20.0 * fontSlots.Scale(FontKey::Decor) / 100.0);
  return font;
}

int NoticeWidth(const QStringList& lines, const QFont& font) {
  const QFontMetrics m(font);
  int widest = 0;
  for (int i = 0; i < lines.size() && i < 3; ++i)
    widest = std::max(widest, m.horizontalAdvance(lines[i]));
  const int withMargin = widest + kNoticeLeftMargin;
  // For example, a widest line of 300 gives 324, which is below 350, so the width is 400; a widest
  // line of 340 gives 364 + 50 = 414.
  return withMargin >= 350 ? withMargin + 50 : 400;
}

void TFormLink::SetLinkOpener(std::function<void(const QString&)> opener) {
  // An empty function restores the default opener.
  Opener() = opener ? std::move(opener) : [](const QString& text) {
    QDesktopServices::openUrl(QUrl::fromUserInput(text));
  };
}

void TFormLink::OpenLink(const QString& text) { Opener()(text); }

TFormLink::TFormLink(QWidget* parent, const QStringList& given)
    : DialogFrame(parent, QStringLiteral("TFormLink"), NoticeSize(given)) {
  setWindowTitle(TrQ(Word::Attention));
  UseHouseDesign();
  const QFont font = NoticeFont(HouseSlots());
  int y = kTop;
  // y advances only for shown lines, so an empty middle line leaves no gap.
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(this);
    labels_[i] = l;
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    l->setFont(font);
    const QString text = i < given.size() ? given[i] : QString();
    if (text.isEmpty()) {
      l->hide();
      continue;
    }
    l->setGeometry(kNoticeLeftMargin, y, width() - kNoticeLeftMargin - 10, kLineStep - 4);
    y += kLineStep;
    // The href is a fixed placeholder; clicking opens the captured line text, and the text is
    // HTML-escaped for display.
    if (i == 2) {
      // The link: underlined, blue (gold in the pack design), opened when clicked.
      const QString colour = PackColours() ? LabelColour().name() : QStringLiteral("rgb(0, 0, 200)");
      l->setText(QStringLiteral("<a href=\"link\" style=\"color: %1; text-decoration: underline;\">%2</a>")
                     .arg(colour, text.toHtmlEscaped()));
      l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
      l->setCursor(Qt::PointingHandCursor);
      connect(l, &QLabel::linkActivated, this, [text] { OpenLink(text); });
    } else {
      l->setText(text);
      l->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                           .arg(PackColours() ? LabelColour().name() : QStringLiteral("rgb(128, 0, 0)")));
    }
  }
  // The OK button is centred horizontally, 80 pixels above the bottom of the window.
  auto* ok = MakeButton(TrQ(Word::Ok), QRect(width() / 2 - 55, height() - 80, 110, 30));
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace welka::ui
