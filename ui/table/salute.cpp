/*
 * Plays a frame strip from the graphics pack on a sprite overlay over the part of a square that
 * lies inside the client. A FrameLoop picks the frame from the elapsed time and repaints only when
 * the frame changes. SaluteCentre chooses the centre from the pointer or the clicked control.
 */
#include "ui/table/salute.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "ui/look/packs.h"
#include "ui/table/sprite_overlay.h"

namespace welka::ui {

bool PlaySalute(QWidget* client, const CardPacks& packs, QPoint centre,
                const std::function<void(int frame)>& onFrame) {
  if (client == nullptr) return false;
  const QRect square(centre - QPoint(kSaluteSide / 2, kSaluteSide / 2),
                     QSize(kSaluteSide, kSaluteSide));
  // The square is clipped to the client, so near an edge only part of it is shown.
  const QRect shown = square & client->rect();
  if (shown.isEmpty()) return false;
  // The pack is opened for each salute, as for every picture it lends.
  QImage strip;
  if (!packs.LoadPackPicture("GTouch", PackLibrary::Graphics, &strip)) return false;
  // A strip narrower than 30 frames plays the frames it has.
  const int frames = std::min(kSaluteFrames, strip.width() / kSaluteSide);
  if (frames < 1 || strip.height() < kSaluteSide) return false;

  SpriteOverlay overlay(client);
  overlay.setObjectName(QStringLiteral("SaluteOverlay"));
  overlay.Begin(shown, client->grab(shown));  // the square under the pointer, kept
  // The offset of the clipped area within the square picks the matching part of each frame.
  const QPoint clip = shown.topLeft() - square.topLeft();
  int current = -1;
  FrameLoop loop(FramePeriodUs(client));
  const qint64 frameUs = kSaluteFrameMs * 1000;
  // The last frame is due at (frames - 1) * 12 ms, and the salute ends one frame later.
  loop.Run((frames - 1) * frameUs, frames * frameUs, [&](qint64 t) {
    // The frame index is clamped in case the loop is called past the last frame's time.
    const int frame = std::min(frames - 1, static_cast<int>(t / frameUs));
    if (frame == current) return false;
    current = frame;
    const QRect source(frame * kSaluteSide + clip.x(), clip.y(), shown.width(), shown.height());
    overlay.SetSprites({Sprite{&strip, source, QPoint(0, 0)}});
    overlay.repaint();
    if (onFrame) onFrame(frame);
    return true;
  });
  overlay.End();  // the window paints the square as it was at the next turn of the event loop
  return true;
}

QPoint SaluteCentre(const QWidget* client, const QWidget* clicked) {
  const QPoint pointer = QCursor::pos();
  if (clicked == nullptr) return client->mapFromGlobal(pointer);
  // A pointer outside the clicked control gives the control's centre instead.
  if (clicked->rect().contains(clicked->mapFromGlobal(pointer)))
    return client->mapFromGlobal(pointer);
  return client->mapFromGlobal(clicked->mapToGlobal(clicked->rect().center()));
}

}  // namespace welka::ui
