// Library downloads against a small HTTP server of the test's own on 127.0.0.1: a whole file, a
// missing one, a body that breaks off, a server that goes silent, an error page served as a
// success. Nothing but a complete library may ever appear in the target directory. Then the
// same through the options dialog's buttons: sounds, message line, button states.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "options_fake_host.h"
#include "settings/words.h"
#include "ui/look/balloon.h"
#include "ui/look/fonts.h"
#include "ui/options/form_options.h"
#include "ui/options/options_download.h"

using namespace welka;
using namespace welka::test;
using ui::LibraryDownload;

namespace {

// How the server answers one path.
enum class Behaviour { Whole, Missing, Truncated, Silent, ErrorPage };

// The leading "qres" matches the start of rcc --binary output, so this body can pass as a library
// while the HTML pages below cannot. The rest is 20000 bytes of i * 7 cut to a char (i = 40 gives
// 280 - 256 = 24), 20004 bytes in all, so a byte-for-byte compare also catches a body that came
// out shifted.
QByteArray BundleBody() {
  QByteArray body("qres");
  for (int i = 0; i < 20000; ++i) body.append(static_cast<char>(i * 7));
  return body;
}

// Answers each path by the Behaviour mapped to it and records every requested path. Tests read
// `requested` to know that a request has reached the server.
class TestServer : public QObject {
 public:
  std::map<QString, Behaviour> paths;
  std::vector<QString> requested;

  TestServer() {
    // Port 0 lets the system pick a free port; Base() reads back the one it chose.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // Drains every pending connection, because one newConnection signal may stand for several
      // sockets.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
        // A socket frees itself once the client hangs up; for Silent the client does that when it
        // times out or aborts.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  quint16 Port() const { return server_.serverPort(); }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

 private:
  void Serve(QTcpSocket* s) {
    // The request so far travels with its socket (a new socket may reuse a freed address).
    const QByteArray request = s->property("request").toByteArray() + s->readAll();
    s->setProperty("request", request);
    // Nothing is answered until the blank line that ends the headers has arrived. The "served"
    // flag gives each socket exactly one answer, however many readyRead signals follow.
    if (!request.contains("\r\n\r\n") || s->property("served").toBool()) return;
    s->setProperty("served", true);
    // The request line "GET /downloads/... HTTP/1.1" split on spaces puts the path at index 1; a
    // malformed line gives an empty path, which then counts as Missing.
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
    requested.push_back(path);
    const auto it = paths.find(path);
    // Any path the test did not register is answered as Missing.
    const Behaviour b = it == paths.end() ? Behaviour::Missing : it->second;
    const QByteArray body = BundleBody();
    // Every status other than 200 gets the reason text "Not Found". "Connection: close" tells the
    // client that the end of the connection also ends the body.
    auto header = [](int status, qint64 length) {
      return QByteArray("HTTP/1.1 ") + QByteArray::number(status) +
             (status == 200 ? " OK" : " Not Found") +
             "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
             QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    };
    switch (b) {
      case Behaviour::Whole:
        s->write(header(200, body.size()) + body);
        s->disconnectFromHost();
        break;
      case Behaviour::Missing: {
        const QByteArray page("<html>404</html>");
        s->write(header(404, page.size()) + page);
        s->disconnectFromHost();
        break;
      }
      case Behaviour::Truncated:
        // Content-Length promises the whole 20004 bytes but only a third (6668) is sent before the
        // close, so the client sees a body that stops short.
        s->write(header(200, body.size()) + body.left(body.size() / 3));
        // Pushes the partial body out before the close is requested.
        s->flush();
        s->disconnectFromHost();
        break;
      case Behaviour::Silent:
        // Promises the full length, sends 100 bytes and never closes, so only the downloader's own
        // time-out can end this transfer.
        s->write(header(200, body.size()) + body.left(100));  // then nothing more
        break;
      case Behaviour::ErrorPage: {
        const QByteArray page("<html>Service is busy</html>");
        // Status 200 with a proper length, so only the content itself gives this away as no
        // library.
        s->write(header(200, page.size()) + page);
        s->disconnectFromHost();
        break;
      }
    }
  }
  QTcpServer server_;
};

// Every library is fetched from this path under the server's base address.
QString Cards(const char* file) { return QStringLiteral("/downloads/progr/cards/") + QLatin1String(file); }

}  // namespace

class OptionsDownloadTest : public QObject {
  Q_OBJECT

