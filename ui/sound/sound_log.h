// The log category of the game's audio ("welka.sound").
#pragma once

#include <QLoggingCategory>

namespace welka::ui {

Q_DECLARE_LOGGING_CATEGORY(lcSound)

}  // namespace welka::ui
