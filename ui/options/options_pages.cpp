// TFormOptions: the nine tabs and their controls. Texts and values are set later, by Relabel and
// FillFromSettings; this file only builds and places the controls.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/look/cards_button.h"
#include "ui/options/form_options.h"
#include "ui/look/pack_names.h"

namespace welka::ui {
namespace {

// The margin on all four sides of every page.
constexpr int kPageMargin = 12;
// The smallest size of a short download button; DownloadRow widens it for longer captions.
constexpr QSize kShortButton(74, 26);

// A page's vertical layout with the common margin and an 8-pixel spacing.
QVBoxLayout* Column(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  v->setSpacing(8);
  return v;
}

// A fixed-size, centred picture label. Previews use it so changing pictures never move the layout.
QLabel* Picture(QWidget* parent, const char* name, QSize size) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setFixedSize(size);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QRadioButton* Radio(QWidget* parent, const QString& name) {
  auto* r = new QRadioButton(parent);
  r->setObjectName(name);
  return r;
}

}  // namespace

// Tabs start without text; Relabel sets it. Pages are named TabSheet1..TabSheet9 from the enum
// value plus one. addTab appends, so a tab's index matches its Tab value only when the Build
// functions run in enum order.
QWidget* TFormOptions::AddPage(Tab tab) {
  auto* page = new QWidget(pages_);
  page->setObjectName(QStringLiteral("TabSheet%1").arg(static_cast<int>(tab) + 1));
  page->setAutoFillBackground(false);
  pages_->addTab(page, QString());
  return page;
}

QCheckBox* TFormOptions::MakeCheck(QWidget* parent, const char* name) {
  auto* c = new QCheckBox(parent);
  c->setObjectName(QLatin1String(name));
  return c;
}

// The width comes from 12 characters, not from the longest entry, so long pack or font names do
// not widen the page. At most 14 entries show before scrolling.
QComboBox* TFormOptions::MakeCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QLatin1String(name));
  c->setMaxVisibleItems(14);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(12);
  return c;
}

// The button is made with a geometry and then reparented and shown. Its file name is kept both in
// a "fileName" property and in the lambda, by value. Every button goes into downloadButtons_,
// which UpdateDownloadButtons can walk; as QPointers, destroyed buttons read as null there.
TQemCardsButton* TFormOptions::MakeDownloadButton(QWidget* parent, const QString& objectName,
                                                  const QString& fileName) {
  auto* b = MakeButton(QString(), QRect(0, 0, kShortButton.width(), kShortButton.height()));
  b->setParent(parent);
  b->show();
  b->setObjectName(objectName);
  b->setProperty("fileName", fileName);
  b->setFixedHeight(kShortButton.height());
  connect(b, &QPushButton::clicked, this, [this, fileName] { StartDownload(fileName); });
  b->installEventFilter(this);  // the hint balloon on hovering
  downloadButtons_.emplace_back(b);
  return b;
}

// The "Download:" label starts empty and is collected in downloadLabels_ so Relabel can caption
// it. The stretch at the end keeps the buttons packed to the left.
QHBoxLayout* TFormOptions::DownloadRow(QWidget* page,
                                       std::initializer_list<ShortDownload> buttons) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(page);
  downloadLabels_.push_back(label);
  row->addWidget(label);
  for (const ShortDownload& d : buttons) {
    TQemCardsButton* b = MakeDownloadButton(page, QLatin1String(d.name), QLatin1String(d.file));
    b->setText(QLatin1String(d.caption));
    // Width is the larger of 74 and text width plus 24. A 40-pixel "06A" gets 74; a 70-pixel
    // caption gets 94.
    b->setFixedWidth(std::max(kShortButton.width(), b->fontMetrics().horizontalAdvance(b->text()) + 24));
    row->addWidget(b);
  }
  row->addStretch(1);
  return row;
}

