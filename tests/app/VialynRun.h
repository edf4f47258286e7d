#pragma once
// Runs the built game binary headless in a data folder of the test's own, the way checks and
// reviewers run it: arguments, an optional script, what it printed and every dump object.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace vialyn_run {

namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Result {
  int code = -1;
  std::string out, err;
  // The dump objects printed, in order.
  std::vector<nlohmann::json> Dumps() const {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    return dumps;
  }
};

// One player's folder: runs share it, so a later run is a restart of the same installation.
class Player {
 public:
  explicit Player(const std::string& name) : dir_(fs::absolute(name)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  const fs::path& Dir() const { return dir_; }
  fs::path DataDir() const { return dir_ / "data"; }
  // Remote-configuration overrides for the next runs: key -> JSON text of the record.
  void SetRemote(const nlohmann::json& overrides) {
    std::ofstream(dir_ / "remote.json") << overrides.dump();
    remote_ = " --remote-config " + (dir_ / "remote.json").string();
  }
  Result Run(const std::string& args, const std::string& script = "") const { return Launch("--headless " + args, script); }
  // In a window (the tests' dummy video driver), as a player starts the game.
  Result RunInWindow(const std::string& args, const std::string& script = "") const { return Launch(args, script); }

 private:
  Result Launch(const std::string& args, const std::string& script) const {
    std::string cmd = std::string(VIALYN_BIN_DIR) + "/vialyn --data-dir " + DataDir().string() + remote_ + " " + args;
    if (!script.empty()) {
      std::ofstream(dir_ / "run.script") << script;
      cmd += " --script " + (dir_ / "run.script").string();
    }
    cmd += " >" + (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
  }

  fs::path dir_;
  std::string remote_;
};

}  // namespace vialyn_run
