/*
 * Drives the theme screen, where one index from 0 to 2 stands for a tab, a list, a title key and a
 * theme type. OnCreate wires the buttons, fills the three lists and starts the pager; OnEnter
 * subscribes to coin and timer events, picks the page and refreshes what is shown. Taps on a list
 * entry come back through the item actions, which check the theme's state again before they apply
 * or sell it. The flag play_able gates buying, claiming, the coin button and leaving, and drops
 * while reward coins are paid out.
 */
#include "ui/panels/ThemeView.h"

#include <cmath>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/TimeUtility.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeElement.h"
#include "themes/ThemeTimer.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/panels/PageDragRouter.h"
#include "ui/results/RewardAd.h"
#include "ui/widgets/RtlMirror.h"
#include "ui/widgets/TweenHelper.h"
#include "ui/widgets/UIPageItem.h"
#include "ui/widgets/UIPageView.h"

static PanelRegistrar<ThemeView> themeViewRegistrar(EUIPanel::ThemeView);

namespace {
constexpr const char* kTabs[] = {"Conduit", "Background", "Color"};
constexpr const char* kTitles[] = {"70053", "70054", "70055"};
constexpr float kPageSeconds = 0.2f;

// A list page of the pager; selecting one does nothing more than the screen's page change does.
class ThemePage : public UIPageItem {};

// Without a running GameMgr this is false, so the screen then behaves as in the other variant.
bool VariantOne() {
  const GameMgr* mgr = GameMgr::Current();
  return mgr && mgr->VialynOne;
}
}  // namespace

void ThemeView::OnCreate() {
  eng::Node* root = GetNode()->Find("Root");
  if (!root) return;
  RegistBtnAndClick(root, "TopArea/BackButton", [this] { OnBack(); });
  for (int k = 0; k < 3; ++k) {
    type_map[k] = root->Find(std::string("TopArea/") + kTabs[k]);
    RegistBtnAndClick(root, std::string("TopArea/") + kTabs[k], [this, k] {
      ShowPage(k);
      if (k == 0) BallAnalytics::ChangeTubeArea();
      if (k == 1) BallAnalytics::ChangeBackgroundArea();
      if (k == 2) BallAnalytics::ChangeColorArea();
    });
  }
  RegistBtnAndClick(root, "ClaimButton", [this] { OnAdButton(); });
  _title = RegistCompent<eng::Text>(root, "TopArea/Title");
  _coinText = RegistCompent<eng::Text>(root, "TopArea/CoinArea/Text");
  _claimButton = root->Find("ClaimButton");
  _adFace = root->Find("ClaimButton/AD");
  _timerFace = root->Find("ClaimButton/Timer");
  _timerText = RegistCompent<eng::Text>(root, "ClaimButton/Timer/Text");
  if (auto* t = RegistCompent<eng::Text>(root, "ClaimButton/AD/Text"))
    t->SetText("+" + std::to_string(ThemeConfig::Instance().ADCoins));
  ShowCoins(GData::Instance().Coins());

  // The pager has to exist before the lists are built, since each list's drag router is handed a
  // pointer to it.
  if (eng::Node* pager = root->Find("Content/ThemeContent")) {
    ui_page_view = pager->AddComponent<UIPageView>();
    ui_page_view->SetHorizontal(true);
    ui_page_view->SetVertical(false);
    ui_page_view->SetContent(pager->Find("Viewport/Content"));
  }
  ThemeItemActions actions{[this](ThemeElement& e) { OnItemPress(e); }, [this](ThemeElement& e) { OnBuy(e); },
                           [this](ThemeElement& e) { OnClaim(e); }};
  std::array<std::vector<ThemeElement*>, 3> byKind;
  // The theme type's numeric value is the array index, so it must stay within 0 to 2 and in the
  // order of kTabs and kTitles.
  for (const auto& e : TableMgr::GetInstance().GetAllTheme()) byKind[static_cast<int>(e->theme_type)].push_back(e.get());
  for (int k = 0; k < 3; ++k) {
    _lists[k] = std::make_unique<ItemScroll>(root->Find("Content/ThemeContent/Viewport/Content/Page" + std::to_string(k)));
    _lists[k]->InitItem(byKind[k], actions);
    eng::Node* page = _lists[k]->Page();
    auto* list = page ? page->GetComponent<eng::ScrollArea>() : nullptr;
    if (list && list->Content()) list->Content()->AddComponent<PageDragRouter>()->Init(list, ui_page_view);
    if (page) page->AddComponent<ThemePage>();
    RtlMirror::Mirror(page);
  }
  RtlMirror::Mirror(root->Find("TopArea"));
  RtlMirror::Mirror(_claimButton);
  if (ui_page_view && ui_page_view->Content()) {
    // Right to left the pages run as the tabs do, the first kind on the right: the pager's pages
    // are the kinds in reverse.
    _rtlPages = RtlMirror::Active();
    // Moving the pages one by one ends in full reverse: from 0,1,2 the first move gives 1,2,0, the
    // second 2,1,0, and the third changes nothing.
    if (_rtlPages)
      for (int k = 0; k < 3; ++k)
        if (eng::Node* page = _lists[k] ? _lists[k]->Page() : nullptr) page->SetSiblingIndex(PagerIndex(k));
    // PagerIndex is its own inverse, so the same call turns a pager index back into a kind: right
    // to left, index 2 becomes kind 0. _rtlPages must be settled before this point, or the first
    // page would be the wrong one.
    ui_page_view->PageChanged.Add([this](int index) { OnPageShown(PagerIndex(index)); });
    ui_page_view->Init(PagerIndex(0));
  }
}

