// Texts by key: the form they are handed out in (trimmed, right-to-left lines that lay out right to
// left with their numbers readable), the language the locale picks, and complete shipped tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Resources.h"
#include "engine/render/TextLayout.h"
#include "ui/localization/LanguageCatalog.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationTable.h"
#include "ui/localization/TranslationDefine.h"

namespace fs = std::filesystem;

namespace {
// Turns UTF-8 into code points. The lead byte gives the length n, 0xFF >> (n + 1) keeps its
// payload bits, and each following byte adds six more. C2 A0 becomes (2 << 6) | 0x20 = U+00A0. The
// input must consist of complete sequences, since n bytes are taken on the word of the first.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// The characters of a line in the order they appear on screen, left to right.
std::u32string OnScreen(const std::string& line) {
  std::u32string out;
  // Runs arrive in screen order, but the text inside each one is in reading order. A right-to-left
  // run is therefore reversed by code point, while a number is a run of its own and keeps its
  // digits in order.
  for (auto& run : eng::text::VisualRunsOf(line)) {
    std::u32string t = Decode(run.text);
    if (run.rtl) out.append(t.rbegin(), t.rend());
    else out += t;
  }
  return out;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The chosen language outlives a single test, so the helper is reset on both sides and no choice
// carries over into the next one.
struct Localization : ::testing::Test {
  void SetUp() override { LocalizationHelper::ResetForTests(); }
  void TearDown() override { LocalizationHelper::ResetForTests(); }
};
}  // namespace

TEST(LocalizedTextForm, RightToLeftLinesLayOutRightToLeftWithNumbersAndLatinKeptInOrder) {
  struct Case {
    const char* what;
    const char* text;
    bool rtl;
    const char32_t* screen;  // left to right
  } cases[] = {
      {"Arabic with digits", "لديك 250 عملة", true, U"ةلمع 250 كيدل"},
      {"Arabic with a level number last", "المستوى 12", true, U"12 ىوتسملا"},
      {"a number first", "3 أيام", true, U"مايأ 3"},
      {"Latin inside Arabic", "العب Vialyn الآن", true, U"نآلا Vialyn بعلا"},
      {"Latin first in an Arabic line", "Vialyn رائعة", true, U"ةعئار Vialyn"},
      {"Arabic punctuation at the line's end", "أحسنت!", true, U"!تنسحأ"},
      {"leading and trailing space", "  \t مرحبا \n ", true, U"ابحرم"},
      {"a left-to-right language", "  Level 12  ", false, U"Level 12"},
      {"only spaces", "   ", true, U""},
  };
  // ForDisplay trims and, for a right-to-left language, puts a direction mark in front. The
  // comparison goes through OnScreen because the stored order of such a line does not show what
  // the player sees.
  for (auto& c : cases) {
    std::string shown = LocalizationTable::ForDisplay(c.text, c.rtl);
    EXPECT_EQ(OnScreen(shown), std::u32string(c.screen)) << c.what;
  }
  // Without the mark, a line that starts with a Latin word would read left to right.
  EXPECT_NE(OnScreen("Vialyn رائعة"), std::u32string(U"ةعئار Vialyn"));
}

TEST(LocalizedTextForm, NoBreakAndWideSpacesAreTrimmedButInnerSpacesStay) {
  // The escapes are a no-break space (U+00A0) in front and an ideographic space (U+3000) at the
  // end; the two plain spaces inside stay.
  EXPECT_EQ(LocalizationTable::ForDisplay("\xC2\xA0 Nothing  to undo\xE3\x80\x80", false), "Nothing  to undo");
  EXPECT_EQ(LocalizationTable::ForDisplay("\xE2\x80\x8F" "مرحبا", true), "\xE2\x80\x8F" "مرحبا") << "one mark only";
}

TEST(LocalizationTableLoad, TakesTextMembersAndNamesTheOthers) {
  LocalizationTable t;
  std::string error;
  // Load succeeds although b and c are not strings: they are left out and named in error. The
  // array below is refused, and the failed load also empties the table, so the earlier a is gone.
  ASSERT_TRUE(t.Load(nlohmann::json{{"a", "A"}, {"b", 3}, {"c", nullptr}}, error));
  EXPECT_EQ(t.Raw("a"), "A");
  EXPECT_FALSE(t.Has("b"));
  EXPECT_EQ(error, "not a text: b, c");
  EXPECT_FALSE(t.Load(nlohmann::json::array({"a"}), error));
  EXPECT_FALSE(t.Has("a"));
}

TEST_F(Localization, KeysGiveTrimmedTextsOfTheCurrentLanguageAndMissingKeysGiveNothing) {
  LocalizationHelper::SetLanguage("en");
  EXPECT_EQ(LocalizationHelper::GetLocalization("70070"), "Nothing to undo");
  EXPECT_EQ(LocalizationHelper::GetLocalization("70001"), "Level");
  EXPECT_EQ(LocalizationHelper::GetLocalization("NoSuchKey"), "");
  EXPECT_FALSE(LocalizationHelper::IsRightToLeft());

  LocalizationHelper::SetLanguage("ar");
  EXPECT_TRUE(LocalizationHelper::IsRightToLeft());
  EXPECT_EQ(LocalizationHelper::LanguageName(), "Arabic");
  std::string undo = LocalizationHelper::GetLocalization("70070");
  EXPECT_EQ(undo.rfind(LocalizationTable::kRightToLeftMark, 0), 0u) << undo;
  EXPECT_EQ(LocalizationHelper::GetLocalization("NoSuchKey"), "");
}

TEST_F(Localization, UnknownOrUnreadableLanguagesFallBackToEnglish) {
  LocalizationHelper::SetLanguage("tlh");
  EXPECT_EQ(LocalizationHelper::Language(), "en");
  EXPECT_EQ(LocalizationHelper::GetLocalization("70070"), "Nothing to undo");

  // A shipped language whose file is missing from the resources.
  fs::create_directories("res/localization");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // SetLanguage looks for it.
  std::ofstream("res/localization/en.json") << R"({"70070": "Nothing to undo"})";
  eng::Resources::SetRoot(fs::absolute("res").string());
  LocalizationHelper::SetLanguage("de");
  EXPECT_EQ(LocalizationHelper::Language(), "en");
  EXPECT_EQ(LocalizationHelper::GetLocalization("70070"), "Nothing to undo");
  // The fixture resets only the helper; without this call, later tests would go on reading from
  // the small res folder.
  eng::Resources::ResetForTests();
}

TEST(LanguageChoice, LocalesMapToShippedLanguagesOrEnglish) {
  struct Case {
    const char* locale;
    const char* code;
  } cases[] = {
      {"de_DE.UTF-8", "de"}, {"pt_BR.UTF-8", "pt-BR"}, {"pt_PT", "pt-BR"}, {"es_MX", "es"},
      {"ar_EG.utf8@calendar", "ar"}, {"th_TH", "th"}, {"PT-br", "pt-BR"}, {"fr", "fr"},
      {"C", "en"}, {"C.UTF-8", "en"}, {"POSIX", "en"}, {"zh_CN.UTF-8", "en"}, {"", "en"},
  };
  // Encoding and modifier are dropped, letter case is ignored, and another region falls to the
  // shipped one: pt_PT gives pt-BR. Unshipped languages, C, POSIX and an empty locale give en.
  for (auto& c : cases) EXPECT_EQ(LanguageCatalog::FromLocale(c.locale).code, c.code) << c.locale;
}

TEST(LanguageChoice, TheFirstSetLocaleVariableDecides) {
  struct Case {
    const char *all, *messages, *lang, *code;
  } cases[] = {
      {"ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ru"},
      {"", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
      {"", "", "de_DE.UTF-8", "de"},
      {"", "", "", "en"},
      {"C", "", "de_DE.UTF-8", "en"},
  };
  // The order is LC_ALL, LC_MESSAGES, LANG. An empty value counts as not set, but C counts as set,
  // so the last case gives en in spite of the German LANG. The 1 lets setenv overwrite the values
  // of the previous case.
  for (auto& c : cases) {
    setenv("LC_ALL", c.all, 1);
    setenv("LC_MESSAGES", c.messages, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(LanguageCatalog::FromEnvironment().code, c.code) << c.all << "|" << c.messages << "|" << c.lang;
  }
}

// Every key the game asks for: the constants, quoted five-digit keys and GetLocalization literals in
// the game's code, and the "key" fields of the panel templates.
std::set<std::string> KeysTheGameAsksFor() {
  std::set<std::string> keys(TranslationDefine::All.begin(), TranslationDefine::All.end());
  fs::path source = fs::path(VIALYN_DATA_DIR).parent_path();
  // Two alternatives with one group each; whichever group matched holds the key. The re delimiter
  // is needed because the pattern itself contains a bracket followed by a quote, which would end a
  // plain raw string. Only keys written as literals are found.
  std::regex code(R"re("(70\d\d\d)"|GetLocalization\("([^"]+)"\))re");
  std::regex templ(R"re("key"\s*:\s*"([^"]+)")re");
  for (const char* dir : {"ui", "level", "board", "daily", "themes", "state", "app", "levelfiles", "sound"}) {
    if (!fs::exists(source / dir)) continue;
    for (auto& e : fs::recursive_directory_iterator(source / dir)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::string text = Slurp(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), code), end; m != end; ++m)
        keys.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
    }
  }
  if (fs::exists(source / "data/ui"))
    for (auto& e : fs::recursive_directory_iterator(source / "data/ui")) {
      if (e.path().extension() != ".json") continue;
      std::string text = Slurp(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), templ), end; m != end; ++m) keys.insert((*m)[1].str());
    }
  return keys;
}

TEST(ShippedTexts, EveryLanguageHasATextForEveryKeyTheGameAsksFor) {
  std::set<std::string> keys = KeysTheGameAsksFor();
  ASSERT_GE(keys.size(), TranslationDefine::All.size());
  std::regex placeholder(R"(\{\d\})");
  // Returns a set, so order and repeats do not matter: a translation may put {1} before {0} but
  // may not drop one or add another.
  auto placeholders = [&](const std::string& s) {
    std::set<std::string> out;
    for (std::sregex_iterator m(s.begin(), s.end(), placeholder), end; m != end; ++m) out.insert(m->str());
    return out;
  };
  LocalizationTable english;
  std::string error;
  ASSERT_TRUE(english.Load(nlohmann::json::parse(Slurp(fs::path(VIALYN_DATA_DIR) / "localization/en.json")), error));
  for (auto& lang : LanguageCatalog::Shipped()) {
    fs::path file = fs::path(VIALYN_DATA_DIR) / "localization" / (lang.code + ".json");
    ASSERT_TRUE(fs::exists(file)) << file;
    LocalizationTable t;
    ASSERT_TRUE(t.Load(nlohmann::json::parse(Slurp(file)), error)) << lang.code;
    EXPECT_EQ(error, "") << lang.code;
    for (auto& key : keys) {
      // Checked after trimming, so a text of only spaces fails like an empty one.
      EXPECT_NE(LocalizationTable::ForDisplay(t.Raw(key), lang.rightToLeft), "") << lang.code << ": " << key;
      EXPECT_EQ(placeholders(t.Raw(key)), placeholders(english.Raw(key))) << lang.code << ": " << key;
    }
  }
  // Nothing ships that the catalogue cannot choose.
  for (auto& e : fs::directory_iterator(fs::path(VIALYN_DATA_DIR) / "localization")) {
    if (e.path().extension() != ".json") continue;
    // The loop above builds file names from the codes, so the stem must equal the code exactly,
    // including letter case, as in pt-BR.
    const LanguageInfo* info = LanguageCatalog::Find(e.path().stem().string());
    EXPECT_TRUE(info && info->code == e.path().stem().string()) << e.path();
  }
}
