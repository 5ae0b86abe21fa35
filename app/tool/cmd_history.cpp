#include "app/tool/commands.h"

namespace welka::tool {

int RunHistory(const Args&, Io&) { throw UsageError("the history command is not built yet"); }

}  // namespace welka::tool
