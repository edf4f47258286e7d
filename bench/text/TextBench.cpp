// Laying out and drawing labels: measuring (what auto-shrink and wrapping do repeatedly) and the
// white glyph picture a label is drawn from, for Latin, Arabic and Thai text and a mixed line.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace {
const char* kTexts[] = {
    "You have enough coins for a new theme! Tap to take a look.",
    "\u200F\u0644\u062F\u064A\u0643 \u0639\u0645\u0644\u0627\u062A \u0643\u0627\u0641\u064A\u0629 \u0644\u0633\u0645\u0629 "
    "\u062C\u062F\u064A\u062F\u0629! \u0627\u0644\u0645\u0633\u062A\u0648\u0649 25",
    "\u0E04\u0E38\u0E13\u0E21\u0E35\u0E40\u0E2B\u0E23\u0E35\u0E22\u0E0D\u0E1E\u0E2D\u0E2A\u0E33\u0E2B\u0E23\u0E31\u0E1A"
    "\u0E18\u0E35\u0E21\u0E43\u0E2B\u0E21\u0E48\u0E41\u0E25\u0E49\u0E27! \u0E14\u0E48\u0E32\u0E19 25",
    "Level 25 \u00B7 \u0E14\u0E48\u0E32\u0E19 \u00B7 \u0627\u0644\u0645\u0633\u062A\u0648\u0649 \u00B7 \u0423\u0440\u043E\u0432\u0435\u043D\u044C",
};
const char* kNames[] = {"latin", "arabic", "thai", "mixed"};

eng::TextRequest Request(int which) {
  eng::TextRequest r;
  r.text = kTexts[which];
  r.family = "Noto Sans";
  r.pixelSize = 48;
  r.wrapWidth = 700;  // two or three lines
  return r;
}

void BM_MeasureWrapped(benchmark::State& state) {
  eng::TextRequest r = Request(static_cast<int>(state.range(0)));
  state.SetLabel(kNames[state.range(0)]);
  int w = 0, h = 0;
  for (auto _ : state) {
    eng::text::Measure(r, w, h);
    benchmark::DoNotOptimize(w + h);
  }
}
BENCHMARK(BM_MeasureWrapped)->DenseRange(0, 3);

void BM_RenderWrapped(benchmark::State& state) {
  eng::TextRequest r = Request(static_cast<int>(state.range(0)));
  state.SetLabel(kNames[state.range(0)]);
  for (auto _ : state) {
    SDL_Surface* s = eng::text::Render(r);
    benchmark::DoNotOptimize(s);
    SDL_FreeSurface(s);
  }
}
BENCHMARK(BM_RenderWrapped)->DenseRange(0, 3);
}  // namespace
