/*
 * Shows the result of a won level and decides when the player may go on. OnEnter first runs the
 * two set-up steps, which store progress and put the bars at their values before this win, then
 * starts the coin and theme animations side by side. Those animations rely on addCoinProgress,
 * showCoinView and each row's unlockLevel from the set-up. Next needs both of them: the theme
 * timing scales it in, and the coin path makes it clickable or replaces the panel with
 * LevelCoinView. Meanwhile Update sets off repeated bursts.
 */
#include "ui/panels/SuccessView.h"

#include <algorithm>

#include "analytics/BallAnalytics.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Target.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"
#include "sound/AudioMgr.h"
#include "themes/ResMgr.h"
#include "themes/effects/EffectLibrary.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "themes/ThemeConfig.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/rating/CommentManager.h"
#include "ui/results/LevelResultRules.h"
#include "ui/results/PanelAnim.h"
#include "ui/widgets/RtlMirror.h"

static PanelRegistrar<SuccessView> successViewRegistrar(EUIPanel::Success);

using LevelResultRules::Ratio;

void SuccessView::OnCreate() {
  eng::Node* root = GetNode();
  _content = root->Find("Content");
  _coinBar = root->Find("Content/CoinBar");
  _barFill = RegistCompent<eng::Image>(root, "Content/CoinBar/Fill");
  _barTex = RegistCompent<eng::Text>(root, "Content/CoinBar/BarTex");
  _barCoin = root->Find("Content/CoinBar/CoinIcon");
  _flyCoin = root->Find("FlyCoin");
  _titleImg = RegistCompent<eng::Image>(root, "Title/TitleImg");
  _titleTexNode = root->Find("Title/TitleTex");
  _titleTex = RegistCompent<eng::Text>(root, "Title/TitleTex");
  _effects = root->Find("Effects");
  // The template numbers its rows from 1, so _rows[0] is ThemeRow1.
  for (int i = 0; i < 2; ++i) {
    const std::string base = "Content/ThemeRow" + std::to_string(i + 1);
    _rows[i].root = root->Find(base);
    _rows[i].fill = RegistCompent<eng::Image>(root, base + "/Bar/Fill");
    _rows[i].progress = RegistCompent<eng::Text>(root, base + "/Bar/ProgressTex");
    _rows[i].desc = RegistCompent<eng::Text>(root, base + "/DescTex");
    _rows[i].thumb = RegistCompent<eng::Image>(root, base + "/Thumb");
  }
  _nextBtn = RegistBtnAndClick(root, "NextBtn", [this] { OnNextClick(); });
  _nextNode = root->Find("NextBtn");
  // Right to left: the coin bar and the theme rows start at the right.
  RtlMirror::Mirror(_content);
}

// ---------------------------------------------------------------- showing

void SuccessView::OnEnter() {
  BasePanel::OnEnter();
  // Cleared here because SetUpCoinBar assigns it only when progress is added; a value from an
  // earlier win would otherwise keep Next hidden.
  showCoinView = false;
  // Must come before SetUpThemeProgress, which places the content according to addCoinProgress.
  SetUpCoinBar();

  const auto* mgr = GameMgr::Current();
  // The level's own tubes: extra ones the player added do not make it a bigger level.
  const int tubes = mgr ? static_cast<int>(mgr->CurrentLevelDesc().tubes.size()) : 0;
  const auto& keys = LevelResultRules::SuccessTitleKeys(tubes);
  // The key is kept as well as its text, since AnimateCoinBar passes it on to LevelCoinView.
  _titleKey = keys[static_cast<size_t>(eng::Random::Get().Range(0, static_cast<int>(keys.size())))];
  if (_titleTex) _titleTex->SetText(LocalizedText::Lookup(_titleKey));

  SetUpThemeProgress();

  AudioMgr::Get().Play(ESound::Success);
  BallAnalytics::ShowSuccessPage();
  PanelAnim::TitleIntro(_titleImg, _titleTexNode);
  curTime = repeatingTime;  // the first burst comes at once
  isOpenEffect = true;
  effectVibration = true;

  AnimateCoinBar();
  AnimateThemeRows();
}

