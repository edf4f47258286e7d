#pragma once
// The platform behind the engine: a real SDL window, or nothing at all (headless).
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace eng {

class Renderer;
struct EngineOptions;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool IsHeadless() const = 0;
  // Converts the platform's pending events into ours.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
  // The renderer frames are drawn with (null when nothing is shown).
  virtual Renderer* GetRenderer() = 0;
  // last: no frame follows before quitting, so it need not wait for the display's refresh.
  virtual void Present(bool last) = 0;
  virtual void Resize(int width, int height) = 0;
  // Real seconds (monotonic).
  virtual double Now() const = 0;
  virtual void Delay(double seconds) = 0;

  static std::unique_ptr<Backend> CreateSdl(const EngineOptions& o, std::string& error);
  static std::unique_ptr<Backend> CreateHeadless(const EngineOptions& o);
};

}  // namespace eng
