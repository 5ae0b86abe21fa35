// welka-tool history check PATH: whether a history file is valid and how many games it holds.
#include "app/tool/commands.h"
#include "records/history_file.h"

namespace welka::tool {

int RunHistory(const Args& args, Io& io) {
  if (args.size() != 2 || args[0] != "check") throw UsageError("usage: history check PATH");
  const HistoryCheck check = CheckHistoryFile(args[1]);
  WriteJson(io.out, json::Object{{"valid", check.valid}, {"entries", check.entries}});
  if (!check.valid) {
    io.err << "welka-tool history: \"" << args[1] << "\" is not a valid history file\n";
    return 1;
  }
  return 0;
}

}  // namespace welka::tool
