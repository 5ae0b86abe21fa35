// TFormOptions, the options dialog: nine tabs of settings, each acting at once. Every control
// writes its value into the host's GameSettings and asks the host to apply it (OptionsHost);
// there is no Cancel, the settings are written when the program closes.
//
//   // Button10 of the main menu:
//   PlayEffect("WOPENFO");
//   TFormOptions dialog(this, *this);   // TForm1 implements OptionsHost
//   dialog.exec();
//
// The dialog remembers its last tab for the run. Changing the language relabels the dialog
// (tabs, lists, buttons; selections kept) after the host relabelled the main window. The
// library buttons download the missing libraries from the service (options_download.h) while the
// dialog stays usable; closing the dialog ends a running download without leaving anything.
//
// Object names follow the window design: PageControl1, Button1 ("Ok"), ImFlag, RxGIFAn1,
// CheckBox1..5, CheckBoxCur, CheckBoxBut, CheckBoxNet, ComboBoxWSize, ComboBoxLan, Button3,
// Button4, ComboBox1, Image1, ComboBox2, Image2, RadioGroup2, RadioGroup4, ComboBoxFont,
// FontComboBox1, SpinEdit1, Button2, Label1, ComboBoxBG1, ComboBoxBG2, Image3, CheckBoxSG1,
// ComboBoxSG1, SpinEditSG1, RGRadio, ComboBoxD1..3, CheckBoxD1, CheckBoxD2, the download buttons
// of options_download.h (and ButtonDLLCardsA_1, ButtonDLLCardsB_1, ButtonDLLCardsC_1,
// ButtonDLLCardsB_2, ButtonDLLBackG_1 on the other tabs), and Status (the message line).
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <initializer_list>
#include <vector>

#include "ui/dialogs/dialog_frame.h"
#include "ui/options/options_download.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMovie;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace welka::ui {

class HintBalloon;
class OptionsHost;
class TQemCardsButton;

class TFormOptions : public DialogFrame {
  Q_OBJECT

 public:
  // The tabs, in order.
  enum Tab { General, Cards, Decks, Game, Fonts, BG, SaveGames, Dll, Design, TabCount };

  TFormOptions(QWidget* parent, OptionsHost& host);
  ~TFormOptions() override;

  // Sets every caption and list entry from the word table again (the language changed),
  // keeping what is selected.
  void Relabel();

  // The tab selected when the dialog opens: the last one of this run (General at start-up).
  static int RememberedTab();
  static void ForgetTab();  // back to General (tests)

  // For tests: the downloader (its timeout) and the message line.
  LibraryDownload& Downloader() { return download_; }
  QString StatusText() const;
  // Where the tabs start: under the design's header band, or at y 120 in the pack design.
  int ContentTop() const;

  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction of the tabs.
  QWidget* AddPage(Tab tab);
  void BuildGeneral();
  void BuildCards();
  void BuildDecks();
  void BuildGame();
  void BuildFonts();
  void BuildBackground();
  void BuildSaveGames();
  void BuildLibraries();
  void BuildDesign();
  QCheckBox* MakeCheck(QWidget* parent, const char* name);
  QComboBox* MakeCombo(QWidget* parent, const char* name);
  TQemCardsButton* MakeDownloadButton(QWidget* parent, const QString& objectName,
                                      const QString& fileName);
  // "Download:" and the short buttons of the libraries a tab draws on.
  struct ShortDownload {
    const char* name;
    const char* file;
    const char* caption;
  };
  QHBoxLayout* DownloadRow(QWidget* page, std::initializer_list<ShortDownload> buttons);
  void Connect();

  // Filling from the settings (signals blocked) and keeping controls in step.
  void FillFromSettings();
  void FillWindowSizes();
  void SyncPackControls();   // deck, backs, background, tint, designs, salute
  void SyncBackMode();
  void SyncSaveGames();
  void SyncFontSlot();
  void UpdatePreviews();
  void UpdateDownloadButtons();
  void UpdateFlag();
  void UpdateSpeedCaption();
  void ApplyOwnLook();       // the design, fonts and button look of the dialog itself
  void ApplyDesignLook();    // the design's header (localised pictures) and the dialog's height
  static QSize DialogSize(int contentTop);
  QColor ButtonTextColour() const;
  void UpdateAnimation();

