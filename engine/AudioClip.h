#pragma once
// A sound loaded once from a resource path: its length (read from the file, so it is known without
// an audio device) and, once the device is open, the mixer's decoded copy.
#include <memory>
#include <string>

namespace eng {

class AudioClip {
 public:
  // Null when the resource is missing. `music` clips are streamed by the music player.
  static std::shared_ptr<AudioClip> Load(const std::string& path, bool music = false);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Path() const { return path_; }
  // Seconds; 0 when the file's header could not be read.
  double Length() const { return length_; }
  bool IsMusic() const { return music_; }
  // The mixer's copy (Mix_Chunk or Mix_Music), made at the first call with the device open; null
  // without a device or when the mixer cannot read the file.
  void* Native() const;

  // Length in seconds of Ogg Vorbis or WAV bytes; 0 for anything else.
  static double LengthOf(const std::string& bytes);

 private:
  AudioClip() = default;
  std::string path_;
  std::string file_;
  double length_ = 0.0;
  bool music_ = false;
  mutable void* native_ = nullptr;
  mutable bool triedNative_ = false;
};

}  // namespace eng
