// The picture builder of the table art: button faces, score boards, name plates, turn timers,
// frames, the waiting banner, the hand marker and the program's cursors, all drawn with QPainter.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

namespace welka::art {

struct Picture {
  QString name;                 // resource name, written as name + ".png"
  std::function<QImage()> draw;
};

std::vector<Picture> ButtonPictures();  // "R29_L" ... "Q59_R"
std::vector<Picture> TablePictures();   // boards, plates, timers, frames, banner, hand
std::vector<Picture> CursorPictures();  // "CURARROW", "CURHAND", "CURWAIT", "CUREDIT"

// Shared drawing helpers (art_common.cpp).
QImage TransparentImage(int width, int height);
// A hand with the index finger pointing up, in a 20 x 30 box scaled by k.
QPainterPath PointingHandPath(double k);
// A card suit (0 spades, 1 hearts, 2 diamonds, 3 clubs) centred at (cx, cy), `size` tall.
QPainterPath SuitPath(int suit, double cx, double cy, double size);

}  // namespace welka::art
