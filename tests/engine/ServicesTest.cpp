// Device services and audio in headless runs: nothing leaves the process, requests are recorded.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Engine.h"

using namespace eng;

// Checks what the device and audio singletons remember when nothing is really opened or played.
// Each test resets the singleton first, makes its requests, then reads back the last link or the
// request log. A refused link is remembered just like an accepted one, and both return false here,
// so the return value tells only that nothing was opened.
TEST(DeviceLinks, OnlyWebAndMailLinksAreOpenedAndHeadlessOpensNothing) {
  Engine::ResetForTests();
  Device::ResetForTests();
  struct Case {
    const char* url;
  } refused[] = {{"file:///etc/passwd"}, {"javascript:alert(1)"}, {"/usr/bin/xterm"}, {""}};
  for (auto& c : refused) {
    EXPECT_FALSE(Device::OpenUrl(c.url)) << c.url;
    EXPECT_EQ(Device::LastOpenedUrl(), c.url);
  }
  // Allowed, but a headless run only records it.
  EXPECT_FALSE(Device::OpenUrl("mailto:help@example.com?subject=Hi"));
  EXPECT_EQ(Device::LastOpenedUrl(), "mailto:help@example.com?subject=Hi");
}

TEST(HeadlessAudio, RequestsAreRecordedAndMusicIsNotRestarted) {
  Audio::ResetForTests();
  Audio& a = Audio::Get();
  EXPECT_FALSE(a.IsOpen());
  a.PlaySound("sound/click");
  a.PlayMusic("sound/bgm");
  a.PlayMusic("sound/bgm");
  EXPECT_TRUE(a.MusicPlaying());
  a.StopMusic();
  EXPECT_FALSE(a.MusicPlaying());
  // The second music request is logged although the music already plays, and StopMusic leaves no
  // entry.
  EXPECT_EQ(a.Requests(), (std::deque<std::string>{"sound/click", "music:sound/bgm", "music:sound/bgm"}));
}

TEST(HeadlessAudio, TheRequestLogKeepsOnlyTheLatestSounds) {
  Audio::ResetForTests();
  Audio& a = Audio::Get();
  // With N as the log size, indices 0 to N + 9 are sent, so the ten oldest, 0 to 9, must drop off
  // the front.
  for (size_t i = 0; i < Audio::RequestLogSize + 10; ++i) a.PlaySound("sound/" + std::to_string(i));
  ASSERT_EQ(a.Requests().size(), Audio::RequestLogSize);
  EXPECT_EQ(a.Requests().front(), "sound/10");
  EXPECT_EQ(a.Requests().back(), "sound/" + std::to_string(Audio::RequestLogSize + 9));
}