void ThemeView::OnEnter() {
  BasePanel::OnEnter();
  play_able = true;
  EventMgr::Add(GEvent::ChangeCoins, this, &ThemeView::OnChangeCoins);
  EventMgr::Add(GEvent::ThemeADReward, this, &ThemeView::AdReward);
  EventMgr::Add(GEvent::RefreshADTimer, this, &ThemeView::OnAdTimer);

  auto& g = GData::Instance();
  // Opened without parameters, the screen keeps its last page, and neither ComeView nor the stored
  // unlock state is touched.
  if (m_data.is_array() && !m_data.empty()) {
    // A true first parameter forces the background page. Otherwise a pending claim or skip from
    // the unlock pop-up leads to the page of the last unlocked theme. Either way the state is
    // reset, so it steers one opening only.
    if (Param<bool>(0).value_or(false)) {
      ShowPage(1);
      g.SetUnlockThemeState(UnlockThemeState::None);
    } else if (g.GetUnlockThemeState() != UnlockThemeState::None) {
      const ThemeElement* last = TableMgr::GetInstance().PreviousUnlockedElement();
      ShowPage(last ? static_cast<int>(last->theme_type) : 0);
      g.SetUnlockThemeState(UnlockThemeState::None);
    }
    // Cleared first, so purchases in this visit are not credited to the hint that led to an
    // earlier one.
    ComeView.clear();
    if (auto id = Param<std::string>(1)) {
      // The id is copied into the callback because the optional is gone when it runs 0.1 s later.
      // The theme is looked up only then, and an unknown id leaves the page as it is.
      DelayDo(0.1f, [this, id = *id] {
        const ThemeElement* e = TableMgr::GetInstance().FindTheme(id);
        if (!e) return;
        ShowPage(static_cast<int>(e->theme_type));
        _lists[static_cast<int>(e->theme_type)]->ScrollTo(*e);
      });
    }
    if (auto from = Param<std::string>(2)) ComeView = *from;
  }
  RefreshAll();
  RefreshAdButton();
  ShowCoins(g.Coins());
  const auto& timer = ThemeTimer::Instance();
  // Zero selects the advertisement face; a running cool-down shows its remaining seconds at once
  // instead of waiting for the next tick.
  OnAdTimer(timer.IsDownTiming() ? timer.CountDown() : 0);
}

// Drops the subscriptions made in OnEnter, so a closed screen gets no coin or timer events and
// reopening does not register them twice.
void ThemeView::OnExit() {
  play_able = false;
  EventMgr::RemoveTarget(this);
  BasePanel::OnExit();
}

void ThemeView::LayoutPages() {
  // Each page is as wide as the pager, whatever the screen's shape.
  const float width = ui_page_view->GetNode()->Rect()->Size().x;
  // Update calls this every frame, so the work is done only when the width is known and differs
  // from the last one laid out.
  if (width <= 0.f || width == _pageWidth) return;
  _pageWidth = width;
  eng::Node* content = ui_page_view->Content();
  if (content->Rect()) content->Rect()->SetSizeDelta({width * 3.f, content->Rect()->SizeDelta().y});
  for (int k = 0; k < 3; ++k) {
    eng::Node* page = _lists[k] ? _lists[k]->Page() : nullptr;
    if (!page || !page->Rect()) continue;
    page->Rect()->SetSizeDelta({width, page->Rect()->SizeDelta().y});
    // With a width of 1000, kind 0 sits at x = 0 left to right, but at x = 2000 when the pages are
    // reversed.
    page->Rect()->SetAnchoredPosition({width * static_cast<float>(PagerIndex(k)), page->Rect()->AnchoredPosition().y});
  }
  // The old scroll offset belongs to the old width, so the pager jumps to the current page again
  // without animation.
  if (ui_page_view) ui_page_view->SetIndex(PagerIndex(_page), false);
}