void TFormOptions::BuildGeneral() {
  QWidget* page = AddPage(General);
  // Three columns: checks, lists and buttons share the extra width equally, and the picture column
  // keeps its fixed width.
  auto* h = new QHBoxLayout(page);
  h->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  h->setSpacing(16);

  auto* left = new QVBoxLayout;
  multimedia_ = new QGroupBox(page);
  multimedia_->setObjectName(QStringLiteral("GroupBoxMultimedia"));
  auto* mm = new QVBoxLayout(multimedia_);
  sound_ = MakeCheck(multimedia_, "CheckBox1");
  music_ = MakeCheck(multimedia_, "CheckBox2");
  gif_ = MakeCheck(multimedia_, "CheckBox3");
  // Only sound, music and animations sit in the Multimedia box; the other four checks sit directly
  // on the page.
  for (QCheckBox* c : {sound_, music_, gif_}) mm->addWidget(c);
  left->addWidget(multimedia_);
  fly_ = MakeCheck(page, "CheckBox4");
  cursor_ = MakeCheck(page, "CheckBoxCur");
  buttons_ = MakeCheck(page, "CheckBoxBut");
  net_ = MakeCheck(page, "CheckBoxNet");
  for (QCheckBox* c : {fly_, cursor_, buttons_, net_}) left->addWidget(c);
  left->addStretch(1);
  h->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->setSpacing(10);
  windowSize_ = MakeCombo(page, "ComboBoxWSize");
  language_ = MakeCombo(page, "ComboBoxLan");
  language_->setIconSize(QSize(14, 12));
  right->addWidget(windowSize_);
  right->addWidget(language_);
  right->addSpacing(8);
  // Both buttons get a fixed 30-pixel height so the right column keeps its height whatever their
  // captions.
  speed_ = MakeButton(QString(), QRect(0, 0, 200, 30));
  speed_->setParent(page);
  speed_->show();
  speed_->setObjectName(QStringLiteral("Button3"));
  passport_ = MakeButton(QString(), QRect(0, 0, 200, 30));
  passport_->setParent(page);
  passport_->show();
  passport_->setObjectName(QStringLiteral("Button4"));
  for (TQemCardsButton* b : {speed_, passport_}) {
    b->setFixedHeight(30);
    right->addWidget(b);
  }
  right->addStretch(1);
  h->addLayout(right, 1);

  // The large flag of the language and the dialog's animation.
  auto* pictures = new QVBoxLayout;
  pictures->setSpacing(12);
  // Fixed sizes for the flag and the animation label, so loading a picture or movie never moves
  // the other columns.
  flag_ = new QLabel(page);
  flag_->setObjectName(QStringLiteral("ImFlag"));
  flag_->setFixedSize(70, 102);
  animation_ = new QLabel(page);
  animation_->setObjectName(QStringLiteral("RxGIFAn1"));
  animation_->setFixedSize(90, 120);
  pictures->addWidget(flag_, 0, Qt::AlignHCenter);
  pictures->addWidget(animation_, 0, Qt::AlignHCenter);
  pictures->addStretch(1);
  h->addLayout(pictures, 0);
}

void TFormOptions::BuildCards() {
  QWidget* page = AddPage(Cards);
  QVBoxLayout* v = Column(page);
  deck_ = MakeCombo(page, "ComboBox1");
  deck_->setIconSize(QSize(14, 12));
  v->addWidget(deck_);
  deckPreview_ = Picture(page, "Image1", QSize(260, 96));
  v->addWidget(deckPreview_, 0, Qt::AlignHCenter);
  v->addStretch(1);
  v->addLayout(DownloadRow(page, {{"ButtonDLLCardsA_1", "QemCards06A.dll", "06A"},
                                  {"ButtonDLLCardsB_1", "QemCards06B.dll", "06B"},
                                  {"ButtonDLLCardsC_1", "QemCards06C.dll", "06C"}}));
}

void TFormOptions::BuildDecks() {
  QWidget* page = AddPage(Decks);
  QVBoxLayout* v = Column(page);
  backSet_ = MakeCombo(page, "ComboBox2");
  v->addWidget(backSet_);
  auto* middle = new QHBoxLayout;
  // The back-set preview has a fixed 305 by 96 size.
  backPreview_ = Picture(page, "Image2", QSize(71 + 26 * 9, 96));
  middle->addWidget(backPreview_, 0, Qt::AlignTop);
  backModeBox_ = new QGroupBox(page);
  backModeBox_->setObjectName(QStringLiteral("RadioGroup2"));
  auto* modes = new QVBoxLayout(backModeBox_);
  // Button ids 0..2 equal the index, so the checked id can be used directly as the back mode.
  backModeGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    backMode_[static_cast<std::size_t>(i)] =
        Radio(backModeBox_, QStringLiteral("RadioGroup2Item%1").arg(i));
    modes->addWidget(backMode_[static_cast<std::size_t>(i)]);
    backModeGroup_->addButton(backMode_[static_cast<std::size_t>(i)], i);
  }
  middle->addWidget(backModeBox_, 1, Qt::AlignTop);
  v->addLayout(middle);
  v->addStretch(1);
  v->addLayout(DownloadRow(page, {{"ButtonDLLCardsB_2", "QemCards06B.dll", "06B"}}));
}