  // Handlers.
  void WindowSizeChosen(int index, bool relayout);
  void LanguageChosen(int index);
  void DeckChosen(int index);
  void BackSetChosen(int index);
  void BackModeChosen(int mode);
  void BackgroundChosen();
  void FontSlotChosen(int slot);
  void FontNameChosen(const QString& name);
  void FontScaleChosen(int scale);
  void FontsToDefault();
  void DesignChosen();
  void OpenSpeed();
  void StartDownload(const QString& fileName);
  void DownloadFinished(LibraryDownload::Result result, const QString& targetPath);
  void SetStatus(const QString& text, bool failure);

  OptionsHost& host_;
  QTabWidget* pages_ = nullptr;
  QLabel* flag_ = nullptr;
  QLabel* animation_ = nullptr;
  QMovie* movie_ = nullptr;
  QLabel* status_ = nullptr;
  TQemCardsButton* ok_ = nullptr;

  // General.
  QGroupBox* multimedia_ = nullptr;
  QCheckBox* sound_ = nullptr;
  QCheckBox* music_ = nullptr;
  QCheckBox* gif_ = nullptr;
  QCheckBox* fly_ = nullptr;
  QCheckBox* cursor_ = nullptr;
  QCheckBox* buttons_ = nullptr;
  QCheckBox* net_ = nullptr;
  QComboBox* windowSize_ = nullptr;
  QComboBox* language_ = nullptr;
  TQemCardsButton* speed_ = nullptr;
  TQemCardsButton* passport_ = nullptr;
  // Cards and backs.
  QComboBox* deck_ = nullptr;
  QLabel* deckPreview_ = nullptr;
  QComboBox* backSet_ = nullptr;
  QLabel* backPreview_ = nullptr;
  QGroupBox* backModeBox_ = nullptr;
  std::array<QRadioButton*, 3> backMode_{};
  QButtonGroup* backModeGroup_ = nullptr;
  QList<QLabel*> downloadLabels_;  // "Download:" before the short buttons
  // Game.
  QGroupBox* mainBox_ = nullptr;
  QGroupBox* minorBox_ = nullptr;
  std::array<QRadioButton*, 3> variant_{};
  QButtonGroup* variantGroup_ = nullptr;
  QCheckBox* openCards_ = nullptr;
  // Fonts.
  QComboBox* fontSlot_ = nullptr;
  QComboBox* fontName_ = nullptr;
  QLabel* scaleLabel_ = nullptr;
  QSpinBox* fontScale_ = nullptr;
  TQemCardsButton* fontDefault_ = nullptr;
  QLabel* fontWarning_ = nullptr;
  QLabel* fontSample_ = nullptr;
  // Background.
  QLabel* backgroundLabel_ = nullptr;
  QComboBox* background_ = nullptr;
  QComboBox* tint_ = nullptr;
  QLabel* backgroundPreview_ = nullptr;
  // Save games.
  QCheckBox* saveGif_ = nullptr;
  QComboBox* gifSource_ = nullptr;
  QLabel* delayLabel_ = nullptr;
  QSpinBox* gifDelay_ = nullptr;
  // Libraries.
  struct LibraryRow {
    const DownloadableFile* file;
    QLabel* description;
    QLabel* state;
  };
  std::vector<LibraryRow> libraryRows_;
  std::vector<QPointer<TQemCardsButton>> downloadButtons_;  // every download button
  QGroupBox* radioBox_ = nullptr;
  std::array<QRadioButton*, 2> radioSource_{};
  // Design.
  std::array<QLabel*, 3> designLabels_{};
  std::array<QComboBox*, 3> designs_{};
  QGroupBox* saluteBox_ = nullptr;
  QCheckBox* saluteButtons_ = nullptr;
  QCheckBox* saluteCards_ = nullptr;

  QPointer<HintBalloon> balloon_;
  LibraryDownload download_;
  QString downloading_;  // file name of the running download
  bool filling_ = false;
};

}  // namespace welka::ui
