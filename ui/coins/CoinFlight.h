#pragma once
// Coins flying from a point of the board to a coin counter. The counter starts counting up when the
// first coin arrives; `done` runs when the last one has.
#include <functional>

#include "engine/Math.h"

namespace eng {
class Node;
}
class CoinArea;

namespace CoinFlight {

constexpr float FlightTime = 0.6f;
constexpr float Stagger = 0.06f;

// layer: the panel the coins fly over; from: a world position; icons: coins drawn (at least one).
void Play(eng::Node* layer, eng::Vec3 from, CoinArea* to, int gain, int icons, std::function<void()> done);

}  // namespace CoinFlight
