// The panel manager on the stepped clock: the display stack, pop-up counting, the toast, templates
// made once, and templates that are missing or broken.
#include <gtest/gtest.h>

#include <sstream>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/script/ScriptDriver.h"
#include "ui/LoadingView.h"
#include "ui/LocalizedText.h"

using ::testing::ElementsAre;

// The recorded calls fix the order of a screen change: the old screen is paused before the new one
// is entered, and on the way back the top screen exits before the one below resumes.
TEST_F(UiFixture, DisplayPausesTheScreenBelowAndBackResumesIt) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  UIMgr& ui = UIMgr::Get();

  BasePanel* main = ui.Display(EUIPanel::Main, nlohmann::json::array({1}));
  BasePanel* game = ui.Display(EUIPanel::Game);
  EXPECT_THAT(calls, ElementsAre("Main:Enter", "Main:Pause", "Game:Enter"));
  EXPECT_FALSE(main->GetNode()->ActiveSelf());
  EXPECT_TRUE(game->GetNode()->ActiveSelf());
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main, EUIPanel::Game));

  // The screen on top is returned as it is: not entered again, its parameters kept.
  game->SetParam(nlohmann::json::array({"kept"}));
  calls.clear();
  // Asking for the type already on top returns before anything is stored, so the new parameters
  // are dropped. Open behaves differently: it enters an open pop-up again with the new ones.
  EXPECT_EQ(ui.Display(EUIPanel::Game, nlohmann::json::array({"new"})), game);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(game->Data(), nlohmann::json::array({"kept"}));

  ui.Back();
  EXPECT_THAT(calls, ElementsAre("Game:Exit", "Main:Resume"));
  // Exit clears a panel's parameters, whereas a paused screen keeps its own, so Main still has its
  // list when it resumes.
  EXPECT_TRUE(game->Data().is_null());
  EXPECT_EQ(main->Data(), nlohmann::json::array({1}));
  calls.clear();
  // Back itself may remove the last screen; only the back key handling, tested further down, keeps
  // it.
  ui.Back();
  ui.Back();  // empty stack: nothing
  EXPECT_THAT(calls, ElementsAre("Main:Exit"));
  EXPECT_TRUE(ui.StackTypes().empty());

  // A type lower in the stack is pushed again.
  ui.Display(EUIPanel::Main);
  ui.Display(EUIPanel::Game);
  ui.Display(EUIPanel::Main);
  // The stack holds one entry for each display, not one for each panel, so Main appears twice
  // although there is a single Main panel.
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main, EUIPanel::Game, EUIPanel::Main));
}

TEST_F(UiFixture, OpenAndCloseCountWindowsNeverBelowZero) {
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  AddPanel(EUIPanel::ThemeView, EUILayer::Pop);
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Game);
  calls.clear();

  ui.Open(EUIPanel::ThemeView, nlohmann::json::array({1}));
  // Opening a pop-up that is already open runs its enter handler again and replaces its
  // parameters, but the count stays at 1 because it is still one window.
  ui.Open(EUIPanel::ThemeView, nlohmann::json::array({2}));
  EXPECT_EQ(ui.WndCount(), 1);
  EXPECT_EQ(ui.GetPanel<RecordingPanel>(EUIPanel::ThemeView)->Data(), nlohmann::json::array({2}));
  ui.Close(EUIPanel::QuitView);  // never opened: no exit, no count
  ui.Open(EUIPanel::QuitView);
  EXPECT_EQ(ui.WndCount(), 2);
  EXPECT_THAT(ui.OpenTypes(), ElementsAre(EUIPanel::ThemeView, EUIPanel::QuitView));
  ui.Close(EUIPanel::ThemeView);
  // A second close of the same pop-up must change nothing. If it lowered the count, closing
  // QuitView next would take it below zero.
  ui.Close(EUIPanel::ThemeView);
  ui.Close(EUIPanel::QuitView);
  EXPECT_EQ(ui.WndCount(), 0);
  // ThemeView is entered twice but exits once: exits follow the change from open to closed, not
  // the number of Open calls.
  EXPECT_THAT(calls, ElementsAre("ThemeView:Enter", "ThemeView:Enter", "QuitView:Enter", "ThemeView:Exit",
                                 "QuitView:Exit"));
  // Pop-ups never touch the stack.
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Game));
}

