/*
 * Implements the generate, solve, check and stats commands of the level tool. Each parses its
 * options, reports a usage error before doing any work, and then leaves the real work to the
 * generator, the solver or the set loader and checker. Results go to out, while error messages and
 * progress go to err, so the JSON of solve and stats can be piped on. The exit code separates bad
 * input from a run that finished with a negative result. The commands share no state except
 * through the level files on disk.
 */
#include "tools/Commands.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/DataRoot.h"
#include "rules/LevelCheck.h"
#include "tools/ContentCheck.h"
#include "tools/Generator.h"
#include "tools/HostFolder.h"

namespace levels {

using nlohmann::json;

namespace {

// Position 0 holds the command's name, so the folder is at position 1. Without one, the data root
// found near the executable is used, and failing that "data" under the working directory.
std::filesystem::path DataDirArg(const Options& o) {
  if (o.positional.size() > 1) return o.positional[1];
  const std::filesystem::path found = eng::DataRootNear(eng::ExecutableDir());
  return found.empty() ? std::filesystem::path("data") : found;
}

// Replaces one level set in a data folder: old stage files out, then the map, then one file per
// stage. It prints its own errors to err. The map must have an entry for each stage at the same
// index, because the stage's file name comes from there.
bool WriteSet(const std::filesystem::path& dataDir, const std::string& mapResource, const LevelSet& set, std::ostream& err) {
  std::string error;
  const std::filesystem::path mapFile = dataDir / (mapResource + ".json");
  // Old stage files of this set go first, so a smaller set leaves nothing stale behind.
  std::error_code ec;
  // With the error code passed in, a folder that does not exist yet gives an empty loop instead of
  // an exception. Subfolders are not searched.
  for (const auto& entry : std::filesystem::directory_iterator(mapFile.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() == ".json" &&
        (name.rfind("stage_", 0) == 0 || name == "odd_year.json" || name == "even_year.json"))
      std::filesystem::remove(entry.path(), ec);
  }
  if (!WriteText(mapFile, MapToText(set.map), error)) {
    err << error << "\n";
    return false;
  }
  for (std::size_t i = 0; i < set.stages.size(); ++i)
    if (!WriteText(dataDir / (set.map.stages[i].url + ".json"), StageToText(set.stages[i]), error)) {
      err << error << "\n";
      return false;
    }
  return true;
}

// Each pour becomes an [origin, target] pair, so pours 0 to 3 and 2 to 0 give [[0,3],[2,0]].
json StepsJson(const std::vector<rules::Move>& moves) {
  json steps = json::array();
  for (const auto& m : moves) steps.push_back(json::array({m.origin, m.target}));
  return steps;
}

}  // namespace

// Writes the chosen sets either into a data folder (--out) or in the layout of a content host
// (--host-dir).
int RunGenerate(const Args& args, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {"seed", "count", "stage-size", "update-at", "out", "host-dir"}, {});
  GenerateOptions g;
  g.seed = static_cast<std::uint64_t>(o.Int("seed", 1, 0, 1LL << 62));
  g.count = static_cast<int>(o.Int("count", 0, 1, 5000));
  g.stageSize = static_cast<int>(o.Int("stage-size", 0, 1, 1000));
  g.updateAt = o.Get("update-at", g.updateAt);
  // Needs the command and a set name, and exactly one destination: the two Has() results are equal
  // when both or neither are given.
  if (o.error.empty() && (o.positional.size() != 2 || o.Has("out") == o.Has("host-dir")))
    o.error = "usage: vialyn-levels generate normal|specified|daily|all --out DATADIR | --host-dir DIR [--seed N] [--count N] [--stage-size N] [--update-at MS]";
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }
  const std::string which = o.positional[1];
  if (which != "normal" && which != "specified" && which != "daily" && which != "all") {
    err << "unknown level set \"" << which << "\" (normal, specified, daily or all)\n";
    return kExitBadInput;
  }
  // Progress goes to err, which keeps out for the summary line of each set.
  g.progress = [&](const std::string& line) { err << line << "\n"; };
  // A content host carries the downloadable sets only.
  const bool host = o.Has("host-dir");
  if (host && which == "daily") {
    err << "the daily levels are not downloaded; a host folder takes normal or specified\n";
    return kExitBadInput;
  }
  // Checked for a host folder only, and before generating, so a bad value does not cost a long
  // run.
  if (host && !IsHostVersion(g.updateAt)) {
    err << "--update-at must be a number (it names the stage folder): \"" << g.updateAt << "\"\n";
    return kExitBadInput;
  }
  const std::filesystem::path dir = host ? o.Get("host-dir") : o.Get("out");
  // Makes and writes one set. True also means that the set was not asked for, so the chain of
  // calls below goes on to the next one.
  auto make = [&](const std::string& name, SetKind kind, LevelSet (*fn)(const GenerateOptions&)) {
    if (which != name && which != "all") return true;
    // "daily" by name was refused above; this quietly leaves it out when "all" is written to a
    // host folder.
    if (host && kind == SetKind::Daily) return true;
    // The set is complete in memory before WriteSet deletes the old files.
    const LevelSet set = fn(g);
    std::string error;
    // WriteHostSet hands its message back in error, whereas WriteSet has already printed it and
    // leaves error empty. The test below avoids an empty line.
    if (host ? !WriteHostSet(dir, kind, set, error) : !WriteSet(dir, MapResourceOf(kind), set, err)) {
      if (!error.empty()) err << error << "\n";
      return false;
    }
    std::size_t n = 0;
    for (const auto& s : set.stages) n += s.levels.size();
    out << (host ? (dir / HostSetName(kind) / "mapdata.json").string() : std::string(MapResourceOf(kind))) << ": "
        << set.stages.size() << " stages, " << n << " levels\n";
    return true;
  };
  // Stops at the first set that fails; sets written before it stay on disk.
  if (!make("normal", SetKind::Normal, GenerateNormal) || !make("specified", SetKind::Specified, GenerateSpecified) ||
      !make("daily", SetKind::Daily, GenerateDaily))
    return kExitFailed;
  return kExitOk;
}

