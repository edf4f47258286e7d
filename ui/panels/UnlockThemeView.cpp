/*
 * Shows the next theme to be unlocked as a card that flips from a question mark to its picture,
 * then lets the player claim or skip it. OnEnter fixes the theme, its id and whether an
 * advertisement is needed, and the later steps work from those saved values. A claim reaches
 * Reward directly or through the advertisement. Reward and OnSkip both store the outcome for the
 * theme screen, close the pop-up and let the pop-scene queue go on.
 */
#include "ui/panels/UnlockThemeView.h"

#include "analytics/BallAnalytics.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenMgr.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeElement.h"
#include "ui/LocalizedText.h"
#include "ui/PopSceneManager.h"
#include "ui/UIMgr.h"
#include "ui/results/RewardAd.h"

static PanelRegistrar<UnlockThemeView> unlockThemeViewRegistrar(EUIPanel::UnlockThemeView);

void UnlockThemeView::OnCreate() {
  eng::Node* root = GetNode();
  _holder = root->Find("ThemeImage");
  _icon = root->Find("ThemeImage/IconImg");
  _question = root->Find("ThemeImage/QuestionMark");
  _light = root->Find("BgLight");
  _adIcon = root->Find("ClaimButton/Content/Image");
  _claimLabel = RegistCompent<eng::Text>(root, "ClaimButton/Content/Text");
  _skip = RegistBtnAndClick(root, "Skip", [this] { OnSkip(); });
  _skipText = RegistCompent<eng::Text>(root, "Skip/Text");
  RegistBtnAndClick(root, "ClaimButton", [this] { OnClaim(); });
}

void UnlockThemeView::OnEnter() {
  BasePanel::OnEnter();
  BallAnalytics::OnLevelEndSkipImp();
  auto& tables = TableMgr::GetInstance();
  auto& g = GData::Instance();
  // Taken before UpdateToBeUnlockedElement runs below, since that call may move the table on to
  // another theme while this pop-up must still hand out the present one.
  toBeUnlockElement = tables.ToBeUnlockedElement();
  themeId = toBeUnlockElement ? toBeUnlockElement->id : std::string();
  // Decided once per opening. At normal level 5 the claim is free; from 6 on it needs an
  // advertisement, but only if those are enabled and one is ready, and otherwise it stays free.
  showAD = g.NormalLevel() > FreeUpToLevel && ConfigMgr::ThemeAdConfig().enable && ZelkoSDK::IsRewardAdReady();
  if (_adIcon) _adIcon->SetActive(showAD);
  if (_icon) {
    if (auto* img = _icon->GetComponent<eng::Image>()) {
      const ThemeBaseConfig* c = ThemeConfig::Instance().GetThemeConfigByID(themeId);
      // With no config or no thumbnail resource, the image keeps the texture it has.
      if (c && eng::Resources::Exists(c->thumbnail)) img->SetTexture(eng::Resources::LoadTexture(c->thumbnail));
    }
  }
  RevealSkip();
  Reveal();
  tables.UpdateToBeUnlockedElement(g.NormalLevel());
  if (_claimLabel) _claimLabel->SetText(LocalizedText::Lookup("70056"));
}

void UnlockThemeView::RevealSkip() {
  if (!_skip || !_skipText) return;
  // The button stays dead until its text has faded in over half a second. OnBackKey checks the
  // same button, so the back key cannot skip earlier either.
  _skip->SetInteractable(false);
  eng::Color c = _skipText->GetColor();
  c.a = 0.f;
  _skipText->SetColor(c);
  eng::Button* skip = _skip;
  eng::Tweens::Fade(*_skipText, 1.f, 0.5f).OnComplete([skip] { skip->SetInteractable(true); });
}

void UnlockThemeView::Reveal() {
  if (!_holder || !_holder->Rect()) return;
  if (_question) _question->SetActive(true);
  if (_icon) _icon->SetActive(false);
  click_able = false;
  eng::TweenMgr::Get().KillTarget(_holder);
  // Starts below the screen: at a height of 1920 the card begins at y = -1060 and rises to 150.
  _holder->Rect()->SetAnchoredPosition({0.f, static_cast<float>(-(eng::Screen::Height() / 2) - 100)});
  _holder->SetLocalScale({1.f, 1.f, 1.f});
  if (_light) _light->SetActive(false);
  // The card rises for 0.3 s, narrows to nothing in 0.2 s and widens again in 0.2 s. The picture
  // replaces the question mark at zero width, where the swap cannot be seen.
  eng::Tweens::NewSequence(eng::TargetOf(*_holder))
      .Append(eng::Tweens::AnchorPosY(*_holder, 150.f, 0.3f))
      .Append(eng::Tweens::ScaleX(*_holder, 0.f, 0.2f))
      .AppendCallback([this] {
        if (_question) _question->SetActive(false);
        if (_icon) _icon->SetActive(true);
      })
      .Append(eng::Tweens::ScaleX(*_holder, 1.f, 0.2f))
      .AppendCallback([this] {
        if (_light) _light->SetActive(true);
        click_able = true;
      });
}

void UnlockThemeView::OnClaim() {
  // Reward dereferences the element, so a claim without one has to stop here.
  if (!toBeUnlockElement) return;
  if (!showAD) {
    BallAnalytics::OnLevelEndClaimClkFree(themeId);
    Reward();
    return;
  }
  BallAnalytics::OnLevelEndClaimClk(themeId);
  RewardAd::Show(AdPlacement, [this] { Reward(); });
}

// Common end of the free and the advertised claim. The theme is recorded and applied before the
// queue runs on, so whatever opens next finds it in place.
void UnlockThemeView::Reward() {
  auto& g = GData::Instance();
  g.SetUnlockThemeState(UnlockThemeState::Claim);
  g.AddUnlockTheme(themeId);
  TableMgr::ApplyTheme(toBeUnlockElement->theme_type, themeId);
  BallAnalytics::OnGetThemeUse(0, themeId);
  UIMgr::Get().Close(EUIPanel::UnlockThemeView);
  PopSceneManager::Get().Run();
}

bool UnlockThemeView::OnBackKey() {
  // If the layout has no skip button, the back key skips right away rather than leaving the player
  // stuck.
  if (!_skip || _skip->IsClickable()) OnSkip();
  return true;
}

void UnlockThemeView::OnSkip() {
  auto& g = GData::Instance();
  g.SetUnlockThemeState(UnlockThemeState::Skip);
  BallAnalytics::OnLevelEndSkipClk();
  // Early themes are kept even when skipped; later ones are offered for an advertisement instead.
  if (g.NormalLevel() <= FreeUpToLevel && !themeId.empty()) g.AddUnlockTheme(themeId);
  UIMgr::Get().Close(EUIPanel::UnlockThemeView);
  PopSceneManager::Get().Run();
}
