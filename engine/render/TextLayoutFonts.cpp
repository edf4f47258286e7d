#include "engine/render/TextLayoutFonts.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/render/TextLayoutFontCache.h"

namespace eng::text {

namespace {
// Only success is remembered, by SDL2_ttf itself; after a failed start the next OpenFont call that
// needs to open a font tries again.
bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: cannot start the font engine: ") + TTF_GetError());
    return false;
  }
  return true;
}

constexpr const char* kFontconfigMain = "/etc/fonts/fonts.conf";

// Fontconfig's default start reads some forty rule files (hinting, aliases, per-language preferences)
// that matter to neither the families the game asks for by name nor SDL2_ttf's drawing. The game
// takes the system's main file alone, for its font and cache folders, unless the user pointed
// fontconfig elsewhere; anything unexpected falls back to the default start.
enum class Start { Own, Default, Failed };
Start FontconfigStart() {
  static const Start start = [] {
    auto fallback = [] { return FcInit() == FcTrue ? Start::Default : Start::Failed; };
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")) return fallback();
    std::ifstream in(kFontconfigMain, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    const size_t include = text.find(">conf.d</include>");
    const size_t open = include == std::string::npos ? include : text.rfind("<include", include);
    if (open == std::string::npos) return fallback();
    text.erase(open, include + std::string(">conf.d</include>").size() - open);
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcFalse) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config))
      return Start::Own;  // kept for the life of the process, as the default one is
    if (config) FcConfigDestroy(config);
    return fallback();
  }();
  return start;
}

bool EnsureFontconfig() { return FontconfigStart() != Start::Failed; }

// What the answers of the game's own start depend on: its main file and every font folder it read
// (a font added or removed changes its folder), in a stable order.
const std::vector<std::string>& FontconfigReads() {
  static const std::vector<std::string> reads = [] {
    std::set<std::string> paths;
    for (FcStrList* list : {FcConfigGetConfigDirs(nullptr), FcConfigGetFontDirs(nullptr)}) {
      if (!list) continue;
      while (FcChar8* dir = FcStrListNext(list)) paths.insert(reinterpret_cast<char*>(dir));
      FcStrListDone(list);
    }
    std::vector<std::string> out{kFontconfigMain};
    out.insert(out.end(), paths.begin(), paths.end());
    return out;
  }();
  return reads;
}

// The answers of earlier runs, in the player's data folder; none when no folder was chosen or the
// user points fontconfig elsewhere. Written at exit when this run found new ones.
FontAnswers* KeptAnswers() {
  struct Kept {
    std::optional<FontAnswers> answers;
    ~Kept() {
      if (answers) answers->Save();
    }
  };
  static Kept kept;
  static bool made = false;
  if (!made) {
    made = true;
    if (Paths::Chosen() && !std::getenv("FONTCONFIG_FILE") && !std::getenv("FONTCONFIG_PATH") &&
        !std::getenv("FONTCONFIG_SYSROOT")) {
      auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
      };
      std::string context = "fontconfig " + std::to_string(FcGetVersion()) + "\thome " + env("HOME") +
                            "\tdata " + env("XDG_DATA_HOME");
      kept.answers.emplace(Paths::InDataDir("fonts.cache"), std::move(context));
    }
  }
  return kept.answers ? &*kept.answers : nullptr;
}

// A fontconfig answer for the next runs; only the game's own start is described by what is watched.
void Keep(FontAnswers* kept, const std::string& key, const std::string& file) {
  if (kept && FontconfigStart() == Start::Own) kept->Put(key, file, FontconfigReads());
}

// SDL2_ttf reads a font file through small seeks and reads, about two thousand system calls for the
// first screen's two fonts; mapped into memory, the file is read in place. Mappings last the process.
SDL_RWops* FontBytes(const std::string& file) {
  struct Mapped {
    void* at = nullptr;
    size_t size = 0;
  };
  static std::map<std::string, Mapped> maps;
  Mapped& m = maps[file];
  if (!m.at) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
      void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) m = {p, static_cast<size_t>(st.st_size)};
    }
    if (fd >= 0) close(fd);
    if (!m.at) return SDL_RWFromFile(file.c_str(), "rb");
  }
  return SDL_RWFromConstMem(m.at, static_cast<int>(m.size));
}

