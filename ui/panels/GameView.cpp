/*
 * Runs the game screen around the board: it binds buttons and texts, opens other panels and
 * arranges the controls for the screen's shape. OnCreate builds the helpers, subscribes to events
 * and only then starts the game; OnGameStart refreshes what depends on level, mode and
 * configuration. BoosterButtons keeps the state of undo, extra tube and skip, which this view
 * draws through ApplyBoosterState. While a free spin is left, the wheel shortcut alternates
 * between a hint animation and an idle timer. The layouts are fixed tables, chosen anew when the
 * configuration or the screen ratio changes.
 */
#include "ui/panels/GameView.h"

#include <cmath>

#include "analytics/BallAnalytics.h"
#include "core/CalculagraphHelper.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/HintsEvent.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "level/BoosterButtons.h"
#include "level/GameMgr.h"
#include "level/LuckyCoinReward.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"
#include "themes/ThemeBackground.h"
#include "themes/ThemeConfig.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"
#include "ui/coins/CoinArea.h"
#include "ui/panels/BoardFit.h"
#include "ui/panels/DeadEndNotice.h"
#include "ui/panels/UIAdsHint.h"
#include "ui/widgets/CheckSafeArea.h"
#include "ui/widgets/TweenHelper.h"

static PanelRegistrar<GameView> gameViewRegistrar(EUIPanel::Game);

namespace {

// Where a button sits in one of the layouts: anchored position, anchor (min = max), uniform scale.
struct Place {
  eng::Vec2 pos;
  eng::Vec2 anchor;
  float scale;
};

// One Place for each movable control, then the tilt of the hint beside the extra tube and the
// start and scale of its hand. The three tables below are filled by position, so a new or moved
// field has to change in all of them together.
struct Layout {
  Place reset, undo, addTube, skip, desc;
  float hintRotation;
  eng::Vec3 hand;
  float handScale;
};

// The bottom row under the board (the template's own places).
const Layout kNewLayout{{{-324, 320}, {0.5f, 0}, 1.2f}, {{0, 320}, {0.5f, 0}, 1.2f}, {{324, 320}, {0.5f, 0}, 1.2f},
                        {{0, -260}, {0.5f, 1}, 1.f},    {{0, 520}, {0.5f, 0}, 1.f},  0.f,
                        {0, 260, 0},                    1.f};
// The helps in the top corners.
const Layout kOldLayout{{{271, -93}, {0, 1}, 1.f},  {{-271, -93}, {1, 1}, 1.f}, {{-109, -93}, {1, 1}, 1.f},
                        {{0, 240}, {0.5f, 0}, 1.f}, {{0, 150}, {0.5f, 0}, 1.f}, -50.f,
                        {8, -180, 0},               0.875f};
// Screens wider than tall: the board fills the middle, so the helps stand in a column on the right.
const Layout kWideLayout{{{-220, 270}, {1, 0.5f}, 1.2f}, {{-220, 0}, {1, 0.5f}, 1.2f}, {{-220, -270}, {1, 0.5f}, 1.2f},
                         {{0, -260}, {0.5f, 1}, 1.f},    {{0, 60}, {0.5f, 0}, 1.3f},  90.f,
                         {0, 260, 0},                    1.f};

// From one shortcut of the right column to the next (canvas units).
constexpr float kShortcutPitch = 150.f;

// Both anchors are the same point, so the position is an offset from it and the size does not
// stretch. In the wide layout, undo at (-220, 0) with anchor (1, 0.5) stands 220 units left of the
// middle of the right edge.
void Apply(eng::Node* n, const Place& p) {
  if (n == nullptr || n->Rect() == nullptr) return;
  n->Rect()->SetAnchors(p.anchor, p.anchor);
  n->Rect()->SetAnchoredPosition(p.pos);
  n->SetLocalScale({p.scale, p.scale, 1.f});
}

void Show(eng::Node* n, bool on) {
  if (n != nullptr) n->SetActive(on);
}

std::string Text(const std::string& key) { return LocalizedText::Lookup(key); }

// Puts the value in place of the first {0}, which is three characters long. A text without the
// mark gets the value after a space, so both "Day {0}" and "Day" with 5 give "Day 5".
std::string FillFormat(std::string format, const std::string& value) {
  const auto at = format.find("{0}");
  if (at == std::string::npos) return format + " " + value;
  return format.replace(at, 3, value);
}

}  // namespace

