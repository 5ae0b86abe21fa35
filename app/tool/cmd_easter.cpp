// welka-tool easter --year Y: Western and Orthodox Easter Sunday as Gregorian dates.
#include "app/tool/commands.h"
#include "extras/calendar.h"

namespace welka::tool {

int RunEaster(const Args& args, Io& io) {
  const Options options(args, {"year"});
  if (!options.Positional().empty()) throw UsageError("usage: easter --year Y");
  // The Gregorian computus holds from the calendar's first full year.
  const auto year = options.Integer("year", 1583, 9999);
  if (!year) throw UsageError("--year is required");
  const int y = static_cast<int>(*year);
  WriteJson(io.out, json::Object{{"western", IsoDate(WesternEaster(y))},
                                 {"orthodox", IsoDate(OrthodoxEaster(y))}});
  return 0;
}

}  // namespace welka::tool
