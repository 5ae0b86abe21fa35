// The salute: a small burst of sparks (the graphics pack's strip "GTouch", 30 frames of
// 100 x 100 side by side) played around the mouse pointer after a click on a button or a played
// card. It is drawn over the window only (an overlay on the client), 12 ms a frame, and blocks
// like a card flight: nothing is delivered while it plays (360 ms). Without the graphics pack
// "QemCGraph1.dll" nothing happens.
//
//   if (settings.saluteButtons)                       // or saluteCards: the caller decides
//     PlaySalute(client, packs, SaluteCentre(client, button));
#pragma once

#include <QPoint>
#include <functional>

class QWidget;

namespace welka::ui {

class CardPacks;

inline constexpr int kSaluteFrames = 30;
inline constexpr int kSaluteSide = 100;
inline constexpr int kSaluteFrameMs = 12;

// Plays the salute centred on `centre` (client coordinates). False when nothing was shown: the
// pack or its strip is missing, or the square lies wholly outside the client. onFrame (tests)
// hears the index of each frame put on the screen.
bool PlaySalute(QWidget* client, const CardPacks& packs, QPoint centre,
                const std::function<void(int frame)>& onFrame = {});

// Where the salute for a click on `clicked` goes (client coordinates): the mouse pointer when it
// is over that control, else the control's centre (a click from the keyboard or a program).
QPoint SaluteCentre(const QWidget* client, const QWidget* clicked);

}  // namespace welka::ui
