#pragma once
// Text to pixels: font look-up through fontconfig (one font per script), word wrapping, right-to-left
// runs ordered with fribidi and shaped by SDL2_ttf with the run's direction and script.
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

struct TextRequest;

namespace text {

// The font file fontconfig picks for a family (and weight); empty when none is installed.
std::string FontFile(const std::string& family, bool bold);
// White text on transparent (or outlined in black under white), straight alpha; null for empty text
// or no font.
SDL_Surface* Render(const TextRequest& req);
bool Measure(const TextRequest& req, int& w, int& h);
// One line split into runs in screen order, left to right; each run is shaped in its own direction.
struct VisualRun {
  std::string text;  // logical order inside the run
  bool rtl = false;
};
std::vector<VisualRun> VisualRunsOf(const std::string& line);

}  // namespace text
}  // namespace eng
