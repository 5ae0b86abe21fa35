// The options dialog: every control changes the settings and asks the host for what it affects;
// the window-size list follows the screen; the language relabels the open dialog; failed pack
// loads put their lists back; the dialog remembers its tab. Screenshots of every tab in three
// languages.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "options_fake_host.h"
#include "settings/words.h"
#include "ui/look/cards_button.h"
#include "ui/options/form_options.h"
#include "ui/dialogs/form_speed.h"
#include "ui/look/text.h"

using namespace welka;
using namespace welka::test;
using ui::TFormOptions;

namespace {

// Looks a control up by object name among all of the dialog's descendants. A missing name calls
// qFatal and ends the whole run, so a renamed control stops every test at once instead of failing
// later on a null pointer.
template <typename T>
T* Find(QWidget* d, const char* name) {
  T* w = d->findChild<T*>(QLatin1String(name));
  if (w == nullptr) qFatal("no control %s", name);
  return w;
}

// Gives the text a word has in the given language, taken from TrIn with that language passed
// explicitly, so the expected captions do not depend on which language SetLanguage last made
// current.
QString TrL(Word w, int language) { return QString::fromUtf8(TrIn(w, language).data()); }

// Answers the next modal dialog (the speed dialog, opened from the options).
void AnswerNextModal(std::function<void(QWidget*)> answer) {
  // A modal dialog's exec() does not return until the dialog closes, so the click that opens it
  // would block the test. The answer is therefore queued before the click, on a timer that fires
  // every 20 ms inside the modal's own event loop. The timer has no parent and frees itself with
  // deleteLater once it has answered.
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    // Waits while no modal window is up, or while the active modal is the options dialog itself,
    // so that the answer reaches only a dialog opened on top of it.
    if (modal == nullptr || modal->objectName() == QStringLiteral("TFormOptions")) return;
    // Stopped before the answer runs, so that a second tick cannot answer the same dialog twice
    // while the answer clicks buttons.
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start();
}

// Writes a grab of the widget only when WELKA_SCREENSHOTS names a directory, creating that
// directory and its parents first; with the variable unset or empty, nothing is written.
void SaveShot(QWidget* w, const QString& name) {
  const QByteArray where = qgetenv("WELKA_SCREENSHOTS");
  if (where.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(where));
  w->grab().save(QString::fromLocal8Bit(where) + QLatin1Char('/') + name);
}

}  // namespace

