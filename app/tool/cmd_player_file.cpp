#include "app/tool/commands.h"

namespace welka::tool {

int RunPlayerFile(const Args&, Io&) { throw UsageError("the player-file command is not built yet"); }

}  // namespace welka::tool
