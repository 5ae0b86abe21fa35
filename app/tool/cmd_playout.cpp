#include "app/tool/commands.h"

namespace welka::tool {

int RunPlayout(const Args&, Io&) { throw UsageError("the playout command is not built yet"); }

}  // namespace welka::tool
