// A real window through SDL2, with its events converted to ours.
#include <SDL2/SDL.h>

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/backend/Backend.h"
#include "engine/backend/GlDevice.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Keys outside this table become Unknown, and Poll still queues a KeyDown for them.
Key KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F12: return Key::F12;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return Key::Unknown;
  }
}

class SdlBackend : public Backend {
 public:
  // Runs after a failed Open too, hence the null checks. The order matters: the Renderer wraps
  // sdlRenderer_, which in turn draws into window_, so each goes before what it depends on.
  ~SdlBackend() override {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool Open(const EngineOptions& o, std::string& error) {
    // Touch and mouse stay apart: a finger must not also arrive as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (o.renderer != RendererChoice::Gl) {
      // The software renderer draws into the window system's own framebuffer: SDL would otherwise copy
      // its frames to the window through a GL texture, which on a CPU rasteriser costs another frame.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    // High-density displays get their full pixel count; events are mapped from window points to pixels.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
      error = SDL_GetError();
      return false;
    }
    std::string why;
    if (o.renderer != RendererChoice::Software) {
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      SDL_RendererInfo made{};
      // SDL falls back to its software renderer by itself when nothing else opens.
      const bool gpu = sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &made) == 0 &&
                       (made.flags & SDL_RENDERER_SOFTWARE) == 0;
      const std::string device = gpu ? GlDeviceName(sdlRenderer_) : "";
      if (!gpu) {
        why = sdlRenderer_ ? "no GPU renderer" : std::string("no GPU renderer: ") + SDL_GetError();
        if (o.renderer == RendererChoice::Gl) {
          error = "--renderer gl: " + why;
          return false;
        }
      } else if (o.renderer == RendererChoice::Auto && IsCpuRasteriser(device)) {
        why = "the GL device " + device + " is a CPU rasteriser";
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
      } else if (!device.empty()) {
        why = "on " + device;
      }
    } else {
      why = "asked for";
    }
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
      error = SDL_GetError();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    vsync_ = vsyncMade_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("renderer: ") + (info.name ? info.name : "?") + (why.empty() ? "" : " (" + why + ")"));
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    return true;
  }

  bool IsHeadless() const override { return false; }

  void Poll(std::vector<InputEvent>& out) override {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      InputEvent e;
      switch (ev.type) {
        case SDL_QUIT:
          e.type = InputEventType::Quit;
          out.push_back(e);
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          e.type = InputEventType::Pause;
          out.push_back(e);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          e.type = InputEventType::Resume;
          out.push_back(e);
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            e.type = InputEventType::Pause;
            out.push_back(e);
          } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED) {
            e.type = InputEventType::Resume;
            out.push_back(e);
          } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The window's pixels may be made anew, even at the same size: the next frame paints whole.
            if (renderer_) renderer_->ForgetLastFrame();
            e.type = InputEventType::Resize;
            SDL_GetRendererOutputSize(sdlRenderer_, &e.width, &e.height);
            out.push_back(e);
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
          e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
          e.pointer = 0;
          e.position = ToPixels(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
          out.push_back(e);
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
          e.type = InputEventType::PointerMove;
          e.pointer = 0;
          e.position = ToPixels(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
          out.push_back(e);
          break;
        case SDL_MOUSEWHEEL: {
          e.type = InputEventType::Wheel;
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          e.position = ToPixels(static_cast<float>(mx), static_cast<float>(my));
          e.wheel = {ev.wheel.preciseX, ev.wheel.preciseY};
          out.push_back(e);
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          e.type = ev.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                   : ev.type == SDL_FINGERUP ? InputEventType::PointerUp
                                             : InputEventType::PointerMove;
          e.pointer = FingerId(ev.tfinger.fingerId, ev.type == SDL_FINGERUP);
          int w = 0, h = 0;
          SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
          e.position = {ev.tfinger.x * static_cast<float>(w), ev.tfinger.y * static_cast<float>(h)};
          out.push_back(e);
          break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          // The GPU copies are gone (phones drop them in the background): a new generation re-uploads.
          renderer_ = std::make_unique<Renderer>(sdlRenderer_);
          break;
        case SDL_KEYDOWN:
          if (ev.key.repeat) break;
          e.type = InputEventType::KeyDown;
          e.key = KeyOf(ev.key.keysym.sym);
          out.push_back(e);
          break;
        case SDL_TEXTINPUT:
          e.type = InputEventType::Text;
          e.text = ev.text.text;
          out.push_back(e);
          break;
        default:
          break;
      }
    }
  }

  Renderer* GetRenderer() override { return renderer_.get(); }
  void Present(bool last) override {
    // Waiting for the refresh keeps frames from tearing; the frame the window closes on needs no
    // such wait, and skipping it lets the quit follow at once.
    if (vsyncMade_ && last == vsync_ && SDL_RenderSetVSync(sdlRenderer_, last ? 0 : 1) == 0) vsync_ = !last;
    SDL_RenderPresent(sdlRenderer_);
  }
  void Resize(int width, int height) override { SDL_SetWindowSize(window_, width, height); }
  double Now() const override {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }
  void Delay(double seconds) override {
    if (seconds > 0.0005) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
  }

 private:
  // Window points to renderer pixels (they differ on high-density screens).
  Vec2 ToPixels(float x, float y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    // An 800 point wide window with a 1600 pixel output gives kx = 2, so x = 100 becomes 200. A
    // window size of zero falls back to a factor of 1 rather than dividing by it.
    float kx = ww > 0 ? static_cast<float>(pw) / ww : 1.f, ky = wh > 0 ? static_cast<float>(ph) / wh : 1.f;
    return {x * kx, y * ky};
  }
  // Small stable ids (1, 2, ...) for the fingers down now.
  int FingerId(SDL_FingerID f, bool release) {
    auto it = fingers_.find(f);
    int id;
    if (it == fingers_.end()) {
      id = 1;
      // Finds the lowest free id. The map is ordered by SDL's finger id, not by ours, so after a
      // bump an entry already passed may hold the new value; the scan repeats until a whole pass
      // finds no clash. With ids 2 and 1 stored in that order, 1 becomes 2, the next pass makes it
      // 3, and the third pass accepts 3.
      for (bool used = true; used;) {
        used = false;
        for (auto& kv : fingers_)
          if (kv.second == id) {
            used = true;
            ++id;
          }
      }
      fingers_[f] = id;
    } else {
      id = it->second;
    }
    // Erasing keeps the ids small: once finger 1 lifts, the next new finger gets 1 again even
    // while finger 2 stays down.
    if (release) fingers_.erase(f);
    return id;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool vsyncMade_ = false;  // the renderer was made waiting for the display's refresh
  bool vsync_ = false;      // and waits now
  std::map<SDL_FingerID, int> fingers_;
};
}  // namespace

std::unique_ptr<Backend> Backend::CreateSdl(const EngineOptions& o, std::string& error) {
  auto b = std::make_unique<SdlBackend>();
  // On failure b is destroyed here, which closes whatever Open had managed to create; the caller
  // gets null and the reason in error.
  if (!b->Open(o, error)) return nullptr;
  return b;
}

}  // namespace eng
