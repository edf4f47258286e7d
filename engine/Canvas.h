#pragma once
// The root of a UI tree. Its rectangle is the screen, measured in canvas units scaled from a reference
// resolution (1080x1920 by default) by matching the width, the height or a blend of both.
#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace eng {

class Canvas : public Component {
 public:
  Canvas() { AddKind(kCanvas); }
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r) { Put(reference_, r); }
  // 0 = follow the width, 1 = follow the height, between: a logarithmic blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { Put(match_, m); }
  // Follow the screen height on screens less than 1.5 times as tall as they are wide (tablets,
  // landscape windows) and the width otherwise, decided again at every refresh, so a resize that
  // turns a portrait window wide keeps the panels at the screen's height.
  void SetFitScreenShape(bool on) { Put(fitShape_, on); }
  static bool IsPadShape(int width, int height);
  // Canvases draw in ascending sort order, ties in tree order: those below 0 behind the world
  // (backgrounds), the others over it. Presses try the top-most canvas first.
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int o);

  // Screen pixels per canvas unit at the given (or current) screen size.
  float ScaleFactor() const;
  static float ScaleFor(Vec2 screen, Vec2 reference, float match);
  // Canvas size in canvas units.
  Vec2 Size() const;
  // Canvas point (origin at the centre, y up) to screen pixels and back.
  Vec2 CanvasToScreen(Vec2 p) const;
  Vec2 ScreenToCanvas(Vec2 s) const;
  // Sizes the rectangle to the screen; the engine calls it every frame.
  void Refresh();
  // The canvas a node is drawn on (nearest above it), or null for world nodes.
  static Canvas* Of(const Node* n);

  void Awake() override;

 private:
  Vec2 reference_{1080.f, 1920.f};
  float match_ = 0.f;
  bool fitShape_ = false;
  int sortOrder_ = 0;
};

}  // namespace eng
