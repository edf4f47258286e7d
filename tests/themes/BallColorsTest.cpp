// The ball colour sets keep their colours apart: the smallest CIEDE2000 difference within each set.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "board/SkinConfig.h"
#include "themes/ThemeConfig.h"

namespace {

// A colour in CIE L*a*b*: L runs from black at 0 to white at 100, a from green to red, b from blue
// to yellow.
struct Lab {
  double L, a, b;
};

// Takes sRGB channels from 0 to 1 through linear light and XYZ to Lab. The divisors 0.95047 and
// 1.08883 are the D65 white point, so pure white comes out near L 100 with a and b near 0.
Lab ToLab(eng::Color c) {
  // Undoes the sRGB curve, a straight line near black and a power above it; the matrix below holds
  // only for linear light.
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The cube root is infinitely steep at zero, so very dark values follow a straight line that
  // meets it at 216/24389.
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Rad(double deg) { return deg * 3.14159265358979323846 / 180.0; }

// The CIEDE2000 difference of two Lab colours. Lightness, chroma and hue differences are each
// divided by a weight that depends on the pair's mean, so that equal results look about equally
// far apart.
double DeltaE2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cb = (c1 + c2) / 2.0;
  // Stretches the a axis for weakly coloured pairs: g is 0.5 at zero chroma and fades towards 0
  // for strong colours.
  const double g = 0.5 * (1.0 - std::sqrt(std::pow(cb, 7) / (std::pow(cb, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    const double h = std::atan2(b, a) * 180.0 / 3.14159265358979323846;
    return h < 0 ? h + 360.0 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  double dh = 0.0;
  // A grey has no hue, so a pair with one keeps a hue difference of 0.
  if (c1p * c2p != 0.0) {
    dh = h2 - h1;
    // Takes the short way round the circle: from hue 350 to hue 10 is -340, which becomes 20.
    if (dh > 180.0) dh -= 360.0;
    else if (dh < -180.0) dh += 360.0;
  }
  const double dL = q.L - p.L, dC = c2p - c1p, dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Rad(dh / 2.0));
  const double lb = (p.L + q.L) / 2.0, cbp = (c1p + c2p) / 2.0;
  double hb = h1 + h2;
  if (c1p * c2p != 0.0) {
    // The mean hue needs the same care: 350 and 10 lie more than 180 apart and sum to 360, which
    // gives 0 and not the opposite hue 180.
    if (std::fabs(h1 - h2) <= 180.0) hb = (h1 + h2) / 2.0;
    else hb = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
  }
  const double t = 1 - 0.17 * std::cos(Rad(hb - 30)) + 0.24 * std::cos(Rad(2 * hb)) + 0.32 * std::cos(Rad(3 * hb + 6)) -
                   0.20 * std::cos(Rad(4 * hb - 63));
  const double dth = 30.0 * std::exp(-std::pow((hb - 275.0) / 25.0, 2));
  const double rc = 2.0 * std::sqrt(std::pow(cbp, 7) / (std::pow(cbp, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lb - 50, 2) / std::sqrt(20 + std::pow(lb - 50, 2));
  const double sc = 1 + 0.045 * cbp, sh = 1 + 0.015 * cbp * t;
  // Couples chroma and hue for strong blues: dth peaks at 30 degrees around hue 275 and dies away
  // from there.
  const double rt = -std::sin(Rad(2 * dth)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

TEST(BallColours, TheDifferenceMeasureMatchesAPublishedPair) {
  // This deep blue pair exercises the rotation term; the next one differs in lightness, chroma and
  // hue together.
  EXPECT_NEAR(DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(DeltaE2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
}

TEST(BallColours, EverySetHasFourteenColoursClearlyApart) {
  const auto& sets = ThemeConfig::Instance().colors;
  ASSERT_GE(sets.size(), 10u);
  for (const auto& set : sets) {
    SCOPED_TRACE(set.id);
    const SkinBallColors balls = set.BallColors();
    ASSERT_GE(balls.colors.size(), 14u);
    double smallest = 1e9;
    std::string pair;
    for (size_t i = 0; i < balls.colors.size(); ++i)
      for (size_t j = i + 1; j < balls.colors.size(); ++j) {
        const double d = DeltaE2000(ToLab(balls.colors[i]), ToLab(balls.colors[j]));
        if (d < smallest) {
          smallest = d;
          // The names come from set.colors by the index used for balls.colors, so both lists must
          // have the same order and length.
          pair = set.colors[i] + "/" + set.colors[j];
        }
      }
    std::cout << set.id << ": smallest CIEDE2000 " << smallest << " (" << pair << ")\n";
    EXPECT_GE(smallest, 15.0) << pair;
    if (!set.marks.empty()) {
      EXPECT_EQ(set.marks.size(), set.colors.size()) << "every ball of a marked set has a mark";
    }
  }
}

// Compares each ball colour with both tints of each background and keeps one minimum over all of
// them; the bound of 20 is stricter than the 15 asked between two balls.
TEST(BallColours, EveryBallStandsOutFromEveryBackground) {
  const auto& config = ThemeConfig::Instance();
  ASSERT_GE(config.backgrounds.size(), 10u);
  double smallest = 1e9;
  std::string pair;
  for (const auto& set : config.colors)
    for (size_t i = 0; i < set.colors.size(); ++i)
      for (const auto& bg : config.backgrounds)
        for (eng::Color shade : {bg.tint, bg.tint2}) {
          const double d = DeltaE2000(ToLab(set.BallColors().colors[i]), ToLab(shade));
          if (d < smallest) {
            smallest = d;
            pair = set.id + " " + set.colors[i] + " on " + bg.id;
          }
        }
  std::cout << "smallest CIEDE2000 between a ball and a background: " << smallest << " (" << pair << ")\n";
  EXPECT_GE(smallest, 20.0) << pair;
}

}  // namespace
