// welka_calendar_art OUTDIR: draws the calendar library's pictures into OUTDIR and writes
// "QemCalendar01.qrc" that lists them (last: its presence means the job finished); the build
// packs them into "QemCalendar01.dll" with rcc. Every picture name of the holiday table built
// into the game must have its drawing, and every drawing a row: the two cannot drift apart.
#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <string>

#include "extras/holidays.h"
#include "tools/calendar-art/calendar_art.h"
#include "tools/packart/art.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: welka_calendar_art OUTDIR\n");
    return 2;
  }
  using namespace welka::calendarart;
  std::set<std::string> wanted;
  for (const welka::HolidayRow& row : welka::BuiltInHolidays()) wanted.insert(row.picture);
  std::set<std::string> drawn;
  for (const Picture& picture : HolidayPictures()) drawn.insert(picture.name.toStdString());
  bool ok = true;
  for (const std::string& name : wanted)
    if (!drawn.count(name)) {
      std::fprintf(stderr, "welka_calendar_art: the holiday table wants %s, which is not drawn\n", name.c_str());
      ok = false;
    }
  for (const std::string& name : drawn)
    if (!wanted.count(name)) {
      std::fprintf(stderr, "welka_calendar_art: %s is drawn but no holiday shows it\n", name.c_str());
      ok = false;
    }
  if (!ok) return 1;

  welka::packart::PictureSet set(args[0], QStringLiteral("/"));
  for (const auto& part : {PagePictures(), AnimalPictures(), HolidayPictures()})
    for (const Picture& picture : part) set.AddPng(picture.name.toStdString(), picture.draw());
  if (!set.Finish(QStringLiteral("QemCalendar01.qrc"))) return 1;
  std::printf("welka_calendar_art: %d pictures in the calendar library\n", set.Count());
  return 0;
}
