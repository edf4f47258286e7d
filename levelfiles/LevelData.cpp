#include "levelfiles/LevelData.h"

#include <stdexcept>

#include "engine/JsonSafe.h"

using nlohmann::json;

namespace {

// A member that is absent or null keeps the field's value; any other kind must fit exactly.
template <class T>
void Read(const json& j, const char* name, T& field) {
  eng::ReadMember(j, name, field);
}

// Matters for nested elements: ParseRecord checks only the outermost value, so a bare number among
// a stage's levels is caught here.
void RequireObject(const json& j, const char* what) {
  if (!j.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
}

}  // namespace

void to_json(json& j, const LevelData& v) {
  j = json{{"puzzle_id", v.puzzle_id}, {"tubes", v.tubes}, {"steps", v.steps}};
}
void from_json(const json& j, LevelData& v) {
  RequireObject(j, "level");
  Read(j, "puzzle_id", v.puzzle_id);
  Read(j, "tubes", v.tubes);
  Read(j, "steps", v.steps);
}

void to_json(json& j, const StageDesc& v) {
  j = json{{"stage_id", v.stage_id}, {"level_count", v.level_count}, {"url", v.url}};
}
void from_json(const json& j, StageDesc& v) {
  RequireObject(j, "stage entry");
  Read(j, "stage_id", v.stage_id);
  Read(j, "level_count", v.level_count);
  Read(j, "url", v.url);
}

void to_json(json& j, const MapData& v) { j = json{{"update_at", v.update_at}, {"stages", v.stages}}; }
void from_json(const json& j, MapData& v) {
  RequireObject(j, "map");
  Read(j, "update_at", v.update_at);
  Read(j, "stages", v.stages);
}

void to_json(json& j, const StageData& v) { j = json{{"stage_id", v.stage_id}, {"levels", v.levels}}; }
void from_json(const json& j, StageData& v) {
  RequireObject(j, "stage");
  Read(j, "stage_id", v.stage_id);
  Read(j, "levels", v.levels);
}

namespace levelfiles {
namespace {

// A cursor over the plain form; every read answers false at the first byte outside it.
struct PlainReader {
  const char* p;
  const char* end;

  void Space() {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }
  bool Take(char c) {
    Space();
    if (p == end || *p != c) return false;
    ++p;
    return true;
  }
  bool Text(std::string& out) {
    if (!Take('"')) return false;
    const char* start = p;
    while (p != end && *p != '"') {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c < 0x20 || c > 0x7E || c == '\\') return false;
      ++p;
    }
    if (p == end) return false;
    out.assign(start, p);
    ++p;
    return true;
  }
  // Digits without a sign, a fraction, an exponent or a leading zero: exactly an int of the same value.
  bool Whole(int& out) {
    Space();
    const char* start = p;
    int v = 0;
    while (p != end && *p >= '0' && *p <= '9' && p - start < 9) v = v * 10 + (*p++ - '0');
    const auto digits = p - start;
    if (digits == 0 || (digits > 1 && *start == '0')) return false;
    if (p != end && (*p == '.' || *p == 'e' || *p == 'E' || (*p >= '0' && *p <= '9'))) return false;
    out = v;
    return true;
  }
  template <class F>
  bool List(F&& item) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!item()) return false;
    } while (Take(','));
    return Take(']');
  }
  bool Numbers(std::vector<std::vector<int>>& out) {
    return List([&] {
      std::vector<int>& row = out.emplace_back();
      return List([&] { return Whole(row.emplace_back()); });
    });
  }
  // An object whose members are all named in `names`, each at most once; `member(i)` reads the i-th.
  template <size_t N, class F>
  bool Object(const char* const (&names)[N], F&& member) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    bool seen[N] = {};
    std::string key;
    do {
      if (!Text(key) || !Take(':')) return false;
      size_t i = 0;
      while (i < N && key != names[i]) ++i;
      if (i == N || seen[i]) return false;
      seen[i] = true;
      if (!member(i)) return false;
    } while (Take(','));
    return Take('}');
  }
};

// The plain form nests a stage five containers deep: the general parser's bound lets that through.
static_assert(eng::kJsonMaxDepth >= 5);

}  // namespace

bool ReadPlainStage(std::string_view text, StageData& out) {
  PlainReader r{text.data(), text.data() + text.size()};
  static const char* const kStage[] = {"stage_id", "levels"};
  static const char* const kLevel[] = {"puzzle_id", "tubes", "steps"};
  StageData stage;
  const bool read = r.Object(kStage, [&](size_t i) {
    if (i == 0) return r.Text(stage.stage_id);
    return r.List([&] {
      LevelData& level = stage.levels.emplace_back();
      return r.Object(kLevel, [&](size_t k) {
        if (k == 0) return r.Text(level.puzzle_id);
        return r.Numbers(k == 1 ? level.tubes : level.steps);
      });
    });
  });
  if (!read) return false;
  r.Space();
  if (r.p != r.end) return false;
  out = std::move(stage);
  return true;
}

}  // namespace levelfiles
