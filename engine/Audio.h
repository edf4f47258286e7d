#pragma once
// Sound effects and music through SDL2_mixer, by resource path ("sound/click"). Without an audio
// device or the library (or headless) the game goes on silently; every request is still recorded for
// tests. The device may open after sounds were asked for: music and looping players asked for before
// then start when it opens.
#include <cstddef>
#include <deque>
#include <string>

namespace eng {

class Audio {
 public:
  static Audio& Get();
  static void ResetForTests();

  // Loads SDL2_mixer and opens the device; false (logged once) when either is missing. Headless runs
  // never open it; a window opens it after its first frame.
  bool Open();
  void Close();
  // At process exit: stops and frees every sound but leaves the device to the exit. Closing it would
  // make SDL wait two buffer lengths for the device to drain (about 50 ms) after the last frame.
  void CloseForExit();
  bool IsOpen() const { return open_; }

  void PlaySound(const std::string& path, float volume = 1.f);
  void PlayMusic(const std::string& path, bool loop = true);
  void StopMusic();
  bool MusicPlaying() const { return !music_.empty(); }
  const std::string& CurrentMusic() const { return music_; }
  // 0..1
  void SetMusicVolume(float v);
  float MusicVolume() const { return musicVolume_; }

  // The sounds asked for since the last reset, oldest first ("music:" prefix for music); only the
  // latest RequestLogSize are kept, so a long session does not grow the log without end.
  static constexpr size_t RequestLogSize = 256;
  const std::deque<std::string>& Requests() const { return requests_; }

  ~Audio();

 private:
  struct Cache;
  bool open_ = false;
  bool triedOpen_ = false;
  void FreeSounds();
  void StartMusic();
  std::string music_;
  bool musicLoops_ = true;
  float musicVolume_ = 1.f;
  void Record(std::string request);
  std::deque<std::string> requests_;
  Cache* cache_ = nullptr;
};

}  // namespace eng
