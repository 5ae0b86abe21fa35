// TFormOptions: look, captions, filling from the settings, and what every control does.
#include "ui/options/form_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "settings/words.h"
#include "ui/look/balloon.h"
#include "ui/look/cards_button.h"
#include "ui/look/cursors.h"
#include "ui/look/fonts.h"
#include "ui/dialogs/form_speed.h"
#include "ui/options/options_host.h"
#include "ui/options/options_rules.h"
#include "ui/options/pack_previews.h"
#include "ui/look/packs.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

constexpr int kDialogWidth = 760;
constexpr int kPagesWidth = 732;
constexpr int kPagesHeight = 340;
constexpr QSize kOkSize(110, 30);
// Frame shown when animations are off; UpdateAnimation lowers it to the last frame for a shorter
// movie.
constexpr int kAnimationFrameStill = 35;
constexpr QSize kBackgroundThumbnail(228, 150);

// The tab index outlives each dialog: the constructor restores it, tab changes and done() store
// it, and ForgetTab resets it to General.
int sLastTab = TFormOptions::General;

// The options' pictures in each design: the concise header "Options" + language code, the strip
// "GCap300" with the caption, the ribbon "GLenta280x090" with "GFormOpt" + language code, and in
// the pack design a piece of the pack's background with the gear icon "GIcon48Opt" (60 ms).
constexpr DialogArt kOptionsArt{"Options", "GCap300", "GLenta280x090", "GFormOpt", true,
                                nullptr, "GIcon48Opt", 60};
// In the pack design the tabs start at y 120, under the icon and the heading.
constexpr int kPackContentTop = 120;

// Copies the four font names and scales from the settings in slot order, which SyncFontSlot also
// uses as the FontKey order.
FontSlots SlotsOf(const GameSettings& s) {
  FontSlots f;
  for (std::size_t i = 0; i < 4; ++i) {
    f.names[i] = QString::fromStdString(s.fonts[i]);
    f.scales[i] = s.fontScales[i];
  }
  return f;
}

// Looks first in the data folder, then in the parent folder, skipping an empty path. The name must
// be a regular file, not a folder.
bool FilePresent(const PackPlaces& places, const QString& fileName) {
  for (const QString& dir : {places.dataDir, places.parentDir})
    if (!dir.isEmpty() && QFileInfo(QDir(dir).filePath(fileName)).isFile()) return true;
  return false;
}

// A result outside these cases gives an empty text.
QString ReasonText(LibraryDownload::Result result) {
  switch (result) {
    case LibraryDownload::Result::Ok: return TrQ(Word::DownloadDone);
    case LibraryDownload::Result::NotFound: return TrQ(Word::DownloadNotFound);
    case LibraryDownload::Result::Broken: return TrQ(Word::DownloadBroken);
    case LibraryDownload::Result::TimedOut: return TrQ(Word::DownloadTimedOut);
    case LibraryDownload::Result::NotWritable: return TrQ(Word::DownloadNotWritable);
    case LibraryDownload::Result::NotABundle: return TrQ(Word::DownloadNotABundle);
    case LibraryDownload::Result::NoAddress: return TrQ(Word::DownloadNoAddress);
  }
  return {};
}

}  // namespace

int TFormOptions::RememberedTab() { return sLastTab; }
void TFormOptions::ForgetTab() { sLastTab = General; }

// The pack design has a fixed top of 120; the gray designs start 8 pixels under their header
// picture.
int TFormOptions::ContentTop() const {
  return PackLook() ? kPackContentTop : HeaderHeight() + 8;
}

// For example, with a top of 120 the size is 760 by 120 + 340 + 8 + 30 + 16 = 514.
QSize TFormOptions::DialogSize(int contentTop) {
  // The tabs, then the row of the message line and "Ok".
  return {kDialogWidth, contentTop + kPagesHeight + 8 + kOkSize.height() + 16};
}

