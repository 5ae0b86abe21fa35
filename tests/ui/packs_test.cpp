// The card, back and background packs: which library and which picture name every choice reads,
// the fallbacks and notices when a library is missing, and the real packs beside the game.
//
// Most cases run on small fixture libraries built here with rcc: every picture is a small
// square of one colour derived from its library and name, so a loaded face tells exactly which
// picture of which library it came from.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <set>

#include "base/card.h"
#include "base/types.h"
#include "ui/look/pack_names.h"
#include "ui/options/pack_previews.h"
#include "ui/look/packs.h"
#include "ui/look/resources.h"

using namespace welka;
using namespace welka::ui;

namespace {

// The colour of a fixture picture: a hash of its library letter and name.
QRgb FixtureColour(char library, const std::string& name) {
  // One library letter followed by the picture name, so the same name in libraries A and C gives
  // different colours.
  const QByteArray key = QByteArray(1, library) + QByteArray::fromStdString(name);
  const QByteArray h = QCryptographicHash::hash(key, QCryptographicHash::Md5);
  // The first three bytes of the MD5 digest become red, green and blue.
  return qRgb(static_cast<uchar>(h[0]), static_cast<uchar>(h[1]), static_cast<uchar>(h[2]));
}

QRgb Centre(const QImage& image) {
  // A null image gives 0, which matches no fixture colour. The alpha bits are forced on so that
  // premultiplied ARGB pictures compare equal to a qRgb value. For a 4 x 4 fixture the pixel read
  // is (2, 2).
  return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000;
}

Card C(char rank, char suit) { return Card{rank, suit}; }

// Builds fixture libraries in a folder: pictures, a .qrc, then rcc --binary.
class FixtureBuilder {
 public:
  explicit FixtureBuilder(QString dir) : dir_(std::move(dir)) {}

  void Add(char library, const std::string& name) {
    // Names are kept in a set per library, so adding the same name twice writes one picture.
    names_[library].insert(name);
  }
  // All faces of a deck under its own code (both size classes), plus its suit symbols.
  void AddFullDeck(char library, int deck) {
    // Each rank and suit in both size classes, plus four suit symbols in both sizes.
    for (const char r : kRankOrder) {
      for (const char s : kSuitOrder) {
        for (const bool scaled : {false, true}) Add(library, FaceName(deck, r, s, scaled));
      }
    }
    for (int s = 0; s < 4; ++s) {
      Add(library, SuitSymbolName(deck, s, false));
      Add(library, SuitSymbolName(deck, s, true));
    }
  }
  // Only the ranks in [from, to) of the rank order, under the given code's deck.
  void AddRanks(char library, int deck, int from, int to) {
    // from and to are indexes into kRankOrder, not rank characters.
    for (int r = from; r < to; ++r) {
      for (const char s : kSuitOrder) {
        for (const bool scaled : {false, true}) Add(library, FaceName(deck, kRankOrder[r], s, scaled));
      }
    }
  }
  void AddBackSet(int set, bool class1AndWide, bool narrow) {
    // Backs are numbered from 1 to BackCount(set). The narrow backs can be added without the class
    // 1 and wide ones, as set 0 is.
    for (int b = 1; b <= BackCount(set); ++b) {
      if (class1AndWide) {
        Add('B', BackName(set, b, BackSize::Class1));
        Add('B', BackName(set, b, BackSize::Wide));
      }
      if (narrow) Add('B', BackName(set, b, BackSize::Narrow));
    }
  }

  // Writes the library of that letter as fileName into dir; true on success.
  bool Write(char library, const QString& fileName) {
    // Each library letter gets its own source folder, which
    // deck26SmallDiamondsGetATransparentBackground reuses to rebuild a library.
    const QString work = dir_ + "/src-" + QChar(library);
    QDir().mkpath(work);
    QByteArray qrc = "<RCC><qresource prefix=\"/\">\n";
    for (const std::string& name : names_[library]) {
      QImage image(4, 4, QImage::Format_RGB32);
      image.fill(FixtureColour(library, name));
      // Names starting with "Fon", and "BGLilu", get a .jpg file name.
      const bool jpeg = name.rfind("Fon", 0) == 0 || name == "BGLilu";
      const QString file = QString::fromStdString(name) + (jpeg ? ".jpg" : ".png");
      // JPEG would blur a colour check: store the pixels losslessly under the .jpg name.
      if (!image.save(work + "/" + file, "PNG")) return false;
      qrc += "<file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource></RCC>\n";
    QFile out(work + "/lib.qrc");
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size()) return false;
    out.close();
    // rcc is taken from the Qt installation's executables directory, not from PATH.
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QProcess p;
    // fileName is appended after a slash and may itself hold sub-folders such as "/full/game/...".
    p.start(rcc, {"--binary", "-o", dir_ + "/" + fileName, work + "/lib.qrc"});
    // Waits up to 60 seconds. A crash, a non-zero exit or a time-out all count as failure.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

 private:
  QString dir_;
  std::map<char, std::set<std::string>> names_;
};

// The notices a loader gave.
struct NoticeLog {
  QList<QStringList> notices;
  NoticeFn Fn() {
    // The callback keeps a pointer to this log, so the log must outlive any packs given the
    // callback; every test declares the log before the packs.
    return [this](const QStringList& lines) { notices << lines; };
  }
};

}  // namespace

class PacksTest : public QObject {
  Q_OBJECT

 private:
  // Holds all five layouts for the whole run; they are removed when the test object is destroyed.
  QTemporaryDir tmp_;
  QString full_;     // every fixture library
  QString noB_;      // all but QemCards06B.dll
  QString bare_;     // no library at all
  QString parentOnly_;  // data dir without libraries, parent with library A
  QString damaged_;  // a damaged QemCards06A.dll, and a good one in its parent

