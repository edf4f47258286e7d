#pragma once
// The kinds of booster a purchase or a reward grants.
enum class BoosterType { Coin = 0, Undo = 1, Tube = 2 };
