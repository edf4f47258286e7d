// The widgets on the stepped clock: switch, star rating, pager, coin flight, move animation,
// safe area, dragging and pictures in texts.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/GEvent.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "ui/widgets/CheckSafeArea.h"
#include "ui/widgets/RawImage.h"
#include "ui/widgets/TextTagHook.h"
#include "ui/widgets/TweenHelper.h"
#include "ui/widgets/UIDragObject.h"
#include "ui/widgets/UIPageItem.h"
#include "ui/widgets/UIPageView.h"
#include "ui/widgets/UIRatingStars.h"
#include "ui/widgets/UIToggle.h"
#include "ui/widgets/UI_Move.h"

using ::testing::ElementsAre;

namespace {
// Shared ground for the widget tests that need a scene: on top of the base set-up it places one
// canvas under the engine's root, and the tests hang their widgets below it. The base SetUp has to
// run first, since the canvas is added to the root it prepares.
struct WidgetFixture : UiFixture {
  eng::Node* canvas = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::Engine::Get().Root().CreateUIChild("Canvas");
    canvas->AddComponent<eng::Canvas>();
  }
};

// A page that records its selection, e.g. "P1+". The log pointer must be set before the pager
// selects the page, because OnSelect writes through it unchecked.
struct Page : UIPageItem {
  std::vector<std::string>* log = nullptr;
  void OnSelect() override { log->push_back(GetNode()->Name() + "+"); }
  void UnSelect() override {}
};
}  // namespace

TEST_F(WidgetFixture, ASwitchRaisesOnlyWhenPressed) {
  eng::Node* n = canvas->CreateUIChild("Music");
  // The knob with its image and both pictures is complete before the UIToggle is added to the
  // parent, so the toggle finds its item ready and can show the off picture straight away.
  auto* item = n->CreateUIChild("Knob")->AddComponent<UIToggleItem>();
  item->GetNode()->AddComponent<eng::Image>();
  // Two separate one-pixel textures are enough, as the checks compare texture pointers and not
  // pixels.
  item->_onSpt = eng::Texture::FromRgba(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());
  item->_offSpt = eng::Texture::FromRgba(1, 1, std::vector<uint8_t>{0, 0, 0, 255}.data());
  auto* toggle = n->AddComponent<UIToggle>();
  std::vector<bool> raised;
  toggle->OnClick.Add([&](bool on) { raised.push_back(on); });
  auto picture = [&] { return item->GetComponent<eng::Image>()->GetTexture(); };
  EXPECT_EQ(picture(), item->_offSpt);

  // The test adds no button itself; it relies on one being on the node once the toggle is there.
  n->GetComponent<eng::Button>()->Click();
  EXPECT_THAT(raised, ElementsAre(true));
  EXPECT_EQ(picture(), item->_onSpt);
  toggle->SetIsOn(true);   // its current value: nothing
  toggle->SetIsOn(false);  // flips the look, raises nothing
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(picture(), item->_offSpt);
  // Still the single entry from the press: neither call of SetIsOn reached the listener.
  EXPECT_THAT(raised, ElementsAre(true));
}

TEST_F(WidgetFixture, PressingTheFourthOfFiveStarsRatesFour) {
  eng::Node* row = canvas->CreateUIChild("Stars");
  for (int i = 1; i <= 5; ++i) {
    eng::Node* s = row->CreateUIChild("Star" + std::to_string(i));
    s->AddComponent<eng::Image>();
    s->CreateUIChild("On");
    s->CreateUIChild("Off");
    // Ids count from 1 while children count from 0, so the star with Id 4 is Child(3) below.
    s->AddComponent<UIRatingStarItem>()->Id = i;
  }
  auto* stars = row->AddComponent<UIRatingStars>();
  std::vector<int> values;
  stars->OnValueChanged = [&](int v) { values.push_back(v); };
  Frames(1);
  auto lit = [&] {
    std::vector<bool> on;
    for (auto& ch : row->Children()) on.push_back(ch->GetComponent<UIRatingStarItem>()->Value());
    return on;
  };
  EXPECT_THAT(lit(), ElementsAre(false, false, false, false, false));
  row->Child(3)->GetComponent<eng::Button>()->Click();
  EXPECT_EQ(stars->Value(), 4);
  EXPECT_THAT(values, ElementsAre(4));
  EXPECT_THAT(lit(), ElementsAre(true, true, true, true, false));
  // A lit star hides its "Off" child, so the look is checked on the nodes as well as through
  // Value().
  EXPECT_FALSE(row->Child(0)->Find("Off")->ActiveSelf());
  // Resetting darkens the stars but leaves the rating at 4; look and value are separate here.
  stars->ResetStarts();
  EXPECT_THAT(lit(), ElementsAre(false, false, false, false, false));
  EXPECT_EQ(stars->Value(), 4);
  // A disabled row ignores SetValue, so 2 is dropped and the value stays 4.
  stars->SetEnable(false);
  stars->SetValue(2);
  EXPECT_EQ(stars->Value(), 4);
}