void SuccessView::SetUpCoinBar() {
  auto& g = GData::Instance();
  const LevelCoinsConfig cfg = ConfigMgr::LevelCoinsConfig();
  const E_GameMode mode = GData::Mode();
  // The start level itself is excluded: with startlevel 5 the bar first appears when NormalLevel
  // is 6.
  addCoinProgress = cfg.enable && cfg.startlevel < g.NormalLevel() &&
                    (mode == E_GameMode::Normal || mode == E_GameMode::Specified);
  const GameMgr* mgr = GameMgr::Current();
  int allThemes = 0;
  // Negative coins values count as 0, so they cannot lower the total.
  for (const auto& theme : TableMgr::GetInstance().GetAllTheme()) allThemes += std::max(0, theme->coins);
  if (mgr && mgr->VialynOne && g.Coins() >= allThemes && g.FullCoinProgress()) {
    addCoinProgress = false;
  } else if (addCoinProgress) {
    // Changes stored progress, so it belongs to entering and must run once per win. CoinProgress
    // is read afterwards and the bar starts one step behind: with 3 of 5 it shows 2 and a fill of
    // 0.4, and AnimateCoinBar takes it to 0.6.
    showCoinView = g.AddCoinProgress();
    const int need = g.LevelCoinsNeedWinTimes();
    const int progress = g.CoinProgress();
    if (_barTex) _barTex->SetText(Ratio(progress - 1, need));
    if (_barFill) _barFill->SetFillAmount(need > 0 ? static_cast<float>(progress - 1) / static_cast<float>(need) : 0.f);
  }
  if (_coinBar) _coinBar->SetActive(addCoinProgress);
  if (_flyCoin) {
    _flyCoin->SetActive(addCoinProgress);
    PanelAnim::StopAll(*_flyCoin);
    // The flight enlarges this coin, so each showing starts it again at the size of the bar's
    // coin.
    if (_barCoin && _barCoin->Rect() && _flyCoin->Rect()) _flyCoin->Rect()->SetSizeDelta(_barCoin->Rect()->SizeDelta());
  }
}

void SuccessView::SetUpThemeProgress() {
  // Stays scaled away until AfterThemeAnimation brings it in.
  if (_nextNode) PanelAnim::HideByScale(*_nextNode);
  auto& g = GData::Instance();
  auto& tables = TableMgr::GetInstance();
  const ThemeElement* next = tables.ToBeUnlockedElement();
  _themeOffered = GData::Mode() == E_GameMode::Normal && g.NormalLevel() < tables.MaxFreeLevel() && next != nullptr;
  // With theme rows on show the coin bar moves up 220 units to make room.
  const float barY = _themeOffered ? 220.f : 0.f;
  if (_content && _content->Rect()) _content->Rect()->SetAnchoredPosition({0.f, addCoinProgress ? -200.f : -50.f});
  if (_coinBar && _coinBar->Rect()) _coinBar->Rect()->SetAnchoredPosition({0.f, barY});
  if (_flyCoin && _flyCoin->Rect() && addCoinProgress) {
    const float contentY = _content && _content->Rect() ? _content->Rect()->AnchoredPosition().y : 0.f;
    // FlyCoin lies outside Content, so the content's offset is added by hand to put it over the
    // bar's coin: -200 + 220 = 20 with theme rows, -200 without.
    _flyCoin->Rect()->SetAnchoredPosition({RtlMirror::X(335.f), contentY + barY});
  }
  // Zero marks a row as unused: it is hidden below and AnimateThemeRows skips it.
  _rows[0].unlockLevel = _rows[1].unlockLevel = 0;
  if (_themeOffered) {
    FillThemeRow(_rows[0], next->id, next->level, tables.PreviousUnLockedLevel);
    const ThemeElement* after = ConfigMgr::SkinBarConfig().enable ? tables.NextToBeUnlockedElement() : nullptr;
    // The second row counts from the first row's unlock level, so its span begins where the first
    // one ends.
    if (after) FillThemeRow(_rows[1], after->id, after->level, next->level);
  }
  for (auto& row : _rows)
    if (row.root) row.root->SetActive(row.unlockLevel > 0);
}

void SuccessView::FillThemeRow(ThemeRow& row, const std::string& themeId, int unlockLevel, int previousLevel) {
  const int level = GData::Instance().NormalLevel();
  if (row.thumb) {
    const ThemeBaseConfig* config = ThemeConfig::Instance().GetThemeConfigByID(themeId);
    // Without a config or an existing thumbnail, the row keeps the picture it already has.
    if (config && eng::Resources::Exists(config->thumbnail)) {
      row.thumb->SetTexture(eng::Resources::LoadTexture(config->thumbnail));
      row.thumb->SetColor(eng::Color::White());
    }
  }
  row.unlockLevel = unlockLevel;
  row.previousLevel = previousLevel;
  // Starts one level behind, as the coin bar does: at level 12 with an unlock at 20 it shows 11,
  // and AnimateThemeRows changes it to 12 when the fill ends.
  if (row.progress) row.progress->SetText(Ratio(level - 1, unlockLevel));
  if (row.desc) {
    std::string text = LocalizedText::Lookup("70064");
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(unlockLevel));
    row.desc->SetText(text);
  }
  if (row.fill) {
    // A fill tween still running would overwrite the starting amount set next.
    eng::TweenMgr::Get().KillTarget(row.fill);
    row.fill->SetFillAmount(LevelResultRules::ThemeFill(level, unlockLevel, previousLevel, false));
  }
}

// ---------------------------------------------------------------- animations

void SuccessView::AnimateThemeRows() {
  const int level = GData::Instance().NormalLevel();
  for (auto& row : _rows) {
    if (row.unlockLevel <= 0 || !row.fill) continue;
    // Points into the member array rather than at a copy, so the callback reaches the row's own
    // text after the loop has ended.
    ThemeRow* r = &row;
    eng::Tweens::Fill(*row.fill, LevelResultRules::ThemeFill(level, row.unlockLevel, row.previousLevel, true), 0.5f)
        .SetDelay(0.3f)
        .OnComplete([r, level] {
          if (r->progress) r->progress->SetText(Ratio(level, r->unlockLevel));
        });
  }
  // The fill takes 0.3 + 0.5 s whether or not a row is shown, so Next comes at the same moment.
  DelayDo(0.8f, [this] { AfterThemeAnimation(); });
}

