/*
 * Shows one player's game counters, scores and ratings as a table painted on every repaint. labels
 * and values are parallel arrays of seven entries, so row i shows translated label i beside the
 * trimmed string field i of the copied count. The constructor adds only the title with the
 * player's name and an OK button.
 */
#include "ui/form_count.h"

#include <QPainter>

#include "ui/cards_button.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace welka::ui {

TFormCount::TFormCount(QWidget* parent, const TCount& count, const QString& playerName)
    : DialogFrame(parent, QStringLiteral("TFormCount"), QSize(460, 400)), count_(count) {
  setWindowTitle(TrQ(Word::Player) + QStringLiteral(":  ") + playerName);
  SetHeading(TrQ(Word::GameInformation));
  auto* ok = MakeButton(TrQ(Word::Ok), QRect(170, 334, 120, 30));
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormCount::paintEvent(QPaintEvent* event) {
  DialogFrame::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  FontSlots fontSlots;
  const Word labels[7] = {Word::OverallGameNumber, Word::GameNumberInCycle, Word::InitialScore,
                          Word::CurrentScore,      Word::TotalScore,        Word::InitialRating,
                          Word::CurrentRating};
  // Pointers into count_, the dialog's own copy, so they stay valid for as long as the dialog
  // lives.
  const std::string* values[7] = {&count_.Count_KonAll, &count_.Count_KonCur, &count_.Count_ScoBeg,
                                  &count_.Count_ScoCur, &count_.Count_ScoAll, &count_.Count_ReiBeg,
                                  &count_.Count_ReiCur};
  const int top = 96;
  const int row = 32;
  for (int i = 0; i < 7; ++i) {
    // Rows are 32 px apart from y 96, so the last row starts at 288 and ends above the OK button
    // at 334. The rules fall 4 px above rows 2 and 5, at y 156 and 252.
    const int y = top + i * row;
    if (i == 2 || i == 5) {  // a rule between the counters, the scores and the ratings
      p.setPen(QPen(QColor(150, 110, 60, 120), 1));
      p.drawLine(40, y - 4, width() - 40, y - 4);
    }
    p.setFont(SlotFont(fontSlots, FontKey::Serif, 18, false));
    p.setPen(QColor(100, 0, 100));
    p.drawText(QRect(40, y, 280, row - 6), Qt::AlignLeft | Qt::AlignVCenter, TrQ(labels[i]));
    p.setFont(SlotFont(fontSlots, FontKey::Serif, 20, true));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(300, y, 120, row - 6), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(*values[i]).trimmed());
  }
}

}  // namespace welka::ui