void ThemeView::Update(float /*dt*/) {
  if (!ui_page_view || !ui_page_view->Content() || !ui_page_view->GetNode()->Rect()) return;
  LayoutPages();
}

// Calls OnPageShown itself rather than waiting for the pager, so the tabs, title and list change
// as the slide begins, and also when there is no pager.
void ThemeView::ShowPage(int kind, bool animate) {
  if (ui_page_view) ui_page_view->SetIndex(PagerIndex(kind), animate, {}, kPageSeconds);
  OnPageShown(kind);
}

void ThemeView::OnPageShown(int kind) {
  _page = kind;
  SetPageLook(kind);
  RefreshKind(static_cast<ThemeType>(kind));
}

void ThemeView::SetPageLook(int kind) {
  for (int k = 0; k < 3; ++k) {
    if (!type_map[k]) continue;
    if (eng::Node* open = type_map[k]->Find("Open")) open->SetActive(k == kind);
    if (eng::Node* close = type_map[k]->Find("Close")) close->SetActive(k != kind);
  }
  current_title_key = kTitles[kind];
  if (_title) _title->SetText(LocalizedText::Lookup(current_title_key));
}

void ThemeView::RefreshAll() {
  for (auto& list : _lists)
    if (list) list->RefreshDisplay();
}

void ThemeView::RefreshKind(ThemeType kind) {
  if (auto& list = _lists[static_cast<int>(kind)]) list->RefreshDisplay();
}

void ThemeView::OnItemPress(ThemeElement& e) {
  // The stored state may be out of date, so it is worked out again; a theme that is not unlocked
  // ignores the press.
  e.RefreshState();
  if (e.state == ThemeState::Unlock) SetSelectItem(e);
}

void ThemeView::SetSelectItem(ThemeElement& e) {
  // Applied before the refresh, so the entries of this kind are redrawn with the new theme already
  // in use.
  TableMgr::ApplyTheme(e.theme_type, e.id);
  RefreshKind(e.theme_type);
  if (e.id == "BALL_15") BallAnalytics::UseNumberColor();
}

void ThemeView::OnBuy(ThemeElement& e) {
  if (!play_able) return;
  // Checked again at the tap, so an entry that has meanwhile been unlocked cannot be paid for
  // twice.
  e.RefreshState();
  if (e.state != ThemeState::LockCoin) return;
  const int position = ThemeConfig::Instance().GetThemeTypeIndex(e.theme_type, e.id);
  BallAnalytics::BuyTheme(e.theme_type, position);
  auto& g = GData::Instance();
  if (g.UseCoins(e.coins)) {
    const ZelkoSDK::Props item{GData::GetThemeBoosterName(static_cast<int>(e.theme_type))};
    // The balance passed here is read after UseCoins, so it is the amount left once the price is
    // paid.
    ZelkoSDK::LogSpendVirtualCurrencyWithProps("coin", &item, e.coins, g.Coins(),
                                               BallAnalytics::LevelFix() + std::to_string(g.Level()), "skin");
    e.state = ThemeState::Unlock;
    g.AddUnlockTheme(e.id);
    // The change is negative for a purchase; OnChangeCoins relies on that sign, and on the balance
    // being reduced already, to find the old amount.
    EventMgr::Trigger(GEvent::ChangeCoins, -e.coins);
    SetSelectItem(e);
    if (ComeView == FromHint) BallAnalytics::CostCoinsByCoinsHint(e.coins);
    return;
  }
  // Too few coins: nothing changes. The one-variant build offers coins for an advertisement.
  if (!VariantOne()) return;
  // The offer would lead to another advertisement, so during the cool-down a toast takes its
  // place.
  if (ThemeTimer::Instance().IsDownTiming()) {
    UIMgr::Get().ShowToast(LocalizedText::Lookup("70068"));
    return;
  }
  BallAnalytics::BuyThemePopClick(e.theme_type, position);
  UIMgr::Get().Open(EUIPanel::ADCoinsView, nlohmann::json::array({static_cast<int>(e.theme_type), position}));
}

