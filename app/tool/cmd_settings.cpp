#include "app/tool/commands.h"

namespace welka::tool {

int RunSettings(const Args&, Io&) { throw UsageError("the settings command is not built yet"); }

}  // namespace welka::tool
