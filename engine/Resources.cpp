#include "engine/Resources.h"

#include <SDL2/SDL.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/DataRoot.h"
#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
struct State {
  std::string root;
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
};
State& S() {
  static State s;
  return s;
}

std::string DefaultRoot() {
  if (const char* env = std::getenv("VIALYN_RESOURCES"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    const fs::path found = DataRootNear(base);
    SDL_free(base);
    if (!found.empty()) return found.string();
  }
  return "data";
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct DirEntry {
  std::string name;
  bool dir = false, file = false;
};
// One folder's listing by lower-cased name. Kept while the folder's modification time stands still, so a
// lookup costs a stat instead of a walk through the folder for every suffix tried. A folder changed
// shortly before it was listed is listed again each time: its clock ticks too coarsely to show a change
// made within the same tick.
struct Stamp {
  int64_t sec = 0;
  long nsec = 0;
  bool operator==(const Stamp& o) const { return sec == o.sec && nsec == o.nsec; }
  bool operator<(const Stamp& o) const { return sec < o.sec || (sec == o.sec && nsec < o.nsec); }
};
// A folder's modification time, from the one stat that also says it is a folder.
bool FolderStamp(const std::string& dir, Stamp& out) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
#ifdef __APPLE__
  out = {static_cast<int64_t>(st.st_mtimespec.tv_sec), st.st_mtimespec.tv_nsec};
#else
  out = {static_cast<int64_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
#endif
  return true;
}
struct DirIndex {
  Stamp stamp;
  bool settled = false;
  std::unordered_map<std::string, std::vector<DirEntry>> byLower;  // each list sorted by name
};
std::unordered_map<std::string, DirIndex>& Indexes() {
  static std::unordered_map<std::string, DirIndex> indexes;
  return indexes;
}

// A name inside a folder, joined as a filesystem path joins it.
std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + '/' + name;
}

// Lookups run at start-up and on every new picture: paths are kept as plain text and the folder is read
// with readdir, whose entry type saves a stat for everything but links and unknown kinds.
const DirIndex* IndexOf(const std::string& dir) {
  Stamp stamp;
  const bool isDir = FolderStamp(dir, stamp);
  auto& all = Indexes();
  const std::string& key = dir;
  if (!isDir) {
    all.erase(key);
    return nullptr;
  }
  auto it = all.find(key);
  if (it != all.end() && it->second.settled && it->second.stamp == stamp) return &it->second;
  DirIndex index;
  index.stamp = stamp;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  index.settled = stamp < Stamp{static_cast<int64_t>(now.tv_sec) - 2, now.tv_nsec};
  if (DIR* folder = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(folder)) {
      DirEntry d{e->d_name};
      if (d.name == "." || d.name == "..") continue;
      if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
        // As a listing's entry says: a link counts as what it points to.
        struct stat st {};
        if (::stat(Join(dir, d.name).c_str(), &st) == 0) {
          d.dir = S_ISDIR(st.st_mode);
          d.file = S_ISREG(st.st_mode);
        }
      } else {
        d.dir = e->d_type == DT_DIR;
        d.file = e->d_type == DT_REG;
      }
      index.byLower[Lower(d.name)].push_back(std::move(d));
    }
    ::closedir(folder);
  }
  for (auto& [lower, list] : index.byLower)
    std::sort(list.begin(), list.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return &(all[key] = std::move(index));
}

// Entries of dir named like name: the exact name first, then those differing only in case.
std::vector<const DirEntry*> Entries(const DirIndex& index, const std::string& name) {
  std::vector<const DirEntry*> out;
  auto it = index.byLower.find(Lower(name));
  if (it == index.byLower.end()) return out;
  for (auto& e : it->second)
    if (e.name == name) out.push_back(&e);
  for (auto& e : it->second)
    if (e.name != name) out.push_back(&e);
  return out;
}

std::optional<std::string> Search(const std::string& dir, const std::vector<std::string>& parts, size_t i);

// The listed order decides between files of one name; sounds come last.
const char* kSuffixes[] = {"", ".json", ".txt", ".tsv", ".png", ".svg", ".wav", ".ogg", ".mp3"};
}  // namespace

void Resources::SetRoot(std::string dir) {
  S().root = std::move(dir);
  S().textures.clear();
  Indexes().clear();
}

const std::string& Resources::Root() {
  if (S().root.empty()) S().root = DefaultRoot();
  return S().root;
}

std::optional<std::string> Resources::Resolve(std::string_view path) {
  // Split into parts; anything that could climb out of the root names no resource.
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : path) {
    if (ch == '/' || ch == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  if (parts.empty()) return std::nullopt;
  for (auto& p : parts)
    if (p == ".." || p == "." || p.find('\0') != std::string::npos) return std::nullopt;
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return std::nullopt;

  return Search(Root(), parts, 0);
}

namespace {
std::optional<std::string> Search(const std::string& dir, const std::vector<std::string>& parts, size_t i) {
  const DirIndex* index = IndexOf(dir);
  if (!index) return std::nullopt;
  if (i + 1 == parts.size()) {
    for (const char* suf : kSuffixes)
      for (const DirEntry* f : Entries(*index, parts[i] + suf))
        if (f->file) return Join(dir, f->name);
    return std::nullopt;
  }
  // Folders that differ only in case are all tried, so "Config/Gem" finds config/ or Config/. The
  // entries are copied: a deeper search may rebuild this folder's index.
  std::vector<std::string> dirs;
  for (const DirEntry* d : Entries(*index, parts[i]))
    if (d->dir) dirs.push_back(d->name);
  for (auto& d : dirs)
    if (auto hit = Search(Join(dir, d), parts, i + 1)) return hit;
  return std::nullopt;
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // A byte-order mark would make the first key or cell unreadable.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto text = LoadText(path);
  if (!text) {
    Log::Error("resource not found: " + std::string(path));
    return std::nullopt;
  }
  nlohmann::json j;
  std::string error;
  if (!ParseJsonBounded(*text, j, error, kJsonFileMaxBytes)) {
    Log::Error("resource " + std::string(path) + " is not valid JSON: " + error);
    return std::nullopt;
  }
  return j;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
  std::string key(path);
  auto it = S().textures.find(key);
  if (it != S().textures.end()) return it->second;
  auto file = Resolve(path);
  std::shared_ptr<Texture> tex;
  if (file) tex = Texture::FromFile(*file);
  if (!tex) Log::Error("picture not found or unreadable: " + key);
  S().textures[key] = tex;  // a miss is cached too, so a missing picture is reported once
  return tex;
}

void Resources::ClearCache() { S().textures.clear(); }

void Resources::ResetForTests() {
  S().root.clear();
  S().textures.clear();
  Indexes().clear();
}

}  // namespace eng
