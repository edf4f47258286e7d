// Any bytes as the preference-store file: the store opens (setting an unreadable file aside), reads,
// writes and reads back what it wrote. A file it may only read (one whose format says that writing
// needs a newer SQLite) stays read-only: its values show, and changes wait in memory.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "FuzzTarget.h"
#include "engine/store/PrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static const fs::path dir = fs::temp_directory_path() / ("vialyn-store-fuzz-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "prefs.sqlite").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    eng::PrefStore store;
    if (store.Open(file)) {
      (void)store.GetInt("Level");
      (void)store.GetString("UserData_RELEASE");
      store.SetInt("Level", 7);
      store.SetString("s", "x");
      if (store.IsReadOnly()) {
        FUZZ_CHECK(!store.Save());
        FUZZ_CHECK(store.GetInt("Level") == 7);
        return 0;
      }
      FUZZ_CHECK(store.Save());
      store.Close();
      eng::PrefStore again;
      FUZZ_CHECK(again.Open(file));
      FUZZ_CHECK(again.GetInt("Level") == 7);
    }
  }
  return 0;
}
