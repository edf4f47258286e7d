#pragma once
// Item names shared by the booster and analytics code, and the board's animation timings.

namespace GameDefine {

inline constexpr const char* Coin = "coin";
inline constexpr const char* AddTube = "add_tube";
inline constexpr const char* Undo = "undo";
inline constexpr const char* SkinTube = "skin_tube";
inline constexpr const char* SkinBall = "skin_ball";
inline constexpr const char* SkinTheme = "skin_theme";
inline constexpr const char* BombRevive = "bomb_revive";

}  // namespace GameDefine

// Animation steps the move logic waits for. The global game data repeats the first two as its
// own constants; the board keeps its copy so that it does not depend on the layer above it.
namespace BoardTiming {

inline constexpr float MoveSpeed = 0.12f;    // one path point of a flying ball
inline constexpr float MoveUpSpeed = 0.1f;   // lifting or dropping a selected ball
inline constexpr float PunchDuration = 0.1f; // the landing punch
inline constexpr float PunchHeight = 0.5f;
inline constexpr int PunchVibrato = 4;
inline constexpr float PunchElasticity = 1.f;

// Start delay of ball i of one pour: the first two leave together, each later one a step after.
constexpr float FlightDelay(int i) { return i < 2 ? 0.f : MoveSpeed * static_cast<float>(i - 1); }

// Path points of ball i: the first already hovers over the source, the others rise to it first.
constexpr int FlightPoints(int i) { return i == 0 ? 2 : 3; }

// Time from the start of a pour of n balls until its last ball has finished its landing punch.
constexpr float PourDuration(int n) {
  return n <= 0 ? 0.f : FlightDelay(n - 1) + MoveSpeed * static_cast<float>(FlightPoints(n - 1)) + PunchDuration;
}

}  // namespace BoardTiming