 private slots:
  // The base is scheme, host and port of the records address. Its path and query are dropped, and
  // so is a port that is not given.
  void BaseAddressIsTheRecordsServiceHost() {
    GameSettings s;
    s.recordsAddress = "http://welka.example:8080/cgi-bin/records.php?x=1";
    QCOMPARE(ui::DownloadBaseAddress(s), QUrl(QStringLiteral("http://welka.example:8080")));
    QCOMPARE(ui::LibraryDownloadUrl(ui::DownloadBaseAddress(s), QStringLiteral("QemCards06A.dll")),
             QUrl(QStringLiteral("http://welka.example:8080/downloads/progr/cards/QemCards06A.dll")));
    s.recordsAddress = "https://records.welka.example/top.php";
    QCOMPARE(ui::DownloadBaseAddress(s), QUrl(QStringLiteral("https://records.welka.example")));
    s.recordsAddress = "";
    QVERIFY(ui::DownloadBaseAddress(s).isEmpty());
    QVERIFY(!ui::DownloadBaseAddress(GameSettings()).isEmpty());  // the built-in address has a host
  }

  // Each case runs in a fresh temporary directory, so a leftover from one case cannot show up in
  // the next.
  void OnlyACompleteLibraryIsInstalled() {
    struct Case {
      const char* file;
      Behaviour behaviour;
      LibraryDownload::Result result;
    };
    const Case cases[] = {
        {"QemCards06A.dll", Behaviour::Whole, LibraryDownload::Result::Ok},
        {"QemCards06B.dll", Behaviour::Missing, LibraryDownload::Result::NotFound},
        {"QemCards06C.dll", Behaviour::Truncated, LibraryDownload::Result::Broken},
        {"QemBackG03.dll", Behaviour::Silent, LibraryDownload::Result::TimedOut},
        {"QemCGraph1.dll", Behaviour::ErrorPage, LibraryDownload::Result::NotABundle},
    };
    TestServer server;
    // All paths are registered before the loop, so one server answers every case.
    for (const Case& c : cases) server.paths[Cards(c.file)] = c.behaviour;
    for (const Case& c : cases) {
      QTemporaryDir dir;
      LibraryDownload download;
      // Only the silent server is meant to run into the time-out, even on a busy machine.
      download.SetTimeout(c.behaviour == Behaviour::Silent ? 400 : 10000);
      QSignalSpy finished(&download, &LibraryDownload::Finished);
      const QString target = dir.filePath(QLatin1String(c.file));
      QVERIFY(download.Start(QUrl(server.Base() + Cards(c.file)), target, true));
      QVERIFY(download.Running());
      // 5000 ms is well above the 400 ms time-out of the Silent case, so even that one must finish
      // inside the wait.
      QVERIFY2(finished.wait(5000), c.file);
      QCOMPARE(finished.at(0).at(0).value<LibraryDownload::Result>(), c.result);
      QVERIFY(!download.Running());
      // Hidden entries are listed too, so a hidden temporary or partial file left behind would
      // also fail the case.
      const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
      // On success the target must be the only file and must match the served body exactly.
      if (c.result == LibraryDownload::Result::Ok) {
        QCOMPARE(left, QStringList{QLatin1String(c.file)});
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), BundleBody());
      } else {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
      }
    }
  }

  // A broken download over an existing file must leave the old file as it was, with no second file
  // beside it.
  void AFailedDownloadKeepsAnOlderFile() {
    TestServer server;
    server.paths[Cards("QemRadio.rad")] = Behaviour::Truncated;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("QemRadio.rad"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("RUS old list\n");
    old.close();
    LibraryDownload download;
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    // The old content is read back through the same QFile object after it has been reopened.
    download.Start(QUrl(server.Base() + Cards("QemRadio.rad")), target, false);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).value<LibraryDownload::Result>(), LibraryDownload::Result::Broken);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("RUS old list\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  // With the Silent server the download is still in flight when Abort is called.
  void AbortingLeavesNothing() {
    TestServer server;
    server.paths[Cards("QemCVoice3.dll")] = Behaviour::Silent;
    QTemporaryDir dir;
    LibraryDownload download;
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    download.Start(QUrl(server.Base() + Cards("QemCVoice3.dll")),
                   dir.filePath(QStringLiteral("QemCVoice3.dll")), true);
    // Waits until the server has actually seen the request, so the abort hits a transfer that has
    // started.
    QTRY_VERIFY(!server.requested.empty());
    download.Abort();
    // Running is already false right after Abort returns, before any event is processed.
    QVERIFY(!download.Running());
    // Gives queued events 50 ms to arrive, so that a late Finished would be counted.
    QTest::qWait(50);
    // An aborted download emits no Finished at all.
    QCOMPARE(finished.count(), 0);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }

  void ADirectoryThatCannotBeWrittenIsReported() {
    LibraryDownload download;
    QSignalSpy finished(&download, &LibraryDownload::Finished);
    // The target's directory does not exist, and the expected result is NotWritable rather than
    // any network result.
    download.Start(QUrl(QStringLiteral("http://127.0.0.1:9/x")),
                   QStringLiteral("/nonexistent-welka-dir/QemCards06A.dll"), true);
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.at(0).at(0).value<LibraryDownload::Result>(),
             LibraryDownload::Result::NotWritable);
  }

  // The dialog's buttons: a missing library can be downloaded; the dialog answers while it runs;
  // success and failure sound and say so; an installed library's button is disabled.
  void DialogButtonsDownloadIntoTheParentDirectory() {
    // The status texts below are compared in English.
    SetLanguage(kEnglish);
    TestServer server;
    server.paths[Cards("QemCards06A.dll")] = Behaviour::Whole;
    server.paths[Cards("QemBackG03.dll")] = Behaviour::Missing;
    QTemporaryDir dir;
    FakeOptionsHost host(FakeOptionsHost::EmptyPlaces(dir));
    // The download base is taken from this records address, so the dialog's buttons fetch from the
    // test server.
    host.settings.recordsAddress = (server.Base() + QStringLiteral("/cgi/records.php")).toStdString();
    // Gives the small font slot a face the balloon must not show, so the family check below can
    // tell the two slots apart.
    host.settings.fonts[1] = "Courier New";  // the small slot: balloons do not use it
    ui::TFormOptions dialog(nullptr, host);
    dialog.show();
    // A bound for the running download; Missing is answered at once, so neither click here should
    // reach it.
    dialog.Downloader().SetTimeout(2000);
    auto* cardsA = dialog.findChild<QPushButton*>(QStringLiteral("ButtonDLLCardsA"));
    auto* shortA = dialog.findChild<QPushButton*>(QStringLiteral("ButtonDLLCardsA_1"));
    // The two buttons both stand for QemCards06A.dll; both start out enabled because the library
    // is in neither of the empty places.
    QVERIFY(cardsA->isEnabled() && shortA->isEnabled());
    // Hovering shows the balloon with "Download" and the file name.
    QEvent enter(QEvent::Enter);
    // An Enter event is what makes the button show its hint balloon.
    QApplication::sendEvent(cardsA, &enter);
    auto* balloon = dialog.findChild<ui::HintBalloon*>();
    QVERIFY(balloon != nullptr);
    QCOMPARE(balloon->Title(), QStringLiteral("Download"));
    QCOMPARE(balloon->Text(), QStringLiteral("QemCards06A.dll"));
    // ... like every balloon, in the large slot's face at 9 points (not the small slot's).
    QCOMPARE(balloon->Font().families(), ui::FamiliesFor(QStringLiteral("Comic Sans MS")));
    QCOMPARE(balloon->Font().pixelSize(), 12);

    cardsA->click();
    QVERIFY(dialog.Downloader().Running());
    // While one download runs, the other download buttons are disabled.
    QVERIFY(!shortA->isEnabled());  // one download at a time
    QVERIFY(dialog.StatusText().contains(QStringLiteral("downloading")));
    // Polls for up to 5000 ms, which is longer than the 2000 ms time-out set above.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Downloader().Running(), 5000);
    QVERIFY(host.Called("PlayEffect:WTOMENK"));
    QVERIFY(host.Called("ReloadRadioList"));
    // The file lands in dir itself, the parent of the "game" directory that EmptyPlaces creates.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("QemCards06A.dll"))));
    QCOMPARE(dialog.StatusText(), QStringLiteral("QemCards06A.dll: downloaded"));
    // Once the library is installed, both of its buttons stay disabled and its state label reads
    // "installed".
    QVERIFY(!cardsA->isEnabled() && !shortA->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("ButtonDLLCardsAState"))->text(),
             QStringLiteral("installed"));

    // Clears the record of the first download, so the Called checks below see only the second one.
    host.calls.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("ButtonDLLBackG_1"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Downloader().Running(), 5000);
    QVERIFY(host.Called("PlayEffect:WWRONGS"));
    QCOMPARE(dialog.StatusText(), QStringLiteral("QemBackG03.dll: the server has no such file"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("QemBackG03.dll"))));
    // After a failure the library's other button is enabled again, so the download can be tried
    // once more.
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("ButtonDLLBackG"))->isEnabled());
    // "game" is a directory and is not listed, so the first library is the only file left from
    // both downloads.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("QemCards06A.dll")});
  }

  void ClosingTheDialogEndsADownload() {
    TestServer server;
    // The Silent server keeps this download running until the dialog ends it.
    server.paths[Cards("QemCGraph1.dll")] = Behaviour::Silent;
    QTemporaryDir dir;
    FakeOptionsHost host(FakeOptionsHost::EmptyPlaces(dir));
    host.settings.recordsAddress = (server.Base() + QStringLiteral("/r.php")).toStdString();
    {
      ui::TFormOptions dialog(nullptr, host);
      dialog.show();
      dialog.findChild<QPushButton*>(QStringLiteral("ButtonDLLGraph"))->click();
      QTRY_VERIFY(!server.requested.empty());
      // A wait cursor is pushed while the download runs.
      QVERIFY(QApplication::overrideCursor() != nullptr);  // the wait cursor
      // Closing the dialog with accept() must stop the download at once.
      dialog.accept();
      QVERIFY(!dialog.Downloader().Running());
    }
    // Once the dialog is destroyed, no override cursor is left over.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
};

QTEST_MAIN(OptionsDownloadTest)
#include "options_download_test.moc"