TEST_F(UiFixture, ParamsAreReadOnlyWhenGivenWithTheAskedType) {
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  ui.Open(EUIPanel::QuitView, nlohmann::json::array({true, 7, "key", 2.5, nullptr}));
  // This pointer is used again after Close. That works because closing keeps the panel object and
  // only clears its parameters.
  const BasePanel* p = ui.GetPanel<BasePanel>(EUIPanel::QuitView);
  EXPECT_EQ(p->Param<bool>(0), true);
  EXPECT_EQ(p->Param<int>(1), 7);
  EXPECT_EQ(p->Param<std::string>(2), "key");
  // Another type (a boolean is no number, a fraction no integer), null, past the end: none.
  EXPECT_EQ(p->Param<int>(0), std::nullopt);
  EXPECT_EQ(p->Param<bool>(1), std::nullopt);
  EXPECT_EQ(p->Param<std::string>(1), std::nullopt);
  EXPECT_EQ(p->Param<int>(3), std::nullopt);
  EXPECT_EQ(p->Param<std::string>(4), std::nullopt);
  EXPECT_EQ(p->Param<bool>(5), std::nullopt);
  // No parameters (closed: cleared), or an object instead of a list: none.
  ui.Close(EUIPanel::QuitView);
  EXPECT_EQ(p->Param<bool>(0), std::nullopt);
  // The object has the key "0" on purpose: an index must not be looked up as a key, so even a
  // matching name with the right type gives no value.
  ui.Open(EUIPanel::QuitView, nlohmann::json{{"0", true}});
  EXPECT_EQ(p->Param<bool>(0), std::nullopt);
}

TEST_F(UiFixture, PanelsSitInTheirLayerContainersInDrawOrder) {
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  AddPanel(EUIPanel::FortuneWheelView, EUILayer::Mask);
  AddPanel(EUIPanel::ThemeView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  // The panels are opened from an upper layer to a lower one, so the container order checked below
  // cannot come from the order of opening.
  ui.Open(EUIPanel::FortuneWheelView);
  ui.Open(EUIPanel::ThemeView);
  ui.Display(EUIPanel::Game);
  ui.ShowToast("hello");
  eng::Node& root = *UIRoot::Instance().GetNode();
  ASSERT_EQ(root.ChildCount(), 4u);
  EXPECT_EQ(root.Find("Normal/Game"), ui.GetPanel<BasePanel>(EUIPanel::Game)->GetNode());
  EXPECT_NE(root.Find("Pop/ThemeView"), nullptr);
  EXPECT_NE(root.Find("Mask/FortuneWheelView"), nullptr);
  EXPECT_NE(root.Find("Tip/Tip"), nullptr);
  // Later children are drawn over earlier ones, so Normal has to be the first container and Tip
  // the last for a toast to appear above the rest.
  EXPECT_EQ(root.Child(0)->Name(), "Normal");
  EXPECT_EQ(root.Child(3)->Name(), "Tip");
}

TEST_F(UiFixture, APanelTemplateIsBuiltOnceForTheWholeRun) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::Setting, EUILayer::Pop);
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  // Three rounds of showing and leaving would raise the count to 9 if leaving a panel discarded
  // it; the expected 3 is one creation for each type used.
  for (int round = 0; round < 3; ++round) {
    ui.Display(EUIPanel::Main);
    ui.Display(EUIPanel::Setting);
    ui.Back();
    ui.Back();
    ui.Open(EUIPanel::QuitView);
    ui.Close(EUIPanel::QuitView);
    Frames(1);
  }
  EXPECT_EQ(RecordingPanel::created, 3);
  // Setting was shown through Display, yet it sits beside QuitView here: the container follows the
  // panel's layer, not the call that showed it.
  EXPECT_EQ(UIRoot::Instance().GetParent(EUILayer::Pop)->ChildCount(), 2u);
  // Nothing is built before it is first asked for.
  EXPECT_EQ(ui.GetPanel<BasePanel>(EUIPanel::Game), nullptr);
}

namespace {
// Asks its template for a child that is there, one that was renamed away, one below a child, and
// for a node outside itself.
class LookingPanel : public BasePanel {
 public:
  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override {
    // The click handler is null because only the child lookup matters here. This child exists, so
    // it must not be reported.
    RegistBtnAndClick(GetNode(), "Btn", nullptr);
    RegistBtnAndClick(GetNode(), "Box/OkBtn", nullptr);
    // This lookup runs while the panel is being created but starts at the engine root, so its miss
    // must not be blamed on the panel.
    eng::Engine::Get().Root().Find("NotInAnyPanel");
  }
  // A second lookup from the enter handler shows that misses are also reported after creation. It
  // starts at Title, yet the logged path is expected from the panel's root: 'Title/Shadow'.
  void OnEnter() override {
    BasePanel::OnEnter();
    if (eng::Node* title = GetNode()->Find("Title")) RegistCompent<eng::Text>(title, "Shadow");
  }
};
}  // namespace

