/*
 * Sells one booster by two routes that meet in Grant. OnEnter settles the booster type and the
 * scene name, and the click handlers and Grant read them later for analytics, placement and the
 * grant itself. The coin route pays before it grants; the advertisement route grants from the
 * callback. Grant adds the booster, announces it and closes the pop-up.
 */
#include "ui/panels/BuyBoosterView.h"

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/HintsEvent.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "level/LevelHooks.h"
#include "sdk/ZelkoSDK.h"
#include "state/GData.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/coins/CoinArea.h"
#include "ui/results/PanelAnim.h"

static PanelRegistrar<BuyBoosterView> buyBoosterViewRegistrar(EUIPanel::BuyBoosterView);

void BuyBoosterView::OnCreate() {
  eng::Node* root = GetNode();
  _title = RegistCompent<eng::Text>(root, "Box/Title");
  _countTex = RegistCompent<eng::Text>(root, "Box/Icon/Count");
  _iconImg = RegistCompent<eng::Image>(root, "Box/Icon/Glyph");
  _coinArea = RegistCompent<CoinArea>(root, "CoinArea");
  // A CoinArea node without the component gets one here, so Init below is skipped only when there
  // is no component and no such node.
  if (_coinArea == nullptr)
    if (eng::Node* n = root->Find("CoinArea")) _coinArea = n->AddComponent<CoinArea>();
  if (_coinArea != nullptr) _coinArea->Init(EUIPanel::BuyBoosterView);
  RegistBtnAndClick(root, "Box/AdBtn", [this] { OnAdBtnClick(); });
  RegistBtnAndClick(root, "Box/CoinBtn", [this] { OnCoinBtnClick(); });
  RegistBtnAndClick(root, "Box/CloseBtn", [this] { Close(); });
}

void BuyBoosterView::OnEnter() {
  BasePanel::OnEnter();
  // Anything other than Tube, a missing parameter included, opens the undo offer.
  _type = Param<int>(0) == static_cast<int>(BoosterType::Tube) ? BoosterType::Tube : BoosterType::Undo;
  // This count only feeds the "x" label; Grant takes its amounts from MaxUndoStep and a fixed 1.
  _count = Param<int>(1).value_or(1);
  const bool undo = _type == BoosterType::Undo;
  _sceneName = undo ? "buy_undo" : "buy_tube";
  if (_title) _title->SetText(LocalizedText::Lookup(undo ? "MoreUndo" : "MoreAddTube"));
  if (_countTex) _countTex->SetText("x" + std::to_string(_count));
  if (_iconImg) _iconImg->SetTexture(eng::Resources::LoadTexture(undo ? "ui/art/icon_undo" : "ui/art/icon_add_tube"));
  if (eng::Node* box = GetNode()->Find("Box")) PanelAnim::PopInNow(*box);
}

void BuyBoosterView::OnExit() {
  BasePanel::OnExit();
  // Triggered on each exit, whether or not something was bought. The explicit std::string makes
  // the argument a string object, not a char pointer.
  EventMgr::Trigger(HintsEvent::OnUserClickAction, std::string("other"));
}

void BuyBoosterView::OnAdBtnClick() {
  const bool undo = _type == BoosterType::Undo;
  // Logged before the readiness check, so presses that end in the toast are counted too.
  BallAnalytics::OnShopUnoOrTubeClick(undo ? "shop_undo_rv_clk" : "shop_tubeadd_rv_clk");
  const std::string placement = undo ? "shop_undo" : "shop_tube";
  if (!LevelHooks::RewardAdReady()) {
    LevelHooks::ShowToast("AdsNotReady");
    return;
  }
  // The pop-up stays open until the advertisement pays; one not watched to the end grants nothing.
  LevelHooks::ShowAd(placement, [this] { Grant(GetRewardType::WatchAD); });
}

void BuyBoosterView::OnCoinBtnClick() {
  const bool undo = _type == BoosterType::Undo;
  BallAnalytics::OnShopUnoOrTubeClick(undo ? "shop_undo_coin_clk" : "shop_tubeadd_coin_clk");
  auto& data = GData::Instance();
  // When the payment is refused the pop-up stays open, and no spending is logged, announced or
  // granted; the click above has already been counted.
  if (!data.UseCoins(Price)) return;
  const ZelkoSDK::Props props{undo ? "undo" : "add_tube"};
  ZelkoSDK::LogSpendVirtualCurrencyWithProps("coin", &props, Price, data.Coins(),
                                             BallAnalytics::LevelFix() + std::to_string(data.Level()), _sceneName);
  // The event carries the signed change, here -150, not the new balance.
  EventMgr::Trigger(GEvent::ChangeCoins, -Price);
  Grant(GetRewardType::UseCoin);
}

// The booster is added before its event goes out, so listeners that read GData find the new
// amount. Closing comes last on both routes.
void BuyBoosterView::Grant(GetRewardType reward) {
  auto& data = GData::Instance();
  if (_type == BoosterType::Undo) {
    data.AddUndo(data.MaxUndoStep, reward, _sceneName);
    EventMgr::Trigger(GEvent::GE_AddUndoCount);
  } else {
    data.AddTube(1, reward, _sceneName);
    EventMgr::Trigger(GEvent::GE_AddTube);
  }
  Close();
}

// The open check lets a Grant that arrives late from an advertisement callback run without closing
// the pop-up a second time.
void BuyBoosterView::Close() {
  if (UIMgr::Get().IsOpen(EUIPanel::BuyBoosterView)) UIMgr::Get().Close(EUIPanel::BuyBoosterView);
}