// When the coin bar has filled, Next stays hidden, because this panel is about to give way to
// LevelCoinView.
void SuccessView::AfterThemeAnimation() {
  if (!showCoinView && _nextNode) PanelAnim::PopIn(*_nextNode, 0.2f);
}

// Without a coin bar the rating check runs at once. Otherwise the steps are a 0.3 s wait, a 0.5 s
// fill, the new text and another 0.3 s wait: Next becomes clickable after 1.1 s, or the coin flies
// for 0.6 s and the panels change at about 1.7 s.
void SuccessView::AnimateCoinBar() {
  if (!addCoinProgress) {
    RatingCheck();
    return;
  }
  // Next scales in from 0.8 s, before the coin steps are over, so it must not take presses yet.
  SetNextClickable(false);
  auto& g = GData::Instance();
  const int need = g.LevelCoinsNeedWinTimes();
  const int progress = g.CoinProgress();
  DelayDo(0.3f, [this, need, progress] {
    if (_barFill)
      eng::Tweens::Fill(*_barFill, need > 0 ? static_cast<float>(progress) / static_cast<float>(need) : 1.f, 0.5f);
    DelayDo(0.5f, [this, need, progress] {
      if (_barTex) _barTex->SetText(Ratio(progress, need));
      DelayDo(0.3f, [this] {
        if (!showCoinView) {
          RatingCheck();
          return;
        }
        if (!_flyCoin) return;
        eng::Tweens::SizeDelta(*_flyCoin, {220.f, 170.f}, 0.6f);
        eng::Tweens::AnchorPos(*_flyCoin, {120.f, 100.f}, 0.6f).OnComplete([this] {
          // Taken before Close, so the argument for LevelCoinView does not depend on this panel's
          // state afterwards.
          const std::string key = _titleKey;
          UIMgr::Get().Close(EUIPanel::Success);
          UIMgr::Get().Open(EUIPanel::LevelCoinView, nlohmann::json::array({key, false}));
          RatingCheck();
        });
      });
    });
  });
}

// The common end of the coin paths, with or without a filled bar; it also undoes the lock set by
// AnimateCoinBar.
void SuccessView::RatingCheck() {
  SetNextClickable(true);
  CommentManager::RunRatingCheck();
}

void SuccessView::SetNextClickable(bool on) {
  if (_nextBtn) _nextBtn->SetInteractable(on);
}

void SuccessView::OnNextClick() {
  BallAnalytics::OnResultNextBtnClick();
  UIMgr::Get().Close(EUIPanel::Success);
  EventMgr::Trigger(GEvent::GE_ChangeUIShow);
  // Asks for Normal whatever mode was won, so a special level also leads back to the normal
  // levels.
  EventMgr::Trigger(GEvent::GE_Next, E_GameMode::Normal);
}

// ---------------------------------------------------------------- celebration

void SuccessView::Update(float dt) {
  if (!isOpenEffect || !_effects) return;
  curTime += dt;
  if (curTime < repeatingTime) return;
  curTime = 0.f;
  // Bursts go off in the upper part of the view, far enough from its edges to be seen whole.
  const eng::RectTransform* rect = GetNode()->Rect();
  const eng::Vec2 size = rect ? rect->Size() : eng::Vec2{1080.f, 1920.f};
  const float reach = EffectLibrary::WinBurstReach * 100.f;
  // With a 1080 x 1920 view and a reach of 300 units, bursts fall within 240 of the centre
  // sideways and 165 to 660 above it. The lower bound of 0 keeps the range valid when the view is
  // smaller than a burst.
  const float x = std::max(0.f, size.x * 0.5f - reach);
  const float top = std::max(0.f, size.y * 0.5f - reach);
  auto& rnd = eng::Random::Get();
  if (eng::Node* fx = ResMgr::Instance().GetWinEffect(_effects); fx && fx->Rect())
    fx->Rect()->SetAnchoredPosition({rnd.Range(-x, x), rnd.Range(top * 0.25f, top)});
  // Only the first burst after entering vibrates; OnEnter sets the flag again.
  if (effectVibration) {
    effectVibration = false;
    GData::Instance().OpenVibration();
  }
}

// Acts as Next only when the button is clickable and practically at full scale; until then the key
// is consumed without effect.
bool SuccessView::OnBackKey() {
  if (_nextBtn && _nextNode && _nextBtn->IsClickable() && _nextNode->LocalScale().x >= 0.99f) OnNextClick();
  return true;
}

// Only the flag changes: curTime keeps its value, so after a resume the wait for the next burst
// carries on where it stopped.
void SuccessView::OnPause() { isOpenEffect = false; }
void SuccessView::OnResume() { isOpenEffect = true; }

void SuccessView::OnExit() {
  isOpenEffect = false;
  if (_effects) PanelAnim::StopAll(*_effects);
  BasePanel::OnExit();
}