TEST_F(UiFixture, AChildThePanelAsksForAndItsTemplateLacksIsLoggedWithPanelAndPath) {
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  // This has to follow AddPanel, so that LookingPanel is the class in force for QuitView when Open
  // builds it.
  PanelRegistry::Register(EUIPanel::QuitView,
                          [](eng::Node& root) -> BasePanel* { return root.AddComponent<LookingPanel>(); });
  UIMgr::Get().Open(EUIPanel::QuitView);
  // Filters the log down to missing-child messages, so other errors do not disturb the exact lists
  // compared below.
  auto misses = [&] {
    std::vector<std::string> out;
    for (const auto& e : errors)
      if (e.find("has no child") != std::string::npos) out.push_back(e);
    return out;
  };
  // Create comes before enter, which fixes the order of the two messages. The exact match also
  // proves that the found 'Btn' and the lookup from the engine root left no message.
  EXPECT_THAT(misses(), ElementsAre("UIMgr: panel QuitView has no child 'Box/OkBtn'",
                                    "UIMgr: panel QuitView has no child 'Title/Shadow'"));
  errors.clear();
  EXPECT_EQ(eng::Engine::Get().Root().Find("UIRoot/Pop/QuitView/Gone"), nullptr);  // not the panel asking
  EXPECT_TRUE(misses().empty());
}

TEST_F(UiFixture, MissingOrBrokenTemplatesAreLoggedAndNotShown) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::Game, EUILayer::Normal, false);     // listed, file missing
  AddPanel(EUIPanel::Setting, EUILayer::Normal, false);  // not JSON
  Write("ui/Setting", "{ \"name\": ");
  AddPanel(EUIPanel::Rate, EUILayer::Pop, false);  // a value of the wrong type deep inside
  // The outer rect is valid and only the child's is wrong, so the fault appears below the
  // template's root; the whole panel must still be refused.
  Write("ui/Rate", R"({"rect": {"stretch": [0,0,0,0]}, "children": [{"rect": {"stretch": ["a", 0, 0, 0]}}]})");
  Write("ui/Unregistered", R"({"rect": {"stretch": [0,0,0,0]}})");
  auto list = nlohmann::json::parse(std::ifstream(dir / "config" / "UIData.json"))["Data"];
  // A template's position in the list is its panel type's numeric value. The list is read back
  // from disk first so that the entries made by AddPanel above survive the rewrite.
  list[static_cast<size_t>(EUIPanel::QuitView)] = "ui/Unregistered";
  WriteList(list);
  // QuitView's template is listed and readable, which leaves the missing class as the reason for
  // its failure.
  PanelRegistry::Remove(EUIPanel::QuitView);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  // Drops Main's own enter call, so the empty list checked at the end means that no failed attempt
  // reached a panel handler.
  calls.clear();

  struct Case {
    EUIPanel type;
    const char* logged;
  } cases[] = {
      {EUIPanel::Game, "Game"},
      {EUIPanel::Setting, "Setting"},
      {EUIPanel::Rate, "malformed"},
      {EUIPanel::ThemeView, "no panel template for ThemeView"},  // null in the list
      {EUIPanel::QuitView, "no panel class is registered for QuitView"},
      {static_cast<EUIPanel>(10), "#10"},  // reserved
      {static_cast<EUIPanel>(40), "#40"},  // beyond the list
  };
  for (const auto& c : cases) {
    // Cleared for each case so that front() is this case's first message. Open is tried as well as
    // Display; its failure shows in the window count after the loop.
    errors.clear();
    EXPECT_EQ(ui.Display(c.type), nullptr);
    ui.Open(c.type);
    ASSERT_FALSE(errors.empty()) << c.logged;
    EXPECT_NE(errors.front().find(c.logged), std::string::npos) << errors.front();
  }
  // The current screen was neither paused nor covered; nothing counts as open.
  EXPECT_TRUE(calls.empty());
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main));
  EXPECT_EQ(ui.WndCount(), 0);
}

