#pragma once
// Fonts for text: found through fontconfig, opened on first use, one open font per file and outline
// (its size switched per request). SDL2_ttf has no fallback of its own, so each character gets the
// first font that has its glyph: the families of its script, then the label's family, then whatever
// installed font fontconfig knows to cover it.
#include <string>
#include <vector>

#include "engine/render/TextLayoutRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::text {

// The file of an installed family (and weight); empty when the family is not installed.
std::string FamilyFile(const std::string& family, bool bold);
// The file of an installed font that has the character; empty when none has it.
std::string FileCovering(char32_t c, bool bold);
// The font a label's line height comes from (and without which it draws nothing): its family's, else
// the first installed base family's, else any font with Latin letters.
std::string BaseFile(const std::string& family, bool bold);

// A piece of a run drawn with one font, in logical order.
struct FontPiece {
  std::u32string text;
  Script script = Script::Latin;
  std::string file;
};
// Splits a script run into pieces by the font each character comes from. `family` is the label's
// own family, tried after the script's. Characters no installed font has are dropped: better a gap
// than a box.
std::vector<FontPiece> FontPieces(const ScriptRun& run, const std::string& family, bool bold, int px);

// The open font of a file at a pixel size; null when it cannot be opened.
TTF_Font* OpenFont(const std::string& file, int px, int outline);

}  // namespace eng::text
