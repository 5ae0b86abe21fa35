// TFormLink, the "Attention" notice (ShowNotice): up to three lines in the bold 20-point font of
// the large slot; the third line is an underlined link that opens its text in the browser. Empty
// lines are hidden. The client width is 400, or the widest line plus the left margin plus 50
// when the widest line plus the margin is 350 or more. "Ok" and Escape close it.
//
//   TFormLink notice(this, {Tr("Can`t find the file") + " QemCGraph1.dll", "", url});
//   notice.exec();
#pragma once

#include <QFont>
#include <QStringList>
#include <functional>

#include "ui/dialogs/dialog_frame.h"
#include "ui/look/fonts.h"

class QLabel;

namespace welka::ui {

inline constexpr int kNoticeLeftMargin = 24;

// The notice's font: the large slot's face, bold, 20 points.
QFont NoticeFont(const FontSlots& fontSlots);
// The client width for lines in that font.
int NoticeWidth(const QStringList& lines, const QFont& font);

class TFormLink : public DialogFrame {
  Q_OBJECT

 public:
  TFormLink(QWidget* parent, const QStringList& lines);

  QLabel* Line(int i) const { return labels_[i]; }  // 0..2: Label1..Label3

  // How a link is opened (the system's browser; tests replace it).
  static void SetLinkOpener(std::function<void(const QString&)> opener);
  static void OpenLink(const QString& text);

 private:
  QLabel* labels_[3] = {};
};

}  // namespace welka::ui