// What fontconfig matches for a pattern, as a file; empty when the match fails `accept`.
template <class Accept>
std::string MatchFile(FcPattern* pat, bool bold, Accept accept) {
  // Takes over the pattern: it is destroyed here whatever the outcome, so callers must not use or
  // free it afterwards.
  std::string file;
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have run: the first applies the configured rules,
  // the second fills in fields still unset.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
    // The path belongs to the match, so it is copied into `file` before the match is destroyed.
    FcChar8* path = nullptr;
    if (accept(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

// The families tried first for a script, best first (the installed Noto families).
const std::vector<std::string>& ScriptFamilies(Script s) {
  static const std::vector<std::string> arabic = {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic"};
  static const std::vector<std::string> hebrew = {"Noto Sans Hebrew", "Noto Serif Hebrew"};
  static const std::vector<std::string> thai = {"Noto Sans Thai", "Noto Serif Thai", "Noto Looped Thai"};
  static const std::vector<std::string> none;
  switch (s) {
    case Script::Arabic: return arabic;
    case Script::Hebrew: return hebrew;
    case Script::Thai: return thai;
    default: return none;
  }
}

// After the label's own family, for Latin, Greek, Cyrillic and common characters.
const std::vector<std::string>& BaseFamilies() {
  static const std::vector<std::string> base = {"Noto Sans", "DejaVu Sans"};
  return base;
}

// Opening the font at `px` also switches the shared font to that size, so a font pointer held from
// an earlier OpenFont call may change size here.
bool Provides(const std::string& file, char32_t c, int px) {
  TTF_Font* f = OpenFont(file, px, 0);
  return f && TTF_GlyphIsProvided32(f, c);
}

// The font of one character: script families, the label's family, the base families, any font.
std::string FileFor(char32_t c, Script script, const std::string& family, bool bold, int px) {
  // Empty both when the family is not installed and when its font lacks this character, so either
  // case moves on to the next family.
  auto tryFamily = [&](const std::string& fam) {
    std::string file = FamilyFile(fam, bold);
    return !file.empty() && Provides(file, c, px) ? file : std::string();
  };
  for (auto& fam : ScriptFamilies(script))
    if (auto f = tryFamily(fam); !f.empty()) return f;
  if (auto f = tryFamily(family); !f.empty()) return f;
  for (auto& fam : BaseFamilies())
    if (auto f = tryFamily(fam); !f.empty()) return f;
  // Fontconfig's answer is checked against the opened font as well, because SDL2_ttf is what has
  // to supply the glyph.
  std::string any = FileCovering(c, bold);
  return !any.empty() && Provides(any, c, px) ? any : std::string();
}

// Which font has a glyph does not depend on the size: remembered per character, script and family.
const std::string& CachedFileFor(char32_t c, Script script, const std::string& family, bool bold, int px) {
  static std::unordered_map<std::string, std::unordered_map<uint64_t, std::string>> cache;
  // The low 8 bits hold script and weight, the rest the character. U+0627 in Arabic (enum value
  // 5), bold, gives 0x62700 | 10 | 1 = 0x6270B. The script may grow to 127 before it runs into the
  // character bits.
  uint64_t key = (static_cast<uint64_t>(c) << 8) | (static_cast<uint64_t>(script) << 1) | (bold ? 1u : 0u);
  auto& perFamily = cache[family];
  auto it = perFamily.find(key);
  // `px` matters only on a miss. The returned reference stays valid as the maps grow, since
  // unordered_map does not move its elements.
  if (it == perFamily.end()) it = perFamily.emplace(key, FileFor(c, script, family, bold, px)).first;
  return it->second;
}

// FontPieces skips these before any lookup, so no font needs a glyph for them and they cause no
// warning.
bool Invisible(char32_t c) { return c == 0x200B || c == 0x2060 || c == 0xFEFF || c == 0x00AD; }
}  // namespace

std::string FamilyFile(const std::string& family, bool bold) {
  static std::map<std::pair<std::string, bool>, std::string> cache;
  auto key = std::make_pair(family, bold);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string file;
  FontAnswers* kept = family.empty() ? nullptr : KeptAnswers();
  const std::string answer = std::string(bold ? "family bold " : "family regular ") + family;
  if (kept && kept->Find(answer, file)) {
    // known from an earlier run
  } else if (!family.empty() && EnsureFontconfig()) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // fontconfig always answers with some font; only the family asked for counts.
    file = MatchFile(pat, bold, [&](FcPattern* match) {
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
      return false;
    });
    Keep(kept, answer, file);
  }
  cache[key] = file;
  return file;
}

std::string FileCovering(char32_t c, bool bold) {
  static std::map<std::pair<char32_t, bool>, std::string> cache;
  auto key = std::make_pair(c, bold);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string file;
  FontAnswers* kept = KeptAnswers();
  char answer[40];
  std::snprintf(answer, sizeof answer, "covering %s U+%04X", bold ? "bold" : "regular", static_cast<unsigned>(c));
  if (kept && kept->Find(answer, file)) {
    // known from an earlier run
  } else if (EnsureFontconfig()) {
    FcPattern* pat = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, c);
    FcPatternAddCharSet(pat, FC_CHARSET, set);
    FcCharSetDestroy(set);
    file = MatchFile(pat, bold, [&](FcPattern* match) {
      FcCharSet* has = nullptr;
      return FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c);
    });
    Keep(kept, answer, file);
  }
  cache[key] = file;
  return file;
}