// Constructor and destructor are defined here, where the helper types are complete; a unique_ptr
// needs that to destroy the object it owns.
GameView::GameView() = default;
GameView::~GameView() = default;

void GameView::OnCreate() {
  eng::Node* root = GetNode();
  // The buttons stay clear of notches and rounded corners.
  root->AddComponent<CheckSafeArea>();
  SettingBtn = root->Find("SettingBtn");
  SettingImg = RegistCompent<eng::Image>(root, "SettingBtn/SettingImg");
  UndoParent = root->Find("UndoParent");
  UndoTex = RegistCompent<eng::Text>(root, "UndoParent/UndoBtn/Badge/UndoTex");
  _undoBadge = root->Find("UndoParent/UndoBtn/Badge");
  _undoAdIcon = root->Find("UndoParent/UndoBtn/UndoAdIcon");
  UndoAdBtn = root->Find("UndoParent/UndoAdBtn");
  _freeCount = root->Find("AddTubeBtn/FreeCount");
  _freeCountTex = RegistCompent<eng::Text>(root, "AddTubeBtn/FreeCount/FreeCountTex");
  _addTubeAdImg = root->Find("AddTubeBtn/AddTubeAdImg");
  _adTubeImg = root->Find("AddTubeBtn/AdTubeImg");
  ResetBtn = root->Find("ResetBtn");
  SkipBtn = root->Find("SkipBtn");
  LevelTex = RegistCompent<eng::Text>(root, "LevelTex");
  SpecLevelObj = root->Find("SpecLevelObj");
  _specifiedTex = RegistCompent<eng::Text>(root, "SpecLevelObj/SpecifiedTex");
  GameDescTex = RegistCompent<eng::Text>(root, "GameDescTex");
  _themeBtn = root->Find("ThemeBtn");
  _dailyChallengeBtn = root->Find("DailyChallengeBtn");
  _fortuneButton = root->Find("FortuneButton");
  _fortuneHint = RegistCompent<eng::Image>(root, "FortuneButton/FortuneHint");
  _fortuneText = RegistCompent<eng::Text>(root, "FortuneButton/FortuneHint/FortuneText");
  _wheelTransform = root->Find("FortuneButton/Wheel");
  _pointerTransform = root->Find("FortuneButton/Pointer");
  _addHintRect = root->Find("AddHintRect");
  if (eng::Node* coins = root->Find("CoinArea")) _coinArea = coins->GetOrAddComponent<CoinArea>();
  if (_addHintRect != nullptr) {
    _adsHint = _addHintRect->GetOrAddComponent<UIAdsHint>();
    _adsHint->Init(HintType::None);
  }

  RegistBtnAndClick(root, "SettingBtn", [this] { OnSettingBtnClick(); });
  UndoBtn = RegistBtnAndClick(root, "UndoParent/UndoBtn", [this] { OnUndoBtnClick(); });
  RegistBtnAndClick(root, "UndoParent/UndoAdBtn", [this] { OnUndoBtnClick(); });
  AddTubeBtn = RegistBtnAndClick(root, "AddTubeBtn", [this] { OnAddTubeBtnClick(); });
  RegistBtnAndClick(root, "ResetBtn", [this] { OnResetBtnClick(); });
  RegistBtnAndClick(root, "DailyChallengeBtn", [this] { OnDailyChallengeBtnClk(); });
  RegistBtnAndClick(root, "FortuneButton", [this] { OnFortuneWheelClick(); });
  RegistBtnAndClick(root, "SkipBtn", [this] { OnSkipBtnClick(); });
  RegistBtnAndClick(root, "ThemeBtn", [this] { OnThemeBtnClick(); });

  _boardFit = root->GetOrAddComponent<BoardFit>();
  _boardFit->SetControls({SettingBtn, LevelTex ? LevelTex->GetNode() : nullptr, SpecLevelObj, root->Find("CoinArea"),
                          _themeBtn, _dailyChallengeBtn, _fortuneButton, SkipBtn, ResetBtn, UndoParent,
                          AddTubeBtn ? AddTubeBtn->GetNode() : nullptr, GameDescTex ? GameDescTex->GetNode() : nullptr});

  GameMgr* mgr = GameMgr::Current();
  _boosters = std::make_unique<BoosterButtons>(mgr);
  // The hooks are in place before Subscribe, because the booster listeners may need them as soon
  // as the first event arrives.
  _boosters->UserAction = [this](const std::string& posName) { OnButtonClick(posName); };
  _boosters->OnChanged = [this] { ApplyBoosterState(); };
  _luckyCoin = std::make_unique<LuckyCoinReward>(mgr);
  _deadEnd = std::make_unique<DeadEndNotice>(root);
  Subscribe();

  // Goes out only after Subscribe, so this view and its helpers already hear whatever the start of
  // the level sends.
  EventMgr::Trigger(GEvent::GE_StartGame);
  OnChangeBackgroundImg();
  // This view listens to the event too: ChangeUIShow then moves the buttons if the configuration
  // asks for another layout than the current one.
  EventMgr::Trigger(GEvent::GE_ChangeUIShow);
}

