// The game with font answers kept from an earlier run, kept answers that no longer hold and a damaged
// file: the picture is the same every time.
#include <gtest/gtest.h>

#include <regex>

#include "tests/app/VialynRun.h"

using vialyn_run::Player;
using vialyn_run::Slurp;
namespace fs = std::filesystem;

TEST(GameBinaryFonts, KeptFontAnswersNeverChangeThePicture) {
  Player player("font_answers_run");
  const fs::path kept = player.DataDir() / "fonts.cache";
  auto shot = [&](const std::string& name) {
    const fs::path png = player.Dir() / name;
    auto r = player.Run("--lang ar --frames 2 --size 270x480 --screenshot " + png.string());
    EXPECT_EQ(r.code, 0) << r.err;
    return Slurp(png);
  };
  const std::string asked = shot("asked.png");
  ASSERT_GT(asked.size(), 100u);
  const std::string answers = Slurp(kept);
  ASSERT_NE(answers.find("answer\tfamily "), std::string::npos) << answers;

  EXPECT_EQ(shot("kept.png"), asked) << "drawn from the kept answers";

  // Every answer names the font of the one before it (the last the first's): none matches the
  // size and time kept with it, so each is asked again.
  std::vector<std::string> lines, fonts;
  std::istringstream in(answers);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::regex answer("^answer\t([^\t]*)\t([^\t]+)\t(.*)$");
  for (auto& l : lines)
    if (std::smatch m; std::regex_match(l, m, answer)) fonts.push_back(m[2]);
  ASSERT_GE(fonts.size(), 2u) << answers;
  size_t k = 0;
  std::string swapped;
  for (auto& l : lines) {
    if (std::smatch m; std::regex_match(l, m, answer))
      l = "answer\t" + m[1].str() + "\t" + fonts[(k++ + fonts.size() - 1) % fonts.size()] + "\t" + m[3].str();
    swapped += l + "\n";
  }
  std::ofstream(kept, std::ios::binary | std::ios::trunc) << swapped;
  EXPECT_EQ(shot("swapped.png"), asked);

  std::ofstream(kept, std::ios::binary | std::ios::trunc) << "vialyn font answers 1\n\x7f junk";
  EXPECT_EQ(shot("junk.png"), asked);
  EXPECT_NE(Slurp(kept).find("\nend\t"), std::string::npos) << "written anew";
}
