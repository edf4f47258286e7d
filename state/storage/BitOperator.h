#pragma once
// Bit helpers for 32-bit flag words (the daily-challenge month masks). Positions run 1..32 and are
// clamped into that range; IndexOf counts from the most significant bit, LastIndexOf from the least.
#include <cstdint>
#include <string>
#include <string_view>

class BitOperator {
 public:
  // Base-2 text to a number; text with other characters than 0 and 1 (or more than 32 digits) reads as 0.
  static uint32_t String2UInt(std::string_view value);
  static int32_t String2Int(std::string_view value);
  // Base-2 text without leading zeros ("0" for zero); a negative value shows its 32 bits.
  static std::string UInt2String(uint32_t value);
  static std::string Int2String(int32_t value);

  static int NumberOf1(uint32_t n);
  static int NumberOf1(int32_t n) { return NumberOf1(static_cast<uint32_t>(n)); }

  // The bit at `index` from the top, shifted down: 0 or 1; the signed form reads -1 for a set top bit.
  static uint32_t IndexOf(uint32_t n, int index);
  static int32_t IndexOf(int32_t n, int index);
  // The bit at `index` from the bottom: 0 or 1.
  static uint32_t LastIndexOf(uint32_t n, int index);
  static int32_t LastIndexOf(int32_t n, int index);
  // n with that bit set when value > 0, cleared otherwise.
  static uint32_t SetIndexValue(uint32_t n, int index, int value);
  static int32_t SetIndexValue(int32_t n, int index, int value);
  static uint32_t SetLastIndexValue(uint32_t n, int index, int value);
  static int32_t SetLastIndexValue(int32_t n, int index, int value);

  static int ClampIndex(int index) { return index < 1 ? 1 : (index > 32 ? 32 : index); }
};
