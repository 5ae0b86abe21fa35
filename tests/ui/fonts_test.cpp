// Fonts: the free fonts that stand for the slot names cover every language of the word table,
// heights are line heights, and the window's button fonts follow the window size.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtTest>

#include "settings/words.h"
#include "ui/look/fonts.h"

using namespace welka::ui;

namespace {

// A line of each interface language, with its less common letters.
const char* const kSamples[] = {
    "Please, wait... The members of club",                        // English
    "Пожалуйста, подождите... Члены клуба ёЁ",                    // Russian
    "Bitte warten... Mitglieder des Clubs ÄÖÜäöüß",               // German
    "Veuillez patienter... Membres du club éèêëçàâîïôœù",         // French
    "Por favor, espere... Miembros del club ñÑ¿¡áéíóú",           // Spanish
    "请稍候…… 俱乐部成员 新玩家 退出",                            // Chinese
    "Attendere prego... Membri del club àèéìòù",                  // Italian
    "Čekejte prosím... Členové klubu ěščřžýáíéůúťďň",             // Czech
    "お待ちください…… クラブのメンバー 新しいプレーヤー",          // Japanese
    "잠시 기다려 주십시오... 클럽 회원 새 플레이어",                // Korean
};

// Returns true at the first family in the list whose raw font is valid and has a glyph for the
// code point. Invalid raw fonts are skipped, and an empty list gives false. Coverage is therefore
// judged over the whole fallback list, not just its leading face.
bool Covered(const QStringList& families, char32_t c) {
  for (const QString& family : families) {
    QFont font(family);
    font.setPixelSize(20);
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid() && raw.supportsCharacter(c)) return true;
  }
  return false;
}

}  // namespace

