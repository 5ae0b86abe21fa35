// The commands of welka-tool. Each returns the process exit code; errors are thrown as
// UsageError (exit 2) or InvalidInput (exit 1) and printed by the dispatcher as one line.
#pragma once

#include "app/tool/cli.h"

namespace welka::tool {

int RunDeal(const Args& args, Io& io);
int RunSelect(const Args& args, Io& io);
int RunPlayout(const Args& args, Io& io);
int RunSelfplay(const Args& args, Io& io);
int RunPlayerFile(const Args& args, Io& io);
int RunHistory(const Args& args, Io& io);
int RunSettings(const Args& args, Io& io);
int RunEaster(const Args& args, Io& io);
// Local-network play; without Qt Network in the build it answers that it is not there.
int RunLan(const Args& args, Io& io);

// Runs one whole invocation (argv without the program name) and returns the exit code.
int Dispatch(const Args& argv, Io& io);

}  // namespace welka::tool
