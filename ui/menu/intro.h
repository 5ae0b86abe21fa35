// The title animation shown at start-up until the main menu opens: a black picture with two
// silver bevelled panels, the release date, a credit line and the version centred on the inner
// panel between two logos, the game's name spelt out in capitals in rotating colours, and four
// pictures circling clockwise between the panels. The window shows a new frame on every 20 ms
// tick of Timer1.
//
//   TitleAnimation title(CurrentTitleTexts());   // texts of the current language
//   image1->SetPicture(QPixmap::fromImage(title.PlayIntro(tick, client->size())));   // each tick
//   title.SetTexts(CurrentTitleTexts());         // after a change of language
//
// Everything is placed in the 760 x 500 design and scaled to the client size. The fixed part is
// drawn once per client size; a frame copies it and adds the letters and the circling pictures.
// The pictures ("Logo" and "Title0".."Title3", ":/intro/") are drawn by tools/intro-art at twice
// their design size, so they stay sharp in the large window.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace welka::ui {

// --- The letters and pictures (pure) -------------------------------------------------------

inline constexpr int kTitleMaxLetters = 10;
inline constexpr int kTitleLetterTop = 175;  // design y of the letters' cells
inline constexpr int kTitleLetterCell = 44;  // bold "Arial", cell height in design pixels
inline constexpr int kTitlePitch = 26;
inline constexpr int kTitleColourTicks = 10;  // the colours move on every 10 ticks
inline constexpr int kTitlePictureSide = 64;  // the circling pictures, design size
inline constexpr int kTitleLogoSide = 48;

// The name as the title spells it: in capitals, at most 10 letters.
QString TitleLetters(const QString& gameName);

// Design x of each letter: the row starts at 368 - 13 x (n - 1) and letter k stands at
// start + 26 x (k - 1) + its shift. Going through the letters in order, a wide letter ("W", "M",
// Cyrillic "М", "Ж", "Ю", and every Chinese, Japanese or Korean letter) adds 8 to the shift of
// every letter after it and moves the start 5 to the left; "Q" adds 6 and moves the start 4 left;
// "I" and "Í" take 12 off and move the start 6 right; "-" takes 10 off and moves the start 6 right;
// "I", "Í" and "-" also stand 3 further right themselves.
std::vector<int> TitleLetterXs(const QString& letters);

// The colour of letter k (1..10) at a tick: at first purple, aqua, RGB(255, 128, 64), navy, red,
// green, yellow, blue, maroon, lime; every 10 ticks letter k + 1 takes the colour of letter k and
// letter 1 that of letter 10.
QColor TitleLetterColour(int letter, int tick);

// Top-left corner (design) of circling picture 0..3 at a tick: they go clockwise round the
// rectangle (155, 68)-(550, 362), one pixel a tick, starting at its top-left (0), top-right (1),
// bottom-left (2) and bottom-right (3) corners.
QPoint CirclingPicturePosition(int picture, int tick);

// --- The animation ---------------------------------------------------------------------------

struct TitleTexts {
  QString name;         // the game's name (from the word table)
  QString releaseDate;  // red, at y 240
  QString credit;       // blue, at y 265
  QString version;      // RGB(0, 100, 100), at y 315
};

// The texts in the current interface language.
TitleTexts CurrentTitleTexts();

class TitleAnimation {
 public:
  explicit TitleAnimation(TitleTexts texts);

  void SetTexts(TitleTexts texts);
  // The title animation's frame `tick` at the client size (the picture stays valid until the
  // next call).
  const QImage& PlayIntro(int tick, QSize client);

 private:
  void BuildFixedPart(QSize client);

  TitleTexts texts_;
  QString letters_;
  std::vector<int> letterXs_;
  QImage logo_;
  std::array<QImage, 4> pictures_;
  QImage fixed_;  // black picture, panels, texts and logos at the client size
  QImage frame_;
};

}  // namespace welka::ui
