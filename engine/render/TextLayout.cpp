#include "engine/render/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace eng::text {

namespace {
enum class Script { Latin, Arabic, Hebrew, Thai };

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: cannot start the font engine: ") + TTF_GetError());
    return false;
  }
  return true;
}

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else { ++i; out.push_back(0xFFFD); continue; }
    if (i + n > s.size()) { out.push_back(0xFFFD); break; }
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

Script ScriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  if (c >= 0x0590 && c <= 0x05FF) return Script::Hebrew;
  if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
  return Script::Latin;
}

// The script a run is shaped in: the first letter that is not Latin decides; digits and spaces follow.
Script RunScript(const std::u32string& s) {
  for (char32_t c : s)
    if (ScriptOf(c) != Script::Latin) return ScriptOf(c);
  return Script::Latin;
}

// Marks that steer the bidi algorithm; they have no glyph and are dropped once the runs are ordered.
bool IsBidiControl(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool HasRtl(const std::u32string& s) {
  for (char32_t c : s)
    if (ScriptOf(c) == Script::Arabic || ScriptOf(c) == Script::Hebrew || c == 0x200F || c == 0x202B ||
        c == 0x202E || c == 0x2067)
      return true;
  return false;
}

std::string FamilyFor(Script s, const std::string& latin) {
  switch (s) {
    case Script::Arabic: return "Noto Sans Arabic";
    case Script::Hebrew: return "Noto Sans Hebrew";
    case Script::Thai: return "Noto Sans Thai";
    default: return latin;
  }
}

// One open font per family, weight and outline; its size is switched per request (no reopening while a
// label's size animates).
TTF_Font* Font(const std::string& family, bool bold, int px, int outline) {
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0;
    bool failed = false;
  };
  static std::map<std::tuple<std::string, bool, int>, Open> cache;
  px = std::max(1, px);
  Open& o = cache[std::make_tuple(family, bold, outline)];
  if (o.failed) return nullptr;
  if (!o.font) {
    if (!EnsureTtf()) return nullptr;
    std::string file = FontFile(family, bold);
    o.font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
    if (!o.font) {
      o.failed = true;
      Log::Error("text: no font for " + family + (file.empty() ? "" : std::string(": ") + TTF_GetError()));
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

struct Run {
  std::u32string text;
  bool rtl = false;
};

// Visual runs of one line (left to right on screen).
std::vector<Run> VisualRuns(const std::u32string& line) {
  if (!HasRtl(line)) return {Run{line, false}};
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  FriBidiStrIndex n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
    return {Run{line, true}};
  // Logical runs of equal level, then reorder them (rule L2: reverse from the highest level down).
  struct LRun {
    std::u32string text;
    int level;
  };
  std::vector<LRun> runs;
  for (size_t i = 0; i < line.size(); ++i) {
    if (runs.empty() || runs.back().level != levels[i]) runs.push_back({{}, levels[i]});
    runs.back().text += line[i];
  }
  int maxLevel = 0, minOdd = 1000;
  for (auto& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level % 2) minOdd = std::min(minOdd, r.level);
  }
  for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level >= lvl) {
        size_t j = i;
        while (j < runs.size() && runs[j].level >= lvl) ++j;
        std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
      } else {
        ++i;
      }
    }
  }
  std::vector<Run> out;
  for (auto& r : runs) {
    std::u32string t;
    for (char32_t c : r.text)
      if (!IsBidiControl(c)) t += c;
    if (!t.empty()) out.push_back({t, (r.level % 2) == 1});
  }
  return out;
}

// A run cut further where its script's font lacks a glyph (digits in a Thai line): that part is drawn
// with the Latin font. Pieces come in screen order.
struct Piece {
  std::u32string text;
  bool rtl = false;
  Script script = Script::Latin;
  std::string family;
};

