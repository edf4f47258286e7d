// The lazily loaded art assets: effects, object templates, skins and pictures by index.
#include <set>
#include <string>

#include "ThemesFixture.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Random.h"
#include "themes/effects/EffectLibrary.h"
#include "themes/effects/ParticleBurst.h"
#include <cmath>
#include <algorithm>

namespace {

class Assets : public ThemesFixture {
 protected:
  eng::Node* Root() { return &eng::Engine::Get().Root(); }
  void Run(double seconds) {
    // Steps whole frames of 1/60 s. The 1e-9 keeps rounding in the summed t from adding one frame
    // too many: Run(0.3) is 18 frames, Run(3.0) is 180.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
};

TEST_F(Assets, EffectsComeByTheirPlaceInTheListAndAnIndexOutsideItGivesTheFirst) {
  auto& res = ResMgr::Instance();
  // Valid indices are 0 to 6, which makes 7 and -1 below the nearest ones on either side of the
  // list.
  ASSERT_EQ(res.EffectData().size(), 7u);
  EXPECT_EQ(res.GetWinEffect(Root())->Name(), "WinEffect");
  EXPECT_EQ(res.GetApertureEffect(Root())->Name(), "ApertureEffect");
  std::vector<std::string> errors;
  // Collects error lines only: the fallback to the first effect must also be reported, once for
  // each of the two bad indices.
  eng::Log::SetSink([&errors](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(res.GetEffect(7, Root())->Name(), "WinEffect");
  EXPECT_EQ(res.GetEffect(-1, Root())->Name(), "WinEffect");
  // The sink holds a reference to the local vector, so it has to come off before the test returns.
  eng::Log::SetSink(nullptr);
  EXPECT_EQ(errors.size(), 2u);

  eng::Random::Get().Seed(7);
  std::set<std::string> seen;
  // With even odds, 60 draws miss a given one of the five names with a chance of 0.8^60, under two
  // in a million, and the fixed seed makes the draws repeat. Comparing whole sets also proves that
  // WinEffect and ApertureEffect are not drawn.
  for (int i = 0; i < 60; ++i) seen.insert(res.GetRandomFullEffect(Root())->Name());
  EXPECT_EQ(seen, (std::set<std::string>{"FullSparkle", "FullRing", "FullConfetti", "FullBubbles", "FullGlow"}));
}

TEST_F(Assets, AnEffectPlaysItsParticlesAndThenLeavesTheScene) {
  eng::Node* parent = Root()->CreateChild("Board");
  eng::Node* fx = ResMgr::Instance().GetWinEffect(parent);
  ASSERT_NE(fx, nullptr);
  Run(0.3);
  int alive = 0;
  for (const auto& child : fx->Children())
    if (auto* burst = child->GetComponent<ParticleBurst>()) alive += burst->Alive();
  EXPECT_GT(alive, 20);
  // By now the effect should have deleted its node, so the check below asks the parent for its
  // children and no longer touches fx.
  Run(3.0);
  EXPECT_TRUE(parent->Children().empty()) << "the effect removed itself";
}

TEST_F(Assets, OnAScreenAnEffectIsPlacedByItsRectangleAndItsParticlesAreScreenPictures) {
  eng::Node* screen = Root()->CreateUIChild("Screen");
  screen->AddComponent<eng::Canvas>();
  eng::Node* fx = ResMgr::Instance().GetWinEffect(screen);
  ASSERT_NE(fx, nullptr);
  ASSERT_NE(fx->Rect(), nullptr);
  fx->Rect()->SetAnchoredPosition({100.f, -200.f});
  Run(0.3);
  const eng::Node* particle = fx->FindDescendant("Particle");
  ASSERT_NE(particle, nullptr);
  EXPECT_NE(particle->GetComponent<eng::Image>(), nullptr);
  EXPECT_GT(particle->Rect()->SizeDelta().x, 10.f) << "sizes are in canvas units on a screen";
  Run(3.0);
  EXPECT_TRUE(screen->Children().empty());
}

TEST_F(Assets, TheLevelWonBurstStaysWithinTheReachItsPlacerKeepsFromTheScreensEdge) {
  eng::Node* screen = Root()->CreateUIChild("Screen");
  screen->AddComponent<eng::Canvas>();
  // Scaled by 100 to be comparable with the anchored positions and sizes read below, which are in
  // canvas units.
  const float reach = EffectLibrary::WinBurstReach * 100.f;
  for (unsigned seed : {1u, 2u, 3u}) {
    eng::Random::Get().Seed(seed);
    eng::Node* fx = ResMgr::Instance().GetWinEffect(screen);
    ASSERT_NE(fx, nullptr);
    float farthest = 0.f;
    int seen = 0;
    for (double t = 0; t < 2.5; t += 1.0 / 60.0) {
      eng::Engine::Get().RunFrame(1.f / 60.f);
      // Once the effect has left the screen fx points at a removed node, so the loop must end
      // before reading its children.
      if (screen->Children().empty()) break;
      for (const auto& part : fx->Children())
        for (const auto& p : part->Children()) {
          if (!p->ActiveSelf() || !p->Rect()) continue;
          const eng::Vec2 at = p->Rect()->AnchoredPosition(), half = p->Rect()->SizeDelta() * 0.5f;
          // Distance from the anchor to the far corner of the particle's rectangle: fabs folds the
          // position into one quadrant, then half the size is added. A 20 by 20 particle at (-30,
          // 40) reaches hypot(40, 50), about 64.
          farthest = std::max(farthest, std::hypot(std::fabs(at.x) + half.x, std::fabs(at.y) + half.y));
          ++seen;
        }
    }
    // Counts each particle once per frame, so 20 particles over 50 frames make 1000. Without this
    // check a burst that drew nothing would pass the upper limit with a reach of 0.
    EXPECT_GT(seen, 1000) << "the burst drew its particles";
    EXPECT_LE(farthest, reach) << "seed " << seed;
    EXPECT_GT(farthest, reach * 0.6f) << "a burst, not a puff";
    EXPECT_TRUE(screen->Children().empty()) << "the effect removed itself";
  }
}

TEST_F(Assets, ObjectTemplatesAndPicturesByIndexWithNothingPastTheEnd) {
  auto& res = ResMgr::Instance();
  EXPECT_EQ(res.GetTemplate(ResMgr::GuideHand, Root())->Name(), "GuideHand");
  eng::Node* cell = res.GetTemplate(ResMgr::CalendarDayCell, Root());
  ASSERT_NE(cell, nullptr);
  for (const char* part : {"Day", "StarIcon", "Select"}) EXPECT_NE(cell->Find(part), nullptr) << part;
  eng::Node* coin = res.GetTemplate(ResMgr::FlyCoin, eng::Vec3{1.f, 2.f, 0.f});
  ASSERT_NE(coin, nullptr);
  EXPECT_FLOAT_EQ(coin->Position().y, 2.f);
  // A template index outside the list gives null, unlike GetEffect, which falls back to the first
  // entry.
  EXPECT_EQ(res.GetTemplate(3, Root()), nullptr);
  EXPECT_EQ(res.GetTemplate(-1, Root()), nullptr);

  for (int i = 0; i < 3; ++i) EXPECT_NE(res.GetBoosterSprite(i), nullptr) << i;
  EXPECT_EQ(res.GetBoosterSprite(3), nullptr);
  EXPECT_NE(res.GetGameSprite(0), nullptr);
  EXPECT_EQ(res.GetGameSprite(2), nullptr);
  EXPECT_NE(res.GetBoomSprite(), nullptr);
  EXPECT_NE(res.GetCoinBallSprite(), nullptr);

  EXPECT_EQ(res.Skin(-1), nullptr);
  // The two sides differ for skins: a negative index gives null, one past the end gives the
  // default skin.
  EXPECT_EQ(res.Skin(99), res.GetDefaultSkin());
  EXPECT_NE(res.GetSkinTemplate(ETemplateKind::Question, Root()), nullptr);
}

}  // namespace
