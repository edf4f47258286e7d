/*
 * Copies SVG text through unchanged except for the opening tags of gradients, where FixTag turns
 * plain-number coordinates into percentages.
 */
#include "engine/render/SvgGradients.h"

#include <cstdio>
#include <regex>

namespace eng {

namespace {
std::string Percent(const std::string& number) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g%%", std::stod(number) * 100.0);
  return buf;
}

std::string FixTag(const std::string& tag) {
  if (tag.find("userSpaceOnUse") != std::string::npos) return tag;
  // The number must fill the quotes: x2="1" becomes x2="100%", while x2="50%" does not match and
  // stays.
  static const std::regex coord(R"re(\b(x1|y1|x2|y2|cx|cy|fx|fy|r)(\s*=\s*)(["'])([-+]?(?:\d+\.?\d*|\.\d+))\3)re");
  std::string out;
  auto it = std::sregex_iterator(tag.begin(), tag.end(), coord);
  size_t last = 0;
  for (; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.append(tag, last, static_cast<size_t>(m.position(0)) - last);
    out += m[1].str() + m[2].str() + m[3].str() + Percent(m[4].str()) + m[3].str();
    last = static_cast<size_t>(m.position(0) + m.length(0));
  }
  out.append(tag, last, std::string::npos);
  return out;
}
}  // namespace

std::string WithBoundingBoxGradientsAsPercentages(const std::string& svg) {
  std::string out;
  out.reserve(svg.size() + 64);
  size_t pos = 0;
  while (true) {
    size_t lin = svg.find("<linearGradient", pos), rad = svg.find("<radialGradient", pos);
    // npos is the largest size_t, so min picks whichever tag exists and gives npos only when
    // neither does.
    size_t start = std::min(lin, rad);
    if (start == std::string::npos) break;
    size_t end = svg.find('>', start);
    if (end == std::string::npos) break;
    out.append(svg, pos, start - pos);
    out += FixTag(svg.substr(start, end - start));
    // Resumes at the closing bracket, which the next append copies.
    pos = end;
  }
  out.append(svg, pos, std::string::npos);
  return out;
}

}  // namespace eng