void GameView::Subscribe() {
  // The flag keeps a second call from registering the same handlers twice, which would run them
  // twice for one event. OnDestroy clears it.
  if (_subscribed) return;
  _subscribed = true;
  _boosters->AddListener();
  _luckyCoin->AddListener();
  _deadEnd->AddListener();
  EventMgr::Add(GEvent::GE_GameStart, this, &GameView::OnGameStart);
  EventMgr::Add(GEvent::GE_GameEnd, this, [](int) { UIMgr::Get().Open(EUIPanel::Success, nlohmann::json::array()); });
  EventMgr::Add(GEvent::GE_RefreshGameDesc, this, &GameView::RefreshGameDesc);
  EventMgr::Add(GEvent::ChangeBackgroundTheme, this, &GameView::OnChangeBackgroundImg);
  EventMgr::Add(GEvent::GE_StartGuide, this, &GameView::ChangeGuideTextShow);
  EventMgr::Add(GEvent::GE_NewDay, this, &GameView::RefreshFortuneWheel);
  EventMgr::Add(GEvent::GE_RefreshFortuneWheel, this, &GameView::RefreshFortuneWheel);
  EventMgr::Add(GEvent::GE_ResetCalculagraphWheel, this, &GameView::ResetCalculagraphWheel);
  EventMgr::Add(GEvent::GE_ChangeUIShow, this, &GameView::ChangeUIShow);
}

void GameView::OnDestroy() {
  // This drops only what is registered under the view itself. The helpers listen on their own
  // account, so each has to be told to stop as well.
  EventMgr::RemoveTarget(this);
  if (_boosters) _boosters->RemoveListener();
  if (_luckyCoin) _luckyCoin->RemoveListener();
  if (_deadEnd) _deadEnd->RemoveListener();
  // The timer's callback holds this view and must not outlive it. HasInstance avoids creating the
  // timer service merely to remove something from it.
  if (CalculagraphHelper::HasInstance()) CalculagraphHelper::Instance().RemoveCalculapraph(WheelTimerId);
  _subscribed = false;
}

void GameView::OnEnter() {
  BasePanel::OnEnter();
  // The counterpart of GE_PauseGame in OnExit. OnResume sends neither of the two and only renews
  // the page log and the wheel.
  EventMgr::Trigger(GEvent::GE_ResumeGame, true);
  BallAnalytics::ShowGamePage();
  RefreshFortuneWheel();
  DoWheelHintAni();
  ChangeUIShowByScreenSize();
}

void GameView::OnResume() {
  BasePanel::OnResume();
  BallAnalytics::ShowGamePage();
  RefreshFortuneWheel();
  DoWheelHintAni();
}

void GameView::OnExit() {
  EventMgr::Trigger(GEvent::GE_PauseGame, true);
  BasePanel::OnExit();
}

bool GameView::Moving() const {
  GameMgr* mgr = GameMgr::Current();
  // Without a manager the board counts as moving, so the buttons guarded by this check do nothing
  // until there is one.
  return mgr == nullptr || mgr->IsMoving();
}