// Solves one level from a file or standard input and prints one JSON object. A level without a
// solution found still gets its JSON, but the exit code is kExitFailed.
int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {"seconds", "states"}, {"quick"});
  rules::SolveOptions so;
  so.maxSeconds = o.Real("seconds", 10.0, 0.001, 3600);
  so.maxStates = o.Int("states", so.maxStates, 1000, 50'000'000);
  // One --states number sets both limits of the search.
  so.maxExpanded = so.maxStates;
  so.shortest = !o.Has("quick");
  if (o.error.empty() && o.positional.size() != 2) o.error = "usage: vialyn-levels solve FILE|- [--seconds S] [--states N] [--quick]";
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }
  std::string text, error;
  if (o.positional[1] == "-") {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (!ReadText(o.positional[1], text, error)) {
    err << error << "\n";
    return kExitBadInput;
  }
  auto level = ParseLevel(text, error);
  if (!level) {
    err << "bad level: " << error << "\n";
    return kExitBadInput;
  }
  // The tubes are checked before a Board is built from them. The solver can still refuse the
  // board, which is handled below as bad input too.
  if (std::string e = rules::CheckLevel(level->tubes); !e.empty()) {
    err << "bad level: " << e << "\n";
    return kExitBadInput;
  }
  const rules::Board board = rules::Board::FromLevel(level->tubes);
  const rules::SolveResult r = rules::Solve(board, so);
  if (r.status == rules::SolveStatus::Invalid) {
    err << "bad level: " << r.error << "\n";
    return kExitBadInput;
  }
  json j{{"status", rules::StatusName(r.status)}, {"pours", r.Length()}, {"lower_bound", r.lowerBound},
         {"steps", StepsJson(r.moves)}, {"expanded", r.expanded}, {"seconds", r.seconds}};
  if (!level->puzzleId.empty()) j["puzzle_id"] = level->puzzleId;
  out << j.dump() << "\n";
  return r.HasSolution() ? kExitOk : kExitFailed;
}

