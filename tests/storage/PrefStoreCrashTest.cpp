// A writer process is killed at random moments while it flushes; every reopening must find a whole,
// readable state: the last flush that completed, or the one before it (the kill fell inside a flush).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/store/PrefStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 20;

std::string RecordFor(int v) { return "{\"counter\":" + std::to_string(v) + ",\"pad\":\"" + std::string(3000, 'p') + "\"}"; }

// The child: continue from the stored counter, flush counter + 20 keys + a record together, report each.
[[noreturn]] void Writer(const std::string& path, int reportFd) {
  eng::PrefStore s;
  if (!s.Open(path)) _exit(2);
  int v = s.GetInt("counter");
  for (int i = 0; i < 100000; ++i) {
    ++v;
    s.SetInt("counter", v);
    for (int k = 0; k < kKeys; ++k) s.SetInt("k" + std::to_string(k), v);
    s.SetString("UserData_RELEASE", RecordFor(v));
    if (!s.Save()) _exit(3);
    if (write(reportFd, &v, sizeof v) != sizeof v) _exit(4);
  }
  _exit(0);
}

TEST(PrefStoreCrashTest, KilledWriterAlwaysLeavesTheLastOrPreviousFlush) {
  const fs::path dir = fs::current_path() / "crash-store";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "prefs.db").string();
  std::mt19937 rng(20261223);
  int known = 0;  // the last value the writer reported as flushed
  int killedInsideFlush = 0;

  for (int round = 0; round < 200; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(path, fds[1]);
    }
    close(fds[1]);
    // Kill right away (often inside opening or recovery) or after a few reported flushes.
    const int waitFor = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int n = 0; n < waitFor; ++n) {
      int v;
      if (read(fds[0], &v, sizeof v) != sizeof v) break;
      known = v;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);
    int v;
    while (read(fds[0], &v, sizeof v) == sizeof v) known = v;
    close(fds[0]);

    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path)) << "round " << round;
    ASSERT_TRUE(s.SetAsidePath().empty()) << "round " << round << ": the store was found broken";
    const int found = s.GetInt("counter");
    ASSERT_TRUE(found == known || found == known + 1) << "round " << round << ": found " << found << ", flushed " << known;
    if (found == known + 1) ++killedInsideFlush;  // completed but not yet reported
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(s.GetInt("k" + std::to_string(k)), found) << "torn flush, round " << round;
    if (found > 0) {
      ASSERT_EQ(s.GetString("UserData_RELEASE"), RecordFor(found)) << "round " << round;
    }
    known = found;
    s.ResetForTests();
  }
  RecordProperty("flushes_completed_unreported", killedInsideFlush);
  EXPECT_GT(known, 0);
  fs::remove_all(dir);
}

}  // namespace