bool GameView::VariantOne() const {
  GameMgr* mgr = GameMgr::Current();
  // Here a missing manager means no, unlike in Moving, so the wheel code goes on as in the
  // ordinary variant.
  return mgr != nullptr && mgr->VialynOne;
}

void GameView::OnButtonClick(const std::string& posName) {
  // Tells the hints which action the player took, and puts off the wheel's own hint, since the
  // player is not idle. The boosters report their actions through here as well.
  EventMgr::Trigger(HintsEvent::OnUserClickAction, posName);
  ResetCalculagraphWheel();
}

// ---------------------------------------------------------------- buttons

void GameView::OnSettingBtnClick() {
  // A tap during a move is dropped before anything is logged or opened. Otherwise the same button
  // leads home in normal mode and opens the quit panel in the other modes.
  if (Moving()) return;
  if (GData::Mode() == E_GameMode::Normal) {
    BallAnalytics::OnHomeBtnClick();
    // The main screen lies below; a game screen on its own has nowhere to go back to.
    if (UIMgr::Get().StackDepth() > 1) UIMgr::Get().Back();
  } else {
    UIMgr::Get().Open(EUIPanel::QuitView, nlohmann::json::array());
  }
  OnButtonClick("click_settings");
}

bool GameView::OnBackKey() {
  // With another panel on top the key is not this view's to handle. Once it is, the key counts as
  // used even if the tap is then refused because the board is moving.
  if (UIMgr::Get().TopPanel() != this) return false;
  OnSettingBtnClick();
  return true;
}

// Both undo buttons, the plain one and the advertisement one, end up here; BoosterButtons decides
// what the tap does.
void GameView::OnUndoBtnClick() { _boosters->OnUndoBtnClick(); }
void GameView::OnAddTubeBtnClick() { _boosters->OnAddTubeBtnClick(); }
void GameView::OnResetBtnClick() { _boosters->OnResetBtnClick(); }
void GameView::OnSkipBtnClick() { _boosters->OnSkipBtnClick(); }

void GameView::OnDailyChallengeBtnClk() {
  if (Moving()) return;
  BallAnalytics::DailyChallengeBtnClk();
  UIMgr::Get().Open(EUIPanel::DailyChallengeView, nlohmann::json::array());
}

void GameView::OnThemeBtnClick() {
  if (Moving()) return;
  BallAnalytics::OnThemeBtnClick();
  UIMgr::Get().Open(EUIPanel::ThemeView, nlohmann::json::array());
}

void GameView::OnFortuneWheelClick() {
  if (Moving() || VariantOne()) return;
  OnButtonClick("click_fortune_wheel");
  BallAnalytics::OnFortuneWheelBtnClick();
  UIMgr::Get().Open(EUIPanel::FortuneWheelView, nlohmann::json::array({false}));
}

// ---------------------------------------------------------------- level start