// Checks all three sets even if an early one fails, so one run reports everything.
int RunCheck(const Args& args, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {}, {"verbose"});
  if (o.error.empty() && o.positional.size() > 2) o.error = "usage: vialyn-levels check [DATADIR] [--verbose]";
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }
  const auto dir = DataDirArg(o);
  // One collection of ids is passed to all three calls instead of starting again for each set.
  std::set<std::string> ids;
  int levelsTotal = 0, failedTotal = 0;
  for (SetKind kind : {SetKind::Normal, SetKind::Specified, SetKind::Daily}) {
    const SetReport r = CheckSet(dir, kind, ids);
    // Without --verbose at most 20 faults are listed per set: 45 faults print 20 lines and "... 25
    // more". The totals use r.failed, so shortening the list does not change the exit code.
    const std::size_t shown = o.Has("verbose") ? r.faults.size() : std::min<std::size_t>(r.faults.size(), 20);
    for (std::size_t i = 0; i < shown; ++i) out << "  " << r.mapResource << ": " << r.faults[i] << "\n";
    if (shown < r.faults.size()) out << "  " << r.mapResource << ": ... " << (r.faults.size() - shown) << " more\n";
    out << r.mapResource << ": " << r.stages << " stages, " << r.levels << " levels, " << r.failed << " failed\n";
    levelsTotal += r.levels;
    failedTotal += r.failed;
  }
  out << levelsTotal << " levels, " << failedTotal << " failed\n";
  return failedTotal > 0 ? kExitFailed : kExitOk;
}

// Prints one JSON object with the level count of each set and, under "curve", a row of averages
// per stage. Load faults are reported and make the exit code kExitFailed, but whatever was loaded
// is still measured.
int RunStats(const Args& args, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {"seconds"}, {"solve"});
  const double seconds = o.Real("seconds", 0.5, 0.001, 60);
  if (o.error.empty() && o.positional.size() > 2) o.error = "usage: vialyn-levels stats [DATADIR] [--solve [--seconds S]]";
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }
  const auto dir = DataDirArg(o);
  json result = json::object();
  json curves = json::object();
  const std::pair<SetKind, const char*> kinds[] = {
      {SetKind::Normal, "normal"}, {SetKind::Specified, "specified"}, {SetKind::Daily, "daily"}};
  int faults = 0;
  for (const auto& [kind, name] : kinds) {
    std::vector<std::string> loadFaults;
    const LoadedSet set = LoadSet(dir, kind, loadFaults);
    for (const auto& f : loadFaults) err << MapResourceOf(kind) << ": " << f << "\n";
    faults += static_cast<int>(loadFaults.size());
    int count = 0;
    json curve = json::array();
    for (std::size_t s = 0; s < set.stages.size(); ++s) {
      const Stage& st = set.stages[s];
      double colours = 0, length = 0, bound = 0, gap = 0, score = 0, expanded = 0, deadEnds = 0;
      int shortest = 0;
      for (const Level& l : st.levels) {
        const rules::Board b = rules::Board::FromLevel(l.tubes);
        rules::SolveResult r;
        // Without --solve the stored steps stand in for a solver's answer, and only the cheap
        // block bound is computed.
        r.lowerBound = rules::BlockLowerBound(b);
        r.moves = l.steps;
        if (o.Has("solve")) {
          rules::SolveOptions so;
          so.maxSeconds = seconds;
          const rules::SolveResult solved = rules::Solve(b, so);
          r.expanded = solved.expanded;
          r.deadEnds = solved.deadEnds;
          // The solver's answer replaces the stored one only if it is no longer. With 30 stored
          // pours, an answer of 32 is dropped, while one of 30 is taken for the status that comes
          // with it. The expanded and dead-end counts are kept in both cases.
          if (solved.HasSolution() && solved.Length() <= r.Length()) {
            r.status = solved.status;
            r.moves = solved.moves;
          }
        }
        const Difficulty d = Measure(b, r);
        colours += d.colours;
        length += d.length;
        bound += d.lowerBound;
        gap += d.gap;
        score += d.score;
        expanded += static_cast<double>(d.expanded);
        deadEnds += static_cast<double>(d.deadEnds);
        shortest += d.shortest ? 1 : 0;
      }
      // At least 1, so a stage without levels gives a row of zeros instead of dividing by zero.
      const double n = std::max<std::size_t>(1, st.levels.size());
      json row{{"stage", set.map.stages[s].stageId}, {"levels", st.levels.size()},
               {"colours", colours / n}, {"pours", length / n}, {"lower_bound", bound / n},
               {"gap", gap / n}, {"score", score / n}};
      if (o.Has("solve")) {
        row["expanded"] = expanded / n;
        row["dead_ends"] = deadEnds / n;
        // A count of levels, unlike the averages around it.
        row["shortest"] = shortest;
      }
      curve.push_back(row);
      count += static_cast<int>(st.levels.size());
    }
    result[name] = count;
    curves[name] = curve;
  }
  result["curve"] = curves;
  out << result.dump() << "\n";
  return faults > 0 ? kExitFailed : kExitOk;
}

}  // namespace levels
