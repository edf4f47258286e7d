/*
 * Works out a sound's length from its Ogg or WAV bytes, so timing needs no audio device, and
 * leaves decoding to the mixer. Load resolves the path, measures the file and decodes it at once
 * if the device is open. Otherwise the first Native call after opening decodes it, and one failed
 * attempt is final for that clip.
 */
#include "engine/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/MixerApi.h"
#include "engine/Resources.h"

namespace eng {

namespace {

// Little-endian read, highest byte first: 44 AC 00 00 gives 0xAC44, or 44100. The caller must have
// checked that the bytes exist.
uint64_t Le(const std::string& b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

double OggLength(const std::string& b) {
  // The sample rate is in the identification header; the last page's granule position counts samples.
  const size_t id = b.find("\x01vorbis");
  // From the match, 7 signature bytes, 4 of version and 1 of channel count precede the 4-byte
  // rate, hence 12 and 16.
  if (id == std::string::npos || id + 16 > b.size()) return 0.0;
  const uint64_t rate = Le(b, id + 12, 4);
  const size_t last = b.rfind("OggS");
  if (rate == 0 || last == std::string::npos || last + 14 > b.size()) return 0.0;
  // With a granule position of 88200 at 44100 Hz this gives 2 seconds.
  return static_cast<double>(Le(b, last + 6, 8)) / static_cast<double>(rate);
}

double WavLength(const std::string& b) {
  uint64_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint64_t size = Le(b, at + 4, 4);
    if (b.compare(at, 4, "fmt ") == 0 && at + 20 <= b.size()) byteRate = Le(b, at + 16, 4);
    if (b.compare(at, 4, "data") == 0) return byteRate ? static_cast<double>(size) / static_cast<double>(byteRate) : 0.0;
    // Chunks are padded to even sizes, so a 5-byte body advances 8 + 5 + 1 = 14 bytes; without the
    // pad the next header would be misread.
    at += 8 + size + (size & 1);
  }
  return 0.0;
}

}  // namespace

double AudioClip::LengthOf(const std::string& b) {
  if (b.size() >= 4 && b.compare(0, 4, "OggS") == 0) return OggLength(b);
  if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) return WavLength(b);
  return 0.0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, bool music) {
  auto file = Resources::Resolve(path);
  if (!file) {
    Log::Warn("sound not found: " + path);
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->path_ = path;
  clip->music_ = music;
  clip->file_ = *file;
  clip->length_ = LengthOf(bytes.str());
  if (Audio::Get().IsOpen()) clip->Native();
  return clip;
}

void* AudioClip::Native() const {
  if (native_ || triedNative_ || !Audio::Get().IsOpen()) return native_;
  // Set before loading, so an unreadable file is tried and logged once, not at every call.
  triedNative_ = true;
  const audio_detail::MixerApi* mix = audio_detail::Mixer();
  native_ = music_ ? static_cast<void*>(mix->LoadMUS(file_.c_str())) : static_cast<void*>(mix->LoadWAV(file_.c_str()));
  if (!native_) Log::Warn("sound unreadable: " + path_ + ": " + SDL_GetError());
  return native_;
}

AudioClip::~AudioClip() {
  if (!native_ || !Audio::Get().IsOpen()) return;
  if (music_) audio_detail::Mixer()->FreeMusic(static_cast<Mix_Music*>(native_));
  else audio_detail::Mixer()->FreeChunk(static_cast<Mix_Chunk*>(native_));
}

}  // namespace eng
