// The picture builder of the internet radio: the radio set on the main menu's shelf with its
// three lamps (compiled into the game), and the radio library "QemRadio02.dll": the dialog's play
// switch, the logo frame, the eleven volume pictures and one logo per station of the list. All
// drawn with QPainter; the logos are our own emblems made from the station's name, genre and
// country, never a broadcaster's logo.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

#include "extras/radio_list.h"

namespace welka::radioart {

struct Picture {
  QString name;                  // resource name, written as name + ".png"
  std::function<QImage()> draw;
};

// "GRadioA" (the set, 146 x 80, standing on the shelf) and its lamps "GRadioB" (unavailable),
// "GRadioR" (stopped), "GRadioG" (playing): pictures of the same size, transparent but for the
// lamp, drawn over the set at the same place.
std::vector<Picture> MenuPictures();

// "RRADIO_MAING", "RRADIO_MAINR" (the play switch, 100 x 100, playing and stopped),
// "RRADIO_RAMKA" (the 180 x 180 frame, open in the middle for a logo), "RRADIO_VOLUME00".."10"
// (120 x 30).
std::vector<Picture> DialogPictures();

// The logo of a station (kLogoSize square): drawn inside the frame at (kLogoInset, kLogoInset).
inline constexpr int kLogoSize = 150;
inline constexpr int kLogoInset = 15;
// `flag` is the country's 16 x 11 flag (may be null).
QImage StationLogo(const RadioStation& station, const QImage& flag);

// Wood grain over a wooden shape: `lines` gentle curves from `top`, `step` apart.
void WoodGrain(QPainter& p, const QPainterPath& wood, int lines, double top, double step);

}  // namespace welka::radioart