void TFormOptions::BuildGame() {
  QWidget* page = AddPage(Game);
  QVBoxLayout* v = Column(page);
  mainBox_ = new QGroupBox(page);
  mainBox_->setObjectName(QStringLiteral("RadioGroup4"));
  auto* variants = new QVBoxLayout(mainBox_);
  variantGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    variant_[static_cast<std::size_t>(i)] =
        Radio(mainBox_, QStringLiteral("RadioGroup4Item%1").arg(i));
    variants->addWidget(variant_[static_cast<std::size_t>(i)]);
    // Ids are 1..3, not 0..2, so the checked id is the variant number itself.
    variantGroup_->addButton(variant_[static_cast<std::size_t>(i)], i + 1);
  }
  v->addWidget(mainBox_);
  minorBox_ = new QGroupBox(page);
  minorBox_->setObjectName(QStringLiteral("GroupBox2"));
  auto* minor = new QVBoxLayout(minorBox_);
  openCards_ = MakeCheck(minorBox_, "CheckBox5");
  minor->addWidget(openCards_);
  v->addWidget(minorBox_);
  v->addStretch(1);
}

void TFormOptions::BuildFonts() {
  QWidget* page = AddPage(Fonts);
  auto* g = new QGridLayout(page);
  g->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  g->setHorizontalSpacing(14);
  g->setVerticalSpacing(10);
  fontSlot_ = MakeCombo(page, "ComboBoxFont");
  fontName_ = MakeCombo(page, "FontComboBox1");
  // The slot names the settings use first, then every family installed.
  QStringList families = {QStringLiteral("Comic Sans MS"), QStringLiteral("FixedSys"),
                          QStringLiteral("Courier New")};
  for (const QString& f : QFontDatabase::families())
    if (!families.contains(f) && !QFontDatabase::isPrivateFamily(f)) families.push_back(f);
  fontName_->addItems(families);
  g->addWidget(fontSlot_, 0, 0);
  g->addWidget(fontName_, 0, 1);
  auto* scaleRow = new QHBoxLayout;
  scaleLabel_ = new QLabel(page);
  fontScale_ = new QSpinBox(page);
  fontScale_->setObjectName(QStringLiteral("SpinEdit1"));
  // Scale is limited to 50..150. Without keyboard tracking, typing "120" emits one change when
  // editing ends, not 1, 12, 120.
  fontScale_->setRange(50, 150);
  fontScale_->setKeyboardTracking(false);
  fontScale_->setFixedWidth(80);
  scaleRow->addWidget(scaleLabel_);
  scaleRow->addWidget(fontScale_);
  scaleRow->addStretch(1);
  g->addLayout(scaleRow, 1, 0);
  fontDefault_ = MakeButton(QString(), QRect(0, 0, 160, 30));
  fontDefault_->setParent(page);
  fontDefault_->show();
  fontDefault_->setObjectName(QStringLiteral("Button2"));
  fontDefault_->setFixedHeight(30);
  g->addWidget(fontDefault_, 1, 1);
  fontSample_ = new QLabel(page);
  fontSample_->setObjectName(QStringLiteral("FontSample"));
  fontSample_->setAlignment(Qt::AlignCenter);
  fontSample_->setMinimumHeight(48);
  g->addWidget(fontSample_, 2, 0, 1, 2);
  fontWarning_ = new QLabel(page);
  fontWarning_->setObjectName(QStringLiteral("Label1"));
  fontWarning_->setWordWrap(true);
  fontWarning_->setAlignment(Qt::AlignCenter);
  g->addWidget(fontWarning_, 3, 0, 1, 2);
  g->setRowStretch(4, 1);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 1);
}

void TFormOptions::BuildBackground() {
  QWidget* page = AddPage(BG);
  QVBoxLayout* v = Column(page);
  auto* h = new QHBoxLayout;
  auto* lists = new QVBoxLayout;
  backgroundLabel_ = new QLabel(page);
  background_ = MakeCombo(page, "ComboBoxBG1");
  tint_ = MakeCombo(page, "ComboBoxBG2");
  lists->addWidget(backgroundLabel_);
  lists->addWidget(background_);
  lists->addWidget(tint_);
  lists->addStretch(1);
  h->addLayout(lists, 1);
  backgroundPreview_ = Picture(page, "Image3", QSize(228, 150));
  h->addWidget(backgroundPreview_, 0, Qt::AlignTop);
  v->addLayout(h);
  v->addStretch(1);
  v->addLayout(DownloadRow(page, {{"ButtonDLLBackG_1", "QemBackG03.dll", "BackG03"}}));
}

