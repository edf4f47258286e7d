// No window, no renderer: frames are only drawn when a screenshot asks for one.
#include <chrono>

#include "engine/Engine.h"
#include "engine/backend/Backend.h"

namespace eng {

namespace {
class HeadlessBackend : public Backend {
 public:
  bool IsHeadless() const override { return true; }
  void Poll(std::vector<InputEvent>&) override {}
  Renderer* GetRenderer() override { return nullptr; }
  void Present(bool) override {}
  void Resize(int, int) override {}
  double Now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  void Delay(double) override {}
};
}  // namespace

std::unique_ptr<Backend> Backend::CreateHeadless(const EngineOptions&) { return std::make_unique<HeadlessBackend>(); }

}  // namespace eng