// Each test slot here is paired with a _data slot of the same name plus the suffix. QtTest runs
// the slot once for each row that the _data slot adds, and QFETCH reads that row's columns.
class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  // Text in a script the Comic face lacks takes one face for all its glyphs, not a mix.
  void theScriptsFaceLeadsForItsLanguages_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("family");
    QTest::newRow("English") << int(welka::kEnglish) << "Comic Neue";
    QTest::newRow("Czech") << int(welka::kCzech) << "Comic Neue";
    QTest::newRow("Russian") << int(welka::kRussian) << "DejaVu Sans";
    QTest::newRow("Chinese") << int(welka::kChinese) << "WenQuanYi Micro Hei";
    QTest::newRow("Korean") << int(welka::kKorean) << "WenQuanYi Micro Hei";
  }
  // SetLanguage is global state that changes what FamiliesFor puts first, so the language is set
  // back to English at the end. FixedSys is checked with every row and leads with DejaVu Sans Mono
  // whatever the language.
  void theScriptsFaceLeadsForItsLanguages() {
    QFETCH(int, language);
    QFETCH(QString, family);
    welka::SetLanguage(language);
    QCOMPARE(FamiliesFor("Comic Sans MS").first(), family);
    QCOMPARE(FamiliesFor("FixedSys").first(), QStringLiteral("DejaVu Sans Mono"));
    welka::SetLanguage(welka::kEnglish);
  }

  void slotNamesMapToInstalledFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
    QTest::newRow("FixedSys") << "FixedSys" << "DejaVu Sans Mono";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    QTest::newRow("an installed font as it is") << "DejaVu Serif" << "DejaVu Serif";
  }

  // The leading family must match the row. Every fallback family must also be installed, so a list
  // naming an absent font fails even when its first face is present.
  void slotNamesMapToInstalledFonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    const QStringList families = FamiliesFor(name);
    QCOMPARE(families.first(), family);
    const QStringList installed = QFontDatabase::families();
    for (const QString& f : families)
      QVERIFY2(installed.contains(f), qPrintable(f + " is not installed"));
  }

  // No language shows a missing glyph in any slot's font.
  void everyLanguageIsCovered_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Comic Sans MS") << "Comic Sans MS";
    QTest::newRow("FixedSys") << "FixedSys";
    QTest::newRow("Courier New") << "Courier New";
  }

  // Every non-space code point of every sample line must be covered by some family of the slot's
  // list. The failure message writes the code point as at least four hex digits, for example ё as
  // U+0451.
  void everyLanguageIsCovered() {
    QFETCH(QString, name);
    const QStringList families = FamiliesFor(name);
    for (const char* sample : kSamples) {
      const QString text = QString::fromUtf8(sample);
      for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c)) continue;
        QVERIFY2(Covered(families, c), qPrintable(QString("%1 lacks U+%2 of \"%3\"")
                                                      .arg(name)
                                                      .arg(uint(c), 4, 16, QLatin1Char('0'))
                                                      .arg(text)));
      }
    }
  }

  void heightIsTheLineHeight_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::newRow("Comic 18") << "Comic Sans MS" << 18;
    QTest::newRow("Comic 36 bold") << "Comic Sans MS" << 36;
    QTest::newRow("FixedSys 11") << "FixedSys" << 11;
    QTest::newRow("Courier New 32") << "Courier New" << 32;
  }

  // The third argument asks for bold only above 30 pixels, so the 36 and 32 rows are measured
  // bold. Line height may miss by one pixel either way, so 36 accepts 35 to 37.
  void heightIsTheLineHeight() {
    QFETCH(QString, name);
    QFETCH(int, height);
    const QFont font = FontForCellHeight(name, height, height > 30);
    QVERIFY(qAbs(QFontMetrics(font).height() - height) <= 1);
  }

  // A scale of 150 turns the 18-pixel request into 18 × 150 / 100 = 27. Decor keeps the scale a
  // default FontSlots gives it, and the test requires that scale to leave its 18 at 18. The bold
  // flag passes through to the returned font.
  void slotFontAppliesTheSlotScale() {
    FontSlots fonts;
    fonts.scales[static_cast<int>(FontKey::Serif)] = 150;
    const QFont scaled = SlotFont(fonts, FontKey::Serif, 18, true);
    QVERIFY(qAbs(QFontMetrics(scaled).height() - 27) <= 1);
    QVERIFY(scaled.bold());
    const QFont plain = SlotFont(fonts, FontKey::Decor, 18);
    QVERIFY(qAbs(QFontMetrics(plain).height() - 18) <= 1);
  }

  void windowFonts_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    // Row names carry the derivation of the expected heights. Menu size 5 is 20 × 2 × 0.9 = 36,
    // and size 3 is 20 × 1.3 × 0.9 = 23.4, checked as 23 within one pixel. The club list switches
    // from DejaVu Sans Mono at 11 to bold Liberation Mono from size 3 up.
    const int menu = int(WindowFontRole::MenuButton), result = int(WindowFontRole::ResultButton),
              club = int(WindowFontRole::ClubList);
    QTest::newRow("menu, small") << menu << 1 << "Comic Neue" << 20 << false;
    QTest::newRow("menu, large: 20 x 2 x 0.9") << menu << 5 << "Comic Neue" << 36 << false;
    QTest::newRow("menu, medium 1: 20 x 1.3 x 0.9") << menu << 3 << "Comic Neue" << 23 << false;
    QTest::newRow("Button8 is bold") << result << 1 << "Comic Neue" << 20 << true;
    QTest::newRow("club list, small: special 1") << club << 1 << "DejaVu Sans Mono" << 11 << false;
    QTest::newRow("club list, medium 1: special 2") << club << 3 << "Liberation Mono" << 21 << true;
    QTest::newRow("club list, large") << club << 5 << "Liberation Mono" << 32 << true;
  }

  void windowFonts() {
    QFETCH(int, role);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, height);
    QFETCH(bool, bold);
    // ScaleForWindowSize turns the window size number from each row into the scale WindowFont
    // uses. The default FontSlots means no slot scale alters the expected heights.
    const QFont font =
        WindowFont(static_cast<WindowFontRole>(role), ScaleForWindowSize(size), FontSlots{});
    // Only the leading family is compared, since the font may carry further fallback families
    // after it.
    QCOMPARE(font.families().first(), family);
    QCOMPARE(font.bold(), bold);
    QVERIFY2(qAbs(QFontMetrics(font).height() - height) <= 1,
             qPrintable(QString::number(QFontMetrics(font).height())));
  }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
