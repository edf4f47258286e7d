/*
 * Launches a staggered row of coin images from a world point to the counter's icon. The completion
 * callbacks share one arrival count: the first arrival announces the gain, and the last one runs
 * done.
 */
#include "ui/coins/CoinFlight.h"

#include <algorithm>
#include <memory>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "ui/coins/CoinArea.h"

namespace CoinFlight {

void Play(eng::Node* layer, eng::Vec3 from, CoinArea* to, int gain, int icons, std::function<void()> done) {
  eng::Canvas* canvas = layer != nullptr ? eng::Canvas::Of(layer) : nullptr;
  // Without a canvas or a counter nothing flies, but the gain and done are still delivered, before
  // Play returns.
  if (canvas == nullptr || to == nullptr) {
    if (gain != 0) EventMgr::Trigger(GEvent::ChangeCoins, gain);
    if (done) done();
    return;
  }
  const eng::Vec2 screen = eng::Engine::Get().MainCamera().WorldToScreen(from);
  const eng::Vec2 start = canvas->ScreenToCanvas(screen);
  // Read once, so coins in flight do not follow a counter that moves.
  const eng::Vec3 end = to->CoinIcon()->Position();
  const int n = std::max(1, icons);
  auto arrived = std::make_shared<int>(0);
  for (int i = 0; i < n; ++i) {
    eng::Node* coin = layer->CreateUIChild("FlyingCoin");
    coin->Rect()->SetSize({80.f, 80.f});
    auto* img = coin->AddComponent<eng::Image>();
    img->SetColor(eng::Color::FromRgb(0xF2C230));
    img->SetShape(eng::Shape::Circle, 0.f, true);
    img->SetRaycastTarget(false);
    // A little spread around the ball so the coins do not sit on one spot.
    const float dx = static_cast<float>((i * 37) % 90 - 45);
    const float dy = static_cast<float>((i * 53) % 70 - 35);
    coin->SetPosition({start.x + dx, start.y + dy, 0.f});
    // The last of 5 coins starts after 0.24 s and lands at 0.84 s.
    eng::Tweens::Move(*coin, end, FlightTime)
        .SetDelay(Stagger * static_cast<float>(i))
        .SetEase(eng::Ease::InSine)
        .OnComplete([coin, arrived, n, gain, done] {
          coin->Destroy();
          if (++*arrived == 1 && gain != 0) EventMgr::Trigger(GEvent::ChangeCoins, gain);
          if (*arrived == n && done) done();
        });
  }
}

}  // namespace CoinFlight
