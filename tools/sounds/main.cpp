// vialyn-sounds OUT_DIR: writes every game sound as OUT_DIR/<name>.ogg and prints its length,
// loudness and size. The shipped files in data/Audio are this tool's output.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "OggWriter.h"
#include "Recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vialyn-sounds OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (const auto& s : soundgen::AllSounds()) {
    const std::string bytes = soundgen::EncodeOgg(s.samples, s.rate, s.quality);
    std::ofstream(dir / (s.name + ".ogg"), std::ios::binary) << bytes;
    std::cout << std::left << std::setw(14) << s.name << std::fixed << std::setprecision(2) << std::setw(8)
              << static_cast<double>(s.samples.size()) / s.rate << " s  " << std::setw(7) << soundgen::RmsDb(s.samples)
              << " dBFS  " << bytes.size() << " bytes\n";
  }
  return 0;
}
