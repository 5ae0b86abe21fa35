// welka-tool: the command-line face of the game engine.
#include <iostream>

#include "app/tool/commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  welka::tool::Args args(argv + 1, argv + argc);
  welka::tool::Io io{std::cin, std::cout, std::cerr};
  const int code = welka::tool::Dispatch(args, io);
  std::cout.flush();
  if (!std::cout) {
    // A full disk or a closed pipe: the answer is lost, so this run did not succeed.
    std::cerr << "welka-tool: cannot write the answer to standard output\n";
    return code != 0 ? code : 2;
  }
  return code;
}
