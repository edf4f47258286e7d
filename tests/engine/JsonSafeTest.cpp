/*
 * Checks that JSON texts and values are read within fixed limits. The first tests give texts to
 * two parsers: one refuses excessive depth, the other cuts the deep part away, still succeeds and
 * reports it through the error string. The next tests pass parsed values to the typed reads and
 * look at both the result and the target, since a refused read must leave its target as it was.
 * The last test covers shortening text for log lines. The tests share nothing but a helper that
 * builds nested arrays.
 */
#include "engine/JsonSafe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps inner in depth pairs of brackets, so the text is 2 * depth bytes plus inner: Nested(2)
// gives "[[1]]".
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonSafeTest, ParseRefusesDeepOrLargeTextsWithAShortReason) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    bool ok;
  };
  // Both limits are tried on each side of their edge: the maximum depth passes and one more fails,
  // and the 7 bytes of {"a":1} pass a limit of 7 but not of 6.
  const Case cases[] = {
      {Nested(eng::kJsonMaxDepth), eng::kJsonTextMaxBytes, true},
      {Nested(eng::kJsonMaxDepth + 1), eng::kJsonTextMaxBytes, false},
      {Nested(100000), eng::kJsonTextMaxBytes, false},
      // Brackets inside strings (also after an escaped quote) are not nesting.
      {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", eng::kJsonTextMaxBytes, true},
      {R"({"a":1})", 7, true},
      {R"({"a":1})", 6, false},
      {std::string(50000, '['), 1 << 20, false},
      {"[1,", eng::kJsonTextMaxBytes, false},
  };
  for (const auto& c : cases) {
    // A known starting value shows whether a refused parse wrote to its output.
    nlohmann::json j = "untouched";
    std::string error;
    EXPECT_EQ(eng::ParseJsonBounded(c.text, j, error, c.maxBytes), c.ok) << c.text.substr(0, 40);
    if (!c.ok) {
      EXPECT_EQ(j, "untouched");
      EXPECT_FALSE(error.empty());
      EXPECT_LT(error.size(), 260u);
    }
  }
}

TEST(JsonSafeTest, ParseErrorQuotingAHugeTokenStaysShort) {
  nlohmann::ordered_json j;
  std::string error;
  // The raw control character at the end makes the string invalid after 100000 good characters, so
  // a message that quoted the whole token would be huge.
  EXPECT_FALSE(eng::ParseJsonBounded("[\"" + std::string(100000, 'x') + "\x01\"]", j, error));
  EXPECT_LT(error.size(), 260u);
}

TEST(JsonSafeTest, PrunedParseKeepsTheShallowMembersOfADeepText) {
  nlohmann::ordered_json j;
  std::string error;
  // Pruning returns true and still fills error, so callers must read the string to learn that
  // something was cut.
  ASSERT_TRUE(eng::ParseJsonPruned(R"({"Coins":)" + Nested(100000) + R"(,"Level":9,"List":[{"a":[1]}]})", j, error));
  EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
  EXPECT_EQ(j["Level"], 9);
  EXPECT_EQ(j["List"], nlohmann::ordered_json::parse(R"([{"a":[1]}])"));
  EXPECT_TRUE(j["Coins"].is_array());
  // Each array level prints as two brackets, so this size allows at most kJsonMaxDepth levels to
  // remain.
  EXPECT_LE(j["Coins"].dump().size(), 2u * eng::kJsonMaxDepth);

  // Emptied first, so that the message of the previous parse cannot be mistaken for one from this
  // call.
  error.clear();
  ASSERT_TRUE(eng::ParseJsonPruned(R"({"a":[1]})", j, error));
  EXPECT_TRUE(error.empty());
  // Pruning does not rescue this text: it has 100 bytes against a limit of 50, and its arrays are
  // not closed either.
  EXPECT_FALSE(eng::ParseJsonPruned(std::string(100, '['), j, error, 50));
}

