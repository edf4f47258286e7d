/*
 * Keeps one process-wide record of vibrations, links, shared texts and reachability, and hands
 * links and clipboard text to SDL only when the engine is not headless and SDL video is running.
 * Requests are recorded before that test, so a headless run can read back what was asked for.
 */
#include "engine/Device.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
struct State {
  int vibrations = 0;
  std::string lastUrl;
  std::string lastShared;
  bool reachable = true;
};
State& S() {
  static State s;
  return s;
}
bool Live() { return !Engine::Get().IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO); }
}  // namespace

void Device::Vibrate(int) { ++S().vibrations; }
int Device::VibrationCount() { return S().vibrations; }

bool Device::OpenUrl(const std::string& url) {
  // Stored before the scheme test, so LastOpenedUrl() also returns links that were refused.
  S().lastUrl = url;
  // Only links for a browser or a mail client; anything else could start a program.
  bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0 ||
                 url.rfind("market://", 0) == 0;
  if (!allowed) {
    Log::Warn("refusing to open link " + url);
    return false;
  }
  if (!Live()) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

const std::string& Device::LastOpenedUrl() { return S().lastUrl; }

void Device::Share(const std::string& text) {
  S().lastShared = text;
  SetClipboard(text);
}

const std::string& Device::LastShared() { return S().lastShared; }

void Device::SetClipboard(const std::string& text) {
  if (Live()) SDL_SetClipboardText(text.c_str());
}

bool Device::IsInternetReachable() { return S().reachable; }
void Device::SetInternetReachable(bool r) { S().reachable = r; }
std::string Device::RegionCode() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v == nullptr || *v == '\0') continue;
    std::string locale(v);
    // language[_REGION][.charset][@modifier]
    const size_t us = locale.find('_');
    // Two characters must follow the underscore: "en_US" has size 5 with the underscore at 2, so 5
    // < 5 fails and "US" is taken. A value without one, such as "C", ends the search with an empty
    // result; later variables are not tried.
    if (us == std::string::npos || locale.size() < us + 3) return "";
    std::string region = locale.substr(us + 1, 2);
    for (char c : region)
      if (c < 'A' || c > 'Z') return "";
    return region;
  }
  return "";
}

std::string Device::Platform() { return SDL_GetPlatform(); }
void Device::ResetForTests() { S() = State{}; }

}  // namespace eng
