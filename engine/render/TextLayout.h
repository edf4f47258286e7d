#pragma once
// Text to pixels: each line is ordered into bidi runs (fribidi), cut by script, and each piece is
// shaped by SDL2_ttf (HarfBuzz) in its own direction and script with a font that has its glyphs
// (TextLayoutFonts.h); word wrapping never separates a mark from its letter.
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

struct TextRequest;

namespace text {

// The font file fontconfig has for a family (and weight); empty when it is not installed.
std::string FontFile(const std::string& family, bool bold);
// White text on transparent (or outlined in black under white), straight alpha; null for empty text
// or no font.
SDL_Surface* Render(const TextRequest& req);
bool Measure(const TextRequest& req, int& w, int& h);
// The rows of the drawn picture that hold ink, [top, bottom); false when nothing is drawn. Fonts for
// some scripts reserve far more line height than their glyphs use, so fitting by height looks here.
bool InkRows(const TextRequest& req, int& top, int& bottom);

// One line split into runs in screen order, left to right; each run is shaped in its own direction.
// The line's direction is that of its first strong character.
struct VisualRun {
  std::string text;  // logical order inside the run
  bool rtl = false;
};
std::vector<VisualRun> VisualRunsOf(const std::string& line);
// The pieces a line is drawn in, in screen order: text, direction, script tag and font file.
struct DrawnPiece {
  std::string text;
  bool rtl = false;
  std::string script;
  std::string file;
};
std::vector<DrawnPiece> DrawnPiecesOf(const TextRequest& req, const std::string& line);
// The lines a request is drawn in after wrapping, each as its pieces in screen order.
std::vector<std::vector<DrawnPiece>> LaidOutLines(const TextRequest& req);

}  // namespace text
}  // namespace eng
