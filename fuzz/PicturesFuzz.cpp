// Pictures: any bytes as a PNG (or another raster format the reader knows) and as an SVG, read at
// their own size and at a size asked for. A PNG whose chunks run past its end is never decoded.
#include <fstream>

#include <SDL2/SDL.h>

#include "FuzzTarget.h"
#include "engine/Texture.h"
#include "engine/render/SvgGradients.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static const std::string dir = fuzz::Scratch("pictures");
  if (auto t = eng::Texture::FromBytes(data, size)) {
    FUZZ_CHECK(eng::CheckPngChunks(data, size).empty());
    FUZZ_CHECK(t->Width() > 0 && t->Height() > 0);
  }
  const std::string text = fuzz::Text(data, size);
  (void)eng::WithBoundingBoxGradientsAsPercentages(text);
  // SVG pictures much larger than any art are not rasterised: they test memory, not the reader.
  const std::string svg = dir + "/p.svg";
  std::ofstream(svg, std::ios::binary | std::ios::trunc) << text;
  if (auto t = eng::Texture::FromFile(svg)) {
    if (static_cast<long long>(t->Width()) * t->Height() <= 4096LL * 4096) (void)t->Surface();
  }
  (void)eng::Texture::FromFile(svg, 24, 24);
  return 0;
}
