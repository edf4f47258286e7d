/*
 * Checks the sound manager without an audio device for the most part: players advance their
 * position as Run steps the engine, and clip lengths come from the files that SoundFixture writes.
 * Effects go through a pool of players that grows on demand, and music has a player of its own
 * that can pause and resume. The sound and music settings in GData decide what is heard. One test
 * opens a real device to check the handover from silent players to the mixer.
 */
#include <algorithm>

#include "SoundFixture.h"
#include "engine/Audio.h"
#include "sound/AudioMgr.h"
#include "sound/VibrationController.h"

namespace {

class Sound : public SoundFixture {
 protected:
  // Counts the busy players of the effect pool. The music is not among them.
  static int Playing() {
    const auto& players = AudioMgr::Get().Players();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& p) { return p->IsPlaying(); }));
  }
};

TEST_F(Sound, SixEffectsShareTheSixPlayersASeventhAddsOneThatStaysAndIsReused) {
  auto& a = AudioMgr::Get();
  ASSERT_EQ(a.Count(), 6);
  for (int i = 0; i < 6; ++i) a.Play(ESound::Ball);
  EXPECT_EQ(a.Count(), 6);
  EXPECT_EQ(Playing(), 6);
  a.Play(ESound::BtnClk);
  EXPECT_EQ(a.Count(), 7);
  EXPECT_EQ(Playing(), 7);
  Run(1.0);  // every effect is over
  EXPECT_EQ(Playing(), 0);
  // The seven players are idle again, so seven new effects fit without an eighth.
  for (int i = 0; i < 7; ++i) a.Play(ESound::Success);
  EXPECT_EQ(a.Count(), 7);
  // Fourteen plays but three different sounds: ball, btnclk and success.
  EXPECT_EQ(a.Loads(), 3) << "each sound is loaded once";
  a.Stop();
  EXPECT_EQ(Playing(), 0);
  // Stop also takes the clip off the player.
  EXPECT_EQ(a.Players().front()->Clip(), nullptr);
}

TEST_F(Sound, WithTheSoundSettingOffAnEffectIsLoadedButNotPlayed) {
  GData::Instance().SetSound(false);
  auto& a = AudioMgr::Get();
  a.Play(ESound::Ball);
  EXPECT_TRUE(a.IsLoaded("Audio/ball"));
  EXPECT_EQ(Playing(), 0);
  EXPECT_FALSE(a.LastEffectPlayed());
  GData::Instance().SetSound(true);
  a.Play(ESound::Ball);
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(a.Loads(), 1);
  // The music has no effect resource; a missing sound plays nothing and is looked for once.
  a.Play(ESound::Background);
  a.PlaySound("Audio/none");
  a.PlaySound("Audio/none");
  EXPECT_EQ(Playing(), 1);
  // One for the ball and one for the missing file, whose second request does not search again.
  EXPECT_EQ(a.Loads(), 2);
}

TEST_F(Sound, MusicPausedAndResumedGoesOnFromWhereItStopped) {
  auto& a = AudioMgr::Get();
  a.PlayBackGroundMusic();
  const eng::AudioSource* music = a.MusicPlayer();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  Run(2.0);
  a.PauseBackGroundMusic();
  Run(3.0);
  // Five seconds have gone by, but the position stays at the 2 s reached before the pause.
  EXPECT_NEAR(music->Time(), 2.0, 0.02);
  EXPECT_FALSE(music->IsPlaying());
  a.PlayBackGroundMusic();
  Run(1.0);
  EXPECT_NEAR(music->Time(), 3.0, 0.02);
  EXPECT_TRUE(music->IsPlaying());
  Run(60.0);  // loops past its end
  EXPECT_TRUE(music->IsPlaying());
  // The file lasts 60 s, so another 60 s bring the position from 3 s round to 3 s again.
  EXPECT_NEAR(music->Time(), 3.0, 0.05);
}

// A window opens the audio device after its first frame, when the music has already begun.
TEST_F(Sound, MusicBegunBeforeTheDeviceOpensIsHeardFromWhereItHasGotToAndAnEarlierEffectIsNot) {
  // The mixer decodes the files, so here they need real samples and not just a header that claims
  // a length.
  WriteWav("res/Audio/bgm.wav", 4.0, true);
  WriteWav("res/Audio/ball.wav", 0.5, true);
  auto& a = AudioMgr::Get();
  a.PlayBackGroundMusic();
  a.Play(ESound::Ball);
  Run(0.25);
  if (!eng::Audio::Get().Open()) GTEST_SKIP() << "no audio driver here (tests use SDL's dummy driver)";
  const eng::AudioSource* music = a.MusicPlayer();
  EXPECT_TRUE(music->IsPlaying()) << "the mixer plays the music";
  EXPECT_NEAR(music->Time(), 0.25, 0.02);
  EXPECT_EQ(Playing(), 0) << "an effect asked for before the device opened would be heard late";
  a.Play(ESound::Ball);
  EXPECT_EQ(Playing(), 1);
  Reset();
  eng::Audio::ResetForTests();
}

TEST_F(Sound, TheMusicFollowsItsSettingAndStaysSilentInTheOneVariantBuild) {
  GData::Instance().SetMusic(true);
  auto& a = AudioMgr::Get();
  a.PlayBackGroundMusic();
  Run(0.5);
  // The manager has to notice the change by itself during the following frames, as nothing calls
  // it.
  GData::Instance().SetMusic(false);  // the remote default at a level change, say
  Run(0.1);
  EXPECT_TRUE(a.MusicPlayer()->IsPaused());
  GData::Instance().SetMusic(true);
  Run(0.1);
  EXPECT_TRUE(a.MusicPlayer()->IsPlaying());

  // The flag is set on a fresh manager before any music is asked for, and then no music player is
  // created.
  Reset();
  auto& b = AudioMgr::Get();
  b.VialynOne = true;
  b.PlayBackGroundMusic();
  EXPECT_EQ(b.MusicPlayer(), nullptr);
}

TEST_F(Sound, APulseOfEachImpactHasItsLengthAndStrength) {
  EXPECT_EQ(VibrationController::DurationOf(HapticTypes::LightImpact), 20);
  EXPECT_EQ(VibrationController::DurationOf(HapticTypes::MediumImpact), 40);
  EXPECT_EQ(VibrationController::DurationOf(HapticTypes::HeavyImpact), 80);
  EXPECT_EQ(VibrationController::AmplitudeOf(HapticTypes::MediumImpact), 120);
  EXPECT_EQ(VibrationController::DurationOf(HapticTypes::Selection), 20);
}

}  // namespace