std::string BaseFile(const std::string& family, bool bold) {
  if (std::string file = FamilyFile(family, bold); !file.empty()) return file;
  for (const std::string& fam : BaseFamilies())
    if (std::string file = FamilyFile(fam, bold); !file.empty()) return file;
  return FileCovering(U'A', bold);
}

TTF_Font* OpenFont(const std::string& file, int px, int outline) {
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0;
    bool failed = false;
  };
  static std::map<std::pair<std::string, int>, Open> cache;
  if (file.empty()) return nullptr;
  px = std::max(1, px);
  Open& o = cache[std::make_pair(file, outline)];
  if (o.failed) return nullptr;
  if (!o.font) {
    if (!EnsureTtf()) return nullptr;
    o.font = TTF_OpenFontRW(FontBytes(file), 1, px);
    if (!o.font) {
      o.failed = true;
      Log::Error("text: cannot open font " + file + ": " + TTF_GetError());
      return nullptr;
    }
    o.size = px;
    TTF_SetFontHinting(o.font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(o.font, outline);
  }
  if (o.size != px) {
    TTF_SetFontSize(o.font, px);
    o.size = px;
  }
  return o.font;
}

std::vector<FontPiece> FontPieces(const ScriptRun& run, const std::string& family, bool bold, int px) {
  static std::set<char32_t> reported;
  std::vector<FontPiece> out;
  for (char32_t c : run.text) {
    if (c == U'\t') c = U' ';
    if (c < 0x20 || Invisible(c)) continue;
    // A combining mark stays with its base so the shaper can place it.
    bool mark = ScriptOf(c) == Script::Inherited && !out.empty();
    // A mark with nothing before it is looked up like any other character.
    std::string file = mark ? out.back().file : CachedFileFor(c, run.script, family, bold, px);
    if (file.empty()) {
      // One warning per character for the whole process, whatever the family or size.
      if (reported.insert(c).second) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
        Log::Warn(std::string("text: no installed font has ") + hex + "; left out");
      }
      continue;
    }
    // A new piece starts only when the file changes: if one font has "a" and "b" and another "c",
    // "abc" gives "ab" and "c".
    if (out.empty() || out.back().file != file) out.push_back({{}, run.script, file});
    out.back().text += c;
  }
  return out;
}

}  // namespace eng::text
