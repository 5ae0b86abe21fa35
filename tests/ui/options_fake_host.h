// A recording OptionsHost for the options and speed dialog tests: it keeps a settings record and
// real card packs (so loads fall back exactly as in the game), and writes down every call.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings/words.h"
#include "ui/look/cursors.h"
#include "ui/options/options_host.h"
#include "ui/look/packs.h"

namespace welka::test {

class FakeOptionsHost : public ui::OptionsHost {
 public:
  // The members are initialised in declaration order. So the packs' places come from the member
  // `places`, which is already set, and not from the parameter, which has been moved from by then.
  explicit FakeOptionsHost(ui::PackPlaces places)
      : places(std::move(places)),
        packs(this->places, [this](const QStringList& lines) {
          notices.push_back(lines);
          calls.push_back("Notice");
        }),
        cursors(true) {}

  // Libraries of the build (bin/ and its parent).
  static ui::PackPlaces BuiltPlaces() {
    // WELKA_BIN_DIR must be defined by the build; the places are that directory and its parent.
    const QString bin = QStringLiteral(WELKA_BIN_DIR);
    return {bin, QDir::cleanPath(bin + QStringLiteral("/.."))};
  }
  // Two empty directories: no library anywhere.
  static ui::PackPlaces EmptyPlaces(const QTemporaryDir& dir) {
    // Only "game" is created, so the pair is an empty data directory with an empty parent.
    QDir(dir.path()).mkpath(QStringLiteral("game"));
    return {dir.filePath(QStringLiteral("game")), dir.path()};
  }

  ui::PackPlaces places;
  GameSettings settings;
  ui::CardPacks packs;
  ui::ProgramCursors cursors;
  QSize screen{1920, 1080};
  std::vector<std::string> calls;
  std::vector<QStringList> notices;

  // An exact, whole-string match against any recorded call, whatever its position or how often it
  // occurs.
  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }

  GameSettings& Settings() override { return settings; }
  ui::CardPacks& Packs() override { return packs; }
  ui::PackPlaces LibraryPlaces() override { return places; }
  ui::ProgramCursors& Cursors() override { return cursors; }
  QSize ScreenSize() override { return screen; }

  void ApplyWindowSize() override { calls.push_back("ApplyWindowSize"); }
  void ApplyLanguage() override {
    calls.push_back("ApplyLanguage");
    // Switches the language to the settings' value, so texts shown afterwards follow it.
    SetLanguage(settings.language);
  }
  void ApplySound() override { calls.push_back("ApplySound"); }
  void ApplyMusic() override { calls.push_back("ApplyMusic"); }
  void ApplyAnimations() override { calls.push_back("ApplyAnimations"); }
  void ApplyCursor() override {
    calls.push_back("ApplyCursor");
    // Passes the setting on to the real cursors object.
    cursors.SetOwnCursor(settings.ownCursor);
  }
  void ApplyButtonLook() override { calls.push_back("ApplyButtonLook"); }
  void ApplyNetMode() override { calls.push_back("ApplyNetMode"); }
  void OpenPassport() override { calls.push_back("OpenPassport"); }

  // The packs are loaded the way the window loads them: choices from the settings, the
  // fallback copied back.
  bool ReloadDeck() override {
    calls.push_back("ReloadDeck");
    return Load([this](ui::PackChoices& c) { return packs.LoadCardDeck(c); });
  }
  bool ReloadBacks() override {
    calls.push_back("ReloadBacks");
    return Load([this](ui::PackChoices& c) { return packs.LoadCardBacks(c); });
  }
  bool ReloadBackground() override {
    calls.push_back("ReloadBackground");
    return Load([this](ui::PackChoices& c) { return packs.LoadBackground(c, c.menuDesign); });
  }
  void ApplyFonts() override { calls.push_back("ApplyFonts"); }
  void ApplyDesigns() override {
    calls.push_back("ApplyDesigns");
    // The result is ignored here, but any fallback the loader chose is still written into the
    // settings.
    Load([this](ui::PackChoices& c) { return packs.LoadBackground(c, c.menuDesign); });
  }
  void ReloadRadioList() override { calls.push_back("ReloadRadioList"); }
  void ShowNotice(const QStringList& lines) override {
    notices.push_back(lines);
    calls.push_back("Notice");
  }
  void PlayEffect(std::string_view name) override {
    calls.push_back("PlayEffect:" + std::string(name));
  }
  void PlaySalute() override { calls.push_back("PlaySalute"); }

 private:
  // Copies the settings into a PackChoices, runs the loader and writes the possibly changed
  // choices back. A fallback (for example deck 0 after a missing library) thus ends up in the
  // settings. keepOneBack is only passed in.
  template <typename F>
  bool Load(F load) {
    ui::PackChoices c;
    c.deck = settings.deck;
    c.backSet = settings.back;
    c.keepOneBack = settings.keepOneBack;
    c.background = settings.background;
    c.tint = settings.tint;
    c.menuDesign = settings.menuDesign;
    c.tableDesign = settings.tableDesign;
    c.auxPackDesign = settings.auxPackDesign;
    const bool ok = load(c);
    settings.deck = c.deck;
    settings.back = c.backSet;
    settings.background = c.background;
    settings.tint = c.tint;
    settings.menuDesign = c.menuDesign;
    settings.tableDesign = c.tableDesign;
    settings.auxPackDesign = c.auxPackDesign;
    return ok;
  }
};

}  // namespace welka::test
