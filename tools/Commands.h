#pragma once
// The level tool's commands; each returns the process exit code and prints to the streams given.

#include <iosfwd>
#include <string>
#include <vector>

namespace levels {

using Args = std::vector<std::string>;

int RunGenerate(const Args& args, std::ostream& out, std::ostream& err);
int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunCheck(const Args& args, std::ostream& out, std::ostream& err);
int RunStats(const Args& args, std::ostream& out, std::ostream& err);
int RunBench(const Args& args, std::ostream& out, std::ostream& err);
int RunServe(const Args& args, std::ostream& out, std::ostream& err);

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;     // check found faults; solve found no solution
constexpr int kExitBadInput = 2;   // unreadable or invalid input, bad arguments

// "--name value" options after the positional arguments.
struct Options {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> named;
  std::string error;

  static Options Parse(const Args& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags);
  bool Has(const std::string& name) const;
  std::string Get(const std::string& name, const std::string& fallback = {}) const;
  // A whole number within [lo, hi]; sets `error` and answers `fallback` otherwise.
  long long Int(const std::string& name, long long fallback, long long lo, long long hi);
  double Real(const std::string& name, double fallback, double lo, double hi);
};

}  // namespace levels
