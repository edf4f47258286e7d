// vialyn-levels: makes, solves, checks and measures the game's level files.

#include <iostream>
#include <string>

#include "tools/Commands.h"

namespace {

// Printed for a help request, an empty command line and an unknown command.
const char* kUsage =
    "usage: vialyn-levels COMMAND ...\n"
    "  generate normal|specified|daily|all --out DATADIR [--seed N] [--count N] [--stage-size N]\n"
    "                                      [--update-at MS]   write the level sets (reproducible per seed)\n"
    "  generate normal|specified|all --host-dir DIR [--update-at MS] [--seed N] [--count N] [--stage-size N]\n"
    "                                                         write a new map version into a content host's folder\n"
    "  serve DIR [--port N] [--bind ADDR] [--seconds S] [--remote-config-out FILE]\n"
    "                                                         publish a host folder over HTTP (port 0: any free one)\n"
    "  solve FILE|- [--seconds S] [--states N] [--quick]      solve one level (JSON); prints the pours\n"
    "  check [DATADIR] [--verbose]                            check every shipped map, stage and level\n"
    "  stats [DATADIR] [--solve [--seconds S]]                level counts and difficulty per stage (JSON)\n"
    "  bench [--deals N] [--seed N] [--seconds S] [--bfs-seconds S] [--bfs-states N] [--bfs-deals N]\n"
    "                                                         solver figures on shuffled 12-colour deals\n"
    "exit: 0 ok, 1 faults found or no solution, 2 bad input or arguments\n";

}  // namespace

// Hands the whole argument list to one Run function and returns its result as the exit code.
// args[0] is still the command name there, so what follows it starts at index 1.
int main(int argc, char** argv) {
  levels::Args args(argv + 1, argv + argc);
  // The empty test has to come first, because the comparisons read args[0]. A bare call counts as
  // bad input, with the usage on stderr and kExitBadInput; a request for help succeeds, with the
  // usage on stdout and kExitOk, so it can be piped.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? std::cerr : std::cout) << kUsage;
    return args.empty() ? levels::kExitBadInput : levels::kExitOk;
  }
  try {
    const std::string& cmd = args[0];
    if (cmd == "generate") return levels::RunGenerate(args, std::cout, std::cerr);
    // The one command that is also given std::cin, because its FILE argument may be "-".
    if (cmd == "solve") return levels::RunSolve(args, std::cin, std::cout, std::cerr);
    if (cmd == "check") return levels::RunCheck(args, std::cout, std::cerr);
    if (cmd == "stats") return levels::RunStats(args, std::cout, std::cerr);
    if (cmd == "bench") return levels::RunBench(args, std::cout, std::cerr);
    if (cmd == "serve") return levels::RunServe(args, std::cout, std::cerr);
    std::cerr << "unknown command \"" << cmd << "\"\n" << kUsage;
    return levels::kExitBadInput;
  } catch (const std::exception& e) {
    // A std::exception leaving a command ends here as one line on stderr and kExitFailed, rather
    // than terminating the process without a usable exit code.
    std::cerr << "vialyn-levels: " << e.what() << "\n";
    return levels::kExitFailed;
  }
}
