#include "app/tool/commands.h"

namespace welka::tool {

int RunEaster(const Args&, Io&) { throw UsageError("the easter command is not built yet"); }

}  // namespace welka::tool