TEST_F(WidgetFixture, APagerRefusesPagesItHasNotAndSnapsASlowReleaseToTheNearerPage) {
  eng::Node* view = canvas->CreateUIChild("Pager");
  view->Rect()->SetSizeDelta({600.f, 400.f});
  eng::Node* content = view->CreateUIChild("Content");
  content->Rect()->SetAnchors({0.f, 1.f}, {0.f, 1.f});
  content->Rect()->SetPivot({0.f, 1.f});
  // Three pages of 600 side by side make 1800. With a view 600 wide the content can travel 1200,
  // and the pages rest at offsets 0, 600 and 1200.
  content->Rect()->SetSizeDelta({1800.f, 400.f});
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    eng::Node* p = content->CreateUIChild("P" + std::to_string(i));
    p->Rect()->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    p->Rect()->SetPivot({0.f, 1.f});
    p->Rect()->SetSizeDelta({600.f, 400.f});
    p->Rect()->SetAnchoredPosition({600.f * static_cast<float>(i), 0.f});
    p->AddComponent<Page>()->log = &log;
  }
  auto* pager = view->AddComponent<UIPageView>();
  pager->SetHorizontal(true);
  pager->SetVertical(false);
  pager->SetContent(content);
  std::vector<int> changed;
  pager->PageChanged.Add([&](int i) { changed.push_back(i); });
  // Init reports its starting page through PageChanged, so the listener has to be added before it.
  pager->Init(0);
  EXPECT_THAT(changed, ElementsAre(0));
  // With three pages the valid indices are 0 to 2. A refused index returns false and leaves
  // PageIndex as it was.
  EXPECT_FALSE(pager->SetIndex(3));
  EXPECT_FALSE(pager->SetIndex(-1));
  EXPECT_EQ(pager->PageIndex, 0);

  // Half a page is 300 units: 250 falls short of it and returns to page 0, 350 passes it and goes
  // on to page 1.
  struct Case {
    float dragged;  // canvas units to the left, slowly
    int page;
  } cases[] = {{250.f, 0}, {350.f, 1}};
  for (const auto& c : cases) {
    pager->SetIndex(0, false);
    // Cleared after the return to page 0, so that what is recorded from here on comes from the
    // drag and its release.
    changed.clear();
    pager->OnBeginDrag({});
    // Small steps keep the drag slow, so distance decides and not speed: 250 units take 125 steps
    // of 2, 350 units take 175.
    for (float moved = 0.f; moved < c.dragged; moved += 2.f) pager->OnDrag({0, {}, {}, {-2.f, 0.f}});
    pager->OnEndDrag({});
    Frames(30);
    EXPECT_EQ(pager->PageIndex, c.page) << c.dragged;
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, pager->PagePosition(c.page)) << c.dragged;
    // A release that falls back to the page it started from is reported too: the first case
    // expects one entry, 0.
    EXPECT_THAT(changed, ElementsAre(c.page)) << c.dragged;
  }
  // A quick flick turns one page.
  pager->OnBeginDrag({});
  // Starts from page 1, where the second case ended. One step of 20 units is far below the half
  // page of 300, so it is the speed that turns to page 2.
  pager->OnDrag({0, {}, {}, {-20.f, 0.f}});
  pager->OnEndDrag({});
  Frames(30);
  EXPECT_EQ(pager->PageIndex, 2);
}

