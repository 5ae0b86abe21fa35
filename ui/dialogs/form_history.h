// TFHistory, the game-history dialog: the list of valid history files ("File I0001 <date>") and
// the games of the current file in the grid SG, each row coloured by its kind of game.
//
//   HistoryViewState historyState_;          // TForm1 keeps it for the run
//   ...BHistory:
//   historyState_.loadOnShow = true;
//   TFHistory dialog(this, DialogContext{&settings_, places, sound, salute}, historyState_,
//                    data_.HistoryDir(), PlayerFilePath());
//   dialog.exec();
//
// The current file is remembered in the state: the first time the last listed file, later the
// previous choice, lowered to the last listed file when fewer files are valid now. Without a
// valid file the list says "No History Files" and is disabled, and the grid shows its header.
// Esc closes the dialog at once.
#pragma once

#include <QColor>
#include <filesystem>

#include "records/history_entry.h"
#include "ui/dialogs/dialog_frame.h"

class QListWidget;
class QTableWidget;

namespace welka::ui {

class GifAnimation;

struct HistoryViewState {
  int currentFile = 0;      // the file shown (1..9999); 0 before the first showing
  bool loadOnShow = false;  // set by the History command; the dialog lists and loads on showing
};

// The text colour of a grid row: Local in the normal text colour, Net green, Account red,
// Tourney blue.
QColor HistoryRowColour(GameKind kind, const QColor& normal);

class TFHistory : public DialogFrame {
  Q_OBJECT

 public:
  TFHistory(QWidget* parent, const DialogContext& ctx, HistoryViewState& state,
            std::filesystem::path historyFolder, std::filesystem::path playerFile);

  QListWidget* List() const { return list_; }
  QTableWidget* Grid() const { return grid_; }
  int CurrentFile() const { return state_.currentFile; }
  // Lists the files and loads the current one (what showing does when loadOnShow is set).
  void Reload();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadGrid();

  DialogContext ctx_;
  HistoryViewState& state_;
  std::filesystem::path folder_;
  std::filesystem::path playerFile_;
  QListWidget* list_ = nullptr;
  QTableWidget* grid_ = nullptr;
  GifAnimation* anim_ = nullptr;
  bool filling_ = false;
};

}  // namespace welka::ui