void GameView::OnGameStart() {
  auto& data = GData::Instance();
  const int level = data.NormalLevel();
  const E_GameMode mode = GData::Mode();
  RefreshGameDesc("");  // a guide level sets its text again right after
  RefreshFortuneWheel();
  // The hint plays again when the mode has changed since the last start, not at every new level.
  if (mode != _gameMode) {
    _gameMode = mode;
    DoWheelHintAni();
  }
  Show(SpecLevelObj, mode != E_GameMode::Normal);
  if (_specifiedTex != nullptr) {
    if (mode == E_GameMode::DailyChallenge)
      _specifiedTex->SetText(FillFormat(Text("70058"), std::to_string(data.DailyChallengeDate().Day())));
    else
      _specifiedTex->SetText(Text("70050"));
  }
  if (SettingImg != nullptr)
    SettingImg->SetTexture(eng::Resources::LoadTexture(mode == E_GameMode::Normal ? "ui/art/glyph_home" : "ui/art/glyph_undo"));
  if (LevelTex != nullptr) LevelTex->SetText(Text("70001") + " " + std::to_string(level));

  // The level here is the normal level, whatever the mode. At level 1 the settings, reset, undo
  // and extra tube buttons are hidden, and the theme, coin and calendar shortcuts with them.
  const bool first = level == 1;
  for (eng::Node* n : {SettingBtn, ResetBtn, UndoParent, AddTubeBtn ? AddTubeBtn->GetNode() : nullptr}) Show(n, !first);
  const bool oldUI = ConfigMgr::OldGameUIConfig().enable;
  const InGameIconConfig icons = ConfigMgr::InGameIconConfig();
  Show(_themeBtn, !first && !oldUI && icons.skin_enable);
  const bool coins = !first && !oldUI && icons.shop_enable;
  if (_coinArea != nullptr) {
    _coinArea->GetNode()->SetActive(coins);
    _coinArea->Init(EUIPanel::Game);
  }
  // The coin flight needs a counter to fly to; without one the lucky coin just pays.
  if (coins && _coinArea != nullptr) {
    // Set or cleared at each level start, because the counter can come or go with the level and
    // the configuration.
    _luckyCoin->PlayFlight = [this](eng::Vec3 from, int before, int after, int iconCount, std::function<void()> done) {
      // The coins start where the coin ball was, in the screen's units; the counter counts itself.
      eng::Vec3 start = from;
      // The ball's position is in the world, while the flight needs canvas units: the main camera
      // turns it into a screen point and the canvas turns that into its own units. Without a
      // canvas the position is passed on as it came.
      if (eng::Canvas* canvas = eng::Canvas::Of(GetNode())) {
        const eng::Vec2 at = canvas->ScreenToCanvas(eng::Engine::Get().MainCamera().WorldToScreen(from));
        start = {at.x, at.y, 0.f};
      }
      TweenHelper::CollectCoinAni(Layer(), before, after, GetNode(), nullptr, _coinArea->CoinIcon(), std::move(done),
                                  iconCount, start);
    };
  } else {
    _luckyCoin->PlayFlight = nullptr;
  }
  const DailyChallengeConfig daily = ConfigMgr::DailyChallengeConfig();
  // Asks for normal mode, an enabled challenge and a level that has reached its start. This has to
  // be settled before the theme shortcut is placed below, which reads the button's active flag.
  Show(_dailyChallengeBtn, !first && mode == E_GameMode::Normal && daily.enable && data.Level() >= daily.start);
  // The right column has no gap: the theme shortcut moves up into the calendar's place when that is hidden.
  if (_themeBtn != nullptr && _dailyChallengeBtn != nullptr && _themeBtn->Rect() && _dailyChallengeBtn->Rect()) {
    // With the calendar at y = -300, the theme shortcut goes to -450 while the calendar shows and
    // to -300 while it is hidden. The place is always worked out from the calendar, so repeated
    // starts do not add up.
    const eng::Vec2 calendar = _dailyChallengeBtn->Rect()->AnchoredPosition();
    const float below = calendar.y - kShortcutPitch;
    _themeBtn->Rect()->SetAnchoredPosition({calendar.x, _dailyChallengeBtn->ActiveSelf() ? below : calendar.y});
  }
  ApplyBoosterState();
}

void GameView::ApplyBoosterState() {
  const BoosterButtons::State& s = _boosters->GetState();
  if (UndoTex != nullptr) UndoTex->SetText(std::to_string(s.undoCount));
  isUndoZero = s.undoCount <= 0;
  Show(_undoAdIcon, s.undoAdIcon);
  // The count badge and the advertisement icon take turns: exactly one of them is switched on.
  Show(_undoBadge, !s.undoAdIcon);
  Show(UndoAdBtn, s.undoAdBtn);
  if (_freeCountTex != nullptr) _freeCountTex->SetText(std::to_string(s.tubeCount));
  Show(_freeCount, s.tubeCountShown);
  Show(_addTubeAdImg, s.tubeAdIcon);
  OnAddButtonChanged(s.addTubeInteractable);
  Show(SkipBtn, s.skipShown);
}

