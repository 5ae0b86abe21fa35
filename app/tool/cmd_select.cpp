#include "app/tool/commands.h"

namespace welka::tool {

int RunSelect(const Args&, Io&) { throw UsageError("the select command is not built yet"); }

}  // namespace welka::tool
