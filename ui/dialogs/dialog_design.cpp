/*
 * Decides, for one showing of a dialog, which auxiliary-window design to draw and loads its
 * pictures into a DialogLook. RequestedDesign reads the settings. ResolveLook then tries the
 * wished design (pack, design 1 or design 3) with pictures from the graphics pack, and falls to
 * the design-2 strip from the built-in library when a picture is missing. Only a failed pack
 * design writes back into the settings. StepDialogIcon advances the pack icon's animation through
 * a counter that the caller keeps between calls.
 */
#include "ui/dialogs/dialog_design.h"

#include <QPainter>

#include "settings/words.h"
#include "ui/sound/sound.h"

namespace welka::ui {

int DialogContext::Language() const {
  // A context without settings still gets a language: the one CurrentLanguage() reports.
  return settings != nullptr ? settings->language : CurrentLanguage();
}

void DialogContext::SaluteOnButton() const {
  // With no settings the salute counts as switched on; an empty std::function is never called.
  if (salute && (settings == nullptr || settings->saluteButtons)) salute();
}

void DialogContext::PlayEffect(const char* name) const {
  // A null sound output makes every effect silent.
  if (sound != nullptr) sound->PlayEffect(name, false);
}

// Concise and aristocratic bands have fixed heights, and the ribbon band follows its picture. Any
// design whose header did not load gets no band, so its content starts at the top.
int DialogLook::HeaderHeight() const {
  switch (design) {
    case AuxDesign::Concise:
      return header.isNull() ? 0 : 48;
    case AuxDesign::Aristocratic:
      return header.isNull() ? 0 : 64;
    case AuxDesign::Ribbons:
      return header.isNull() ? 0 : header.height();
    case AuxDesign::Pack:
      return 0;
  }
  // Reached only for a value outside the four enumerators.
  return 0;
}

// auxPackDesign wins over auxDesign. For example, auxDesign 1 with auxPackDesign true gives Pack,
// and auxDesign 0, 2 or 5 gives Aristocratic.
AuxDesign RequestedDesign(const GameSettings& settings) {
  if (settings.auxPackDesign) return AuxDesign::Pack;
  if (settings.auxDesign == 1) return AuxDesign::Concise;
  if (settings.auxDesign == 3) return AuxDesign::Ribbons;
  return AuxDesign::Aristocratic;
}

namespace {

// The language code is appended with no separator.
std::string WithLanguage(const char* name, int language) {
  return std::string(name) + std::string(LanguageCode(language));
}

// A null name gives a null image without opening the built-in library, so UseStrip gives dialogs
// without a strip no header.
QImage Builtin(const char* name) {
  return name == nullptr ? QImage() : OpenPack(PackPlaces{}, PackLibrary::BuiltIn).Picture(name);
}

QColor PackTextColour(const OpenPack& pack) {
  // GTextColor is read as Latin-1 text, trimmed and parsed by QColor. A missing or unparsable
  // entry gives the same gold as the default of DialogLook::packText.
  const QColor c(QString::fromLatin1(pack.Data("GTextColor").trimmed()));
  return c.isValid() ? c : QColor(255, 216, 96);
}

// A piece of the pack's background "BGLilu" for dialogs without a picture of their own, with
// the gold frame of the pack's dialog pictures.
QImage PlainPackBackground(const OpenPack& pack, QSize size) {
  const QImage lilu = pack.Picture("BGLilu");
  // A missing BGLilu or an empty size gives a null image, which ResolveLook treats as a failed
  // pack design.
  if (lilu.isNull() || size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  // The top-left piece of BGLilu at the dialog's size is copied unscaled. Only when the dialog is
  // wider or taller than BGLilu is the whole picture stretched over it instead.
  p.drawImage(QPoint(0, 0), lilu, QRect(QPoint(0, 0), size));
  if (size.width() > lilu.width() || size.height() > lilu.height())
    p.drawImage(QRect(QPoint(0, 0), size), lilu);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(PackTextColour(pack), 3));
  // A 3-pixel frame sits 6 pixels in and a fainter 1-pixel frame 12 pixels in; for a 440 x 230
  // dialog the outer one spans 428 x 218.
  p.drawRoundedRect(QRectF(6, 6, size.width() - 12, size.height() - 12), 10, 10);
  QColor faint = PackTextColour(pack);
  faint.setAlpha(120);
  p.setPen(QPen(faint, 1));
  p.drawRoundedRect(QRectF(12, 12, size.width() - 24, size.height() - 24), 7, 7);
  return image;
}

// Always sets design 2; with no strip the header stays null and HeaderHeight gives 0.
void UseStrip(DialogLook& look, const DialogArt& art, const QString& caption) {
  look.design = AuxDesign::Aristocratic;
  look.header = Builtin(art.strip != nullptr ? art.strip : nullptr);
  look.caption = caption;
}

}  // namespace

// Starts from a default DialogLook (design 2, no pictures). Each branch either returns a finished
// look or leaves it for the strip at the end.
DialogLook ResolveLook(const DialogContext& ctx, const DialogArt& art, const QString& caption,
                       QSize packSize) {
  DialogLook look;
  const AuxDesign wanted =
      ctx.settings != nullptr ? RequestedDesign(*ctx.settings) : AuxDesign::Aristocratic;
  const int language = ctx.Language();
  if (wanted == AuxDesign::Pack) {
    // The pack is opened for this call only. An unopened pack leaves packBackground null and leads
    // to the fallback below.
    const OpenPack pack(ctx.places, PackLibrary::Graphics);
    if (pack.IsOpen()) {
      look.packBackground = art.packBackground != nullptr ? pack.Picture(art.packBackground)
                                                          : PlainPackBackground(pack, packSize);
      if (art.packIcon != nullptr) look.packIcon = pack.Picture(art.packIcon);
      look.packText = PackTextColour(pack);
    }
    if (!look.packBackground.isNull()) {
      look.design = AuxDesign::Pack;
      // A zero or negative interval becomes 60 ms.
      look.iconIntervalMs = art.iconIntervalMs > 0 ? art.iconIntervalMs : 60;
      return look;
    }
    // The pack picture cannot be loaded: the pack design is switched off, design 2 is used.
    look.packFellBack = true;
    // The write goes through the context's pointer, so the caller's settings and every later
    // RequestedDesign see design 2.
    if (ctx.settings != nullptr) {
      ctx.settings->auxPackDesign = false;
      ctx.settings->auxDesign = 2;
    }
    // The fallback uses the strip even for plain dialogs; with art.strip null, UseStrip leaves no
    // header.
    UseStrip(look, art, caption);
    return look;
  }
  // If the localised header is missing or fails to load, control continues to the ribbon check and
  // then to the strip.
  if (wanted == AuxDesign::Concise && art.conciseHeader != nullptr) {
    const OpenPack pack(ctx.places, PackLibrary::Graphics);
    look.header = pack.Picture(WithLanguage(art.conciseHeader, language));
    if (!look.header.isNull()) {
      look.design = AuxDesign::Concise;
      return look;
    }
  }
  if (wanted == AuxDesign::Ribbons && art.ribbon != nullptr) {
    const OpenPack pack(ctx.places, PackLibrary::Graphics);
    look.header = pack.Picture(art.ribbon);
    if (art.ribbonTitle != nullptr)
      look.ribbonTitle = pack.Picture(art.ribbonTitleLocalised
                                          ? WithLanguage(art.ribbonTitle, language)
                                          : std::string(art.ribbonTitle));
    // Design 3 needs both the ribbon and its title, so art without a ribbonTitle never gets design
    // 3. On failure the title is cleared, and the strip below replaces or clears the ribbon left
    // in header.
    if (!look.header.isNull() && !look.ribbonTitle.isNull()) {
      look.design = AuxDesign::Ribbons;
      return look;
    }
    look.ribbonTitle = QImage();
  }
  if (art.strip == nullptr) {
    // A plain dialog: the numbered designs differ only in their colours.
    look.design = wanted == AuxDesign::Pack ? AuxDesign::Aristocratic : wanted;
    look.header = QImage();
    return look;
  }
  UseStrip(look, art, caption);
  return look;
}

// Example: counter 10 with 10 frames becomes 1, so the strip is drawn at x 0. Counter 3 becomes 4,
// and the strip is shifted by -144 to show its fourth 48-pixel frame. A counter below 1, such as
// the 0 DialogFrame starts with, also restarts at 1.
QImage StepDialogIcon(const QImage& background, QPoint at, const QImage& strip, int frameCount,
                      int* counter) {
  *counter += 1;
  if (*counter > frameCount || *counter < 1) *counter = 1;
  QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  // The background is drawn first, shifted so that its pixel at `at` lands at the icon's origin,
  // so the strip's transparent parts show the dialog behind the icon.
  p.drawImage(-at.x(), -at.y(), background);
  p.drawImage(-(*counter - 1) * 48, 0, strip);
  return icon;
}

}  // namespace welka::ui