TEST(JsonSafeTest, WholeNumberReadsRefuseFractionsOverflowAndOtherKinds) {
  struct Case {
    const char* text;
    bool asInt;
    int intValue;
    bool asLong;
    long long longValue;
  };
  // What counts is the value, not the spelling: 3.0 and 1e10 are whole, 3.5 is not. 4294967297 is
  // 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
  const Case cases[] = {
      {"7", true, 7, true, 7},
      {"-2147483648", true, -2147483648, true, -2147483648LL},
      {"2147483647", true, 2147483647, true, 2147483647},
      {"2147483648", false, 0, true, 2147483648LL},
      {"4294967297", false, 0, true, 4294967297LL},
      {"3.0", true, 3, true, 3},
      {"3.5", false, 0, false, 0},
      {"1e10", false, 0, true, 10000000000LL},
      {"1e16", false, 0, true, 10000000000000000LL},
      {"1e30", false, 0, false, 0},
      {"9223372036854775807", false, 0, true, 9223372036854775807LL},
      {"9223372036854775808", false, 0, false, 0},
      {"9.223372036854775807e18", false, 0, false, 0},  // 2^63 as a double
      {"-9.223372036854775808e18", false, 0, true, std::numeric_limits<long long>::min()},
      {"true", false, 0, false, 0},
      {"\"5\"", false, 0, false, 0},
      {"null", false, 0, false, 0},
      {"[1]", false, 0, false, 0},
  };
  for (const auto& c : cases) {
    const auto j = nlohmann::json::parse(c.text);
    // -99 is no expected value in the table, so finding it afterwards proves that a refused read
    // wrote nothing.
    int i = -99;
    long long l = -99;
    EXPECT_EQ(eng::ReadInt(j, i), c.asInt) << c.text;
    EXPECT_EQ(i, c.asInt ? c.intValue : -99) << c.text;
    EXPECT_EQ(eng::ReadLong(j, l), c.asLong) << c.text;
    EXPECT_EQ(l, c.asLong ? c.longValue : -99) << c.text;
  }
}

TEST(JsonSafeTest, RealReadsAcceptNumbersInRangeOfTheField) {
  double d = 0;
  float f = 0;
  EXPECT_TRUE(eng::ReadDouble(nlohmann::json::parse("1e300"), d));
  EXPECT_EQ(d, 1e300);
  EXPECT_TRUE(eng::ReadDouble(nlohmann::json::parse("4"), d));
  EXPECT_EQ(d, 4.0);
  EXPECT_FALSE(eng::ReadDouble(nlohmann::json::parse("false"), d));
  // 1e300 fits a double but lies far above the largest float, about 3.4e38.
  EXPECT_FALSE(eng::ReadJson(nlohmann::json::parse("1e300"), f));
  EXPECT_TRUE(eng::ReadJson(nlohmann::json::parse("0.25"), f));
  EXPECT_EQ(f, 0.25f);
}

TEST(JsonSafeTest, StrictReadsOfListsFailWholeAndThrowForReaders) {
  std::vector<std::vector<int>> tubes{{9}};
  // The bad number sits in the second list, after [1,2] has been read, so a reader that filled the
  // target as it went would leave a partial result here.
  EXPECT_FALSE(eng::ReadJson(nlohmann::json::parse("[[1,2],[4294967297]]"), tubes));
  EXPECT_EQ(tubes, (std::vector<std::vector<int>>{{9}}));
  EXPECT_TRUE(eng::ReadJson(nlohmann::json::parse("[[1,2],[]]"), tubes));
  EXPECT_EQ(tubes, (std::vector<std::vector<int>>{{1, 2}, {}}));
  EXPECT_THROW(eng::GetJsonStrict<std::vector<int>>(nlohmann::json::parse("[1e10]")), nlohmann::json::type_error);

  int field = 4;
  // A null member and an absent one both keep the current value; a member with an unfit value
  // throws instead, as below.
  eng::ReadMember(nlohmann::json::parse(R"({"x":null})"), "x", field);
  eng::ReadMember(nlohmann::json::parse(R"({})"), "x", field);
  EXPECT_EQ(field, 4);
  EXPECT_THROW(eng::ReadMember(nlohmann::json::parse(R"({"x":1e10})"), "x", field), nlohmann::json::type_error);
  EXPECT_EQ(field, 4);
}

TEST(JsonSafeTest, ShortForLogCutsAtACharacterAndKeepsOneLine) {
  EXPECT_EQ(eng::ShortForLog("abc"), "abc");
  EXPECT_EQ(eng::ShortForLog("a\nb\tc"), "a?b?c");
  EXPECT_EQ(eng::ShortForLog(std::string(100, 'x'), 10), "xxxxxxxxxx... (100 bytes)");
  // "é" is two bytes; a cut between them backs up to the character before.
  EXPECT_EQ(eng::ShortForLog("abcd\xC3\xA9zz", 5), "abcd... (8 bytes)");
  // 200 opening brackets, the 1 and 200 closing brackets make the 401 bytes reported, of which the
  // first 12 are shown.
  EXPECT_EQ(eng::ShortJsonForLog(nlohmann::json::parse(Nested(200)), 12), "[[[[[[[[[[[[... (401 bytes)");
}

}  // namespace
