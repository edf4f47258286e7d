// Moving on from a finished (or left) level: the remote music default, the pop-ups the change
// brings up, then the next level of the chosen mode.
#include <string>

#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "level/GameMgr.h"
#include "state/ConfigMgr.h"

LevelFlow& GameMgr::Flow() {
  static LevelFlow flow;
  return flow;
}

bool GameMgr::IsPause() const { return Flow().OpenWindowCount && Flow().OpenWindowCount() > 0; }

void GameMgr::EnterNextLevel(E_GameMode gameMode) {
  auto& data = GData::Instance();
  auto& flow = Flow();
  // Music follows the remote setting until the player touches it (the sound layer starts or pauses
  // the player when the setting changes).
  const bool musicOn = ConfigMgr::MusicConfig().enable;
  if (!data.PlayerChangeMusic() && data.Music() != musicOn) data.SetMusic(musicOn);

  const E_GameMode leaving = GData::Mode();
  bool queued = false;
  auto queue = [&](DuePopup popup, std::function<void()> onOpen = nullptr) {
    if (!flow.Queue) return;
    flow.Queue(popup, std::move(onOpen));
    queued = true;
  };
  // Only a won day is marked: switching from one daily level to another leaves the first unfinished.
  if (leaving == E_GameMode::DailyChallenge && _levelWon) {
    const int day = data.DailyChallengeDate().Day();
    queue(DuePopup::DailyChallenge, [day] { EventMgr::Trigger(EventEnum::OnFinishDay, day, true); });
  }
  // After a normal win this is already the next level.
  const int left = Level();
  if (gameMode == E_GameMode::Normal && leaving == E_GameMode::Normal) {
    if (flow.ThemeUnlocksAt && flow.ThemeUnlocksAt(left)) queue(DuePopup::UnlockTheme);
    if (data.IsEnterSpecifiedLevel()) queue(DuePopup::Specified);
    const EnoughCoinsConfig hint = ConfigMgr::EnoughCoinsConfig();
    const int lastHint = data.CoinEnoughHintLevel();
    if (hint.enable && !queued && left != _themeHintLevel && flow.NeedHintTheme && flow.NeedHintTheme() &&
        hint.startlevel < left && (lastHint == 0 || left - lastHint >= hint.cdlevels))
      queue(DuePopup::ThemeHint);
  }
  if (flow.RunQueue) flow.RunQueue();

  GData::ChangeGameMode(gameMode);
  _themeHintLevel = left;
  Clear(false);
  StartGame();
}