// Starts at the pack-design size; ApplyDesignLook later fixes the size for the design actually in
// force.
TFormOptions::TFormOptions(QWidget* parent, OptionsHost& host)
    : DialogFrame(parent, QStringLiteral("TFormOptions"), DialogSize(kPackContentTop)),
      host_(host) {
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setUsesScrollButtons(false);
  pages_->tabBar()->setExpanding(false);
  // Relabel names the tabs by index in this order, and sLastTab stores those indexes, so the Build
  // calls must keep it.
  BuildGeneral();
  BuildCards();
  BuildDecks();
  BuildGame();
  BuildFonts();
  BuildBackground();
  BuildSaveGames();
  BuildLibraries();
  BuildDesign();

  // The dialog owns the movie, and caching all frames keeps the loop from decoding again.
  movie_ = new QMovie(QStringLiteral(":/builtin/GOpt.gif"), QByteArray(), this);
  movie_->setCacheMode(QMovie::CacheAll);
  animation_->setMovie(movie_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("Status"));
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The rectangle is only a placeholder: ApplyOwnLook places the button under the tabs.
  ok_ = MakeButton(TrQ(Word::Ok), QRect(0, 0, 100, 30));
  ok_->setObjectName(QStringLiteral("Button1"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(&download_, &LibraryDownload::Finished, this, &TFormOptions::DownloadFinished);

  // Opening: the design, every control from the settings, the captions, the cursors; the
  // window-size handler once without re-laying out the window; then the pictures.
  ApplyOwnLook();  // first: a pack design that cannot be drawn changes the settings
  // Filling adds the list entries whose texts Relabel then writes by index, so it must come first.
  // Connect follows both, so setting the controls here neither writes back to the settings nor
  // reloads anything.
  FillFromSettings();
  Relabel();
  // Passing false only sets the tooltip and the save-as-GIF state, without applying a window size.
  WindowSizeChosen(windowSize_->currentIndex(), false);
  host_.Cursors().Set(this, CursorShape::Arrow);
  for (TQemCardsButton* b : findChildren<TQemCardsButton*>()) host_.Cursors().Set(b, CursorShape::Hand);
  Connect();
  // This runs after Connect, so the currentChanged handler stores the same index again.
  pages_->setCurrentIndex(sLastTab);
  UpdateAnimation();
  UpdatePreviews();
}

// Ends the wait cursor that StartDownload began if the download is still running; done() already
// clears this case when the dialog closes normally.
TFormOptions::~TFormOptions() {
  if (download_.Running()) {
    download_.Abort();
    host_.Cursors().EndWait();
  }
}

QString TFormOptions::StatusText() const { return status_->text(); }

QColor TFormOptions::ButtonTextColour() const {
  return PackLook() ? Look().packText : QColor(Qt::white);
}

// --- Look ---------------------------------------------------------------------------------------

void TFormOptions::ApplyDesignLook() {
  // The design's header pictures are localised: resolved again after a language change too. A
  // pack design whose picture is missing falls back to design 2 (and says so in the settings).
  const DialogContext ctx{&host_.Settings(), host_.LibraryPlaces(), nullptr, {}};
  // Resolution may fall back from a pack design, so ContentTop is read only after SetLook.
  SetLook(ResolveLook(ctx, kOptionsArt, TrQ(Word::Options).toUpper(),
                      DialogSize(kPackContentTop)));
  SetIconPlace(QPoint(35, 22));
  // Only the pack design shows a heading under its icon.
  SetHeading(PackLook() ? TrQ(Word::Options) : QString());
  // For example, a gray header 100 pixels high gives 760 by 108 + 394 = 502.
  setFixedSize(DialogSize(ContentTop()));
}

void TFormOptions::ApplyOwnLook() {
  const GameSettings& s = host_.Settings();
  ApplyDesignLook();
  const int top = ContentTop();
  // (760 − 732) / 2 = 14, so the tabs are centred.
  const int left = (kDialogWidth - kPagesWidth) / 2;
  pages_->setGeometry(left, top, kPagesWidth, kPagesHeight);
  const int bottom = top + kPagesHeight + 8;
  // 14 + 732 − 110 = 636: OK is right-aligned with the tabs. The status line runs from x 20 with
  // width 606, ending 10 pixels before OK.
  const int okLeft = left + kPagesWidth - kOkSize.width();
  ok_->setGeometry(QRect(QPoint(okLeft, bottom), kOkSize));
  status_->setGeometry(left + 6, bottom - 2, okLeft - left - 16, kOkSize.height() + 4);

  // Texts in the gray designs are purple on a light panel; the pack design has the pack's text
  // colour on a dark panel.
  const bool pack = PackLook();
  const QColor textColour = pack ? Look().packText : QColor(100, 0, 90);
  const QString text = textColour.name();
  const QString pane = pack ? QStringLiteral("rgba(40, 10, 50, 200)")
                            : QStringLiteral("rgba(255, 253, 244, 215)");
  const QString tab = pack ? QStringLiteral("rgb(70, 25, 85)") : QStringLiteral("rgb(206, 206, 214)");
  const QString tabSelected = pack ? QStringLiteral("rgb(110, 40, 130)")
                                   : QStringLiteral("rgb(255, 253, 244)");
  // Only the text colour of check boxes and radio buttons is set: they keep the style's own
  // indicators.
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, textColour);
  setPalette(colours);
  // %1 is the text colour, %2 the page panel, %3 and %4 the tab and selected tab backgrounds, and
  // %5 the selected tab's text.
  setStyleSheet(QStringLiteral(
                    "QLabel, QCheckBox, QRadioButton { color: %1; }"
                    "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: gray; }"
                    "QGroupBox { color: %1; font-weight: bold; border: 1px solid rgb(150, 140, 160);"
                    " border-radius: 4px; margin-top: 9px; padding-top: 4px; }"
                    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
                    "QTabWidget::pane { border: 1px solid rgb(130, 120, 140); background: %2;"
                    " border-radius: 4px; top: -1px; }"
                    "QTabBar::tab { background: %3; color: %1; border: 1px solid rgb(130, 120, 140);"
                    " border-bottom: none; border-top-left-radius: 5px; border-top-right-radius: 5px;"
                    " padding: 3px 6px; margin-right: 1px; }"
                    "QTabBar::tab:selected { background: %4; color: %5; }"
                    "QTabBar::tab:!selected { margin-top: 3px; }"
                    "QLabel#Label1 { color: rgb(190, 0, 0); }")
                    .arg(text, pane, tab, tabSelected,
                         pack ? QStringLiteral("white") : QStringLiteral("rgb(150, 0, 0)")));

  // Fonts: the buttons in the large slot at 20, bold; the download buttons in the small slot;
  // tabs in the small slot at 16; the controls in the small slot at 17.
  const FontSlots fontSlots = SlotsOf(s);
  const QFont big = SlotFont(fontSlots, FontKey::Decor, 20, true);
  const QFont small = SlotFont(fontSlots, FontKey::Serif, 16, false);
  const QFont control = SlotFont(fontSlots, FontKey::Serif, 17, false);
  // Card buttons are skipped because they get their own fonts below.
  for (QWidget* w : pages_->findChildren<QWidget*>()) {
    if (!qobject_cast<TQemCardsButton*>(w)) w->setFont(control);
  }
  pages_->tabBar()->setFont(small);
  for (TQemCardsButton* b : {ok_, speed_, passport_, fontDefault_}) b->setFont(big);
  status_->setFont(SlotFont(fontSlots, FontKey::Serif, 16, true));
  for (const auto& b : downloadButtons_) {
    if (b) b->setFont(SlotFont(fontSlots, FontKey::Serif, 15, true));
  }
  fontWarning_->setFont(SlotFont(fontSlots, FontKey::Serif, 16, true));

  // Buttons: DRed with white text in the gray designs, DCards with the pack's text colour in
  // the pack design; the New button look from the settings.
  for (TQemCardsButton* b : findChildren<TQemCardsButton*>()) {
    b->SetColorSB(pack ? TQemCardsButton::DCards : TQemCardsButton::DRed);
    b->SetFontColor(ButtonTextColour());
    b->SetColorMouse(pack ? QColor(Qt::white) : QColor(Qt::yellow));
  }
  ApplyButtonLook(this, s.newButtons);
  // This must follow the colour loop: it gives the disabled download buttons their dark caption
  // over the colour set above.
  UpdateDownloadButtons();
  update();
}

void TFormOptions::UpdateAnimation() {
  // A missing or unreadable movie is left alone.
  if (!movie_->isValid()) return;
  if (host_.Settings().gifAnimations) {
    if (movie_->state() != QMovie::Running) movie_->start();
  } else {
    movie_->stop();
    // For example, a 60-frame movie stops on frame 35, and a 20-frame one on frame 19.
    movie_->jumpToFrame(std::min(kAnimationFrameStill, movie_->frameCount() - 1));
  }
}

void TFormOptions::UpdateFlag() {
  const QImage flag = LargeFlag(host_.Settings().language);
  // A language without a flag clears the label.
  flag_->setPixmap(flag.isNull() ? QPixmap() : QPixmap::fromImage(flag));
}

// --- Captions -------------------------------------------------------------------------------------

void TFormOptions::Relabel() {
  setWindowTitle(TrQ(Word::Options));
  // Resolving the look again picks the header pictures of the new language.
  if (ok_ != nullptr) ApplyDesignLook();
  const Word tabs[TabCount] = {Word::General, Word::Cards,     Word::Decks,
                               Word::GameTab, Word::Fonts,     Word::BG,
                               Word::SaveGames, Word::OptionsDll, Word::Design};
  for (int i = 0; i < TabCount; ++i) pages_->setTabText(i, TrQ(tabs[i]));
  ok_->setText(TrQ(Word::Ok));

  // General.
  multimedia_->setTitle(TrQ(Word::Multimedia));
  sound_->setText(TrQ(Word::Sound));
  music_->setText(TrQ(Word::Music));
  gif_->setText(TrQ(Word::GifAnimation));
  fly_->setText(TrQ(Word::FlyCards));
  cursor_->setText(TrQ(Word::RedMouseCursor));
  buttons_->setText(TrQ(Word::NewButtons));
  net_->setText(TrQ(Word::Multiplayer));
  for (int i = 0; i < windowSize_->count(); ++i)
    windowSize_->setItemText(i, TrQ(Word::WindowSmall, windowSize_->itemData(i).toInt() - 1));
  UpdateSpeedCaption();
  passport_->setText(TrQ(Word::Passport));

  // Cards and backs: the lists keep their entries, only the texts change.
  for (int d = 0; d < deck_->count(); ++d) deck_->setItemText(d, TrQ(Word::Deck00, d));
  for (int b = 0; b < backSet_->count(); ++b) backSet_->setItemText(b, TrQ(Word::Back00, b));
  backModeBox_->setTitle(TrQ(Word::Modification));
  backMode_[0]->setText(TrQ(Word::ToChangeDecks));
  backMode_[1]->setText(TrQ(Word::AlwaysOne));
  backMode_[2]->setText(TrQ(Word::Random));
  for (QLabel* l : downloadLabels_) l->setText(TrQ(Word::Download) + QLatin1Char(':'));

  // Game.
  mainBox_->setTitle(TrQ(Word::Main));
  minorBox_->setTitle(TrQ(Word::Minor));
  variant_[0]->setText(TrQ(Word::Portuguese));
  variant_[1]->setText(TrQ(Word::Brazilian));
  variant_[2]->setText(TrQ(Word::German));
  openCards_->setText(TrQ(Word::OpenCardsAtEnd));

  // Fonts.
  fontSlot_->setItemText(0, TrQ(Word::LargeFont));
  fontSlot_->setItemText(1, TrQ(Word::SmallFont));
  fontSlot_->setItemText(2, TrQ(Word::SpecialFont) + QStringLiteral(" 1"));
  fontSlot_->setItemText(3, TrQ(Word::SpecialFont) + QStringLiteral(" 2"));
  scaleLabel_->setText(TrQ(Word::ScalePercent));
  fontDefault_->setText(TrQ(Word::Default));
  // The warning text uses "\n\r" line breaks, which are turned into plain "\n".
  fontWarning_->setText(TrQ(Word::FontsWarning).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
  SyncFontSlot();

  // Background.
  backgroundLabel_->setText(TrQ(Word::Background));
  for (int b = 0; b < background_->count(); ++b) background_->setItemText(b, TrQ(Word::Background01, b));
  for (int t = 0; t < tint_->count(); ++t) tint_->setItemText(t, TrQ(Word::Tint0, t));

  // Save games.
  saveGif_->setText(TrQ(Word::SaveGamesAsGifs));
  gifSource_->setItemText(0, TrQ(Word::SaveMainWindowOnly));
  gifSource_->setItemText(1, TrQ(Word::SaveScreen));
  delayLabel_->setText(TrQ(Word::FrameDelay));

  // Libraries.
  for (const LibraryRow& row : libraryRows_) row.description->setText(TrQ(row.file->description));
  radioBox_->setTitle(TrQ(Word::ReadingRadioList));
  radioSource_[0]->setText(TrQ(Word::FromServer));
  radioSource_[1]->setText(TrQ(Word::FromDisk));

  // Design.
  designLabels_[0]->setText(TrQ(Word::MainMenuDesign));
  designLabels_[1]->setText(TrQ(Word::GameTableDesign));
  designLabels_[2]->setText(TrQ(Word::AuxWindowDesign));
  for (int i = 0; i < 2; ++i) {
    designs_[static_cast<std::size_t>(i)]->setItemText(0, TrQ(Word::Customizable));
    designs_[static_cast<std::size_t>(i)]->setItemText(1, TrQ(Word::Purple));
  }
  designs_[2]->setItemText(0, TrQ(Word::GrayAristocratic));
  designs_[2]->setItemText(1, TrQ(Word::GrayConcise));
  designs_[2]->setItemText(2, TrQ(Word::GrayRedRibbons));
  designs_[2]->setItemText(3, TrQ(Word::Purple));
  saluteBox_->setTitle(TrQ(Word::Salute));
  saluteButtons_->setText(TrQ(Word::Buttons));
  saluteCards_->setText(TrQ(Word::Cards));

  UpdateDownloadButtons();
  // Clearing the status drops any message still in the old language.
  status_->clear();  // a message of the old language would stay behind
  UpdateFlag();
}

void TFormOptions::UpdateSpeedCaption() {
  speed_->setText(TrQ(Word::Speed) + QLatin1Char('=') +
                  QString::number(host_.Settings().speed));
}

// --- Filling ------------------------------------------------------------------------------------

void TFormOptions::FillFromSettings() {
  // The toggle handlers and the radio handlers check filling_, so checking boxes from the settings
  // does not write them back.
  filling_ = true;
  const GameSettings& s = host_.Settings();
  sound_->setChecked(s.soundOn);
  music_->setChecked(s.musicOn);
  gif_->setChecked(s.gifAnimations);
  fly_->setChecked(s.flyingCards);
  cursor_->setChecked(s.ownCursor);
  buttons_->setChecked(s.newButtons);
  net_->setChecked(s.netMode);
  FillWindowSizes();
  // Entries are appended, not replaced; in this code only the constructor calls this function.
  for (int l = 0; l < kLanguageCount; ++l) {
    const std::string_view entry = LanguageListEntry(l);
    language_->addItem(QIcon(QPixmap::fromImage(FlagIcon(LanguageFlagCode(l)))),
                       QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  }
  // An out-of-range language shows the first entry but leaves the setting as it is.
  language_->setCurrentIndex(s.language >= 0 && s.language < kLanguageCount ? s.language : 0);

  // Entries get flag icons and empty texts here; Relabel writes the texts.
  for (int d = 0; d < kDeckCount; ++d)
    deck_->addItem(QIcon(QPixmap::fromImage(FlagIcon(DeckOriginFlagCode(d)))), QString());
  for (int b = 0; b < kBackSetCount; ++b) backSet_->addItem(QString());
  for (int b = 0; b < kBackgroundCount; ++b) background_->addItem(QString());
  for (int t = 0; t < kTintCount; ++t) tint_->addItem(QString());
  fontSlot_->addItems(QStringList(4, QString()));

  // Variants 1 to 3 map to buttons 0 to 2. An out-of-range value is clamped, so 0 checks the first
  // button and 5 checks the third.
  variant_[static_cast<std::size_t>(std::clamp(s.variant, 1, 3) - 1)]->setChecked(true);
  openCards_->setChecked(s.openCardsAtEnd);
  // Source 2 is list entry 1, and any other value is entry 0; the handler in Connect maps back to
  // 2 or 1.
  gifSource_->setCurrentIndex(s.gifSource == 2 ? 1 : 0);
  gifDelay_->setValue(s.gifDelay);
  radioSource_[s.radioFromServer ? 0 : 1]->setChecked(true);
  SyncPackControls();
  SyncSaveGames();
  filling_ = false;
}

void TFormOptions::FillWindowSizes() {
  const GameSettings& s = host_.Settings();
  // The blocker keeps clear and addItem from running the window-size handler, which would apply a
  // size.
  const QSignalBlocker block(windowSize_);
  windowSize_->clear();
  // If the saved size is not offered, no entry matches, and the first entry added stays current.
  for (const int size : OfferedWindowSizes(host_.ScreenSize(), s.windowSize)) {
    windowSize_->addItem(TrQ(Word::WindowSmall, size - 1), size);
    if (size == s.windowSize) windowSize_->setCurrentIndex(windowSize_->count() - 1);
  }
}

// Deck, backs, background and designs as they are in force (after a load that fell back, too).
void TFormOptions::SyncPackControls() {
  const GameSettings& s = host_.Settings();
  const PackPlaces places = host_.LibraryPlaces();
  // Setting indexes must not run DeckChosen and the other handlers, which would reload packs.
  const QSignalBlocker b1(deck_), b2(backSet_), b3(background_), b4(tint_);
  const QSignalBlocker b5(designs_[0]), b6(designs_[1]), b7(designs_[2]);
  deck_->setCurrentIndex(std::clamp(s.deck, 0, kDeckCount - 1));
  backSet_->setCurrentIndex(std::clamp(s.back, 0, kBackSetCount - 1));
  // Backgrounds are 1-based in the settings, so background 1 is entry 0; a value of 0 also shows
  // entry 0.
  background_->setCurrentIndex(std::clamp(s.background, 1, kBackgroundCount) - 1);
  tint_->setCurrentIndex(std::clamp(s.tint, 0, kTintCount - 1));
  // Entries whose library is missing are shown gray (choosing one gives the missing-file notice).
  const QColor missing(140, 140, 140);
  for (int d = 0; d < kDeckCount; ++d) {
    const bool present = DeckAvailable(places, d);
    // An empty QVariant removes the gray again once the library appears.
    deck_->setItemData(d, present ? QVariant() : QVariant(missing), Qt::ForegroundRole);
  }
  for (int b = 0; b < kBackSetCount; ++b) {
    const bool present = BackSetAvailable(places, b);
    backSet_->setItemData(b, present ? QVariant() : QVariant(missing), Qt::ForegroundRole);
  }
  // Background and tint are fixed while both designs are purple.
  const bool purple = s.menuDesign == 1 && s.tableDesign == 1;
  background_->setEnabled(!purple);
  tint_->setEnabled(!purple);

  designs_[0]->setCurrentIndex(s.menuDesign == 1 ? 1 : 0);
  designs_[1]->setCurrentIndex(s.tableDesign == 1 ? 1 : 0);
  designs_[2]->setCurrentIndex(AuxDesignListIndex(s));
  // The salute needs the graphics pack: without it the switches are cleared and disabled (the
  // settings keep the player's choice for when the pack comes).
  const bool graphics = LibraryPresent(places, PackLibrary::Graphics);
  // Without the blockers, unchecking here would run the toggle handlers and store false, losing
  // the player's choice.
  const QSignalBlocker b8(saluteButtons_), b9(saluteCards_);
  saluteBox_->setEnabled(graphics);
  saluteButtons_->setChecked(graphics && s.saluteButtons);
  saluteCards_->setChecked(graphics && s.saluteCards);
  SyncBackMode();
}

void TFormOptions::SyncBackMode() {
  GameSettings& s = host_.Settings();
  // With a random set only the third mode is possible, and keeping one back is cleared in the
  // settings.
  const bool random = RandomBackSet(s.back);
  if (random) s.keepOneBack = false;
  const QSignalBlocker block(backModeGroup_);
  backMode_[0]->setEnabled(!random);
  backMode_[1]->setEnabled(!random);
  backMode_[2]->setEnabled(random);
  backMode_[static_cast<std::size_t>(BackModeFor(s.back, s.keepOneBack))]->setChecked(true);
}

void TFormOptions::SyncSaveGames() {
  const GameSettings& s = host_.Settings();
  const QSignalBlocker block(saveGif_);
  // Only window size 1 allows it; at any other size all three controls are disabled.
  saveGif_->setEnabled(s.windowSize == 1);
  saveGif_->setChecked(s.saveGif);
  gifSource_->setEnabled(s.saveGif && s.windowSize == 1);
  gifDelay_->setEnabled(s.saveGif && s.windowSize == 1);
  delayLabel_->setEnabled(gifDelay_->isEnabled());
}

void TFormOptions::SyncFontSlot() {
  const GameSettings& s = host_.Settings();
  // With no slot selected yet, slot 0 is shown.
  const int slot = std::max(0, fontSlot_->currentIndex());
  const QString name = QString::fromStdString(s.fonts[static_cast<std::size_t>(slot)]);
  const QSignalBlocker b1(fontName_), b2(fontScale_);
  // A font missing from the list is inserted at the top so the name still shows.
  int index = fontName_->findText(name);
  if (index < 0) {
    fontName_->insertItem(0, name);
    index = 0;
  }
  fontName_->setCurrentIndex(index);
  fontScale_->setValue(s.fontScales[static_cast<std::size_t>(slot)]);
  const FontSlots fontSlots = SlotsOf(s);
  fontSample_->setFont(SlotFont(fontSlots, static_cast<FontKey>(slot), 24, false));
  // The sample shows the game name in English, Russian and Chinese plus digits, rendered in the
  // slot's font at 24.
  fontSample_->setText(QStringLiteral("%1 · %2 · %3  123")
                           .arg(QString::fromUtf8(TrIn(Word::GameName, kEnglish).data()),
                                QString::fromUtf8(TrIn(Word::GameName, kRussian).data()),
                                QString::fromUtf8(TrIn(Word::GameName, kChinese).data())));
}

void TFormOptions::UpdatePreviews() {
  const GameSettings& s = host_.Settings();
  const PackPlaces places = host_.LibraryPlaces();
  deckPreview_->setPixmap(QPixmap::fromImage(DeckPreview(places, s.deck)));
  backPreview_->setPixmap(QPixmap::fromImage(BackSetPreview(places, s.back)));
  backgroundPreview_->setPixmap(
      QPixmap::fromImage(BackgroundPreview(places, s.background, s.tint, kBackgroundThumbnail)));
}

void TFormOptions::UpdateDownloadButtons() {
  const PackPlaces places = host_.LibraryPlaces();
  const bool busy = download_.Running();
  for (const auto& b : downloadButtons_) {
    if (!b) continue;
    const bool present = FilePresent(places, b->property("fileName").toString());
    // A button is usable only while its file is missing and no download is running.
    b->setEnabled(!present && !busy);
    // A disabled button is drawn lighter; its caption turns dark so it stays readable.
    b->SetKLightSB(b->isEnabled() ? 0 : 50);
    b->SetGrayDis(false);
    b->SetFontColor(b->isEnabled() ? ButtonTextColour() : QColor(110, 40, 40));
  }
  for (const LibraryRow& row : libraryRows_) {
    // Each library row shows installed in green or missing in red.
    const bool present = FilePresent(places, QLatin1String(row.file->fileName));
    row.state->setText(TrQ(present ? Word::LibInstalled : Word::LibMissing));
    row.state->setStyleSheet(present ? QStringLiteral("color: rgb(0, 120, 0);")
                                     : QStringLiteral("color: rgb(170, 0, 0);"));
  }
}

// --- Controls -----------------------------------------------------------------------------------

void TFormOptions::Connect() {
  GameSettings& s = host_.Settings();
  // Wraps a handler so it runs only when the box changes outside FillFromSettings.
  auto toggle = [this](QCheckBox* box, auto apply) {
    connect(box, &QCheckBox::toggled, this, [this, apply](bool on) {
      if (!filling_) apply(on);
    });
  };
  toggle(sound_, [this, &s](bool on) {
    s.soundOn = on;
    host_.ApplySound();
  });
  toggle(music_, [this, &s](bool on) {
    s.musicOn = on;
    host_.ApplyMusic();
  });
  toggle(gif_, [this, &s](bool on) {
    s.gifAnimations = on;
    host_.ApplyAnimations();
    UpdateAnimation();
  });
  toggle(fly_, [&s](bool on) { s.flyingCards = on; });
  toggle(cursor_, [this, &s](bool on) {
    s.ownCursor = on;
    host_.ApplyCursor();
  });
  toggle(buttons_, [this, &s](bool on) {
    s.newButtons = on;
    host_.ApplyButtonLook();
    ApplyButtonLook(this, on);
  });
  toggle(net_, [this, &s](bool on) {
    s.netMode = on;
    host_.ApplyNetMode();
  });
  // Here true applies the chosen size, unlike the constructor's call.
  connect(windowSize_, &QComboBox::currentIndexChanged, this,
          [this](int index) { WindowSizeChosen(index, true); });
  connect(language_, &QComboBox::currentIndexChanged, this, &TFormOptions::LanguageChosen);
  connect(speed_, &QPushButton::clicked, this, &TFormOptions::OpenSpeed);
  connect(passport_, &QPushButton::clicked, this, [this] { host_.OpenPassport(); });

  connect(deck_, &QComboBox::currentIndexChanged, this, &TFormOptions::DeckChosen);
  connect(backSet_, &QComboBox::currentIndexChanged, this, &TFormOptions::BackSetChosen);
  connect(backModeGroup_, &QButtonGroup::idClicked, this, &TFormOptions::BackModeChosen);

  connect(variantGroup_, &QButtonGroup::idClicked, this, [&s](int variant) { s.variant = variant; });
  toggle(openCards_, [&s](bool on) { s.openCardsAtEnd = on; });

  connect(fontSlot_, &QComboBox::currentIndexChanged, this, &TFormOptions::FontSlotChosen);
  connect(fontName_, &QComboBox::currentIndexChanged, this,
          [this] { FontNameChosen(fontName_->currentText()); });
  connect(fontScale_, &QSpinBox::valueChanged, this, &TFormOptions::FontScaleChosen);
  connect(fontDefault_, &QPushButton::clicked, this, &TFormOptions::FontsToDefault);

  connect(background_, &QComboBox::currentIndexChanged, this, &TFormOptions::BackgroundChosen);
  connect(tint_, &QComboBox::currentIndexChanged, this, &TFormOptions::BackgroundChosen);

  toggle(saveGif_, [this, &s](bool on) {
    // Turning the box on is stored only at window size 1; otherwise the setting stays off and
    // SyncSaveGames unchecks the box again.
    s.saveGif = on && s.windowSize == 1;
    SyncSaveGames();
  });
  connect(gifSource_, &QComboBox::currentIndexChanged, this,
          [&s](int index) { s.gifSource = index == 1 ? 2 : 1; });
  connect(gifDelay_, &QSpinBox::valueChanged, this, [&s](int ms) {
    // Values outside 10 to 5000 ms are ignored, and the setting keeps its old value.
    if (ms >= 10 && ms <= 5000) s.gifDelay = ms;
  });

  for (int i = 0; i < 2; ++i) {
    connect(radioSource_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, &s, i](bool on) {
              // Both buttons emit this; only the newly checked one, and only when the source
              // really changes, reloads the list.
              if (!on || filling_ || s.radioFromServer == (i == 0)) return;
              s.radioFromServer = i == 0;
              host_.ReloadRadioList();
            });
  }

  for (QComboBox* d : designs_)
    connect(d, &QComboBox::currentIndexChanged, this, &TFormOptions::DesignChosen);
  toggle(saluteButtons_, [&s](bool on) { s.saluteButtons = on; });
  toggle(saluteCards_, [&s](bool on) { s.saluteCards = on; });
  connect(pages_, &QTabWidget::currentChanged, this, [](int index) { sLastTab = index; });
}

void TFormOptions::WindowSizeChosen(int index, bool relayout) {
  if (index < 0) return;
  GameSettings& s = host_.Settings();
  const int size = windowSize_->itemData(index).toInt();
  windowSize_->setToolTip(WindowSizeHint(size, host_.ScreenSize()));
  // An unchanged size is not applied again.
  if (relayout && size != s.windowSize) {
    s.windowSize = size;
    // After the host reloads, the controls and previews are re-read from the settings because a
    // fallback may have changed them.
    host_.ApplyWindowSize();  // reloads deck and backs too: they may fall back
    SyncPackControls();
    UpdatePreviews();
  }
  // Games are saved as animations only from the small window.
  if (s.windowSize != 1) s.saveGif = false;
  SyncSaveGames();
}

void TFormOptions::LanguageChosen(int index) {
  if (index < 0 || index >= kLanguageCount) return;
  host_.Settings().language = index;
  host_.ApplyLanguage();
  // Relabel runs after ApplyLanguage so TrQ returns the new language's words.
  Relabel();
}

void TFormOptions::DeckChosen(int index) {
  if (index < 0) return;
  host_.Settings().deck = index;
  host_.ReloadDeck();  // on failure the deck is back at 0 in the settings
  // Re-reading the settings makes the list show deck 0 if the load failed.
  SyncPackControls();
  UpdatePreviews();
}

void TFormOptions::BackSetChosen(int index) {
  if (index < 0) return;
  GameSettings& s = host_.Settings();
  s.back = index;
  // Choosing a random set clears keep-one-back before the backs are reloaded.
  if (RandomBackSet(index)) s.keepOneBack = false;
  host_.ReloadBacks();  // on failure the set (and maybe the deck) is back at 0
  SyncPackControls();
  UpdatePreviews();
}

void TFormOptions::BackModeChosen(int mode) {
  GameSettings& s = host_.Settings();
  // Keep-one-back is set only for a mode that keeps one, and never with a random set.
  s.keepOneBack = KeepsOneBack(static_cast<BackMode>(mode)) && !RandomBackSet(s.back);
  SyncBackMode();
}

void TFormOptions::BackgroundChosen() {
  GameSettings& s = host_.Settings();
  // The same handler serves both lists: it reads both and stores the background 1-based.
  s.background = background_->currentIndex() + 1;
  s.tint = tint_->currentIndex();
  host_.ReloadBackground();  // on failure background 2, tint 0
  SyncPackControls();
  UpdatePreviews();
}

void TFormOptions::FontSlotChosen(int) { SyncFontSlot(); }

void TFormOptions::FontNameChosen(const QString& name) {
  const int slot = fontSlot_->currentIndex();
  // A selection without a slot or an empty name is ignored.
  if (slot < 0 || name.isEmpty()) return;
  host_.Settings().fonts[static_cast<std::size_t>(slot)] = name.toStdString();
  host_.ApplyFonts();
  SyncFontSlot();
  // ApplyOwnLook runs last so the dialog's own texts take the new fonts.
  ApplyOwnLook();
}

void TFormOptions::FontScaleChosen(int scale) {
  const int slot = fontSlot_->currentIndex();
  // Scales outside 50 to 150 percent are ignored.
  if (slot < 0 || scale < 50 || scale > 150) return;
  host_.Settings().fontScales[static_cast<std::size_t>(slot)] = scale;
  host_.ApplyFonts();
  SyncFontSlot();
  ApplyOwnLook();
}

void TFormOptions::FontsToDefault() {
  GameSettings& s = host_.Settings();
  // A fresh GameSettings supplies the default font names; every scale returns to 100.
  s.fonts = GameSettings().fonts;
  s.fontScales = {100, 100, 100, 100};
  host_.ApplyFonts();
  SyncFontSlot();
  ApplyOwnLook();
}

void TFormOptions::DesignChosen() {
  GameSettings& s = host_.Settings();
  s.menuDesign = designs_[0]->currentIndex() == 1 ? 1 : 0;
  s.tableDesign = designs_[1]->currentIndex() == 1 ? 1 : 0;
  SetAuxDesignFromList(s, designs_[2]->currentIndex());
  // The pack is tested by loading its options icon. On failure a notice names the library file,
  // and the designs are reset before they are applied.
  if (DesignsNeedGraphicsPack(s)) {
    QImage icon;
    if (!host_.Packs().LoadPackPicture("GIcon48Opt", PackLibrary::Graphics, &icon)) {
      host_.ShowNotice({TrQ(Word::CantFindTheFile) + QLatin1Char(' ') +
                        QLatin1String(LibraryFileName(PackLibrary::Graphics).data())});
      ResetDesigns(s);
    }
  }
  host_.ApplyDesigns();
  // The dialog's own look follows the new designs, and SyncPackControls re-enables or disables
  // background and tint.
  ApplyOwnLook();
  SyncPackControls();
  UpdatePreviews();
}

void TFormOptions::OpenSpeed() {
  host_.PlayEffect("WOPENFO");
  TFormSpeed dialog(this, host_.Settings(), SpeedPreviewCard(host_.Packs()));
  dialog.exec();
  // The speed dialog is modal, so the caption is refreshed once it closes.
  UpdateSpeedCaption();
}

// --- Downloads ----------------------------------------------------------------------------------

void TFormOptions::StartDownload(const QString& fileName) {
  const DownloadableFile* file = FindDownloadable(fileName);
  // Unknown files are ignored, and only one download runs at a time.
  if (file == nullptr || download_.Running()) return;
  const PackPlaces places = host_.LibraryPlaces();
  // The file goes to the parent folder, one of the two places FilePresent checks.
  const QString target = QDir(places.parentDir).filePath(fileName);
  const QUrl url = LibraryDownloadUrl(DownloadBaseAddress(host_.Settings()), fileName);
  // If the start fails, neither the wait cursor nor the status changes.
  if (!download_.Start(url, target, file->bundle)) return;
  downloading_ = fileName;
  host_.Cursors().BeginWait();
  UpdateDownloadButtons();
  SetStatus(fileName + QStringLiteral(": ") + TrQ(Word::DownloadRunning), false);
}

void TFormOptions::DownloadFinished(LibraryDownload::Result result, const QString&) {
  // This ends the wait cursor begun in StartDownload; buttons, packs, previews and the radio list
  // are then refreshed for the new file.
  host_.Cursors().EndWait();
  const bool ok = result == LibraryDownload::Result::Ok;
  host_.PlayEffect(ok ? "WTOMENK" : "WWRONGS");
  SetStatus(downloading_ + QStringLiteral(": ") + ReasonText(result), !ok);
  downloading_.clear();
  UpdateDownloadButtons();
  SyncPackControls();
  UpdatePreviews();
  host_.ReloadRadioList();
}

void TFormOptions::SetStatus(const QString& text, bool failure) {
  status_->setText(text);
  // An empty style sheet lets the dialog's style sheet colour the status again.
  status_->setStyleSheet(failure ? QStringLiteral("color: rgb(190, 0, 0);") : QString());
}

// --- Closing ------------------------------------------------------------------------------------

void TFormOptions::keyPressEvent(QKeyEvent* event) {
  // Enter in a list or a number field must not close the dialog; Escape does (as "Ok").
  if (event->key() == Qt::Key_Escape) {
    // Escape accepts, like OK, instead of rejecting; every other key goes to the base class.
    accept();
    return;
  }
  DialogFrame::keyPressEvent(event);
}

bool TFormOptions::eventFilter(QObject* watched, QEvent* event) {
  // Hovering a library button shows "Download" and the file name in a balloon.
  auto* button = qobject_cast<TQemCardsButton*>(watched);
  if (button != nullptr && event->type() == QEvent::Enter) {
    // Any previous balloon is closed first, so only one is open at a time.
    if (balloon_) balloon_->Close();
    const FontSlots fontSlots = SlotsOf(host_.Settings());
    balloon_ = HintBalloon::Show(button, TrQ(Word::Download),
                                 button->property("fileName").toString(), 3,
                                 HintBalloon::BalloonFont(fontSlots.Name(FontKey::Decor)));
  }
  return DialogFrame::eventFilter(watched, event);
}

void TFormOptions::done(int result) {
  // This saves the tab, ends any download and its wait cursor, and stops the movie before closing.
  // The salute plays only when it is enabled and the graphics pack is present.
  sLastTab = pages_->currentIndex();
  if (download_.Running()) {
    download_.Abort();
    host_.Cursors().EndWait();
    downloading_.clear();
  }
  movie_->stop();
  if (host_.Settings().saluteButtons && LibraryPresent(host_.LibraryPlaces(), PackLibrary::Graphics))
    host_.PlaySalute();
  DialogFrame::done(result);
}

}  // namespace welka::ui