TEST_F(UiFixture, AToastShowsForAboutASecondAndADifferentTextRestartsIt) {
  UIMgr& ui = UIMgr::Get();
  ui.ShowToast("AdsNotReady");
  TipView* tip = ui.Tip();
  ASSERT_NE(tip, nullptr);
  // Both components are fetched once and read throughout, since the toast keeps using the same
  // panel for each text.
  auto* desc = tip->GetNode()->Find("TipTran/Desc")->GetComponent<eng::Text>();
  auto* group = tip->GetNode()->GetComponent<eng::CanvasGroup>();
  Frames(6);  // 0.1 s: fading in
  EXPECT_EQ(tip->Showing(), "AdsNotReady");
  float midAlpha = group->Alpha();
  EXPECT_GT(midAlpha, 0.f);
  EXPECT_LT(midAlpha, 1.f);

  ui.ShowToast("AdsNotReady");  // the same text does not restart
  // No frame passes between the two readings, so a restart would show at once as an alpha of 0.
  EXPECT_FLOAT_EQ(group->Alpha(), midAlpha);
  ui.ShowToast("");
  EXPECT_EQ(tip->Showing(), "AdsNotReady");

  ui.ShowToast("70070");  // another text starts over from the hidden state
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  // The vertical position tells the phases apart: -100 when hidden before the start, 0 while
  // shown, and 100 after fading out.
  EXPECT_FLOAT_EQ(tip->GetNode()->Find("TipTran")->LocalPosition().y, -100.f);
  EXPECT_EQ(desc->GetText(), "70070");
  // 30 frames are 0.5 s: past the 0.2 s fade-in and well inside the second of full display.
  Frames(30);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  EXPECT_FLOAT_EQ(tip->GetNode()->Find("TipTran")->LocalPosition().y, 0.f);
  // Together with the 30 frames before, this makes 1.5 s, just beyond the toast's whole run of 1.4
  // s.
  Frames(60);  // in 0.2 s, shown 1 s, out 0.2 s
  EXPECT_EQ(tip->Showing(), "");
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(tip->GetNode()->Find("TipTran")->LocalPosition().y, 100.f);
  // The toast stays active, invisible, and lets taps through.
  EXPECT_TRUE(tip->GetNode()->ActiveSelf());
  EXPECT_FALSE(group->BlocksInput());
}

TEST_F(UiFixture, ADelayedActionOfAClosedPanelIsNotCalled) {
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  ui.Open(EUIPanel::QuitView);
  auto* p = ui.GetPanel<BasePanel>(EUIPanel::QuitView);
  int early = 0, late = 0;
  p->DelayDo(0.1f, [&] { ++early; });
  p->DelayDo(0.5f, [&] { ++late; });
  // 12 frames are 0.2 s, so the 0.1 s action has run and the 0.5 s one is still waiting when the
  // panel closes. The 60 frames after that carry the clock well past its due time.
  Frames(12);
  ui.Close(EUIPanel::QuitView);
  Frames(60);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(UiFixture, TextsWithAKeyAreFilledWhenThePanelShows) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  BasePanel* p = UIMgr::Get().Display(EUIPanel::Main);
  eng::Node* title = p->GetNode()->Find("Title");
  ASSERT_NE(title->GetComponent<LocalizedText>(), nullptr);
  // Compared with a lookup of the same key rather than a literal, so the test does not depend on
  // the wording of the text.
  EXPECT_EQ(title->GetComponent<eng::Text>()->GetText(), LocalizedText::Lookup("70001"));
}

TEST_F(UiFixture, TallTabletsAreScreensUnderOneAndAHalfTimesAsTallAsWide) {
  struct Case {
    // The limit is strict: 1620 / 1080 is exactly 1.5 and does not count, while 1600 / 1200 is
    // about 1.33 and does. A 1920 x 1080 screen on its side has a ratio of about 0.56, so it
    // counts too.
    int w, h;
    bool pad;
  } cases[] = {{1080, 1620, false}, {1200, 1600, true}, {540, 960, false}, {1920, 1080, true}};
  for (const auto& c : cases) EXPECT_EQ(eng::Canvas::IsPadShape(c.w, c.h), c.pad) << c.w << "x" << c.h;
}

