#pragma once
// A UI text: UTF-8, shaped by SDL2_ttf with a font found through fontconfig (one per script),
// right-to-left runs ordered with fribidi, aligned inside its node's rectangle, optionally wrapped.
#include <memory>
#include <string>

#include "engine/Graphic.h"

namespace eng {

struct TextRequest;

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Unlike pictures, texts let presses through by default: a label over the board must not swallow taps
// meant for a tube (a label inside a button still clicks it, through the button's own graphic).
class Text : public Graphic {
 public:
  Text() { raycastTarget_ = false; }
  explicit Text(std::string text, float fontSize = 48.f) : text_(std::move(text)), fontSize_(fontSize) {
    raycastTarget_ = false;
  }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Put(text_, std::move(text)); }
  // Size in canvas units (the pixel size follows the canvas scale).
  float FontSize() const { return fontSize_; }
  void SetFontSize(float s) { Put(fontSize_, s); }
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign a) { Put(align_, a); }
  // Wrap at the rectangle's width; otherwise one line per '\n'.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool w) { Put(wrap_, w); }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { Put(bold_, b); }
  // Shrink the font (down to minSize) until the text fits its rectangle.
  void SetAutoShrink(bool on, float minSize = 12.f) {
    Put(autoShrink_, on);
    Put(minSize_, minSize);
  }
  // A dark outline of the given thickness (canvas units) around the glyphs; 0 switches it off.
  void SetOutline(float width) { Put(outline_, width); }
  // Font family asked of fontconfig for Latin, Greek and Cyrillic text (default "Noto Sans"); other
  // scripts take their Noto family, and any character a font lacks the first installed font that has it.
  void SetFontFamily(std::string family) { Put(family_, std::move(family)); }
  const std::string& FontFamily() const { return family_; }

  // Size the text needs at its font size (canvas units); wrapped at maxWidth when > 0.
  Vec2 PreferredSize(float maxWidth = 0.f) const;

  // How it is drawn at `scale` screen pixels per canvas unit: the glyphs' pixel size (after any
  // shrinking), the local rectangle its picture covers, and whether the glyphs stay inside its own
  // rectangle. Layout checks read it; Draw places the picture the same way.
  struct Drawn {
    int pixelSize = 0;
    RectF picture{};
    bool fits = true;
  };
  Drawn DrawnAt(float scale) const;

  void Draw(const DrawContext& ctx) override;

 private:
  std::string text_;
  float fontSize_ = 48.f;
  TextAlign align_ = TextAlign::MiddleCenter;
  bool wrap_ = false;
  bool bold_ = false;
  bool autoShrink_ = false;
  float minSize_ = 12.f;
  float outline_ = 0.f;
  std::string family_ = "Noto Sans";
  // The size auto-shrink settled on, kept while nothing that decides it changes (RequestAt compares
  // it field by field with the text, so no strings are copied to ask).
  struct FitKey {
    std::string text, family;
    float fontSize = 0.f, w = 0.f, h = 0.f, scale = 0.f, minSize = 0.f, outline = 0.f;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = false, bold = false, valid = false;
  };
  mutable FitKey fitKey_;
  mutable float fitSize_ = 0.f;
  // The request for drawing at a scale, its font size settled: kept in the text, whose strings are
  // copied into it without allocating once it has held them.
  const TextRequest& RequestAt(float scale) const;
  mutable std::shared_ptr<TextRequest> request_;
};

}  // namespace eng
