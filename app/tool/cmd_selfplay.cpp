#include "app/tool/commands.h"

namespace welka::tool {

int RunSelfplay(const Args&, Io&) { throw UsageError("the selfplay command is not built yet"); }

}  // namespace welka::tool