TEST_F(UiFixture, TheBackKeyClosesTheTopPopUpThenLeavesTheScreen) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  AddPanel(EUIPanel::ThemeView, EUILayer::Pop);
  AddPanel(EUIPanel::ADCoinsView, EUILayer::Mask);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  ui.Display(EUIPanel::Game);
  ui.Open(EUIPanel::ADCoinsView);  // opened first but drawn above the pop-up layer
  ui.Open(EUIPanel::ThemeView);
  // Sends the key through the input queue and steps a frame, so the path from event to panel
  // manager is tested too; the next test calls the handler directly.
  auto back = [&] {
    eng::InputEvent e;
    e.type = eng::InputEventType::KeyDown;
    e.key = eng::Key::Back;
    eng::Input::Push(e);
    Frames(1);
  };
  back();
  // ADCoinsView went first although ThemeView was opened later: the key follows what is drawn on
  // top, not the order of opening.
  EXPECT_THAT(ui.OpenTypes(), ElementsAre(EUIPanel::ThemeView));
  back();
  EXPECT_EQ(ui.WndCount(), 0);
  back();
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main));
  back();  // the last screen stays
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main));
}

TEST_F(UiFixture, TheBackKeyLeavesAScreenDisplayedOverAnOpenPopUp) {
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::ThemeView, EUILayer::Pop);
  AddPanel(EUIPanel::Setting, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  ui.Open(EUIPanel::ThemeView);
  ui.Display(EUIPanel::Setting);  // placed after the pop-up in the same container: drawn over it
  // A pop-up does not automatically come before a screen. Setting is drawn over ThemeView, so the
  // first press takes Setting off the stack and leaves the pop-up open; the second closes the
  // pop-up.
  ui.HandleBackKey();
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main));
  EXPECT_THAT(ui.OpenTypes(), ElementsAre(EUIPanel::ThemeView));
  ui.HandleBackKey();
  EXPECT_EQ(ui.WndCount(), 0);
}

TEST_F(UiFixture, ScriptPressesReachOnlyUncoveredButtons) {
  // The script driver is a singleton, so it is reset before this test uses it.
  eng::ScriptDriver::ResetForTests();
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  AddPanel(EUIPanel::QuitView, EUILayer::Pop);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Game);
  int clicks = 0;
  ui.GetPanel<BasePanel>(EUIPanel::Game)->GetNode()->Find("Btn")->GetComponent<eng::Button>()->AddClickListener(
      [&] { ++clicks; });
  // Runs one script from memory and returns its exit code, 0 for success and 1 for a refused
  // press, with the error output handed back through err.
  auto run = [](const std::string& script, std::string& err) {
    std::istringstream in(script);
    std::ostringstream out, errs;
    int code = eng::ScriptDriver::Get().Run(in, "t", out, errs);
    err = errs.str();
    return code;
  };
  std::string err;
  EXPECT_EQ(run("press Game/Btn\n", err), 0) << err;
  ui.Open(EUIPanel::QuitView);  // its full-screen button covers the game screen
  EXPECT_EQ(run("press Game/Btn\n", err), 1);
  EXPECT_NE(err.find("covered by 'UIRoot/Pop/QuitView/Btn'"), std::string::npos) << err;
  // The count still stands at 1 from the first press: the refused one must not reach the listener,
  // besides returning an error code.
  EXPECT_EQ(clicks, 1);
  // The covering button can itself be pressed, so the refusal above came from what lay on top and
  // not from a general block while a pop-up is open.
  EXPECT_EQ(run("press QuitView/Btn\n", err), 0) << err;
}

TEST_F(UiFixture, TheLoadingOverlayLeavesStackAndCountAloneAndHoldsOffTheBackKey) {
  AddPanel(EUIPanel::Loading, EUILayer::Tip);
  // Registered after AddPanel so that the real LoadingView is built for this type.
  PanelRegistry::Register(EUIPanel::Loading, [](eng::Node& root) -> BasePanel* { return root.AddComponent<LoadingView>(); });
  AddPanel(EUIPanel::Main, EUILayer::Normal);
  AddPanel(EUIPanel::Game, EUILayer::Normal);
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  ui.Display(EUIPanel::Game);
  ui.BeginLoading();
  EXPECT_TRUE(ui.GetPanel<BasePanel>(EUIPanel::Loading)->GetNode()->ActiveSelf());
  // The overlay is active but not counted as a window, so code that waits for the count to reach
  // zero is not held up by it.
  EXPECT_EQ(ui.WndCount(), 0);
  ui.HandleBackKey();  // ignored while loading
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main, EUIPanel::Game));
  ui.EndLoading();
  EXPECT_FALSE(ui.GetPanel<BasePanel>(EUIPanel::Loading)->GetNode()->ActiveSelf());
  // The same key works again once loading ends, which ties the ignored press to the overlay and
  // not to the state of the stack.
  ui.HandleBackKey();
  EXPECT_THAT(ui.StackTypes(), ElementsAre(EUIPanel::Main));
}