void ThemeView::OnClaim(ThemeElement& e) {
  if (!play_able) return;
  BallAnalytics::OnThemeClaimClk(e.id);
  // The callback keeps a pointer to the element, not a copy, so the element has to outlive the
  // advertisement.
  ThemeElement* theme = &e;
  RewardAd::Show(ClaimPlacement, [this, theme] {
    // Ownership is recorded before the state is worked out again and the theme applied.
    GData::Instance().AddUnlockTheme(theme->id);
    theme->RefreshState();
    SetSelectItem(*theme);
    BallAnalytics::OnGetThemeUse(1, theme->id);
  });
}

void ThemeView::RefreshAdButton() {
  if (!_claimButton) return;
  // In the one-variant build the button disappears once the coins reach the amount TableMgr names;
  // otherwise it always stays.
  const bool shown = !VariantOne() || GData::Instance().Coins() < TableMgr::GetInstance().GetNeedCoin();
  _claimButton->SetActive(shown);
}

void ThemeView::OnAdButton() {
  if (!play_able || ThemeTimer::Instance().IsDownTiming()) return;
  BallAnalytics::OnThemeADBtnClick();
  RewardAd::Show(CoinsPlacement, [this] { AdReward(); });
}

// Pays the coins and starts the cool-down; reached from the button's own advertisement and from
// the ThemeADReward event. Input stays locked until the coin animation reports its end, so the
// player cannot spend or leave while the counter is moving.
void ThemeView::AdReward() {
  play_able = false;
  auto& g = GData::Instance();
  const int before = g.Coins();
  g.AddCoins(ThemeConfig::Instance().ADCoins, GetRewardType::WatchAD);
  const int after = g.Coins();
  // The coins fly from the button to the counter, which counts up as the first arrives.
  eng::Node* icon = GetNode()->Find("Root/TopArea/CoinArea/Coin");
  if (_coinText && icon && _claimButton) {
    TweenHelper::CollectCoinAni(Layer(), before, after, GetNode(), nullptr, icon, [this] { play_able = true; }, 10,
                                _claimButton->Position());
  } else {
    // With no coin icon or button to fly between, only the number counts up, and input is released
    // at once.
    if (_coinText) CountCoins(before, after);
    play_able = true;
  }
  if (_adFace) _adFace->SetActive(false);
  if (_timerFace) _timerFace->SetActive(true);
  // The tick goes out as an event instead of capturing this screen, so the cool-down can run on
  // after the screen has closed and unsubscribed.
  ThemeTimer::Instance().OnStart(ThemeConfig::Instance().ADSeconds,
                                 [](int left) { EventMgr::Trigger(GEvent::RefreshADTimer, left); });
  OnAdTimer(ThemeConfig::Instance().ADSeconds);
  RefreshAdButton();
}

void ThemeView::OnAdTimer(int seconds) {
  const bool cooling = seconds > 0;
  if (_adFace) _adFace->SetActive(!cooling);
  if (_timerFace) _timerFace->SetActive(cooling);
  if (cooling && _timerText) _timerText->SetText(TimeUtility::TimeStampToStr_MinSec(seconds));
}

void ThemeView::OnChangeCoins(int change) {
  if (!_coinText) return;
  // The event arrives after the balance has changed, so the start is found backwards: 200 coins
  // now and a change of -300 give a count from 500 down to 200.
  const int now = GData::Instance().Coins();
  CountCoins(now - change, now);
}

void ThemeView::CountCoins(int from, int to, std::function<void()> done) {
  // The count is bound to the text as its target, which is how this call finds an earlier one; two
  // at once would write different numbers in turn.
  eng::TweenMgr::Get().KillTarget(_coinText);
  eng::Tweens::Value<float>(static_cast<float>(from), static_cast<float>(to), 0.8f,
                            [this](const float& v) { ShowCoins(static_cast<int>(v)); }, eng::TargetOf(*_coinText))
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

void ThemeView::ShowCoins(int coins) {
  if (_coinText) _coinText->SetText(std::to_string(coins));
}

bool ThemeView::OnBackKey() {
  OnBack();
  return true;
}

void ThemeView::OnBack() {
  // Also holds the screen open while the reward coins are still being counted.
  if (!play_able) return;
  UIMgr::Get().Close(EUIPanel::ThemeView);
}