  PackPlaces Places(const QString& dir) const {
    // The data directory and its parent are the two places a library is looked for, as
    // libraryIsFoundInTheParentDirectory shows.
    return {dir, QDir(dir).absoluteFilePath("..")};
  }
  std::unique_ptr<CardPacks> Packs(const QString& dir, NoticeLog& log, int windowSize,
                                   QSize fullScreen = {}) const {
    auto packs = std::make_unique<CardPacks>(Places(dir), log.Fn());
    // The window size (and the full-screen client size, where given) picks the size class and thus
    // which picture names are read.
    packs->SetWindow(ScaleForWindowSize(windowSize, fullScreen));
    return packs;
  }

 private slots:
  void initTestCase() {
    QVERIFY(tmp_.isValid());
    const QString root = tmp_.path();
    full_ = root + "/full/game";
    noB_ = root + "/nob/game";
    bare_ = root + "/bare/game";
    parentOnly_ = root + "/parent/game";
    damaged_ = root + "/damaged/game";
    // Each layout is a "game" directory under its own parent, so parent lookups stay apart.
    for (const QString& d : {full_, noB_, bare_, parentOnly_, damaged_}) QVERIFY(QDir().mkpath(d));

    FixtureBuilder f(root);
    f.AddFullDeck('A', 2);   // "Mod": pips and aces lent to decks 6, 7, 10, 13
    f.AddRanks('A', 6, 9, 13);   // "Cor": court cards and aces only
    f.AddFullDeck('A', 9);   // "Fra" in library A
    f.AddRanks('A', 22, 0, 9);   // "Rhi" pips, lent to deck 25
    f.AddRanks('A', 25, 9, 13);  // "Boy": court cards and aces
    f.Add('A', "CherRhi");
    f.Add('A', "CherRhiB");
    f.AddFullDeck('A', 26);  // "Epi", whose small diamonds are flood-filled
    f.AddFullDeck('A', 31);  // "SkF", narrow, the last deck of library A
    f.AddFullDeck('B', 32);  // "Bel", the first deck of library B
    f.AddFullDeck('C', 40);  // "Fra" again, in library C
    f.AddBackSet(0, false, true);
    f.AddBackSet(3, true, true);
    f.AddBackSet(9, true, true);
    // Both sizes of background 6 in every tint.
    for (int tint = 0; tint < kTintCount; ++tint) {
      f.Add('G', BackgroundName(6, tint, false));
      f.Add('G', BackgroundName(6, tint, true));
    }
    f.Add('L', "BGLilu");
    const QString a = "QemCards06A.dll";
    QVERIFY(f.Write('A', "/full/game/" + a));
    QVERIFY(f.Write('B', "/full/game/QemCards06B.dll"));
    QVERIFY(f.Write('C', "/full/game/QemCards06C.dll"));
    QVERIFY(f.Write('G', "/full/game/QemBackG03.dll"));
    QVERIFY(f.Write('L', "/full/game/QemCGraph1.dll"));
    // noB_ receives every library except B.
    for (const QString& lib : {a, QString("QemCards06C.dll"), QString("QemBackG03.dll"),
                               QString("QemCGraph1.dll")}) {
      QVERIFY(QFile::copy(full_ + "/" + lib, noB_ + "/" + lib));
    }
    // parentOnly_ has library A only in its parent.
    QVERIFY(QFile::copy(full_ + "/" + a, root + "/parent/" + a));
    // damaged_ gets the good copy in its parent, then a 5000-byte file of 'x' under the same name
    // in its data directory.
    QVERIFY(QFile::copy(full_ + "/" + a, root + "/damaged/" + a));
    QFile junk(damaged_ + "/" + a);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, 'x'));
  }

  // Which library and which pictures a deck reads, in both size classes.
  void deckSources_data() {
    QTest::addColumn<int>("deck");
    QTest::addColumn<int>("windowSize");
    QTest::addColumn<char>("library");
    QTest::addColumn<QString>("twoOfHearts");
    QTest::addColumn<QString>("jackOfHearts");
    QTest::addColumn<QString>("aceOfHearts");
    QTest::newRow("31 from A") << 31 << 1 << 'A' << "Ch02SkF" << "Ch2JSkF" << "Ch5ASkF";
    QTest::newRow("32 from B") << 32 << 1 << 'B' << "Ch02Bel" << "Ch2JBel" << "Ch5ABel";
    QTest::newRow("40 from C, code Fra") << 40 << 1 << 'C' << "Ch02Fra" << "Ch2JFra" << "Ch5AFra";
    QTest::newRow("9 from A, code Fra") << 9 << 1 << 'A' << "Ch02Fra" << "Ch2JFra" << "Ch5AFra";
    QTest::newRow("6 borrows Mod pips") << 6 << 1 << 'A' << "Ch02Mod" << "Ch2JCor" << "Ch5ACor";
    QTest::newRow("6 scaled") << 6 << 5 << 'A' << "Ch02ModB" << "Ch2JCorB" << "Ch5ACorB";
    QTest::newRow("25 borrows Rhi pips") << 25 << 1 << 'A' << "Ch02Rhi" << "Ch2JBoy" << "Ch5ABoy";
    QTest::newRow("25 scaled") << 25 << 3 << 'A' << "Ch02RhiB" << "Ch2JBoyB" << "Ch5ABoyB";
  }
  void deckSources() {
    QFETCH(int, deck);
    QFETCH(int, windowSize);
    QFETCH(char, library);
    QFETCH(QString, twoOfHearts);
    QFETCH(QString, jackOfHearts);
    QFETCH(QString, aceOfHearts);
    NoticeLog log;
    auto packs = Packs(full_, log, windowSize);
    PackChoices choices;
    choices.deck = deck;
    // Loads must succeed without a notice and must leave the chosen deck as it was.
    QVERIFY(packs->LoadCardDeck(choices));
    QCOMPARE(log.notices.size(), 0);
    QCOMPARE(choices.deck, deck);
    const char h = suit::kHearts;
    // Comparing colours tells which picture of which library each face came from, even when
    // several decks share picture names.
    QCOMPARE(Centre(packs->CardFace(C('2', h))), FixtureColour(library, twoOfHearts.toStdString()));
    QCOMPARE(Centre(packs->CardFace(C(rank::kJack, h))),
             FixtureColour(library, jackOfHearts.toStdString()));
    QCOMPARE(Centre(packs->CardFace(C(rank::kAce, h))),
             FixtureColour(library, aceOfHearts.toStdString()));
    // Size class 1 holds 69 x 94 bitmaps; the scaled class keeps the pictures as they are.
    const QSize expected = windowSize == 1 ? QSize(69, 94) : QSize(4, 4);
    QCOMPARE(packs->CardFace(C(rank::kKing, suit::kSpades)).size(), expected);
    // The name lookup hands back the very image that the card lookup returns, as the equal
    // cacheKey shows.
    QCOMPARE(packs->CardFaceByName("Pi4KSkT").cacheKey(),
             packs->CardFace(C(rank::kKing, suit::kSpades)).cacheKey());
  }

  void deck25TakesSymbolsOfItsPips() {
    NoticeLog log;
    auto packs = Packs(full_, log, 1);
    PackChoices choices;
    choices.deck = 25;
    QVERIFY(packs->LoadCardDeck(choices));
    // Deck 25 takes its suit symbols from the deck that lends its pips, in both sizes.
    QCOMPARE(Centre(packs->SuitSymbol(0, false)), FixtureColour('A', "CherRhi"));
    QCOMPARE(Centre(packs->SuitSymbol(0, true)), FixtureColour('A', "CherRhiB"));
  }

  void deck26SmallDiamondsGetATransparentBackground() {
    // A symbol on the grey of that deck: only the grey around it becomes transparent.
    QTemporaryDir dir;
    FixtureBuilder f(dir.path());
    f.AddFullDeck('A', 26);
    // A first build creates the source folder and the qrc, which are reused just below.
    QVERIFY(f.Write('A', "QemCards06A.dll"));
    // Replace the diamonds symbol by grey with a red centre in a second library.
    const QString work = dir.path() + "/src-A";
    // 20 x 20 grey with an 8 x 8 red square at 6..13 in both directions.
    QImage symbol(20, 20, QImage::Format_RGB32);
    symbol.fill(qRgb(195, 195, 195));
    for (int y = 6; y < 14; ++y) {
      for (int x = 6; x < 14; ++x) symbol.setPixel(x, y, qRgb(200, 0, 0));
    }
    // Overwrites only the diamonds symbol, then rebuilds the library from the same qrc.
    QVERIFY(symbol.save(work + "/BubiEpi.png", "PNG"));
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QCOMPARE(QProcess::execute(rcc, {"--binary", "-o", dir.path() + "/QemCards06A.dll",
                                     work + "/lib.qrc"}),
             0);
    NoticeLog log;
    // An empty parent place, so only this rebuilt library can be found.
    CardPacks packs({dir.path(), {}}, log.Fn());
    PackChoices choices;
    choices.deck = 26;
    QVERIFY(packs.LoadCardDeck(choices));
    const QImage& diamonds = packs.SuitSymbol(1, false);
    // The grey corners become fully transparent while the red centre keeps its colour, so the grey
    // is cleared only around the symbol.
    QCOMPARE(qAlpha(diamonds.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(diamonds.pixel(19, 19)), 0);
    QCOMPARE(diamonds.pixel(10, 10), qRgb(200, 0, 0));
  }

  void missingLibraryFallsBackToTheBuiltInDeck_data() {
    QTest::addColumn<int>("deck");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("library");
    // Deck 3 is in library A but was left out of the fixture, so the "full" row finds the library
    // without the deck.
    QTest::newRow("A missing") << 3 << "bare" << "QemCards06A.dll";
    QTest::newRow("B missing") << 32 << "noB" << "QemCards06B.dll";
    QTest::newRow("deck left out of A") << 3 << "full" << "QemCards06A.dll";
    QTest::newRow("damaged file, no other copy") << 3 << "damagedAlone" << "QemCards06A.dll";
  }
  void missingLibraryFallsBackToTheBuiltInDeck() {
    QFETCH(int, deck);
    QFETCH(QString, place);
    QFETCH(QString, library);
    QTemporaryDir alone;
    // A file that is not a bundle, with no good copy in the other place.
    if (place == "damagedAlone") {
      QFile junk(alone.path() + "/QemCards06A.dll");
      QVERIFY(junk.open(QIODevice::WriteOnly));
      junk.write("not a bundle");
    }
    const QString dir = place == "bare" ? bare_ : place == "noB" ? noB_ : place == "full" ? full_
                                                                                          : alone.path();
    NoticeLog log;
    auto packs = Packs(dir, log, 1);
    PackChoices choices;
    choices.deck = deck;
    // The load fails, gives exactly one notice naming the library, and falls back to deck 0 in
    // both the choices and the packs.
    QVERIFY(!packs->LoadCardDeck(choices));
    QCOMPARE(log.notices.size(), 1);
    QCOMPARE(log.notices[0], QStringList{"Can`t find the file " + library});
    QCOMPARE(choices.deck, 0);
    QCOMPARE(packs->LoadedDeck(), 0);
    QImage own;
    // The fallback face must be the built-in picture itself, converted to RGB32.
    QVERIFY(packs->LoadPackPicture("Ch10", PackLibrary::BuiltIn, &own));
    QCOMPARE(packs->CardFace(C(rank::kTen, suit::kHearts)),
             own.convertToFormat(QImage::Format_RGB32));
  }

  void librariesAreReleasedAfterLoading() {
    NoticeLog log;
    auto packs = Packs(full_, log, 3);
    PackChoices choices;
    choices.deck = 31;
    choices.background = 6;
    QVERIFY(packs->LoadCardDeck(choices));
    QVERIFY(packs->LoadBackground(choices, 1));
    // After loading, no mounted resource path contains "welka-pack", so the library files are no
    // longer in use.
    QCOMPARE(QDir(":/").entryList().filter("welka-pack"), QStringList());
    // The pictures stay in memory of their own.
    QCOMPARE(Centre(packs->CardFace(C('2', suit::kHearts))), FixtureColour('A', "Ch02SkFB"));
  }

  void libraryIsFoundInTheParentDirectory() {
    // A damaged file in the data directory is passed over without a notice when the parent holds a
    // good copy.
    for (const QString& dir : {parentOnly_, damaged_}) {
      NoticeLog log;
      auto packs = Packs(dir, log, 1);
      PackChoices choices;
      choices.deck = 31;
      QVERIFY2(packs->LoadCardDeck(choices), qPrintable(dir));
      QCOMPARE(log.notices.size(), 0);
      QCOMPARE(Centre(packs->CardFace(C('2', suit::kHearts))), FixtureColour('A', "Ch02SkF"));
    }
  }

  // A narrow deck at a scaled size needs the narrow built-in backs of library B.
  void missingBackLibraryWithNarrowDeckGivesOneNoticeAndTheBuiltInDeck() {
    NoticeLog log;
    auto packs = Packs(noB_, log, 3);
    PackChoices choices;
    choices.deck = 31;
    choices.backSet = 0;
    // Deck 31 is narrow, so at size 3 it needs library B; without B the whole deck falls back,
    // with a single notice.
    QVERIFY(!packs->LoadCardDeck(choices));
    QCOMPARE(log.notices.size(), 1);
    QCOMPARE(log.notices[0], QStringList{"Can`t find the file QemCards06B.dll"});
    QCOMPARE(choices.deck, 0);
    QCOMPARE(choices.backSet, 0);
    QVERIFY(!packs->Geometry().narrow);
    // The fallback is the wide built-in deck: 92 x 125 with 7 backs.
    QCOMPARE(packs->Geometry().cardSize, QSize(92, 125));
    QCOMPARE(packs->BackCount(), 7);
    QImage own;
    QVERIFY(packs->LoadPackPicture("Ob01MoB", PackLibrary::BuiltIn, &own));
    // Back pictures are compared in premultiplied ARGB, unlike the RGB32 faces.
    QCOMPARE(packs->Back(1), own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void narrowDeckWithLibraryBReadsTheNarrowBuiltInBacks() {
    NoticeLog log;
    auto packs = Packs(full_, log, 3);
    PackChoices choices;
    choices.deck = 31;
    QVERIFY(packs->LoadCardDeck(choices));
    QCOMPARE(log.notices.size(), 0);
    // At size 3 the narrow card is 79 wide against 92 for a wide one, and is shifted 5.
    QCOMPARE(packs->Geometry().cardSize, QSize(79, 125));
    QCOMPARE(packs->Geometry().narrowShift, 5);
    QCOMPARE(Centre(packs->Back(3)), FixtureColour('B', "Ob03WeU"));
  }

  void missingBackSetKeepsTheDeck() {
    NoticeLog log;
    auto packs = Packs(noB_, log, 1);
    PackChoices choices;
    choices.deck = 2;
    choices.backSet = 3;
    // A missing back library does not undo the deck: the load still returns true, with one notice
    // and back set 0.
    QVERIFY(packs->LoadCardDeck(choices));
    QCOMPARE(log.notices.size(), 1);
    QCOMPARE(log.notices[0], QStringList{"Can`t find the file QemCards06B.dll"});
    QCOMPARE(choices.deck, 2);
    QCOMPARE(choices.backSet, 0);
    QCOMPARE(packs->LoadedBackSet(), 0);
  }

  void backSetLeftOutOfTheLibraryCountsAsMissing() {
    NoticeLog log;
    auto packs = Packs(full_, log, 1);
    PackChoices choices;
    choices.backSet = 8;  // "Animals": not in the fixture
    // A back set that is missing from a library that is present is treated like a missing library:
    // false, one notice, set 0.
    QVERIFY(!packs->LoadCardBacks(choices));
    QCOMPARE(log.notices.size(), 1);
    QCOMPARE(choices.backSet, 0);
  }

  void backOfTheDeal_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("back");
    // Columns: back set, keep one back, day of the deal, expected back. A set and a day give the
    // back of that day (set 3, day 3 gives 3); keeping one back gives 7 on any day.
    QTest::newRow("Wednesday, set 3") << 3 << false << 3 << 3;
    QTest::newRow("Monday, built-in") << 0 << false << 1 << 1;
    QTest::newRow("Sunday") << 12 << false << 7 << 7;
    QTest::newRow("keep one back on Monday") << 3 << true << 1 << 7;
    QTest::newRow("keep one back on Friday") << 0 << true << 5 << 7;
  }
  void backOfTheDeal() {
    QFETCH(int, set);
    QFETCH(bool, keep);
    QFETCH(int, day);
    QFETCH(int, back);
    // A fixed seed makes any random choice repeat from run to run.
    QRandomGenerator random(1);
    QCOMPARE(ChooseBack(set, keep, day, random), back);
  }

  void wednesdayBackOfSet3IsOb03WeCar() {
    NoticeLog log;
    auto packs = Packs(full_, log, 1);
    PackChoices choices;
    choices.deck = 2;
    choices.backSet = 3;
    QVERIFY(packs->LoadCardDeck(choices));
    QRandomGenerator random(1);
    // 3 is the day passed in; set 3 on that day gives back 3.
    packs->ChooseBackForDeal(choices, 3, random);
    QCOMPARE(packs->CurrentBackNumber(), 3);
    QCOMPARE(Centre(packs->CurrentBack()), FixtureColour('B', "Ob03WeCar"));
    // Scaled with a wide deck: the "B" backs.
    auto large = Packs(full_, log, 5);
    QVERIFY(large->LoadCardDeck(choices));
    large->ChooseBackForDeal(choices, 3, random);
    // Window size 5 with wide deck 2 reads the "B" back of the same day.
    QCOMPARE(Centre(large->CurrentBack()), FixtureColour('B', "Ob03WeCarB"));
  }

  // Set 9 has ten backs and picks one at random every deal, whatever the day.
  void tenBackSetsPickAtRandomEveryDeal() {
    NoticeLog log;
    auto packs = Packs(full_, log, 1);
    PackChoices choices;
    choices.backSet = 9;
    QVERIFY(packs->LoadCardBacks(choices));
    QCOMPARE(packs->BackCount(), 10);
    QRandomGenerator random(7);
    QSet<int> seen;
    for (int deal = 0; deal < 200; ++deal) {
      packs->ChooseBackForDeal(choices, 3, random);
      const int back = packs->CurrentBackNumber();
      QVERIFY(back >= 1 && back <= 10);
      seen << back;
    }
    // With seed 7, 200 deals cover all ten backs.
    QCOMPARE(seen.size(), 10);  // the extra backs 8..10 come up too
    choices.keepOneBack = true;  // a random set ignores the kept back
    seen.clear();
    for (int deal = 0; deal < 50; ++deal) {
      packs->ChooseBackForDeal(choices, 3, random);
      seen << packs->CurrentBackNumber();
    }
    // Keeping one back does not fix the pick for this set: 50 deals still show more than one back.
    QVERIFY(seen.size() > 1);
  }

  void backgroundNames() {
    QCOMPARE(BackgroundName(6, 4, false), std::string("Fon06B1"));
    QCOMPARE(BackgroundName(6, 4, true), std::string("Fon06B1B"));
    QCOMPARE(BackgroundName(2, 0, false), std::string("FonG"));
    QCOMPARE(BackgroundName(2, 0, true), std::string("FonGB"));
    QCOMPARE(BackgroundName(10, 6, true), std::string("Fon10FiB"));
  }

  void backgroundByWindowSize() {
    NoticeLog log;
    auto small = Packs(full_, log, 1);
    PackChoices choices;
    choices.background = 6;
    choices.tint = 4;
    QVERIFY(small->LoadBackground(choices, 0));
    // Size 1 reads the small picture.
    QCOMPARE(Centre(small->Background()), FixtureColour('G', "Fon06B1"));
    // Full screen: the large picture, stretched to the client area.
    auto full = Packs(full_, log, 2, QSize(1000, 700));
    QVERIFY(full->LoadBackground(choices, 0));
    QCOMPARE(Centre(full->Background()), FixtureColour('G', "Fon06B1B"));
    QCOMPARE(full->Background().size(), QSize(1000, 700));
    QCOMPARE(log.notices.size(), 0);
  }

  void missingBackgroundLibraryFallsBackToTheBuiltInOne() {
    NoticeLog log;
    auto packs = Packs(bare_, log, 1);
    PackChoices choices;
    choices.background = 6;
    choices.tint = 4;
    QVERIFY(!packs->LoadBackground(choices, 0));
    // Exactly one notice, for the background library only.
    QCOMPARE(log.notices, QList<QStringList>{{"Can`t find the file QemBackG03.dll"}});
    // The fallback is background 2 with tint 0, the built-in 760 x 500 picture.
    QCOMPARE(choices.background, 2);
    QCOMPARE(choices.tint, 0);
    QCOMPARE(packs->Background().size(), QSize(760, 500));
  }

  void purpleDesignNeedsTheGraphicsPack() {
    NoticeLog log;
    auto packs = Packs(full_, log, 1);
    PackChoices choices;
    choices.menuDesign = 1;
    // Menu design 1 reads BGLilu from library L, at the built-in background size.
    QVERIFY(packs->LoadBackground(choices, 1));
    QCOMPARE(Centre(packs->Background()), FixtureColour('L', "BGLilu"));
    QCOMPARE(packs->Background().size(), QSize(760, 500));

    auto without = Packs(bare_, log, 1);
    choices.tableDesign = 1;
    choices.auxPackDesign = true;
    // Without library L, every design field is reset and the ordinary background is used instead.
    QVERIFY(!without->LoadBackground(choices, 1));
    // The log is shared, so this single entry also shows that the first load gave no notice.
    QCOMPARE(log.notices, QList<QStringList>{{"Can`t find the file QemCGraph1.dll"}});
    QCOMPARE(choices.menuDesign, 0);
    QCOMPARE(choices.tableDesign, 0);
    QVERIFY(!choices.auxPackDesign);
    QCOMPARE(without->Background().size(), QSize(760, 500));  // the ordinary background
  }

  void localisedNoticeText() {
    NoticeLog log;
    auto packs = Packs(bare_, log, 1);
    // The prefix replaces "Can`t find the file"; the library name is still appended after a space.
    packs->SetFileNotFoundText(QString::fromUtf8("Не найден файл"));
    PackChoices choices;
    choices.deck = 45;
    // Deck 45 lives in library C, which the bare layout lacks; only the notice text is checked.
    packs->LoadCardDeck(choices);
    QCOMPARE(log.notices, QList<QStringList>{{QString::fromUtf8("Не найден файл QemCards06C.dll")}});
  }

  void cardGeometry_data() {
    QTest::addColumn<int>("windowSize");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<int>("shift");
    // At size 1 narrow and wide cards are the same. In the scaled class a narrow card is narrower
    // with shift 5: at size 5, 126 against 146.
    QTest::newRow("size 1 wide") << 1 << false << QSize(71, 96) << 1 << 0;
    QTest::newRow("size 1 narrow") << 1 << true << QSize(71, 96) << 1 << 0;
    QTest::newRow("size 3 wide") << 3 << false << QSize(92, 125) << 2 << 0;
    QTest::newRow("size 4 narrow") << 4 << true << QSize(104, 163) << 2 << 5;
    QTest::newRow("size 5 wide") << 5 << false << QSize(146, 198) << 2 << 0;
    QTest::newRow("size 5 narrow") << 5 << true << QSize(126, 198) << 2 << 5;
  }
  void cardGeometry() {
    QFETCH(int, windowSize);
    QFETCH(bool, narrow);
    QFETCH(QSize, card);
    QFETCH(int, sizeClass);
    QFETCH(int, shift);
    const CardGeometry g = CardGeometryFor(ScaleForWindowSize(windowSize), narrow);
    QCOMPARE(g.cardSize, card);
    QCOMPARE(g.sizeClass, sizeClass);
    QCOMPARE(g.narrowShift, shift);
  }

  void narrowFlagFollowsTheDeckTable() {
    for (int deck = 0; deck < kDeckCount; ++deck) {
      // Decks below 28, plus 40 and 45, are wide; every other deck up to kDeckCount is narrow.
      const bool wide = deck < 28 || deck == 40 || deck == 45;
      QCOMPARE(IsNarrowDeck(deck), !wide);
    }
  }

  void drawScaledCard() {
    QImage card(20, 30, QImage::Format_RGB32);
    card.fill(qRgb(10, 200, 30));
    QImage canvas(60, 80, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
      QPainter p(&canvas);
      // A 20 x 30 card drawn into a 40 x 60 rect with corner radius 8.
      QVERIFY(DrawScaledCard(p, card, QRect(5, 5, 40, 60), 8));
    }
    QCOMPARE(canvas.pixel(25, 35), qRgb(10, 200, 30));
    // (5, 5) is the rect's corner, cut away by the radius; (4, 35) lies just left of the rect.
    QCOMPARE(canvas.pixel(5, 5), qRgb(255, 255, 255));  // the corner is cut
    QCOMPARE(canvas.pixel(4, 35), qRgb(255, 255, 255));
    // A picture of the card size is drawn unchanged, corners included.
    {
      QPainter p(&canvas);
      // Same size as the picture, so it is drawn as it is, with its corner pixel (30, 40) green.
      QVERIFY(DrawScaledCard(p, card, QRect(30, 40, 20, 30), 8));
    }
    QCOMPARE(canvas.pixel(30, 40), qRgb(10, 200, 30));
    // A palette picture is refused with the message.
    QImage indexed = card.convertToFormat(QImage::Format_Indexed8);
    QPainter p(&canvas);
    QString error;
    // A palette image that would have to be resized is refused with this message.
    QVERIFY(!DrawScaledCard(p, indexed, QRect(0, 0, 40, 60), 8, &error));
    QCOMPARE(error, QString("Only COLOR_RGBALPHA and COLOR_RGB formats are supported"));
    // Only a picture to be resized is refused: one of the card size is drawn as it is.
    error.clear();
    QVERIFY(DrawScaledCard(p, indexed, QRect(0, 0, 20, 30), 8, &error));
    QVERIFY(error.isEmpty());
    p.end();
    QCOMPARE(canvas.pixel(0, 0), qRgb(10, 200, 30));
  }

  void previewsForTheOptionsLists() {
    const OpenPack own({}, PackLibrary::BuiltIn);
    bool fellBack = true;
    QImage deck = DeckPreview(Places(full_), 31, &fellBack);
    QVERIFY(!fellBack);
    // Four 71 x 96 card slots overlap across 260 pixels; the last one starts at 260 - 71 = 189.
    QCOMPARE(deck.size(), QSize(260, 96));
    QCOMPARE(Centre(deck.copy(0, 0, 71, 96)), FixtureColour('A', "Ch2JSkF"));
    QCOMPARE(Centre(deck.copy(189, 0, 71, 96)), FixtureColour('A', "Pi5ASkF"));
    QVERIFY(DeckAvailable(Places(full_), 31));
    // A missing library shows the built-in deck, and says so.
    deck = DeckPreview(Places(bare_), 31, &fellBack);
    QVERIFY(fellBack);
    QVERIFY(!DeckAvailable(Places(bare_), 31));
    // Library A is there, but deck 3 was left out of it.
    QVERIFY(!DeckAvailable(Places(full_), 3));  // library there, deck left out
    // The built-in 69 x 94 picture sits one pixel inside the 71 x 96 slot, so preview pixel (35,
    // 48) is picture pixel (34, 47).
    QCOMPARE(deck.pixel(35, 48), own.Picture("Ch2J").pixel(34, 47));

    QImage backs = BackSetPreview(Places(full_), 9, &fellBack);
    QVERIFY(!fellBack);
    // Ten backs overlap 26 pixels apart: 71 + 26 * 9 = 305. The pixel 36 from the right edge lies
    // inside the last back.
    QCOMPARE(backs.width(), 71 + 26 * 9);
    QCOMPARE(backs.pixel(backs.width() - 36, 48) | 0xFF000000, FixtureColour('B', "Ob10XXFlo"));
    backs = BackSetPreview(Places(full_), 8, &fellBack);
    QVERIFY(fellBack);
    // Set 8 is missing, so the preview shows the 7 built-in backs: 71 + 26 * 6 = 227.
    QCOMPARE(backs.width(), 71 + 26 * 6);
    QVERIFY(BackSetAvailable(Places(full_), 3));
    QVERIFY(!BackSetAvailable(Places(noB_), 3));

    QImage background = BackgroundPreview(Places(full_), 6, 4, QSize(76, 50), &fellBack);
    QVERIFY(!fellBack);
    QCOMPARE(Centre(background), FixtureColour('G', "Fon06B1"));
    background = BackgroundPreview(Places(bare_), 6, 4, QSize(76, 50), &fellBack);
    QVERIFY(fellBack);
    // The fallback preview is still scaled to the requested 76 x 50.
    QCOMPARE(background.size(), QSize(76, 50));
    // Background 2 with tint 0 is built in and always available, unlike tint 1.
    QVERIFY(BackgroundAvailable(Places(bare_), 2, 0));
    QVERIFY(!BackgroundAvailable(Places(bare_), 2, 1));
  }

  void builtInSetIsCompiledIn() {
    const OpenPack own({}, PackLibrary::BuiltIn);
    // Class 1 pictures are 69 x 94; the "B" pictures are the 146 x 198 large ones.
    QCOMPARE(own.Picture("Ch10").size(), QSize(69, 94));
    QCOMPARE(own.Picture("Ch10B").size(), QSize(146, 198));
    QCOMPARE(own.Picture("Ob03We").size(), QSize(69, 94));
    QCOMPARE(own.Picture("Ob07SuB").size(), QSize(146, 198));
    QCOMPARE(own.Picture("FonG").size(), QSize(760, 500));
    QCOMPARE(own.Picture("FonGB").size(), QSize(1920, 922));
    QCOMPARE(own.Picture("Cher").size(), QSize(20, 20));
    QCOMPARE(own.Picture("PikiB").size(), QSize(40, 40));
    // Deck 0 is complete in both sizes, so a fallback to it can never lack a face.
    for (const char r : kRankOrder) {
      for (const char s : kSuitOrder) {
        QVERIFY(!own.Picture(FaceName(0, r, s, false)).isNull());
        QVERIFY(!own.Picture(FaceName(0, r, s, true)).isNull());
      }
    }
  }

  // Table-sized pictures of several decks, backs and backgrounds (written when WELKA_SCREENSHOTS
  // names a folder): the bottom hand and the table centre in one deck, the top hand shown open in
  // another, the side hands face down.
  void tableScreenshots() {
    const QString out = qEnvironmentVariable("WELKA_SCREENSHOTS");
    const QString bin = QCoreApplication::applicationDirPath();
    // Runs only when a folder is named and the real libraries lie beside the test binary.
    if (out.isEmpty() || !QFile::exists(bin + "/QemCards06A.dll")) QSKIP("no screenshots asked");
    QDir().mkpath(out);
    struct Shot {
      const char* file;
      int windowSize, bottomDeck, topDeck, backSet, background, tint, design;
    };
    const Shot shots[] = {
        {"packs_size1_classical_egypt.png", 1, 0, 3, 0, 2, 0, 0},
        {"packs_size3_royal_doods.png", 3, 14, 24, 7, 6, 4, 0},
        {"packs_size5_skat_french_german.png", 5, 31, 29, 11, 7, 5, 0},
        {"packs_size4_italian_paris.png", 4, 46, 35, 12, 1, 2, 0},
        {"packs_size3_epic_modern_purple.png", 3, 26, 2, 9, 2, 0, 1},
    };
    const char suits[4] = {suit::kHearts, suit::kClubs, suit::kDiamonds, suit::kSpades};
    for (const Shot& shot : shots) {
      NoticeLog log;
      const WindowScale sc = ScaleForWindowSize(shot.windowSize);
      // Two packs, because the top hand is drawn from a second deck.
      CardPacks bottom({bin, {}}, log.Fn());
      CardPacks top({bin, {}}, log.Fn());
      bottom.SetWindow(sc);
      top.SetWindow(sc);
      PackChoices choices;
      choices.deck = shot.topDeck;
      QVERIFY(top.LoadCardDeck(choices));
      choices.deck = shot.bottomDeck;
      choices.backSet = shot.backSet;
      choices.background = shot.background;
      choices.tint = shot.tint;
      QVERIFY(bottom.LoadCardDeck(choices));
      QVERIFY(bottom.LoadBackground(choices, shot.design));
      QRandomGenerator random(5);
      bottom.ChooseBackForDeal(choices, 3, random);
      QImage table = bottom.Background().convertToFormat(QImage::Format_RGB32);
      QPainter p(&table);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      const CardGeometry& g = bottom.Geometry();
      auto draw = [&](const CardPacks& packs, const QImage& picture, int x, int y) {
        // Class 1 pictures are drawn as they are; the scaled class draws into the geometry's card
        // size.
        if (packs.Geometry().sizeClass == 1) {
          DrawClass1Card(p, picture, {x, y});
        } else {
          QVERIFY(packs.DrawScaled(p, picture, QRect(QPoint(x, y), packs.Geometry().cardSize)));
        }
      };
      // Ten cards in an area: side by side when they fit, else overlapping evenly.
      auto hand = [&](int left, int top0, int right, auto pictureOf, const CardPacks& packs) {
        const QRect area = ScaleRect(sc, left, top0, right, top0 + 96);
        const int w = packs.Geometry().cardSize.width();
        const int pitch = w + 3;
        const int n = 10;
        // Ten cards side by side when a tenth of the area holds a whole pitch (card width + 3),
        // centred. Otherwise they overlap so that the tenth card ends at the right edge: an area
        // 400 wide with 71-wide cards gives (400 - 74) / 9 = 36 per step, from 0.
        const int step = area.width() / n >= pitch ? pitch : (area.width() - pitch) / (n - 1);
        const int start = area.width() / n >= pitch ? area.width() / 2 - n * pitch / 2 : 0;
        for (int i = 0; i < n; ++i) draw(packs, pictureOf(i), area.left() + start + i * step, area.top());
      };
      auto face = [&](const CardPacks& packs, int i) -> const QImage& {
        // Rank index (i * 3 + 4) % 13 with suits in turn: i = 0 gives rank index 4 in hearts.
        return packs.CardFace(C(kRankOrder[(i * 3 + 4) % 13], suits[i % 4]));
      };
      hand(180, 400, 580, [&](int i) { return face(bottom, i); }, bottom);
      // The top hand starts five cards further on, so it differs from the bottom hand.
      hand(285, 8, 475, [&](int i) { return face(top, i + 5); }, top);
      hand(10, 178, 200, [&](int) { return bottom.CurrentBack(); }, bottom);
      hand(560, 178, 750, [&](int) { return bottom.CurrentBack(); }, bottom);
      const QRect centre = ScaleRect(sc, 264, 150, 496, 350);
      const QPoint seatSlots[4] = {{0, 50}, {77, 0}, {154, 50}, {77, 100}};
      for (int s = 0; s < 4; ++s) {
        // The narrow shift is added to each table-centre slot before scaling.
        const int x = centre.left() + ScaleSize(sc, seatSlots[s].x() + g.narrowShift);
        const int y = centre.top() + ScaleSize(sc, seatSlots[s].y());
        // The table centre holds the last four ranks of the rank order, one suit per seat.
        draw(bottom, bottom.CardFace(C(kRankOrder[12 - s], suits[s])), x, y);
      }
      p.end();
      QCOMPARE(log.notices.size(), 0);
      QVERIFY(table.save(out + "/" + shot.file));
    }
  }

  // The packs built beside the game: every deck, back set and background that loads without a
  // notice has every picture at the right size.
  void realPacksBesideTheGame() {
    const QString bin = QCoreApplication::applicationDirPath();
    if (!QFile::exists(bin + "/QemCards06A.dll")) QSKIP("the packs are not built beside the tests");
    std::set<PackLibrary> decksSeen;
    for (const int windowSize : {1, 5}) {
      for (int deck = 0; deck < kDeckCount; ++deck) {
        NoticeLog log;
        CardPacks packs({bin, {}}, log.Fn());
        packs.SetWindow(ScaleForWindowSize(windowSize));
        PackChoices choices;
        choices.deck = deck;
        // A deck whose library is missing is skipped; any deck that does load must do so without a
        // notice.
        if (!packs.LoadCardDeck(choices)) continue;
        QCOMPARE(log.notices.size(), 0);
        decksSeen.insert(DeckAt(deck).library);
        // Faces are 69 x 94 at size 1; at size 5 they are 126 x 198 for narrow decks and 146 x 198
        // for wide ones.
        const QSize face = windowSize == 1 ? QSize(69, 94)
                                           : (IsNarrowDeck(deck) ? QSize(126, 198) : QSize(146, 198));
        for (const char r : kRankOrder) {
          for (const char s : kSuitOrder) QCOMPARE(packs.CardFace(C(r, s)).size(), face);
        }
        for (int s = 0; s < 4; ++s) {
          QCOMPARE(packs.SuitSymbol(s, false).size(), QSize(20, 20));
          QCOMPARE(packs.SuitSymbol(s, true).size(), QSize(40, 40));
        }
      }
    }
    // Each of these four libraries must have supplied at least one deck that loaded.
    for (const PackLibrary lib : {PackLibrary::BuiltIn, PackLibrary::CardsA, PackLibrary::CardsB,
                                  PackLibrary::CardsC}) {
      QVERIFY(decksSeen.count(lib));
    }
    int setsLoaded = 0;
    for (int set = 0; set < kBackSetCount; ++set) {
      for (const int windowSize : {1, 3}) {
        for (const int deck : {0, 31}) {
          NoticeLog log;
          CardPacks packs({bin, {}}, log.Fn());
          packs.SetWindow(ScaleForWindowSize(windowSize));
          PackChoices choices;
          choices.deck = deck;
          choices.backSet = set;
          // Only loads that keep the chosen back set are counted.
          if (!packs.LoadCardDeck(choices) || choices.backSet != set) continue;
          ++setsLoaded;
          QCOMPARE(packs.BackCount(), BackCount(set));
          QVERIFY(!packs.Back(packs.BackCount()).isNull());
        }
      }
    }
    // Each set is tried in 4 ways (two sizes, a wide and a narrow deck), so 20 means at least five
    // sets loaded in every way.
    QVERIFY(setsLoaded >= 4 * 5);  // the built-in set and more than four others, every way
    for (int b = 1; b <= kBackgroundCount; ++b) {
      for (int tint = 0; tint < kTintCount; ++tint) {
        NoticeLog log;
        CardPacks packs({bin, {}}, log.Fn());
        // Odd backgrounds are checked at size 1 (760 x 500), even ones at size 4 (1290 x 850);
        // every background and tint must load.
        packs.SetWindow(ScaleForWindowSize(b % 2 ? 1 : 4));
        PackChoices choices;
        choices.background = b;
        choices.tint = tint;
        QVERIFY2(packs.LoadBackground(choices, 0), BackgroundName(b, tint, false).c_str());
        QCOMPARE(packs.Background().size(), b % 2 ? QSize(760, 500) : QSize(1290, 850));
      }
    }
    NoticeLog log;
    CardPacks packs({bin, {}}, log.Fn());
    PackChoices choices;
    // Loads design 1 before the Graphics pictures are read.
    QVERIFY(packs.LoadBackground(choices, 1));
    for (const char* name : {"GTouch", "GIcon48Opt", "GFormOptEng", "OptionsRus", "GLenta280x090"}) {
      QImage picture;
      QVERIFY2(packs.LoadPackPicture(name, PackLibrary::Graphics, &picture), name);
    }
    QImage salute;
    QVERIFY(packs.LoadPackPicture("GTouch", PackLibrary::Graphics, &salute));
    // The picture kept in `salute` must be 3000 x 100.
    QCOMPARE(salute.size(), QSize(3000, 100));
  }
};

QTEST_MAIN(PacksTest)
#include "packs_test.moc"