void TFormOptions::BuildSaveGames() {
  QWidget* page = AddPage(SaveGames);
  QVBoxLayout* v = Column(page);
  saveGif_ = MakeCheck(page, "CheckBoxSG1");
  v->addWidget(saveGif_);
  gifSource_ = MakeCombo(page, "ComboBoxSG1");
  // Two empty entries whose texts Relabel sets; indexes 0 and 1 stay stable for FillFromSettings.
  gifSource_->addItems({QString(), QString()});
  v->addWidget(gifSource_);
  auto* row = new QHBoxLayout;
  delayLabel_ = new QLabel(page);
  gifDelay_ = new QSpinBox(page);
  gifDelay_->setObjectName(QStringLiteral("SpinEditSG1"));
  // The delay is limited to 10..5000 in steps of 10; it too emits only when editing ends.
  gifDelay_->setRange(10, 5000);
  gifDelay_->setSingleStep(10);
  gifDelay_->setKeyboardTracking(false);
  gifDelay_->setFixedWidth(90);
  row->addWidget(delayLabel_);
  row->addWidget(gifDelay_);
  row->addStretch(1);
  v->addLayout(row);
  v->addStretch(1);
}

void TFormOptions::BuildLibraries() {
  QWidget* page = AddPage(Dll);
  QVBoxLayout* v = Column(page);
  v->setSpacing(6);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(2);
  int row = 0;
  // One grid row per table entry, in table order. The row keeps a pointer into the static table,
  // which lives as long as the program.
  for (const DownloadableFile& f : kDownloadables) {
    TQemCardsButton* b =
        MakeDownloadButton(page, QLatin1String(f.button), QLatin1String(f.fileName));
    b->setText(QLatin1String(f.fileName));
    b->setFixedSize(170, 24);
    auto* description = new QLabel(page);
    auto* state = new QLabel(page);
    // The state label's name is the button name plus "State", for example "ButtonDLLCardsAState".
    state->setObjectName(QLatin1String(f.button) + QStringLiteral("State"));
    grid->addWidget(b, row, 0);
    grid->addWidget(description, row, 1);
    grid->addWidget(state, row, 2, Qt::AlignRight);
    libraryRows_.push_back({&f, description, state});
    ++row;
  }
  grid->setColumnStretch(1, 1);
  v->addLayout(grid);
  radioBox_ = new QGroupBox(page);
  radioBox_->setObjectName(QStringLiteral("RGRadio"));
  auto* radios = new QHBoxLayout(radioBox_);
  radios->setContentsMargins(10, 2, 10, 4);
  // The group is parented to the dialog and not kept in a field; ids 0 and 1 match the radio
  // index.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    radioSource_[static_cast<std::size_t>(i)] =
        Radio(radioBox_, QStringLiteral("RGRadioItem%1").arg(i));
    radios->addWidget(radioSource_[static_cast<std::size_t>(i)]);
    group->addButton(radioSource_[static_cast<std::size_t>(i)], i);
  }
  radios->addStretch(1);
  v->addWidget(radioBox_);
  v->addStretch(1);
}

void TFormOptions::BuildDesign() {
  QWidget* page = AddPage(Design);
  QVBoxLayout* v = Column(page);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  const char* names[3] = {"ComboBoxD1", "ComboBoxD2", "ComboBoxD3"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    designLabels_[k] = new QLabel(page);
    designs_[k] = MakeCombo(page, names[i]);
    // The first two design lists get two empty entries and the third gets four; Relabel supplies
    // the texts.
    designs_[k]->addItems(i < 2 ? QStringList(2, QString()) : QStringList(4, QString()));
    grid->addWidget(designLabels_[k], i, 0);
    grid->addWidget(designs_[k], i, 1);
  }
  grid->setColumnStretch(1, 1);
  v->addLayout(grid);
  saluteBox_ = new QGroupBox(page);
  saluteBox_->setObjectName(QStringLiteral("GroupBoxSalute"));
  auto* salute = new QHBoxLayout(saluteBox_);
  saluteButtons_ = MakeCheck(saluteBox_, "CheckBoxD1");
  saluteCards_ = MakeCheck(saluteBox_, "CheckBoxD2");
  salute->addWidget(saluteButtons_);
  salute->addWidget(saluteCards_);
  salute->addStretch(1);
  v->addWidget(saluteBox_);
  v->addStretch(1);
}

}  // namespace welka::ui
