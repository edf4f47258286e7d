#pragma once
// The line-based driver for end-to-end runs (--script). One command per line; '#' starts a comment
// line; blank lines are skipped. Built-ins: frames N, wait SECONDS, dump, press NODE/PATH, quit,
// pause, resume. Other layers add their own commands and dump fields.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Node;

// Thrown by a handler for bad arguments; the driver reports it with the line number and stops.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptDriver {
 public:
  using Handler = std::function<void(const std::vector<std::string>& args)>;

  static ScriptDriver& Get();
  static void ResetForTests();

  // usage lists the arguments ("N", "KEY JSON", "[N]", "WORDS..."). The last plain argument takes the rest
  // of the line, so JSON with spaces stays one argument; the driver checks the count before calling.
  void AddCommand(const std::string& name, const std::string& usage, Handler handler);
  bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }
  // A key of the dump object; a later field with the same key replaces the earlier one.
  void AddDumpField(const std::string& key, std::function<nlohmann::json()> field);
  nlohmann::json Dump() const;

  // Runs the script; 0 when it ran to the end (or quit), 1 after an error (reported on err).
  int Run(std::istream& in, const std::string& source, std::ostream& out, std::ostream& err);
  // "-" reads standard input.
  int RunFile(const std::string& path);
  // "name usage" lines for --help.
  std::string Usage() const;

  // Argument helpers for handlers: throw ScriptError naming what was expected.
  static long ParseInt(const std::string& s, const char* what);
  // A token for an error text: quoted and cut short.
  static std::string Quote(const std::string& token);
  // Bounds of `frames` and `wait`: a day of game time at 60 frames a second.
  static constexpr long kMaxFrames = 86400L * 60;
  static constexpr double kMaxWaitSeconds = 86400.0;
  static double ParseFloat(const std::string& s, const char* what);
  // A node by path: exact from the scene root first, then any node whose path ends with it
  // (active ones preferred), so "Game/UndoBtn" finds the button under the game screen.
  static Node* FindNode(const std::string& path);

 private:
  struct Command {
    std::string usage;
    int required = 0;
    int optional = 0;
    bool variadic = false;
    Handler handler;
  };
  ScriptDriver();
  void AddBuiltins();
  std::map<std::string, Command> commands_;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> dump_;
  std::ostream* out_ = nullptr;
  bool quit_ = false;
};

}  // namespace eng
