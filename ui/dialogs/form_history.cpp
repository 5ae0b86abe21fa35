/*
 * Shows the player's history files in a list and the games of the chosen file in a read-only
 * seven-column grid. The constructor only builds the widgets. Listing happens in Reload, which
 * showEvent runs when the shared HistoryViewState asks for it, or which callers run directly.
 * Reload fills the list with filling_ set so the row-change handler stays quiet, settles the
 * current file number, and then calls LoadGrid, which reads that file and colours each row by its
 * kind. Picking another list row stores row + 1 as the current file and reloads the grid.
 */
#include "ui/dialogs/form_history.h"

#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

#include "records/history_file.h"
#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

constexpr int kWidth = 640;
constexpr QSize kPackSize(640, 480);
// The seven widths total 555 of the grid's 576 pixels, and the horizontal scroll bar is turned
// off.
constexpr int kColumnWidths[7] = {45, 65, 210, 45, 55, 55, 80};

// The pack style uses the pack text colour for text, border and selected background, and dims
// disabled items, which is how the empty "no files" list looks.
QString StyleOfList(bool pack, const QColor& packText) {
  if (pack)
    return QStringLiteral(
               "QListWidget { background: rgba(40, 8, 60, 200); color: %1; border: 1px solid %1;"
               " border-radius: 4px; }"
               "QListWidget::item:selected { background: %1; color: rgb(60, 10, 80); }"
               "QListWidget::item:disabled { color: rgba(255, 216, 96, 140); }")
        .arg(packText.name());
  return QStringLiteral(
      "QListWidget { background: white; color: black; border: 1px solid rgb(120, 120, 128); }"
      "QListWidget::item:selected { background: rgb(150, 20, 30); color: white; }");
}

}  // namespace

// Local games fall through to the caller's normal colour; the other kinds get fixed colours.
QColor HistoryRowColour(GameKind kind, const QColor& normal) {
  switch (kind) {
    case GameKind::Network:
      return QColor(0, 128, 0);
    case GameKind::Account:
      return QColor(255, 0, 0);
    case GameKind::Tournament:
      return QColor(0, 0, 255);
    case GameKind::Local:
      break;
  }
  return normal;
}

TFHistory::TFHistory(QWidget* parent, const DialogContext& ctx, HistoryViewState& state,
                     std::filesystem::path historyFolder, std::filesystem::path playerFile)
    : DialogFrame(parent, QStringLiteral("TFHistory"), QSize(kWidth, 500)),
      ctx_(ctx),
      state_(state),
      folder_(std::move(historyFolder)),
      playerFile_(std::move(playerFile)) {
  setWindowTitle(TrQ(Word::GameHistory));
  DialogLook look = ResolveLook(ctx_, kHistoryArt, TrQ(Word::GameHistory).toUpper());
  const bool pack = look.Pack();
  const int header = look.HeaderHeight();
  const QColor packText = look.packText;
  setFixedSize(pack ? kPackSize : QSize(kWidth, header + 460));
  SetLook(std::move(look));
  SetIconPlace(QPoint(20, 16));
  if (PackLook()) SetHeading(windowTitle());

  const int top = header + 8;
  FontSlots fontSlots;
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setFont(SlotFont(fontSlots, FontKey::Serif, 17, true));
  list_->setStyleSheet(StyleOfList(pack, packText));
  list_->setGeometry(32, pack ? 72 : top, pack ? 360 : 340, pack ? 60 : 92);
  // List row 0 stands for file 1. A row below zero arrives while the list is cleared, and filling_
  // blocks the signals Reload causes.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    state_.currentFile = row + 1;
    LoadGrid();
  });

  anim_ = new GifAnimation(this, QStringLiteral("RxGIFAnimator1"), GifAnimation::kDialog);
  anim_->setGeometry(pack ? 404 : 408, pack ? 12 : top, 200, 92);
  anim_->LoadBuiltin(QStringLiteral("GHistory"));
  anim_->Start(ctx_.GifAnimations());

  grid_ = new QTableWidget(0, 7, this);
  grid_->setObjectName(QStringLiteral("SG"));
  grid_->setGeometry(32, pack ? 142 : header + 110, 576, pack ? 282 : 300);
  grid_->setFont(SlotFont(fontSlots, FontKey::Serif, 14, false));
  grid_->horizontalHeader()->setFont(SlotFont(fontSlots, FontKey::Serif, 13, true));
  grid_->verticalHeader()->hide();
  // Rows are fixed at 20 pixels, cells cannot be edited, and a click selects a whole row.
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setWordWrap(false);
  grid_->setStyleSheet(QStringLiteral(
      "QTableWidget { background: white; gridline-color: rgb(200, 200, 206); }"
      "QTableWidget::item { padding: 0px 1px; }"
      "QTableWidget::item:selected { background: rgb(40, 60, 140); color: white; }"
      "QHeaderView::section { background: rgb(214, 214, 220); color: black;"
      " border: 1px solid rgb(160, 160, 168); padding: 0px; }"));
  const Word headers[7] = {Word::HistoryTime,   Word::HistoryDate,   Word::HistoryPlayer,
                           Word::HistoryGames,  Word::HistoryResult, Word::HistoryRating,
                           Word::HistoryGameType};
  QStringList labels;
  for (Word w : headers) labels << TrQ(w);
  grid_->setHorizontalHeaderLabels(labels);
  // Fixed sections keep the column widths set below from being dragged.
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < 7; ++c) grid_->setColumnWidth(c, kColumnWidths[c]);

  MakeOkButton(ctx_, QRect(270, pack ? 432 : header + 420, 100, 30));
}