// Each test builds its own FakeOptionsHost and dialog. The host's settings, its recorded calls and
// its notices are then read back to see what the dialog did.
class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init before every test slot. The remembered tab and the application language are
  // reset here so that one test's choice cannot leak into the next.
  void init() {
    TFormOptions::ForgetTab();
    SetLanguage(kEnglish);
  }

  // Each control: what it does to the settings and which host call follows.
  void EveryControlChangesItsSettingAndCallsTheHost() {
    // One control: operate drives it as a user would, changed checks the host's settings
    // afterwards, and call names the host call that must follow.
    struct Case {
      const char* what;
      std::function<void(QWidget*)> operate;
      std::function<bool(const GameSettings&)> changed;
      std::string call;  // empty: the setting is only read later, nothing to apply now
    };
    // List indexes and stored values differ for some controls. Window-size index 2 stores 3,
    // background index 4 stores 5, and GIF-source index 1 stores 2. Aux-design index 2 stores
    // auxDesign 3, while index 3 is the pack entry and sets auxPackDesign. The Buttons and
    // Multiplayer cases expect the setting to become true, so those boxes start unticked with the
    // built places.
    const std::vector<Case> cases = {
        {"Sound", [](QWidget* d) { Find<QCheckBox>(d, "CheckBox1")->click(); },
         [](const GameSettings& s) { return !s.soundOn; }, "ApplySound"},
        {"Music", [](QWidget* d) { Find<QCheckBox>(d, "CheckBox2")->click(); },
         [](const GameSettings& s) { return !s.musicOn; }, "ApplyMusic"},
        {"GIF", [](QWidget* d) { Find<QCheckBox>(d, "CheckBox3")->click(); },
         [](const GameSettings& s) { return !s.gifAnimations; }, "ApplyAnimations"},
        {"Fly", [](QWidget* d) { Find<QCheckBox>(d, "CheckBox4")->click(); },
         [](const GameSettings& s) { return !s.flyingCards; }, ""},
        {"Cursor", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxCur")->click(); },
         [](const GameSettings& s) { return !s.ownCursor; }, "ApplyCursor"},
        {"Buttons", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxBut")->click(); },
         [](const GameSettings& s) { return s.newButtons; }, "ApplyButtonLook"},
        {"Multiplayer", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxNet")->click(); },
         [](const GameSettings& s) { return s.netMode; }, "ApplyNetMode"},
        {"Window size", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxWSize")->setCurrentIndex(2); },
         [](const GameSettings& s) { return s.windowSize == 3; }, "ApplyWindowSize"},
        {"Language", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxLan")->setCurrentIndex(3); },
         [](const GameSettings& s) { return s.language == 3; }, "ApplyLanguage"},
        {"Passport", [](QWidget* d) { Find<QPushButton>(d, "Button4")->click(); },
         [](const GameSettings&) { return true; }, "OpenPassport"},
        {"Deck", [](QWidget* d) { Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(6); },
         [](const GameSettings& s) { return s.deck == 6; }, "ReloadDeck"},
        {"Back set", [](QWidget* d) { Find<QComboBox>(d, "ComboBox2")->setCurrentIndex(3); },
         [](const GameSettings& s) { return s.back == 3; }, "ReloadBacks"},
        {"Always one back", [](QWidget* d) { Find<QRadioButton>(d, "RadioGroup2Item1")->click(); },
         [](const GameSettings& s) { return s.keepOneBack; }, ""},
        {"Variant", [](QWidget* d) { Find<QRadioButton>(d, "RadioGroup4Item0")->click(); },
         [](const GameSettings& s) { return s.variant == 1; }, ""},
        {"Open cards", [](QWidget* d) { Find<QCheckBox>(d, "CheckBox5")->click(); },
         [](const GameSettings& s) { return !s.openCardsAtEnd; }, ""},
        {"Font name",
         [](QWidget* d) {
           // The slot list is set first: the name picked next in FontComboBox1 is stored for that
           // slot, here fonts[1].
           Find<QComboBox>(d, "ComboBoxFont")->setCurrentIndex(1);
           auto* names = Find<QComboBox>(d, "FontComboBox1");
           names->setCurrentIndex(names->findText(QStringLiteral("Courier New")));
         },
         [](const GameSettings& s) { return s.fonts[1] == "Courier New"; }, "ApplyFonts"},
        {"Font scale",
         [](QWidget* d) {
           // Same order as above: slot 2 is chosen, then the scale 120 lands in fontScales[2].
           Find<QComboBox>(d, "ComboBoxFont")->setCurrentIndex(2);
           Find<QSpinBox>(d, "SpinEdit1")->setValue(120);
         },
         [](const GameSettings& s) { return s.fontScales[2] == 120; }, "ApplyFonts"},
        {"Background", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxBG1")->setCurrentIndex(4); },
         [](const GameSettings& s) { return s.background == 5; }, "ReloadBackground"},
        {"Tint", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxBG2")->setCurrentIndex(3); },
         [](const GameSettings& s) { return s.tint == 3; }, "ReloadBackground"},
        {"Save GIF", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxSG1")->click(); },
         [](const GameSettings& s) { return s.saveGif; }, ""},
        {"GIF source", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxSG1")->setCurrentIndex(1); },
         [](const GameSettings& s) { return s.gifSource == 2; }, ""},
        {"GIF delay", [](QWidget* d) { Find<QSpinBox>(d, "SpinEditSG1")->setValue(500); },
         [](const GameSettings& s) { return s.gifDelay == 500; }, ""},
        {"Radio list", [](QWidget* d) { Find<QRadioButton>(d, "RGRadioItem1")->click(); },
         [](const GameSettings& s) { return !s.radioFromServer; }, "ReloadRadioList"},
        {"Menu design", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxD1")->setCurrentIndex(1); },
         [](const GameSettings& s) { return s.menuDesign == 1; }, "ApplyDesigns"},
        {"Table design", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxD2")->setCurrentIndex(1); },
         [](const GameSettings& s) { return s.tableDesign == 1; }, "ApplyDesigns"},
        {"Aux design", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxD3")->setCurrentIndex(2); },
         [](const GameSettings& s) { return s.auxDesign == 3 && !s.auxPackDesign; }, "ApplyDesigns"},
        {"Pack design", [](QWidget* d) { Find<QComboBox>(d, "ComboBoxD3")->setCurrentIndex(3); },
         [](const GameSettings& s) { return s.auxPackDesign; }, "ApplyDesigns"},
        {"Salute buttons", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxD1")->click(); },
         [](const GameSettings& s) { return !s.saluteButtons; }, ""},
        {"Salute cards", [](QWidget* d) { Find<QCheckBox>(d, "CheckBoxD2")->click(); },
         [](const GameSettings& s) { return !s.saluteCards; }, ""},
    };
    // Every case gets a fresh host and dialog, so a setting changed by an earlier case cannot make
    // a later check pass. Calls made while the dialog is shown are cleared, so only calls caused
    // by operate count. An empty call means no host call at all may follow, and no case may post a
    // notice.
    for (const Case& c : cases) {
      FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
      TFormOptions dialog(nullptr, host);
      dialog.show();
      host.calls.clear();
      c.operate(&dialog);
      QVERIFY2(c.changed(host.settings), c.what);
      if (!c.call.empty()) QVERIFY2(host.Called(c.call), c.what);
      else QVERIFY2(host.calls.empty(), c.what);
      QVERIFY2(host.notices.empty(), c.what);
      // The Language case changes the application language, so English is restored before the next
      // case builds its dialog.
      SetLanguage(kEnglish);
    }
  }

  // Button1 starts with Nata false. Ticking CheckBoxBut must turn it true on every TQemCardsButton
  // in the dialog, not only on the host's side.
  void NewButtonsRepaintTheDialogsOwnButtons() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    TFormOptions dialog(nullptr, host);
    QVERIFY(!Find<ui::TQemCardsButton>(&dialog, "Button1")->Nata());
    Find<QCheckBox>(&dialog, "CheckBoxBut")->click();
    for (auto* b : dialog.findChildren<ui::TQemCardsButton*>()) QVERIFY(b->Nata());
  }

  // The speed dialog is modal, so its answer is queued before the click: slider to 6, then its
  // Button1. When the click returns, the setting, the caption and the sound request are all
  // checked.
  void SpeedButtonOpensTheSpeedDialogAndShowsTheNewSpeed() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    TFormOptions dialog(nullptr, host);
    dialog.show();
    auto* button = Find<QPushButton>(&dialog, "Button3");
    // The caption shows the speed held in the host's settings; with the built places that is 4.
    QCOMPARE(button->text(), QStringLiteral("Speed=4"));
    AnswerNextModal([](QWidget* speed) {
      QCOMPARE(speed->objectName(), QStringLiteral("TFormSpeed"));
      speed->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(6);
      Find<QPushButton>(speed, "Button1")->click();
    });
    button->click();
    QCOMPARE(host.settings.speed, 6);
    QCOMPARE(button->text(), QStringLiteral("Speed=6"));
    QVERIFY(host.Called("PlayEffect:WOPENFO"));
  }

  void WindowSizesFollowTheScreen() {
    struct Case {
      QSize screen;
      std::vector<int> offered;
    };
    // The offered size numbers grow with the screen. 1000 x 660 offers only 1 and 2; 1024 x 768
    // and 1366 x 768 add 3; 1600 x 900 adds 4; 1920 x 1080 adds 5.
    const Case cases[] = {{{1280, 1024}, {1, 2, 3}},
                          {{1024, 768}, {1, 2, 3}},
                          {{1000, 660}, {1, 2}},
                          {{1366, 768}, {1, 2, 3}},
                          {{1300, 860}, {1, 2, 3}},
                          {{1600, 900}, {1, 2, 3, 4}},
                          {{1920, 1080}, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
      FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
      // The list is read straight after construction, so the fake screen size is set before the
      // dialog is built.
      host.screen = c.screen;
      TFormOptions dialog(nullptr, host);
      auto* list = Find<QComboBox>(&dialog, "ComboBoxWSize");
      std::vector<int> offered;
      // Item data holds the size number and item text holds its label, so the numbers are
      // collected from the data.
      for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemData(i).toInt());
      QCOMPARE(offered, c.offered);
      QCOMPARE(list->itemText(0), QStringLiteral("Small window"));
    }
  }

  // Saving as GIF starts on. Picking size 3 must clear the setting, untick the box and disable it,
  // and show that size's pixel dimensions, 990 x 650, as the list's tool tip.
  void LargerWindowClearsAndDisablesSavingAsGif() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    host.settings.saveGif = true;
    TFormOptions dialog(nullptr, host);
    auto* gif = Find<QCheckBox>(&dialog, "CheckBoxSG1");
    QVERIFY(gif->isEnabled() && gif->isChecked());
    auto* list = Find<QComboBox>(&dialog, "ComboBoxWSize");
    // findData picks by size number rather than by index, because which index holds a size depends
    // on the screen.
    list->setCurrentIndex(list->findData(3));
    QCOMPARE(host.settings.windowSize, 3);
    QVERIFY(!host.settings.saveGif);
    QVERIFY(!gif->isEnabled() && !gif->isChecked());
    QCOMPARE(list->toolTip(), QStringLiteral("990 x 650"));
  }

  // The deck, back and background are set before construction and size 3 is picked afterwards.
  // Each language switch must then relabel the dialog while keeping every one of these selections.
  void LanguageRelabelsTheOpenDialogAndKeepsTheSelections() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    host.settings.deck = 2;
    host.settings.back = 3;
    host.settings.background = 4;
    TFormOptions dialog(nullptr, host);
    dialog.show();
    auto* tabs = Find<QTabWidget>(&dialog, "PageControl1");
    auto* decks = Find<QComboBox>(&dialog, "ComboBox1");
    auto* sizes = Find<QComboBox>(&dialog, "ComboBoxWSize");
    sizes->setCurrentIndex(sizes->findData(3));
    // The English flag is kept so that each later language's flag can be compared against it.
    const QPixmap englishFlag = Find<QLabel>(&dialog, "ImFlag")->pixmap();
    // Each switch starts from the previous language, not from English, so relabelling must work
    // between any two languages.
    for (const int language : {kRussian, kChinese, kJapanese}) {
      Find<QComboBox>(&dialog, "ComboBoxLan")->setCurrentIndex(language);
      QCOMPARE(host.settings.language, language);
      QCOMPARE(tabs->tabText(0), TrL(Word::General, language));
      QCOMPARE(tabs->tabText(7), TrL(Word::OptionsDll, language));
      QCOMPARE(Find<QCheckBox>(&dialog, "CheckBox1")->text(), TrL(Word::Sound, language));
      QCOMPARE(Find<QPushButton>(&dialog, "Button1")->text(), TrL(Word::Ok, language));
      // The speed caption is rebuilt from the translated word and the unchanged value 4.
      QCOMPARE(Find<QPushButton>(&dialog, "Button3")->text(),
               TrL(Word::Speed, language) + QStringLiteral("=4"));
      QCOMPARE(decks->currentIndex(), 2);
      QCOMPARE(decks->currentText(), TrL(Word::Deck02, language));
      QCOMPARE(Find<QComboBox>(&dialog, "ComboBox2")->currentText(), TrL(Word::Back03, language));
      QCOMPARE(Find<QComboBox>(&dialog, "ComboBoxBG1")->currentText(),
               TrL(Word::Background04, language));
      // Size 3 reads as WindowAverage1 in each language.
      QCOMPARE(sizes->currentText(), TrL(Word::WindowAverage1, language));
      QCOMPARE(dialog.windowTitle(), TrL(Word::Options, language));
      // The large flag is the language's own, Japanese included.
      QVERIFY(Find<QLabel>(&dialog, "ImFlag")->pixmap().toImage() != englishFlag.toImage());
    }
    // After three switches the settings still hold deck 2 and window size 3.
    QCOMPARE(host.settings.deck, 2);
    QCOMPARE(host.settings.windowSize, 3);
  }

  // EmptyPlaces points the host at an empty temporary directory, so every pack load fails. Each
  // failure must leave its list and its setting at the first entry and post exactly one notice
  // that names the missing file.
  void FailedLoadsPutTheirListsBack() {
    QTemporaryDir dir;
    FakeOptionsHost host(FakeOptionsHost::EmptyPlaces(dir));
    TFormOptions dialog(nullptr, host);
    dialog.show();

    Find<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(5);
    QCOMPARE(host.settings.deck, 0);
    QCOMPARE(Find<QComboBox>(&dialog, "ComboBox1")->currentIndex(), 0);
    QCOMPARE(host.notices.size(), std::size_t(1));
    QVERIFY(host.notices.back().join(' ').contains(QStringLiteral("QemCards06A.dll")));

    Find<QComboBox>(&dialog, "ComboBox2")->setCurrentIndex(9);
    QCOMPARE(host.settings.back, 0);
    QCOMPARE(Find<QComboBox>(&dialog, "ComboBox2")->currentIndex(), 0);
    QVERIFY(host.notices.back().join(' ').contains(QStringLiteral("QemCards06B.dll")));
    // After the failed back load, the first back-choice radio button is checked again.
    QVERIFY(Find<QRadioButton>(&dialog, "RadioGroup2Item0")->isChecked());

    // The tint is chosen first and the background second. When the background load fails, both
    // lists go back: background to index 1, which stores 2, and tint to index 0.
    Find<QComboBox>(&dialog, "ComboBoxBG2")->setCurrentIndex(4);
    Find<QComboBox>(&dialog, "ComboBoxBG1")->setCurrentIndex(6);
    QCOMPARE(host.settings.background, 2);
    QCOMPARE(host.settings.tint, 0);
    QCOMPARE(Find<QComboBox>(&dialog, "ComboBoxBG1")->currentIndex(), 1);
    QCOMPARE(Find<QComboBox>(&dialog, "ComboBoxBG2")->currentIndex(), 0);
    QVERIFY(host.notices.back().join(' ').contains(QStringLiteral("QemBackG03.dll")));
  }

  // Without the graphics pack, choosing the pack design posts one notice and puts all three design
  // lists back at index 0. The settings then hold auxDesign 2 with the pack flag off.
  void DesignsWithoutTheGraphicsPackFallBackToTheFirstEntries() {
    QTemporaryDir dir;
    FakeOptionsHost host(FakeOptionsHost::EmptyPlaces(dir));
    TFormOptions dialog(nullptr, host);
    dialog.show();
    Find<QComboBox>(&dialog, "ComboBoxD3")->setCurrentIndex(3);
    QCOMPARE(host.notices.size(), std::size_t(1));
    QCOMPARE(host.notices.back().join(' '), QStringLiteral("Can`t find the file QemCGraph1.dll"));
    for (const char* name : {"ComboBoxD1", "ComboBoxD2", "ComboBoxD3"})
      QCOMPARE(Find<QComboBox>(&dialog, name)->currentIndex(), 0);
    QVERIFY(!host.settings.auxPackDesign);
    QCOMPARE(host.settings.auxDesign, 2);
    // Without the pack the salute switches are cleared and disabled.
    QVERIFY(!Find<QCheckBox>(&dialog, "CheckBoxD1")->isChecked());
    // The salute group is disabled as a whole, not only its check boxes.
    QVERIFY(!Find<QGroupBox>(&dialog, "GroupBoxSalute")->isEnabled());
  }

  // The background lists are disabled only while both the menu design and the table design are at
  // index 1. Setting either one back to 0 enables them again.
  void BothPurpleDesignsDisableTheBackgroundLists() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    TFormOptions dialog(nullptr, host);
    auto* bg = Find<QComboBox>(&dialog, "ComboBoxBG1");
    Find<QComboBox>(&dialog, "ComboBoxD1")->setCurrentIndex(1);
    QVERIFY(bg->isEnabled());
    Find<QComboBox>(&dialog, "ComboBoxD2")->setCurrentIndex(1);
    QVERIFY(!bg->isEnabled());
    QVERIFY(!Find<QComboBox>(&dialog, "ComboBoxBG2")->isEnabled());
    Find<QComboBox>(&dialog, "ComboBoxD1")->setCurrentIndex(0);
    QVERIFY(bg->isEnabled());
  }

  // With keepOneBack on, Item1 is checked and Item2 is disabled. Back set 9 forces Item2, the only
  // enabled choice, and clears keepOneBack. Going back to set 3 checks Item0, not Item1, so the
  // earlier choice is not restored.
  void TenBackSetsAreAlwaysRandom() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    host.settings.keepOneBack = true;
    TFormOptions dialog(nullptr, host);
    auto item = [&](int i) {
      return Find<QRadioButton>(&dialog, QStringLiteral("RadioGroup2Item%1").arg(i).toLatin1());
    };
    QVERIFY(item(1)->isChecked() && !item(2)->isEnabled());
    Find<QComboBox>(&dialog, "ComboBox2")->setCurrentIndex(9);
    QCOMPARE(host.settings.back, 9);
    QVERIFY(item(2)->isChecked() && item(2)->isEnabled());
    QVERIFY(!item(0)->isEnabled() && !item(1)->isEnabled());
    QVERIFY(!host.settings.keepOneBack);
    Find<QComboBox>(&dialog, "ComboBox2")->setCurrentIndex(3);
    QVERIFY(item(0)->isChecked() && item(0)->isEnabled() && !item(2)->isEnabled());
    QVERIFY(!host.settings.keepOneBack);
  }

  // Non-default names and scales are loaded first, and slot 0 is shown. Button2 must restore all
  // four names to GameSettings' defaults and all four scales to 100, refresh the shown slot and
  // ask the host to apply the fonts.
  void FontsDefaultRestoresAllFourSlots() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    host.settings.fonts = {"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Sans"};
    host.settings.fontScales = {60, 70, 80, 150};
    TFormOptions dialog(nullptr, host);
    QCOMPARE(Find<QComboBox>(&dialog, "FontComboBox1")->currentText(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(Find<QSpinBox>(&dialog, "SpinEdit1")->value(), 60);
    Find<QPushButton>(&dialog, "Button2")->click();
    QCOMPARE(host.settings.fonts, GameSettings().fonts);
    QCOMPARE(host.settings.fontScales, (std::array<int, 4>{100, 100, 100, 100}));
    QCOMPARE(Find<QComboBox>(&dialog, "FontComboBox1")->currentText(), QStringLiteral("Comic Sans MS"));
    QVERIFY(host.Called("ApplyFonts"));
    // The scale field holds 50..150 only.
    auto* scale = Find<QSpinBox>(&dialog, "SpinEdit1");
    // A QSpinBox clamps to its range, so 400 is stored as 150.
    scale->setValue(400);
    QCOMPARE(host.settings.fontScales[0], 150);
  }

  // The tab is remembered across dialogs within one run, and init forgets it again before each
  // test. The inner scope destroys the first dialog before the second is built.
  void TheLastTabIsRememberedForTheRun() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    {
      TFormOptions dialog(nullptr, host);
      QCOMPARE(Find<QTabWidget>(&dialog, "PageControl1")->currentIndex(), 0);
      Find<QTabWidget>(&dialog, "PageControl1")->setCurrentIndex(TFormOptions::Fonts);
      Find<QPushButton>(&dialog, "Button1")->click();
    }
    TFormOptions again(nullptr, host);
    QCOMPARE(Find<QTabWidget>(&again, "PageControl1")->currentIndex(), int(TFormOptions::Fonts));
  }

  // OK closes the dialog and plays the salute. With saluteButtons off, Escape also closes the
  // dialog but no salute is played.
  void OkClosesWithTheSaluteOnButtons() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    TFormOptions dialog(nullptr, host);
    dialog.show();
    Find<QPushButton>(&dialog, "Button1")->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(host.Called("PlaySalute"));
    host.calls.clear();
    host.settings.saluteButtons = false;
    TFormOptions quiet(nullptr, host);
    quiet.show();
    QTest::keyClick(&quiet, Qt::Key_Escape);
    QVERIFY(!quiet.isVisible());
    QVERIFY(!host.Called("PlaySalute"));
  }

  // With GIF animations off, the movie is loaded but parked on frame 35 and not running. Ticking
  // CheckBox3 starts it.
  void GifAnimationStandsStillOnFrame35WhenOff() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    host.settings.gifAnimations = false;
    TFormOptions dialog(nullptr, host);
    QMovie* movie = Find<QLabel>(&dialog, "RxGIFAn1")->movie();
    QVERIFY(movie != nullptr && movie->isValid());
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QCOMPARE(movie->currentFrameNumber(), 35);
    Find<QCheckBox>(&dialog, "CheckBox3")->click();
    QCOMPARE(movie->state(), QMovie::Running);
  }

  // Every text of every tab is shown whole in every language: the tab bar fits the dialog and
  // no check box, radio button, label or button is narrower than its text.
  void EveryLanguageFits() {
    // The language is set both in the settings and for the application before construction, so the
    // dialog is built in that language from the start.
    for (int language = 0; language < kLanguageCount; ++language) {
      FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
      host.settings.language = language;
      SetLanguage(language);
      TFormOptions dialog(nullptr, host);
      dialog.show();
      auto* tabs = Find<QTabWidget>(&dialog, "PageControl1");
      const QByteArray where = "language " + QByteArray::number(language);
      // The tab bar's preferred width must fit within the tab widget.
      QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(), where);
      for (int t = 0; t < TFormOptions::TabCount; ++t) {
        tabs->setCurrentIndex(t);
        QWidget* page = tabs->currentWidget();
        // Processing events lets the newly shown page lay itself out before any width is read.
        QApplication::processEvents();
        for (QWidget* w : page->findChildren<QWidget*>()) {
          // Checks every button, and every label that has text and does not wrap; a wrapping label
          // can grow downwards instead of needing width. Hidden widgets are skipped.
          const bool text = qobject_cast<QAbstractButton*>(w) ||
                            (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->wordWrap() &&
                             !qobject_cast<QLabel*>(w)->text().isEmpty());
          if (!text || !w->isVisible()) continue;
          // The game's buttons have a fixed size: their caption and caps must fit in it.
          auto* own = qobject_cast<ui::TQemCardsButton*>(w);
          // For a game button the need is its caption's advance plus 16 pixels, so a caption 80
          // pixels wide needs a button at least 96 wide. Other widgets need their size hint.
          const int needed = own ? own->fontMetrics().horizontalAdvance(own->text()) + 16
                                 : w->sizeHint().width();
          QVERIFY2(w->width() >= needed,
                   where + " tab " + QByteArray::number(t) + " " + w->objectName().toLatin1() +
                       " " + QByteArray::number(w->width()) + " < " + QByteArray::number(needed));
        }
      }
    }
    // English is restored for whatever runs next.
    SetLanguage(kEnglish);
  }

  // Screenshots of every tab in English, Russian and Chinese, and of the designs.
  void Screenshots() {
    // Skipped unless the variable is set; SaveShot makes the same check.
    if (qgetenv("WELKA_SCREENSHOTS").isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
    // Names are in tab order. The array is sized TabCount, so listing more names than there are
    // tabs fails to compile.
    const char* tabNames[TFormOptions::TabCount] = {"general", "cards", "decks",     "game",
                                                    "fonts",   "bg",    "savegames", "dll",
                                                    "design"};
    const std::pair<int, const char*> languages[] = {
        {kEnglish, "eng"}, {kRussian, "rus"}, {kChinese, "chi"}};
    for (const auto& [language, code] : languages) {
      FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
      host.settings.language = language;
      // Fixed choices give every language's screenshots the same picks.
      host.settings.deck = 9;
      host.settings.back = 3;
      host.settings.background = 4;
      host.settings.tint = 2;
      SetLanguage(language);
      TFormOptions dialog(nullptr, host);
      dialog.show();
      // Waiting until the window is exposed makes the grab show drawn content.
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      auto* tabs = Find<QTabWidget>(&dialog, "PageControl1");
      for (int t = 0; t < TFormOptions::TabCount; ++t) {
        tabs->setCurrentIndex(t);
        // The short wait lets the new page paint before it is grabbed.
        QTest::qWait(20);
        SaveShot(&dialog, QStringLiteral("options-%1-%2.png").arg(QLatin1String(tabNames[t]),
                                                                  QLatin1String(code)));
      }
    }
    SetLanguage(kEnglish);
    // The other auxiliary-window designs.
    const std::tuple<const char*, int, bool> designs[] = {
        {"design1", 1, false}, {"design3", 3, false}, {"pack", 2, true}};
    for (const auto& [name, design, pack] : designs) {
      FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
      host.settings.auxDesign = design;
      host.settings.auxPackDesign = pack;
      TFormOptions dialog(nullptr, host);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // The built places include the graphics pack, so the pack flag given here survives
      // construction.
      QCOMPARE(host.settings.auxPackDesign, pack);  // the built pack draws every design
      // Only the General and Cards tabs are captured for each design.
      for (const auto& [tab, tabName] : {std::pair{int(TFormOptions::General), "general"},
                                         {int(TFormOptions::Cards), "cards"}}) {
        Find<QTabWidget>(&dialog, "PageControl1")->setCurrentIndex(tab);
        QTest::qWait(20);
        SaveShot(&dialog, QStringLiteral("options-%1-%2-eng.png")
                              .arg(QLatin1String(tabName), QLatin1String(name)));
      }
    }
  }
};

// QTEST_MAIN creates a QApplication, which the widgets, the modal dialogs and the movie need.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
