/*
 * Checks BitOperator's one-based bit positions, counted from the top bit or from the bottom bit,
 * and its conversions between 32-bit numbers and binary text.
 */
#include "state/storage/BitOperator.h"

#include <gtest/gtest.h>

namespace {

TEST(BitOperatorTest, PositionsCountFromEitherEndAndAreClamped) {
  EXPECT_EQ(BitOperator::IndexOf(0x80000000u, 1), 1u);
  EXPECT_EQ(BitOperator::IndexOf(static_cast<int32_t>(0x80000000u), 1), -1);  // the signed top bit
  EXPECT_EQ(BitOperator::IndexOf(static_cast<int32_t>(0x40000000), 2), 1);
  EXPECT_EQ(BitOperator::LastIndexOf(1u, 1), 1u);
  // Position 32 from the bottom is the signed top bit, yet it reads as 1 here, while IndexOf reads
  // the same bit as -1.
  EXPECT_EQ(BitOperator::LastIndexOf(-1, 32), 1);
  EXPECT_EQ(BitOperator::SetIndexValue(0u, 32, 1), 1u);
  EXPECT_EQ(BitOperator::SetLastIndexValue(0u, 32, 1), 0x80000000u);
  EXPECT_EQ(BitOperator::SetIndexValue(0xFFFFFFFFu, 1, 0), 0x7FFFFFFFu);
  // 5 is 101 in binary; clearing its lowest bit leaves 100, which is 4.
  EXPECT_EQ(BitOperator::SetLastIndexValue(5, 1, -3), 4);  // value <= 0 clears
  // below 1 acts as 1, above 32 as 32
  EXPECT_EQ(BitOperator::SetIndexValue(0u, 0, 1), 0x80000000u);
  EXPECT_EQ(BitOperator::SetIndexValue(0u, 40, 1), 1u);
  EXPECT_EQ(BitOperator::LastIndexOf(0x80000000u, 99), 1u);
  // -4 acts as 1, so the lowest bit of binary 10 is read.
  EXPECT_EQ(BitOperator::LastIndexOf(2u, -4), 0u);
}

TEST(BitOperatorTest, BinaryTextAndBitCounts) {
  struct Case {
    uint32_t value;
    const char* text;
    int ones;
  } cases[] = {{0, "0", 0}, {1, "1", 1}, {6, "110", 2}, {0x80000001u, "10000000000000000000000000000001", 2},
               {0xFFFFFFFFu, "11111111111111111111111111111111", 32}};
  for (const auto& c : cases) {
    EXPECT_EQ(BitOperator::UInt2String(c.value), c.text);
    EXPECT_EQ(BitOperator::String2UInt(c.text), c.value);
    EXPECT_EQ(BitOperator::NumberOf1(c.value), c.ones);
  }
  EXPECT_EQ(BitOperator::Int2String(-1), "11111111111111111111111111111111");
  EXPECT_EQ(BitOperator::String2Int("11111111111111111111111111111110"), -2);
  EXPECT_EQ(BitOperator::String2UInt("0011"), 3u);
  // Empty text, a digit other than 0 or 1, letters and more than 32 digits all give 0, so a caller
  // cannot tell them from a real "0".
  for (const char* bad : {"", "102", "abc", "111111111111111111111111111111111"}) EXPECT_EQ(BitOperator::String2UInt(bad), 0u) << bad;
}

}  // namespace
