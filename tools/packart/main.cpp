// packart: draws the pictures of one part of the packs into a folder, with the .qrc that lists
// them. The build runs one job per part, in parallel, and packs the folders with rcc.
//
//   welka_packart <job> <folder>
//
// Jobs: builtin (the game's own set, prefix /builtin), cardsA1, cardsA2, cardsB, cardsC,
// backs, backgrounds1, backgrounds2, graphics. The .qrc is "<job>.qrc" in the folder and is
// written last: it exists only when the job succeeded.
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "tools/packart/jobs.h"

namespace {

using welka::packart::PictureSet;
using welka::ui::PackLibrary;
namespace pa = welka::packart;

void AddDecks(PictureSet& set, PackLibrary library, int part, int parts) {
  const std::vector<int> decks = pa::ShippedDecks(library);
  for (std::size_t i = 0; i < decks.size(); ++i) {
    if (static_cast<int>(i) % parts == part) pa::AddDeck(set, decks[i]);
  }
}

const std::map<std::string, std::function<void(PictureSet&)>>& Jobs() {
  static const std::map<std::string, std::function<void(PictureSet&)>> jobs{
      {"builtin",
       [](PictureSet& s) {
         pa::AddDeck(s, 0);
         pa::AddBuiltInBacks(s);
         pa::AddBuiltInBackground(s);
       }},
      {"cardsA1", [](PictureSet& s) { AddDecks(s, PackLibrary::CardsA, 0, 2); }},
      {"cardsA2", [](PictureSet& s) { AddDecks(s, PackLibrary::CardsA, 1, 2); }},
      {"cardsB", [](PictureSet& s) { AddDecks(s, PackLibrary::CardsB, 0, 1); }},
      {"cardsC", [](PictureSet& s) { AddDecks(s, PackLibrary::CardsC, 0, 1); }},
      {"backs",
       [](PictureSet& s) {
         pa::AddBuiltInNarrowBacks(s);
         for (int set : pa::ShippedBackSets()) {
           if (set != 0) pa::AddBackSet(s, set);
         }
       }},
      {"backgrounds1", [](PictureSet& s) { pa::AddBackgrounds(s, 1, 5); }},
      {"backgrounds2", [](PictureSet& s) { pa::AddBackgrounds(s, 6, 10); }},
      {"graphics", [](PictureSet& s) { pa::AddGraphicsPack(s); }},
  };
  return jobs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !Jobs().count(argv[1])) {
    std::fprintf(stderr, "usage: welka_packart <job> <folder>\njobs:");
    for (const auto& [name, job] : Jobs()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  // Text needs a font database, and that needs a GUI application; no display is used.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string job = argv[1];
  const QString folder = QString::fromLocal8Bit(argv[2]);
  const QString qrc = QString::fromStdString(job) + ".qrc";
  QFile::remove(folder + "/" + qrc);
  PictureSet set(folder, job == "builtin" ? "/builtin" : "/");
  Jobs().at(job)(set);
  if (!set.Finish(qrc)) return 1;
  std::printf("packart %s: %d pictures\n", job.c_str(), set.Count());
  return 0;
}