TEST_F(WidgetFixture, TenCoinsFlyForOneSecondAndTheCounterEventComesOnce) {
  std::filesystem::create_directories(dir / "ui" / "prefabs");
  nlohmann::json coins = nlohmann::json::array();
  for (int i = 0; i < 10; ++i) coins.push_back({{"name", "C"}, {"rect", {{"size", {10, 10}}, {"pos", {i, 0}}}}});
  // The prefab must be in the fixture's folder before CollectCoinAni runs, which is to build the
  // group "CoinFly" from it under the canvas.
  Write("ui/prefabs/CoinFly", nlohmann::json{{"name", "CoinFly"}, {"rect", {{"size", {0, 0}}}}, {"children", coins}}.dump());
  eng::Node* icon = canvas->CreateUIChild("CoinIcon");
  icon->SetLocalPosition({300.f, 800.f, 0.f});
  auto* label = canvas->CreateUIChild("Coins")->AddComponent<eng::Text>("100");
  std::vector<int> changes;
  struct Listener {
    std::vector<int>* out;
    void On(int d) { out->push_back(d); }
  } listener{&changes};
  // The listener is a local object registered by address, so it is removed again at the end of the
  // test, before it goes out of scope.
  EventMgr::Add(GEvent::ChangeCoins, &listener, &Listener::On);
  int done = 0;
  TweenHelper::CollectCoinAni(EUILayer::Pop, 100, 250, canvas, label, icon, [&] { ++done; });
  eng::Node* group = canvas->Find("CoinFly");
  ASSERT_NE(group, nullptr);
  Frames(54);  // 0.9 s: the last coin left at 0.5 s and is still flying
  EXPECT_EQ(done, 0);
  // The event carries the gain, 250 - 100 = 150, and has already come while coins are still in the
  // air.
  EXPECT_THAT(changes, ElementsAre(150));
  Frames(7);  // past 1.0 s
  EXPECT_EQ(done, 1);
  // The group is gone from the canvas by the time the callback has run.
  EXPECT_EQ(canvas->Find("CoinFly"), nullptr);
  // The label may go on counting after the coins have landed; 91 frames after the start, about 1.5
  // s, it must read 250.
  Frames(30);
  EXPECT_EQ(label->GetText(), "250");
  EXPECT_THAT(changes, ElementsAre(150));
  EventMgr::Remove(GEvent::ChangeCoins, &listener, &Listener::On);
}

TEST_F(WidgetFixture, APingPongMoveGoesToTheOffsetAndBackAgain) {
  eng::Node* n = eng::Engine::Get().Root().CreateChild("Arrow");
  auto* move = n->AddComponent<UI_Move>();
  // The fields are set after AddComponent but before the first frame, and PlayOnAwake must still
  // take effect with them.
  move->moveType = MoveType::MoveLocalY;
  move->Offset = {0.f, 2.f, 0.f};
  move->Duration = 0.5f;
  move->IsPingPong = true;
  move->PlayOnAwake = true;
  // One leg of 0.5 s is 30 frames, so the readings at frames 31, 61 and 91 fall just past the far
  // end, the start and the far end again. At an even speed a frame moves 2 / 30 = 0.07 units,
  // which the tolerance of 0.15 covers.
  Frames(31);
  EXPECT_NEAR(n->LocalPosition().y, 2.f, 0.15f);
  Frames(30);
  EXPECT_NEAR(n->LocalPosition().y, 0.f, 0.15f);
  Frames(30);
  EXPECT_NEAR(n->LocalPosition().y, 2.f, 0.15f);
  n->Destroy();
  Frames(1);
}