std::vector<Piece> Pieces(const TextRequest& req, const std::u32string& line) {
  std::vector<Piece> out;
  for (auto& r : VisualRuns(line)) {
    Script s = RunScript(r.text);
    std::string primary = FamilyFor(s, req.family);
    TTF_Font* pf = Font(primary, req.bold, req.pixelSize, 0);
    std::vector<Piece> logical;
    for (char32_t c : r.text) {
      bool own = s == Script::Latin || !pf || TTF_GlyphIsProvided32(pf, c);
      Script ps = own ? s : Script::Latin;
      if (logical.empty() || logical.back().script != ps) logical.push_back({{}, r.rtl, ps, own ? primary : req.family});
      logical.back().text += c;
    }
    // Inside a right-to-left run the pieces appear in reverse order on screen.
    if (r.rtl) std::reverse(logical.begin(), logical.end());
    for (auto& p : logical) out.push_back(std::move(p));
  }
  return out;
}

TTF_Font* PieceFont(const TextRequest& req, const Piece& p, int outline) {
  return Font(p.family, req.bold, req.pixelSize, outline);
}

void Prepare(TTF_Font* f, const Piece& p) {
  TTF_SetFontDirection(f, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  Script s = p.script;
  const char* tag = s == Script::Arabic ? "Arab" : s == Script::Hebrew ? "Hebr" : s == Script::Thai ? "Thai" : "Latn";
  TTF_SetFontScriptName(f, tag);
}

int PieceWidth(const TextRequest& req, const Piece& p) {
  TTF_Font* f = PieceFont(req, p, 0);
  if (!f) return 0;
  Prepare(f, p);
  int w = 0, h = 0;
  TTF_SizeUTF8(f, Encode(p.text).c_str(), &w, &h);
  return w;
}

int LineWidth(const TextRequest& req, const std::u32string& line) {
  int w = 0;
  for (auto& p : Pieces(req, line)) w += PieceWidth(req, p);
  return w;
}

// Ascent and height of a line: the largest among its fonts, so mixed scripts share one baseline.
void LineMetrics(const TextRequest& req, const std::vector<Piece>& pieces, int& ascent, int& height) {
  TTF_Font* base = Font(req.family, req.bold, req.pixelSize, 0);
  ascent = base ? TTF_FontAscent(base) : req.pixelSize;
  height = base ? TTF_FontLineSkip(base) : req.pixelSize;
  int descent = height - ascent;
  for (auto& p : pieces)
    if (TTF_Font* f = PieceFont(req, p, 0)) {
      ascent = std::max(ascent, TTF_FontAscent(f));
      descent = std::max(descent, TTF_FontLineSkip(f) - TTF_FontAscent(f));
    }
  height = ascent + descent;
}

bool IsBreakable(char32_t c) { return c >= 0x2E80; }  // CJK and beyond: any character boundary may break

// Greedy word wrap; a word wider than the line is cut between characters.
std::vector<std::u32string> Lines(const TextRequest& req) {
  std::vector<std::u32string> out;
  std::u32string all = Decode(req.text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t nl = all.find(U'\n', start);
    std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (!para.empty() && para.back() == U'\r') para.pop_back();
    if (req.wrapWidth <= 0 || LineWidth(req, para) <= req.wrapWidth) {
      out.push_back(para);
    } else {
      std::u32string cur;
      size_t i = 0;
      while (i < para.size()) {
        // Next token: a word with its trailing space, or a single breakable character.
        size_t j = i;
        if (IsBreakable(para[j])) {
          ++j;
        } else {
          while (j < para.size() && para[j] != U' ' && !IsBreakable(para[j])) ++j;
          while (j < para.size() && para[j] == U' ') ++j;
        }
        std::u32string token = para.substr(i, j - i);
        std::u32string trial = cur + token;
        std::u32string trimmed = trial;
        while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
        if (cur.empty() || LineWidth(req, trimmed) <= req.wrapWidth) {
          cur = trial;
          // A single over-long word: cut it where it stops fitting.
          std::u32string t2 = cur;
          while (!t2.empty() && t2.back() == U' ') t2.pop_back();
          if (LineWidth(req, t2) > req.wrapWidth && t2.size() > 1) {
            size_t k = 1;
            while (k < t2.size() && LineWidth(req, t2.substr(0, k + 1)) <= req.wrapWidth) ++k;
            out.push_back(t2.substr(0, k));
            cur = cur.substr(k);
          }
        } else {
          while (!cur.empty() && cur.back() == U' ') cur.pop_back();
          out.push_back(cur);
          cur = token;
        }
        i = j;
      }
      while (!cur.empty() && cur.back() == U' ') cur.pop_back();
      if (!cur.empty()) out.push_back(cur);
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return out;
}

SDL_Surface* RenderPiece(const TextRequest& req, const Piece& p, int outline, SDL_Color color) {
  TTF_Font* f = PieceFont(req, p, outline);
  if (!f) return nullptr;
  Prepare(f, p);
  std::string utf8 = Encode(p.text);
  if (utf8.empty()) return nullptr;
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, utf8.c_str(), color);
  if (!surf) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surf);
  return conv;
}
}  // namespace

