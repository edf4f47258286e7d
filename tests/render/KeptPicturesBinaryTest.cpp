// A returning player's main screen drawn from the pictures kept by the run before, and with a
// damaged kept file: the picture is the same as one rasterised afresh.
#include <gtest/gtest.h>

#include "tests/app/VialynRun.h"

using vialyn_run::Player;
using vialyn_run::Slurp;
namespace fs = std::filesystem;

TEST(GameBinaryPictures, KeptPicturesNeverChangeTheMainScreen) {
  Player player("kept_pictures_run");
  ASSERT_EQ(player.Run("", "set-level 5\n").code, 0);  // past level 1: starts on the main screen
  const fs::path kept = player.DataDir() / "pictures.cache";
  auto shot = [&](const std::string& name) {
    const fs::path png = player.Dir() / name;
    // Scripted, so each frame steps by 1/60 s whatever the machine's load: the main screen's tweens
    // stand at the same place in every shot.
    auto r = player.RunInWindow("--frames 1 --screenshot " + png.string(), "frames 1\n");
    EXPECT_EQ(r.code, 0) << r.err;
    return Slurp(png);
  };
  const std::string fresh = shot("fresh.png");
  ASSERT_GT(fresh.size(), 100u);
  const std::string pictures = Slurp(kept);
  ASSERT_NE(pictures.find("button_green.svg\t"), std::string::npos) << pictures.substr(0, 2000);

  EXPECT_TRUE(shot("kept.png") == fresh) << "drawn from the kept pictures";
  EXPECT_TRUE(Slurp(kept) == pictures) << "every picture of the first frame was found: nothing written";

  std::string damaged = pictures;
  for (size_t i = damaged.size() - 4000; i < damaged.size(); i += 97) damaged[i] ^= 0x21;
  std::ofstream(kept, std::ios::binary | std::ios::trunc) << damaged;
  EXPECT_TRUE(shot("damaged.png") == fresh);
  EXPECT_TRUE(Slurp(kept) == pictures) << "the refused pictures made and kept anew";
}
