// Runs welka-tool commands in-process and captures their output.
#pragma once

#include <sstream>
#include <string>

#include "app/tool/commands.h"
#include "app/tool/json.h"

namespace welka::test {

struct ToolRun {
  int code = 0;
  std::string out;
  std::string err;
  json::Value Json() const { return *json::Parse(out).value; }
};

// Dispatch runs with string streams in place of the process streams, so a test reads the exit
// code, output and error text directly; input fills standard input.
inline ToolRun RunTool(const tool::Args& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  tool::Io io{in, out, err};
  ToolRun r;
  r.code = tool::Dispatch(args, io);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace welka::test
