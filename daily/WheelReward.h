#pragma once
// The fortune wheel's sectors, in their fixed order.
#include <array>
#include <string>

enum class PropertyType { Coin = 0, Undo = 1, Tube = 2 };

// What each sector pays; the sector's picture is only drawn for boosters.
struct WheelReward {
  PropertyType RewardType = PropertyType::Coin;
  int Count = 0;
  const char* Picture = "";
};

// The state of the wheel's panel.
enum class FortuneState { None = 0, Free = 1, Ani = 2, Spin = 3, Claim = 4, ClaimAni = 5 };

const char* FortuneStateName(FortuneState state);

inline constexpr std::array<WheelReward, 8> WheelSectors{{
    {PropertyType::Coin, 25, ""},
    {PropertyType::Tube, 1, "ui/art/wheel_tube"},
    {PropertyType::Coin, 1000, ""},
    {PropertyType::Coin, 50, ""},
    {PropertyType::Coin, 100, ""},
    {PropertyType::Coin, 50, ""},
    {PropertyType::Coin, 200, ""},
    {PropertyType::Undo, 4, "ui/art/wheel_undo"},
}};
