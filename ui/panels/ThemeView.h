#pragma once
// The theme screen: three pages (tube looks, backgrounds, ball sets), each a list of themes to
// apply, buy with coins or claim by a rewarded advertisement, and a button that pays coins for an
// advertisement with a cool-down.
#include <array>
#include <memory>
#include <string>

#include "state/GameEnums.h"
#include "ui/BasePanel.h"
#include "ui/panels/ItemScroll.h"

namespace eng {
class Text;
}  // namespace eng
class ThemeElement;
class UIPageView;

class ThemeView : public BasePanel {
 public:
  static constexpr const char* ClaimPlacement = "claim_skin";
  static constexpr const char* CoinsPlacement = "get_coins";
  static constexpr const char* FromHint = "ThemeHintView";

  EUILayer Layer() const override { return EUILayer::Pop; }
  void OnCreate() override;
  void OnEnter() override;
  void OnExit() override;
  void Update(float dt) override;
  // As the back button: ignored until the screen has come in.
  bool OnBackKey() override;

  int CurrentPage() const { return _page; }
  bool PlayAble() const { return play_able; }

 private:
  void LayoutPages();
  // The pager's page of a kind, and the kind of a page (the same map both ways).
  int PagerIndex(int kind) const { return _rtlPages ? 2 - kind : kind; }
  void ShowPage(int kind, bool animate = true);
  // The pager reached page `kind` (a tab, a swipe or a snap).
  void OnPageShown(int kind);
  void SetPageLook(int kind);
  void RefreshAll();
  void RefreshKind(ThemeType kind);
  void OnItemPress(ThemeElement& e);
  void OnBuy(ThemeElement& e);
  void OnClaim(ThemeElement& e);
  void SetSelectItem(ThemeElement& e);
  void OnAdButton();
  void AdReward();
  void RefreshAdButton();
  void OnAdTimer(int seconds);
  void OnChangeCoins(int change);
  void ShowCoins(int coins);
  // The coin text counts from one balance to the other (an earlier count stops).
  void CountCoins(int from, int to, std::function<void()> done = nullptr);
  void OnBack();

  bool play_able = false;
  std::string ComeView;
  std::string current_title_key = "70053";
  int _page = 0;
  bool _rtlPages = false;
  float _pageWidth = 0.f;
  std::array<eng::Node*, 3> type_map{};
  std::array<std::unique_ptr<ItemScroll>, 3> _lists;
  UIPageView* ui_page_view = nullptr;
  eng::Text* _title = nullptr;
  eng::Text* _coinText = nullptr;
  eng::Node* _claimButton = nullptr;
  eng::Node* _adFace = nullptr;
  eng::Node* _timerFace = nullptr;
  eng::Text* _timerText = nullptr;
};