TEST(SafeArea, AnchorsAreTheSafeAreaAsSharesOfTheScreenCountedFromTheBottom) {
  eng::Vec2 min, max;
  // The safe area is given from the top, the anchors count from the bottom. Its lower edge is at
  // 90 + 2190 = 2280, leaving 120 below, so min.y is 120 / 2400; max.y is (2400 - 90) / 2400.
  CheckSafeArea::AnchorsFor({0.f, 90.f, 1080.f, 2190.f}, {1080.f, 2400.f}, min, max);  // notch 90 px, bar 120 px
  EXPECT_FLOAT_EQ(min.x, 0.f);
  EXPECT_FLOAT_EQ(min.y, 120.f / 2400.f);
  EXPECT_FLOAT_EQ(max.x, 1.f);
  EXPECT_FLOAT_EQ(max.y, 2310.f / 2400.f);
  // The 180 comes off the height: 2400 - 180 = 2220, which is 8 tiles of 270 and 60 over. Starting
  // at 1 - 60 / 270 makes y + h exactly 9, so the cut tile lies at the low end.
  eng::RectF uv = AutoResolution::UvFor(1080.f, 2400.f, 270.f, 270.f, 180.f);
  EXPECT_FLOAT_EQ(uv.x, 0.f);
  EXPECT_FLOAT_EQ(uv.y, 1.f - 60.f / 270.f);
  EXPECT_FLOAT_EQ(uv.w, 4.f);
  EXPECT_FLOAT_EQ(uv.h, 2220.f / 270.f);
}

TEST_F(WidgetFixture, ADraggedElementFollowsTheFingerAndItsReleaseDoesNotPressIt) {
  eng::Node* n = canvas->CreateUIChild("Handle");
  n->AddComponent<eng::Image>();
  auto* button = n->AddComponent<eng::Button>();
  auto* drag = n->AddComponent<UIDragObject>();
  drag->DragTarget = n;
  n->SetLocalPosition({10.f, 20.f, 3.f});
  drag->OnBeginDrag({});
  drag->OnDrag({0, {}, {}, {30.f, -5.f}});
  drag->OnDrag({0, {}, {}, {10.f, 0.f}});
  // The two deltas add up: 10 + 30 + 10 = 50 and 20 - 5 = 15. The depth of 3 is left alone.
  EXPECT_FLOAT_EQ(n->Position().x, 50.f);
  EXPECT_FLOAT_EQ(n->Position().y, 15.f);
  EXPECT_FLOAT_EQ(n->LocalPosition().z, 3.f);
  EXPECT_FALSE(button->Interactable());
  drag->OnEndDrag({});
  // The button stays off for a few frames after the release, so that the release is not taken as a
  // press; it must be back 9 frames after it.
  Frames(3);
  EXPECT_FALSE(button->Interactable());
  Frames(6);
  EXPECT_TRUE(button->Interactable());
}

TEST(TextTags, QuadTagsLeaveGapsAndABadNumberPlacesNothing) {
  // Tags are expected in the order of the text, not of their index; a missing width counts as 1,
  // and a size may start with its decimal point. 99999999999 does not fit a 32-bit int, so that
  // text is refused.
  struct Case {
    const char* tagged;
    bool ok;
    std::vector<int> indices;
    std::vector<float> widths;
  } cases[] = {
      {"Get <quad index=0 size=40> now", true, {0}, {1.f}},
      {"<quad index=1 size=40 width=2> x <quad index=0 size=.5>", true, {1, 0}, {2.f, 1.f}},
      {"plain text", true, {}, {}},
      {"<quad index=99999999999 size=40>", false, {}, {}},
  };
  for (const auto& c : cases) {
    std::string shown;
    std::vector<TextTagHook::Tag> tags;
    EXPECT_EQ(TextTagHook::Parse(c.tagged, shown, tags), c.ok) << c.tagged;
    // For a refused text the return value is all that is checked, not what is left in shown and
    // tags.
    if (!c.ok) continue;
    EXPECT_EQ(shown.find("<quad"), std::string::npos) << c.tagged;
    ASSERT_EQ(tags.size(), c.indices.size()) << c.tagged;
    for (size_t i = 0; i < tags.size(); ++i) {
      EXPECT_EQ(tags[i].index, c.indices[i]);
      EXPECT_FLOAT_EQ(tags[i].width, c.widths[i]);
    }
  }
}