std::string FontFile(const std::string& family, bool bold) {
  static std::map<std::pair<std::string, bool>, std::string> cache;
  auto key = std::make_pair(family, bold);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string file;
  if (FcInit()) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  cache[key] = file;
  return file;
}

std::vector<VisualRun> VisualRunsOf(const std::string& line) {
  std::vector<VisualRun> out;
  for (auto& r : VisualRuns(Decode(line))) out.push_back({Encode(r.text), r.rtl});
  return out;
}

bool Measure(const TextRequest& req, int& w, int& h) {
  w = h = 0;
  if (req.text.empty()) return true;
  if (!Font(req.family, req.bold, req.pixelSize, 0)) return false;
  for (auto& l : Lines(req)) {
    auto pieces = Pieces(req, l);
    int lw = 0;
    for (auto& p : pieces) lw += PieceWidth(req, p);
    int asc = 0, lh = 0;
    LineMetrics(req, pieces, asc, lh);
    w = std::max(w, lw);
    h += lh;
  }
  w += 2 * req.outline;
  h += 2 * req.outline;
  return true;
}

SDL_Surface* Render(const TextRequest& req) {
  if (req.text.empty()) return nullptr;
  if (!Font(req.family, req.bold, req.pixelSize, 0)) return nullptr;
  struct Line {
    std::vector<Piece> pieces;
    std::vector<SDL_Surface*> fill, edge;
    std::vector<int> ascents;
    int width = 0, ascent = 0, height = 0;
  };
  int o = req.outline;
  std::vector<Line> lines;
  int W = 1, H = 2 * o;
  for (auto& text : Lines(req)) {
    Line ln;
    ln.pieces = Pieces(req, text);
    LineMetrics(req, ln.pieces, ln.ascent, ln.height);
    for (auto& p : ln.pieces) {
      SDL_Surface* s = RenderPiece(req, p, 0, {255, 255, 255, 255});
      ln.fill.push_back(s);
      ln.edge.push_back(o > 0 ? RenderPiece(req, p, o, {0, 0, 0, 255}) : nullptr);
      TTF_Font* f = PieceFont(req, p, 0);
      ln.ascents.push_back(f ? TTF_FontAscent(f) : ln.ascent);
      if (s) ln.width += s->w;
    }
    W = std::max(W, ln.width + 2 * o);
    H += ln.height;
    lines.push_back(std::move(ln));
  }
  H = std::max(H, 1);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    SDL_FillRect(out, nullptr, 0);
    int top = 0;
    for (auto& ln : lines) {
      int x = req.align == 1 ? (W - 2 * o - ln.width) / 2 : req.align == 2 ? (W - 2 * o - ln.width) : 0;
      for (size_t k = 0; k < ln.fill.size(); ++k) {
        SDL_Surface* s = ln.fill[k];
        if (!s) continue;
        int y = top + (ln.ascent - ln.ascents[k]);  // shared baseline
        if (SDL_Surface* e = ln.edge[k]) {
          // Blended: outlines spill into their neighbours' space; being black they lose nothing over transparency.
          SDL_SetSurfaceBlendMode(e, SDL_BLENDMODE_BLEND);
          SDL_Rect de{x, y, e->w, e->h};
          SDL_BlitSurface(e, nullptr, out, &de);
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        } else {
          // Pieces do not overlap: copy them so the transparent background does not darken the edges.
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        }
        SDL_Rect d{x + o, y + o, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &d);
        x += s->w;
      }
      top += ln.height;
    }
  }
  for (auto& ln : lines) {
    for (auto* s : ln.fill) SDL_FreeSurface(s);
    for (auto* s : ln.edge) SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace eng::text