void GameView::OnAddButtonChanged(bool interactable) {
  if (AddTubeBtn != nullptr) AddTubeBtn->SetInteractable(interactable);
  // Dimmed to half only when the option is on and the button is off; all other cases set 1, which
  // also undoes an earlier dimming. Only the alpha changes, so the pictures keep their tint.
  const float alpha = ConfigMgr::OpenAdTubeIconAlpha() && !interactable ? 0.5f : 1.f;
  for (eng::Node* n : {_adTubeImg, _addTubeAdImg}) {
    if (n == nullptr) continue;
    if (auto* img = n->GetComponent<eng::Image>()) {
      eng::Color c = img->GetColor();
      c.a = alpha;
      img->SetColor(c);
    }
  }
}

// ---------------------------------------------------------------- texts and background

void GameView::RefreshGameDesc(std::string text) {
  if (GameDescTex != nullptr) GameDescTex->SetText(std::move(text));
}

void GameView::ChangeGuideTextShow(int level) {
  if (VariantOne() || _wide || GameDescTex == nullptr) return;
  eng::RectTransform* r = GameDescTex->GetNode()->Rect();
  // Level 1 hides the bottom row, so the text may sit at 230, lower than the row's own 320. Level
  // 2 lifts it to 520, the height kNewLayout uses above the row. Other levels leave it where it
  // is.
  if (level == 1) r->SetAnchoredPosition({r->AnchoredPosition().x, 230.f});
  else if (level == 2) r->SetAnchoredPosition({r->AnchoredPosition().x, 520.f});
}

void GameView::OnChangeBackgroundImg() {
  // The background is drawn behind the board by the theme layer, which follows the same event.
  if (auto* bg = eng::Engine::Get().Root().GetComponentInChildren<ThemeBackground>(true)) bg->Refresh();
}

// ---------------------------------------------------------------- fortune wheel

void GameView::RefreshFortuneWheel() {
  if (VariantOne() || _fortuneButton == nullptr) return;
  auto& data = GData::Instance();
  if (data.FortuneWheelOpen() && data.NormalLevel() >= data.FortuneWheelStartLevel()) {
    // Only a button that has just appeared plays the hint at once; without this check each refresh
    // would start the animation over.
    if (!_fortuneButton->ActiveSelf()) {
      _fortuneButton->SetActive(true);
      DoWheelHintAni();
    }
    const int count = data.FortuneWheelCount();
    const bool free = data.FortuneWheelFreeCount() > 0;
    if (_fortuneHint != nullptr) {
      _fortuneHint->GetNode()->SetActive(count > 0);
      // Red marks a free spin, blue means that only other spins are left. The line above hides the
      // mark altogether at a count of zero.
      _fortuneHint->SetColor(free ? eng::Color::FromRgb(0xD32F2F) : eng::Color::FromRgb(0x5C6BC0));
    }
    if (_fortuneText != nullptr) _fortuneText->SetText(std::to_string(count));
    if (free) ResetCalculagraphWheel();
  } else {
    _fortuneButton->SetActive(false);
  }
}

void GameView::DoWheelHintAni() {
  if (VariantOne() || GData::Instance().FortuneWheelFreeCount() <= 0) return;
  if (_wheelTransform == nullptr || _pointerTransform == nullptr) return;
  // Both old animations must end first, or they would turn the same nodes against the new ones.
  // The pointer's sequence is bound to the pointer, so its pending callback goes with it.
  eng::TweenMgr::Get().KillTarget(_wheelTransform);
  eng::TweenMgr::Get().KillTarget(_pointerTransform);
  _wheelTransform->SetLocalRotation(0.f);
  _pointerTransform->SetLocalRotation(0.f);
  // Two full turns in 3 s. Meanwhile the pointer waits 0.3 s and flicks four times for 0.4 s, so
  // the idle timer starts again after 1.9 s, before the wheel has come to rest.
  eng::Tweens::Rotate(*_wheelTransform, -720.f, 3.f).SetEase(eng::Ease::OutQuad);
  auto seq = eng::Tweens::NewSequence(eng::Target(_pointerTransform, _pointerTransform->LifeToken()));
  seq.AppendInterval(0.3f);
  for (float angle : {-30.f, 0.f, -30.f, 0.f})
    seq.Append(eng::Tweens::Rotate(*_pointerTransform, angle, 0.4f).SetEase(eng::Ease::Linear));
  seq.AppendCallback([this] { ResetCalculagraphWheel(); });
}

