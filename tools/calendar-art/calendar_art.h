// The picture builder of the calendar library "QemCalendar01.dll": the tear-off page "R_BASE" on
// which a holiday's picture is shown, the twelve month pages "R_01".."R_12", the twelve animals
// of the years "R_VOSKRIS".."R_VOSPIG0", and one picture per picture name of the holiday table.
// All drawn with QPainter; our own designs.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace welka::calendarart {

struct Picture {
  QString name;
  std::function<QImage()> draw;
};

// The pages are 60 x 100; a holiday picture is 54 x 70 and is drawn on "R_BASE" at (3, 27);
// the animals of the years are 24 x 24.
inline constexpr int kPageWidth = 60, kPageHeight = 100;
inline constexpr int kPictureWidth = 54, kPictureHeight = 70;
inline constexpr int kAnimalSize = 24;

std::vector<Picture> PagePictures();     // "R_BASE", "R_01" .. "R_12"
std::vector<Picture> AnimalPictures();   // "R_VOSKRIS" .. "R_VOSPIG0"
std::vector<Picture> HolidayPictures();  // "R_NEWYEAR", "R_PASHA00", ...

}  // namespace welka::calendarart
