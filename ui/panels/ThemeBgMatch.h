#pragma once
// Enlarges the game background on tablets in portrait so the picture keeps covering the screen;
// refits whenever the screen size or orientation changes and tells the game screen to re-lay out.
#include <functional>

#include "engine/Math.h"
#include "engine/Node.h"

class ThemeBgMatch : public eng::Component {
 public:
  // Dots per inch of the screen; 0 when unknown (counted as a phone). The platform layer reports none yet.
  static inline std::function<float()> DpiSource;
  static constexpr float TabletInches = 7.f;

  struct Fit {
    float scale = 1.f;
    eng::Vec2 position;
  };
  // A tablet: the screen's diagonal in inches is at least 7.
  static bool IsTablet(int width, int height, float dpi);
  // The background's scale and anchored position for a screen; in landscape the remembered ones.
  static Fit FitFor(int width, int height, float dpi, bool portrait, float imageWidth, eng::Vec2 imageSize,
                    eng::Vec2 anchored);

  void Awake() override;
  void Update(float dt) override;

 private:
  float _width = 0.f;
  eng::Vec2 _size;
  eng::Vec2 _anchored;
  eng::Vec2 _screen{-1.f, -1.f};
  bool _portrait = true;
};
