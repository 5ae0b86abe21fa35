// The options dialog's pictures: flags made from the 16 x 11 famfamfam flags, and the "GOpt"
// animation.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace welka::options_art {

// The 14 x 12 list icon: the flag resampled into 14 x 10 with a one-pixel frame line above and
// below, so that every flag of a list has the same height.
QImage FlagIcon(const QImage& flag16x11);
// The large flag of a language: the flag on a pole, waving, 68 x 100 on a transparent ground.
QImage LargeFlag(const QImage& flag16x11);
// The frames of "GOpt": two gears turning on green felt in a wooden frame, 90 x 120.
QList<QImage> OptionsAnimation();
inline constexpr int kOptionsAnimationDelayMs = 80;

}  // namespace welka::options_art