void TFHistory::showEvent(QShowEvent* event) {
  DialogFrame::showEvent(event);
  // loadOnShow is cleared before reloading, so a later showing without the flag keeps the current
  // contents.
  if (state_.loadOnShow) {
    state_.loadOnShow = false;
    Reload();
  }
}

void TFHistory::Reload() {
  const std::vector<HistoryListItem> files = ListHistoryFiles(folder_, playerFile_);
  // clear and setCurrentRow emit currentRowChanged, so the flag stops the handler from loading the
  // grid with in-between rows; LoadGrid runs once at the end instead.
  filling_ = true;
  list_->clear();
  // The stored number and the file count go to ChooseCurrentHistoryFile, and its result both
  // selects the list row and names the file LoadGrid reads.
  state_.currentFile = ChooseCurrentHistoryFile(state_.currentFile, static_cast<int>(files.size()));
  if (files.empty()) {
    list_->addItem(TrQ(Word::NoHistoryFiles));
    list_->setEnabled(false);
  } else {
    for (const HistoryListItem& f : files) list_->addItem(QString::fromStdString(f.text));
    list_->setEnabled(true);
    list_->setCurrentRow(state_.currentFile - 1);
  }
  filling_ = false;
  LoadGrid();
}

void TFHistory::LoadGrid() {
  // The grid is emptied first, so an early return leaves only the header.
  grid_->setRowCount(0);
  if (state_.currentFile < 1) return;
  const std::vector<HistoryRow> rows =
      ReadHistoryRows(folder_ / HistoryFileName(playerFile_, state_.currentFile));
  grid_->setRowCount(static_cast<int>(rows.size()));
  // The normal colour is taken from the dialog's palette each time the grid loads.
  const QColor normal = palette().color(QPalette::WindowText);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const HistoryRow& row = rows[static_cast<std::size_t>(r)];
    const QColor colour = HistoryRowColour(row.kind, normal);
    for (int c = 0; c < 7; ++c) {
      // The first six columns come from the row's cells, trimmed; the seventh is the kind's text,
      // decoded as UTF-8.
      const QString text = c < 6 ? QString::fromStdString(row.cells[c]).trimmed()
                                 : QString::fromUtf8(row.KindText().data(),
                                                     static_cast<qsizetype>(row.KindText().size()));
      auto* item = new QTableWidgetItem(text);
      item->setForeground(colour);
      // Column 2, the player, is left-aligned; every other column is centred.
      item->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      grid_->setItem(r, c, item);
    }
  }
  // The selected row is highlighted only when there is more than one entry.
  const bool select = rows.size() > 1;
  // With zero or one row, selection is switched off entirely, so no row is highlighted.
  grid_->setSelectionMode(select ? QAbstractItemView::SingleSelection
                                 : QAbstractItemView::NoSelection);
  if (select) grid_->selectRow(0);
  else grid_->clearSelection();
}

}  // namespace welka::ui
