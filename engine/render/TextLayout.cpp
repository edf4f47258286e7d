#include "engine/render/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutFonts.h"
#include "engine/render/TextLayoutRuns.h"

namespace eng::text {

namespace {
struct Piece {
  std::u32string text;
  bool rtl = false;
  Script script = Script::Latin;
  std::string file;
};

TTF_Font* BaseFont(const TextRequest& req, int outline = 0) {
  return OpenFont(BaseFile(req.family, req.bold), req.pixelSize, outline);
}

// A line in screen order: bidi runs, then script runs, then font pieces; inside a right-to-left run
// the pieces appear in reverse order on screen.
std::vector<Piece> Pieces(const TextRequest& req, const std::u32string& line, bool rtlParagraph) {
  std::vector<Piece> out;
  for (auto& run : BidiRuns(line, rtlParagraph)) {
    std::vector<Piece> logical;
    for (auto& sr : ScriptRuns(run.text))
      for (auto& fp : FontPieces(sr, req.family, req.bold, req.pixelSize))
        logical.push_back({std::move(fp.text), run.rtl, fp.script, std::move(fp.file)});
    if (run.rtl) std::reverse(logical.begin(), logical.end());
    for (auto& p : logical) out.push_back(std::move(p));
  }
  return out;
}

TTF_Font* PieceFont(const TextRequest& req, const Piece& p, int outline) {
  TTF_Font* f = OpenFont(p.file, req.pixelSize, outline);
  if (!f) return nullptr;
  // Fonts are shared between pieces: direction and script are set for each use.
  TTF_SetFontDirection(f, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(f, ScriptTag(p.script));
  return f;
}

int PieceWidth(const TextRequest& req, const Piece& p) {
  TTF_Font* f = PieceFont(req, p, 0);
  int w = 0, h = 0;
  if (f) TTF_SizeUTF8(f, Encode(p.text).c_str(), &w, &h);
  return w;
}

int LineWidth(const TextRequest& req, const std::u32string& line, bool rtl) {
  int w = 0;
  for (auto& p : Pieces(req, line, rtl)) w += PieceWidth(req, p);
  return w;
}

// Ascent and height of a line: the largest among its fonts, so mixed scripts share one baseline.
void LineMetrics(const TextRequest& req, const std::vector<Piece>& pieces, int& ascent, int& height) {
  TTF_Font* base = BaseFont(req);
  ascent = base ? TTF_FontAscent(base) : req.pixelSize;
  height = base ? TTF_FontLineSkip(base) : req.pixelSize;
  int descent = height - ascent;
  for (auto& p : pieces)
    if (TTF_Font* f = OpenFont(p.file, req.pixelSize, 0)) {
      ascent = std::max(ascent, TTF_FontAscent(f));
      descent = std::max(descent, TTF_FontLineSkip(f) - TTF_FontAscent(f));
    }
  height = ascent + descent;
}

// How far a sum of word widths may stray from the width of the words laid out together (pixels).
constexpr int kWrapSlack = 4;

bool IsBreakable(char32_t c) { return c >= 0x2E80; }  // CJK and beyond: any character boundary may break

// Whether a line may end before s[k] when a word has to be cut: never before a mark or a Thai
// following vowel, never after a Thai leading vowel.
bool CanCutBefore(const std::u32string& s, size_t k) {
  if (k == 0 || k >= s.size()) return true;
  char32_t c = s[k], prev = s[k - 1];
  if (ScriptOf(c) == Script::Inherited) return false;
  if ((c >= 0x0E30 && c <= 0x0E3A) || (c >= 0x0E45 && c <= 0x0E4E)) return false;
  if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) return false;
  if (prev >= 0x0E40 && prev <= 0x0E44) return false;
  return true;
}

// Marks where a line may break inside a run of words written without spaces (Thai); it has no width.
constexpr char32_t kZeroWidthSpace = 0x200B;

std::u32string TrimEnd(std::u32string s) {
  while (!s.empty() && (s.back() == U' ' || s.back() == kZeroWidthSpace)) s.pop_back();
  return s;
}

struct Line {
  std::u32string text;
  bool rtl = false;  // the paragraph's direction
};

// Greedy word wrap; a word wider than the line is cut between letters (not inside a cluster).
std::vector<Line> Lines(const TextRequest& req) {
  std::vector<Line> out;
  std::u32string all = Decode(req.text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t nl = all.find(U'\n', start);
    std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (!para.empty() && para.back() == U'\r') para.pop_back();
    const bool rtl = ParagraphIsRtl(para);
    auto fits = [&](const std::u32string& s) { return LineWidth(req, s, rtl) <= req.wrapWidth; };
    if (req.wrapWidth <= 0 || fits(para)) {
      out.push_back({para, rtl});
    } else {
      // Words are measured once each and their widths added up; only a line that comes within a few
      // pixels of the limit is measured whole (kerning and rounding across words).
      std::u32string cur;
      int curW = 0;  // trailing spaces included
      const int spaceW = LineWidth(req, U" ", rtl);
      // A word longer than the line: cut it where it stops fitting, as often as it takes.
      auto cutLongWord = [&]() {
        for (std::u32string t = TrimEnd(cur); t.size() > 1 && !fits(t); t = TrimEnd(cur)) {
          size_t k = 1;
          while (k < t.size() && fits(t.substr(0, k + 1))) ++k;
          while (k > 1 && !CanCutBefore(t, k)) --k;
          // A cluster wider than the line overflows it rather than being split.
          while (k < t.size() && !CanCutBefore(t, k)) ++k;
          out.push_back({t.substr(0, k), rtl});
          cur = cur.substr(k);
        }
        curW = LineWidth(req, cur, rtl);
      };
      size_t i = 0;
      while (i < para.size()) {
        // Next token: a word with its trailing space, or a single breakable character.
        size_t j = i;
        if (IsBreakable(para[j])) {
          ++j;
        } else {
          while (j < para.size() && para[j] != U' ' && para[j] != kZeroWidthSpace && !IsBreakable(para[j])) ++j;
          while (j < para.size() && (para[j] == U' ' || para[j] == kZeroWidthSpace)) ++j;
        }
        std::u32string token = para.substr(i, j - i);
        std::u32string word = TrimEnd(token);
        int wordW = LineWidth(req, word, rtl);
        if (!cur.empty()) {
          int total = curW + wordW;
          bool fitsNow = total <= req.wrapWidth - kWrapSlack ||
                         (total <= req.wrapWidth + kWrapSlack && fits(TrimEnd(cur + token)));
          if (!fitsNow) {
            out.push_back({TrimEnd(cur), rtl});
            cur.clear();
            curW = 0;
          }
        }
        cur += token;
        curW += wordW + spaceW * static_cast<int>(std::count(token.begin() + static_cast<std::ptrdiff_t>(word.size()), token.end(), U' '));
        if (wordW > req.wrapWidth) cutLongWord();
        i = j;
      }
      cur = TrimEnd(cur);
      if (!cur.empty()) out.push_back({cur, rtl});
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return out;
}

SDL_Surface* RenderPiece(const TextRequest& req, const Piece& p, int outline, SDL_Color color) {
  TTF_Font* f = PieceFont(req, p, outline);
  std::string utf8 = Encode(p.text);
  if (!f || utf8.empty()) return nullptr;
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, utf8.c_str(), color);
  if (!surf) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surf);
  return conv;
}
}  // namespace

std::string FontFile(const std::string& family, bool bold) { return FamilyFile(family, bold); }

std::vector<VisualRun> VisualRunsOf(const std::string& line) {
  std::u32string l = Decode(line);
  std::vector<VisualRun> out;
  for (auto& r : BidiRuns(l, ParagraphIsRtl(l))) out.push_back({Encode(r.text), r.rtl});
  return out;
}

namespace {
std::vector<DrawnPiece> Drawn(const TextRequest& req, const std::u32string& line, bool rtl) {
  std::vector<DrawnPiece> out;
  for (auto& p : Pieces(req, line, rtl)) out.push_back({Encode(p.text), p.rtl, ScriptTag(p.script), p.file});
  return out;
}
}  // namespace

std::vector<DrawnPiece> DrawnPiecesOf(const TextRequest& req, const std::string& line) {
  std::u32string l = Decode(line);
  return Drawn(req, l, ParagraphIsRtl(l));
}

std::vector<std::vector<DrawnPiece>> LaidOutLines(const TextRequest& req) {
  std::vector<std::vector<DrawnPiece>> out;
  for (auto& l : Lines(req)) out.push_back(Drawn(req, l.text, l.rtl));
  return out;
}

bool Measure(const TextRequest& req, int& w, int& h) {
  w = h = 0;
  if (req.text.empty()) return true;
  if (!BaseFont(req)) return false;
  for (auto& l : Lines(req)) {
    auto pieces = Pieces(req, l.text, l.rtl);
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
  if (!BaseFont(req)) return nullptr;
  struct Drawn {
    std::vector<SDL_Surface*> fill, edge;
    std::vector<int> ascents;
    int width = 0, ascent = 0, height = 0;
  };
  int o = req.outline;
  std::vector<Drawn> lines;
  int W = 1, H = 2 * o;
  for (auto& line : Lines(req)) {
    Drawn ln;
    auto pieces = Pieces(req, line.text, line.rtl);
    LineMetrics(req, pieces, ln.ascent, ln.height);
    for (auto& p : pieces) {
      SDL_Surface* s = RenderPiece(req, p, 0, {255, 255, 255, 255});
      ln.fill.push_back(s);
      ln.edge.push_back(o > 0 ? RenderPiece(req, p, o, {0, 0, 0, 255}) : nullptr);
      TTF_Font* f = OpenFont(p.file, req.pixelSize, 0);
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

bool InkRows(const TextRequest& req, int& top, int& bottom) {
  top = bottom = 0;
  SDL_Surface* s = Render(req);
  if (!s) return false;
  top = s->h;
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[4 * x + 3] != 0) {  // RGBA32: alpha is the fourth byte
        top = std::min(top, y);
        bottom = y + 1;
        break;
      }
  }
  SDL_FreeSurface(s);
  return bottom > top;
}

}  // namespace eng::text