void GameView::ResetCalculagraphWheel() {
  if (VariantOne() || _fortuneButton == nullptr || !_fortuneButton->ActiveSelf()) return;
  if (GData::Instance().FortuneWheelFreeCount() <= 0) return;
  auto& timers = CalculagraphHelper::Instance();
  // Removing the old timer first leaves one pending under this id, and each call starts the wait
  // from the beginning. When it runs out the hint plays, and the hint's end comes back here, until
  // no free spin is left.
  timers.RemoveCalculapraph(WheelTimerId);
  timers.AddCalulagraph(WheelTimerId, WheelIdleTime, [this] { DoWheelHintAni(); });
}

void GameView::DoLuckyCoinAni(eng::Vec3 position) { _luckyCoin->DoLuckyCoinAni(position); }

// ---------------------------------------------------------------- layouts

void GameView::ChangeUIShow() {
  if (VariantOne()) return;
  const bool old = ConfigMgr::OldGameUIConfig().enable;
  // Buttons move only when the setting really differs from the layout in use, so the event may be
  // sent freely.
  if (old == _showOldUI) return;
  _showOldUI = old;
  PlaceButtons();
}

void GameView::PlaceButtons() {
  // The old layout wins over the screen's shape: with it switched on, even a wide screen keeps the
  // helps in the top corners.
  const Layout& l = _showOldUI ? kOldLayout : _wide ? kWideLayout : kNewLayout;
  Apply(ResetBtn, l.reset);
  Apply(UndoParent, l.undo);
  Apply(AddTubeBtn ? AddTubeBtn->GetNode() : nullptr, l.addTube);
  Apply(SkipBtn, l.skip);
  Apply(GameDescTex ? GameDescTex->GetNode() : nullptr, l.desc);
  if (_addHintRect != nullptr) {
    // The hint stands exactly where the extra tube button does but keeps scale 1, although that
    // button may be drawn at 1.2.
    Apply(_addHintRect, Place{l.addTube.pos, l.addTube.anchor, 1.f});
    _addHintRect->SetLocalRotation(l.hintRotation);
    if (eng::Node* hand = _addHintRect->Find("Root/Hand")) {
      hand->SetLocalPosition(l.hand);
      hand->SetLocalScale({l.handScale, l.handScale, 1.f});
    }
  }
  if (_adsHint != nullptr) {
    _adsHint->SetHandStart(l.hand);
    _adsHint->SetUseOldLayout(_showOldUI);
  }
}

// The screen's shape is polled rather than reported. The check returns early while the ratio
// holds, so a rotation or resize is picked up here at little cost.
void GameView::FixedUpdate(float) { ChangeUIShowByScreenSize(); }

void GameView::ChangeUIShowByScreenSize() {
  auto& e = eng::Engine::Get();
  // A width of zero would divide by zero below; the next call tries again.
  if (e.ScreenWidth() <= 0) return;
  const float ratio = static_cast<float>(e.ScreenHeight()) / static_cast<float>(e.ScreenWidth());
  // Compared with the last ratio acted on, not the last one seen, so small steps add up until they
  // count. From 1080 x 1920 (1.778) to 1080 x 1930 (1.787) nothing moves yet.
  if (std::fabs(ratio - screen_ratio) < 0.01f) return;
  screen_ratio = ratio;
  const bool tall = ratio > default_ratio;
  if (auto* bg = e.Root().GetComponentInChildren<ThemeBackground>(true)) bg->PlacePicture(tall ? -66.f : -115.f);
  const eng::Vec3 camPos{0.f, tall ? 0.6f : 0.f, -10.f};
  if (eng::Node* cam = eng::Engine::Get().MainCamera().GetNode()) cam->SetLocalPosition(camPos);
  // BoardFit gets the same position as the camera, so the two have to be changed together.
  if (_boardFit != nullptr) _boardFit->SetBasePosition(camPos);
  const bool wide = ratio < 1.f;
  // Buttons are placed again only when the ratio crosses 1: 1920 x 1080 gives 0.5625 and is wide,
  // 1080 x 1920 gives 1.778 and is not. The flag also stops ChangeGuideTextShow from moving the
  // text on a wide screen.
  if (wide != _wide) {
    _wide = wide;
    PlaceButtons();
  }
}
