/*
 * Converts 32-bit words to and from base-2 text, and reads or writes single bits at positions
 * clamped to 1..32. Position p from the top and 33 - p from the bottom are the same bit. Signed
 * forms reuse the unsigned code through casts, except IndexOf, whose arithmetic shift gives a
 * different result for the top bit.
 */
#include "state/storage/BitOperator.h"

#include <bit>

uint32_t BitOperator::String2UInt(std::string_view value) {
  // The length test counts leading zeros too. A result of 0 can mean bad text or a real zero; the
  // caller cannot tell them apart.
  if (value.empty() || value.size() > 32) return 0;
  uint32_t n = 0;
  for (char c : value) {
    if (c != '0' && c != '1') return 0;
    n = (n << 1) | static_cast<uint32_t>(c - '0');
  }
  return n;
}

int32_t BitOperator::String2Int(std::string_view value) { return static_cast<int32_t>(String2UInt(value)); }

std::string BitOperator::UInt2String(uint32_t value) {
  if (value == 0) return "0";
  std::string s;
  // Starts at the highest set bit: 5 has 29 leading zeros, so bit runs 2, 1, 0 and gives "101".
  // Zero would start at -1 and give an empty text, hence the early return.
  for (int bit = 31 - std::countl_zero(value); bit >= 0; --bit) s += ((value >> bit) & 1u) ? '1' : '0';
  return s;
}

std::string BitOperator::Int2String(int32_t value) { return UInt2String(static_cast<uint32_t>(value)); }

int BitOperator::NumberOf1(uint32_t n) { return std::popcount(n); }

uint32_t BitOperator::IndexOf(uint32_t n, int index) {
  const int shift = 32 - ClampIndex(index);
  return (n >> shift) & 1u;
}

int32_t BitOperator::IndexOf(int32_t n, int index) {
  const int shift = 32 - ClampIndex(index);
  // Masked, then shifted arithmetically: the top bit comes down as -1.
  const int32_t masked = static_cast<int32_t>(static_cast<uint32_t>(n) & (1u << shift));
  return masked >> shift;
}

uint32_t BitOperator::LastIndexOf(uint32_t n, int index) { return (n >> (ClampIndex(index) - 1)) & 1u; }

int32_t BitOperator::LastIndexOf(int32_t n, int index) {
  return static_cast<int32_t>(LastIndexOf(static_cast<uint32_t>(n), index));
}

uint32_t BitOperator::SetIndexValue(uint32_t n, int index, int value) {
  // Clamping keeps the shift within 0..31, since shifting by 32 is undefined: index 1 gives the
  // top bit, index 32 the lowest.
  const uint32_t mask = 1u << (32 - ClampIndex(index));
  return value > 0 ? (n | mask) : (n & ~mask);
}

int32_t BitOperator::SetIndexValue(int32_t n, int index, int value) {
  return static_cast<int32_t>(SetIndexValue(static_cast<uint32_t>(n), index, value));
}

uint32_t BitOperator::SetLastIndexValue(uint32_t n, int index, int value) {
  const uint32_t mask = 1u << (ClampIndex(index) - 1);
  return value > 0 ? (n | mask) : (n & ~mask);
}

int32_t BitOperator::SetLastIndexValue(int32_t n, int index, int value) {
  return static_cast<int32_t>(SetLastIndexValue(static_cast<uint32_t>(n), index, value));
}
