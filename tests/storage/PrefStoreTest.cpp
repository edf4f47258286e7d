/*
 * Exercises the key-value store on real files, from plain reads and writes to damaged files,
 * blocked folders and a full disk. Values are set and read in memory, a save commits the pending
 * ones, and a second store opened on the same path shows what really reached the disk. The tests
 * on failures also capture log lines, since telling the trouble once is part of what is expected.
 * Log sinks hold references to local variables, so they have to be cleared before those go out of
 * scope.
 */
#include "engine/store/PrefStore.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder named after it, so tests do not meet each other's files. The folder is
// emptied before the test as well as after it, because a run that crashed never reached its
// TearDown.
class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::current_path() / ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "store.db").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Reads raw bytes so that two files can be compared exactly. A file that cannot be opened reads
  // as an empty string.
  std::string ReadFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
  std::string path;
};

TEST_F(PrefStoreTest, MissingKeysReadAsZeroOrTheCallersDefault) {
  eng::PrefStore s;
  ASSERT_TRUE(s.Open(path));
  EXPECT_EQ(s.GetInt("a"), 0);
  EXPECT_EQ(s.GetFloat("a"), 0.f);
  EXPECT_EQ(s.GetString("a"), "");
  EXPECT_EQ(s.GetInt("a", 5), 5);
  s.SetString("a", "text");
  EXPECT_EQ(s.GetInt("a", 5), 5);  // a value of another type reads as missing
}

TEST_F(PrefStoreTest, OnlyFlushedValuesSurviveAndEveryTypeRoundTrips) {
  const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; --\n\xE2\x9C\x93";
  // The length is given because a string built from the bare literal would stop at the zero byte
  // and hold only "a". All three bytes have to come back.
  const std::string withNul("a\0b", 3);
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("Level", 42);
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    s.SetInt("neg", -2147483647 - 1);
    s.SetFloat("f", 0.1f);
    s.SetString(tricky, tricky);
    s.SetString("nul", withNul);
    ASSERT_TRUE(s.Save());
    s.SetInt("unflushed", 1);
    // Dropping the store's state this way discards the pending value. Merely leaving the scope
    // would write it, as WritesBeforeOpenAreKeptOverTheFile relies on.
    s.ResetForTests();  // the process dies without a flush
  }
  eng::PrefStore s;
  ASSERT_TRUE(s.Open(path));
  EXPECT_EQ(s.GetInt("Level"), 42);
  EXPECT_EQ(s.GetInt("neg"), -2147483647 - 1);
  // Exact equality is right here: a float widened to a double and narrowed again gives back the
  // same value.
  EXPECT_EQ(s.GetFloat("f"), 0.1f);
  EXPECT_EQ(s.GetString(tricky), tricky);
  EXPECT_EQ(s.GetString("nul"), withNul);
  EXPECT_FALSE(s.HasKey("unflushed"));
}

TEST_F(PrefStoreTest, SavesInsideABatchAreOneCommitWhenTheOutermostBatchEnds) {
  eng::PrefStore s;
  ASSERT_TRUE(s.Open(path));
  {
    eng::PrefStore::Batch outer(s);
    s.SetInt("a", 1);
    // Inside a batch a save only notes that one was asked for, so true here does not mean that
    // anything is on disk.
    EXPECT_TRUE(s.Save());
    {
      eng::PrefStore::Batch inner(s);
      s.SetInt("b", 2);
      s.Save();
    }
    // Both keys are still waiting although the inner batch has ended and two saves were asked for.
    EXPECT_EQ(s.PendingCount(), 2u) << "nothing is written before the outermost batch ends";
  }
  EXPECT_EQ(s.PendingCount(), 0u);
  {
    eng::PrefStore::Batch unused(s);
    s.SetInt("c", 3);  // no save asked: stays pending
  }
  EXPECT_EQ(s.PendingCount(), 1u);
  // The reader opens the file while the first store still holds "c" in memory, so it sees just the
  // committed keys.
  eng::PrefStore reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.GetInt("a"), 1);
  EXPECT_EQ(reader.GetInt("b"), 2);
  EXPECT_FALSE(reader.HasKey("c"));
}

TEST_F(PrefStoreTest, SettingWhatIsStoredAgainLeavesNothingToWrite) {
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("i", 7);
    s.SetFloat("f", 0.f);
    s.SetString("t", "text");
    s.SetInt("gone", 1);
    ASSERT_TRUE(s.Save());
  }
  // A new store object is used so that the values are compared with what was loaded from the file,
  // as at a real start.
  eng::PrefStore s;
  ASSERT_TRUE(s.Open(path));
  s.SetInt("i", 7);
  s.SetFloat("f", 0.f);
  s.SetString("t", "text");
  EXPECT_EQ(s.PendingCount(), 0u) << "a start that re-records what it read commits nothing";
  struct Case {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"another number", [&] { s.SetInt("i", 8); }},
      {"minus zero over zero", [&] { s.SetFloat("f", -0.f); }},
      {"another type", [&] { s.SetInt("t", 0); }},
      {"a deleted key set again", [&] { s.DeleteKey("gone"), s.SetInt("gone", 1); }},
  };
  // The cases run in order on one store, and each ends with a save, so the next starts with
  // nothing pending. Deleting a key and setting it again counts as one change, because pending
  // changes are counted by key; it has to be written even though the final value equals the old
  // one.
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(s.PendingCount(), 1u);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(s.PendingCount(), 0u);
  }
  eng::PrefStore reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.GetInt("i"), 8);
  // Minus zero equals zero under ==, so only the sign bit shows that the change was noticed and
  // stored.
  EXPECT_TRUE(std::signbit(reader.GetFloat("f")));
  EXPECT_EQ(reader.GetInt("t"), 0);
  EXPECT_EQ(reader.GetInt("gone"), 1);
}

// A new player's store costs no disk work until there is something to keep; a folder that cannot
// hold the file keeps the changes in memory, says why once, and the first save after it can writes them.
TEST_F(PrefStoreTest, ANewStoreIsMadeOnDiskByItsFirstCommit) {
  std::vector<std::string> lines;
  eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
  {
    eng::PrefStore s;
    // Set before there is a path. Opening must keep the value, and the first commit must carry it
    // to the file together with "a".
    s.SetInt("before", 1);
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.IsOpen());
    EXPECT_EQ(s.GetInt("before"), 1);
    EXPECT_FALSE(fs::exists(path)) << "nothing is written at open";
    {
      eng::PrefStore::Batch batch(s);
      s.SetInt("a", 2);
      s.Save();
      EXPECT_FALSE(fs::exists(path)) << "nor inside a batch";
    }
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(s.PendingCount(), 0u);
  }
  {
    eng::PrefStore reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetInt("before"), 1);
    EXPECT_EQ(reader.GetInt("a"), 2);
  }

  // A plain file takes the name of the data folder, so no store file can be made below it until it
  // is removed.
  const fs::path blocked = dir / "blocked";
  std::ofstream(blocked) << "a file where the data folder should be";
  const std::string inside = (blocked / "store.db").string();
  eng::PrefStore s;
  // Opening succeeds all the same, because a store with no file yet does not touch the disk until
  // its first commit. The obstacle shows only at the save.
  ASSERT_TRUE(s.Open(inside));
  s.SetInt("coins", 5);
  EXPECT_FALSE(s.Save());
  // The second failure has the same cause and must not add another log line, which the count below
  // checks.
  EXPECT_FALSE(s.Save());
  int told = 0;
  for (auto& l : lines) told += l.find("cannot save") != std::string::npos;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(s.GetInt("coins"), 5);
  fs::remove(blocked);
  fs::create_directories(blocked);
  // The same store object recovers by itself: the value set before the failures is still pending,
  // and this save creates the file.
  EXPECT_TRUE(s.Save());
  s.Close();
  eng::Log::SetSink(nullptr);
  eng::PrefStore reader;
  ASSERT_TRUE(reader.Open(inside));
  EXPECT_EQ(reader.GetInt("coins"), 5);
}

TEST_F(PrefStoreTest, DeletionsAndOverwritesPersistAfterAFlush) {
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("keep", 1);
    s.SetInt("drop", 2);
    s.SetInt("retype", 3);
    s.Save();
    s.DeleteKey("drop");
    // The key changes from a number to text, so its stored kind has to be replaced along with its
    // value.
    s.SetString("retype", "now text");
    s.Save();
  }
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("keep"), 1);
    EXPECT_FALSE(s.HasKey("drop"));
    EXPECT_EQ(s.GetString("retype"), "now text");
    s.DeleteAll();
    // Set after everything was deleted, so it must survive. If the flush applied the deletion
    // last, this value would be lost.
    s.SetInt("after", 9);
    s.Close();  // closing flushes
  }
  eng::PrefStore s;
  ASSERT_TRUE(s.Open(path));
  EXPECT_FALSE(s.HasKey("keep"));
  EXPECT_EQ(s.GetInt("after"), 9);
}

TEST_F(PrefStoreTest, WritesBeforeOpenAreKeptOverTheFile) {
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("a", 1);
    // No save is asked for; leaving the scope writes both values.
    s.SetInt("b", 1);
  }
  eng::PrefStore s;
  s.SetInt("a", 2);
  ASSERT_TRUE(s.Open(path));
  EXPECT_EQ(s.GetInt("a"), 2);
  EXPECT_EQ(s.GetInt("b"), 1);
  // Only "a" waits to be written, since its 2 differs from the 1 in the file. The loaded "b" is
  // not a change.
  EXPECT_EQ(s.PendingCount(), 1u);
}

// Each kind of damage must lead to the same result: the file is moved away byte for byte, the log
// says so, and an empty store works in its place.
TEST_F(PrefStoreTest, BrokenStoreFilesAreSetAsideAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"not a database",
       [&] { std::ofstream(path, std::ios::binary) << std::string(5000, 'x') << "this is not a store"; }},
      {"corrupt pages",
       [&] {
         {
           eng::PrefStore s;
           ASSERT_TRUE(s.Open(path));
           // These values alone take 24,000 bytes, so the damage below, bytes 4104 to 12103, falls
           // inside the file. The header at the front stays whole, so the file still looks like a
           // database at first sight.
           for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(60, 'v'));
         }
         // The store was closed by the scope above, so no later flush of its own can write over
         // the damage.
         std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096 + 8);
         f << std::string(8000, '\xA5');
       }},
      {"empty file of garbage header", [&] { std::ofstream(path, std::ios::binary) << "SQLite format 3"; }},
  };
  for (auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.spoil();
    // Taken before opening, because afterwards the file at this path is no longer the damaged one.
    const std::string spoiled = ReadFile(path);
    std::string logged;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    eng::PrefStore s;
    const bool opened = s.Open(path);
    // The sink is removed before the result is checked: a failed ASSERT leaves the test at once,
    // and the sink would then refer to a string that is gone.
    eng::Log::SetSink(nullptr);
    ASSERT_TRUE(opened) << c.what;
    EXPECT_NE(logged.find("unreadable"), std::string::npos) << c.what << ": not reported";
    const std::string aside = s.SetAsidePath();
    ASSERT_FALSE(aside.empty()) << c.what;
    EXPECT_EQ(ReadFile(aside), spoiled) << c.what;  // kept as it was, for inspection
    EXPECT_FALSE(s.HasKey("key1")) << c.what;
    s.SetInt("fresh", 1);
    ASSERT_TRUE(s.Save()) << c.what;
    s.Close();
    eng::PrefStore again;
    ASSERT_TRUE(again.Open(path)) << c.what;
    EXPECT_EQ(again.GetInt("fresh"), 1) << c.what;
    // The replacement opens as a sound store, so this start has nothing to set aside.
    EXPECT_TRUE(again.SetAsidePath().empty()) << c.what;
  }
}

TEST_F(PrefStoreTest, AStoreThatCannotBeOpenedKeepsValuesInMemory) {
  fs::create_directories(path);  // a folder where the file should be
  eng::PrefStore s;
  // A folder in the way is not a broken store, so opening fails instead of moving it. The object
  // stays usable in memory, but a save has nowhere to write.
  EXPECT_FALSE(s.Open(path));
  EXPECT_TRUE(fs::is_directory(path));  // nothing of the player's is moved for a reason like this
  s.SetInt("a", 3);
  EXPECT_EQ(s.GetInt("a"), 3);
  EXPECT_FALSE(s.Save());
}

// The disk fills during a session and before a start: the player's values stay readable, changes wait in
// memory with one line saying why, nothing on disk is set aside, and the first flush after space
// returns writes them.
TEST_F(PrefStoreTest, AFullDiskKeepsChangesInMemoryAndTheNextFlushAfterSpaceReturnsWritesThem) {
  std::vector<std::string> lines;
  eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
  auto saysFull = [&] {
    int n = 0;
    for (auto& l : lines) n += l.find("cannot save: disk full") != std::string::npos;
    return n;
  };
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("Level", 9);
    s.SetString("filler", std::string(20000, 'x'));
    ASSERT_TRUE(s.Save());
    {
      // Saves fail while this limit is in force and work again once it is lifted, here by the end
      // of the scope.
      FileSizeLimit full(0);
      s.SetInt("Coins", 50);
      // A small change might fit into space the log file already has and be saved in spite of the
      // limit, so the filler grows from 20,000 to 200,000 characters to force growth.
      s.SetString("filler", std::string(200000, 'y'));  // more than the log file holds already
      EXPECT_FALSE(s.Save());
      EXPECT_FALSE(s.Save());
      EXPECT_EQ(saysFull(), 1) << (lines.empty() ? "" : lines.back());
      EXPECT_EQ(s.GetInt("Coins"), 50);
    }
    // Nothing is set again here, so this save writes the changes left over from the two that
    // failed.
    EXPECT_TRUE(s.Save());
    EXPECT_NE(lines.back().find("saving works again"), std::string::npos);
    s.Close();
  }
  lines.clear();
  {
    FileSizeLimit full(0);
    eng::PrefStore s;
    EXPECT_TRUE(s.Open(path));
    // With no room to write, the existing file is opened for reading only. The values from the
    // last session are there, and new ones collect in memory.
    EXPECT_TRUE(s.IsReadOnly());
    EXPECT_TRUE(s.SetAsidePath().empty());
    EXPECT_EQ(s.GetInt("Level"), 9);
    EXPECT_EQ(s.GetInt("Coins"), 50);
    s.SetInt("Level", 10);
    s.SetString("filler", std::string(300000, 'z'));
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(saysFull(), 1);
    // The limit is lifted while the store is still open, to show that the next save turns it
    // writable again without a new Open.
    full.Lift();
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.IsReadOnly());
    s.Close();
  }
  eng::Log::SetSink(nullptr);
  eng::PrefStore again;
  ASSERT_TRUE(again.Open(path));
  EXPECT_EQ(again.GetInt("Level"), 10);
  EXPECT_EQ(again.GetInt("Coins"), 50);
  // A full disk is no damage, so no file may have been put aside under a name with ".broken" in
  // it.
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".broken"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(PrefStoreTest, ARowNotHoldingWhatItsKindSaysIsToldKeptAsideAndReadsAsMissing) {
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("Coins", 30);
    s.SetInt("Level", 12);
    s.SetInt("TubeCount", 2);
    s.SetString("UserData_RELEASE", "{}");
    s.SetFloat("Volume", 0.5f);
    ASSERT_TRUE(s.Save());
  }
  // Damage as a hand edit or another version leaves it: text in an int row, an unknown kind, no kind.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The table is rebuilt with a nullable kind and an untyped value, so that the three updates are
  // accepted whatever the store's own table forbids. SELECT * copies by position and so counts on
  // the columns being key, kind and value in that order.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE p2 (key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value);"
                         "INSERT INTO p2 SELECT * FROM prefs; DROP TABLE prefs; ALTER TABLE p2 RENAME TO prefs;"
                         "UPDATE prefs SET value = 'twelve' WHERE key = 'Level';"
                         "UPDATE prefs SET kind = 7 WHERE key = 'TubeCount';"
                         "UPDATE prefs SET kind = NULL WHERE key = 'UserData_RELEASE';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  std::vector<std::string> lines;
  eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
  {
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("Coins"), 30);
    EXPECT_FLOAT_EQ(s.GetFloat("Volume"), 0.5f);
    for (const char* key : {"Level", "TubeCount", "UserData_RELEASE"}) {
      EXPECT_FALSE(s.HasKey(key)) << key;
      int told = 0;
      // The key is searched for with its quotation marks, so a longer name containing it does not
      // count.
      for (const auto& l : lines) told += l.find(std::string("\"") + key + "\"") != std::string::npos;
      EXPECT_EQ(told, 1) << key;
    }
    // The damaged Level row has been moved out of the way, so the key can take a new value without
    // losing the old text.
    s.SetInt("Level", 1);
    ASSERT_TRUE(s.Save());
  }
  eng::Log::SetSink(nullptr);

  // The fresh value is saved; the damaged rows stay aside as they were, and are not told again.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::vector<std::string> aside;
  // The ifnull matters: joining text with NULL gives NULL in SQL, and the callback would then
  // build a string from a null pointer.
  sqlite3_exec(
      db, "SELECT key || '=' || ifnull(value, '') FROM prefs_set_aside ORDER BY key",
      [](void* out, int, char** v, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(v[0]);
        // Any other result would stop the query after the first row.
        return 0;
      },
      &aside, nullptr);
  sqlite3_close(db);
  // TubeCount still shows its 2: only its kind was damaged, and the row was kept with the value it
  // had.
  EXPECT_EQ(aside, (std::vector<std::string>{"Level=twelve", "TubeCount=2", "UserData_RELEASE={}"}));
  lines.clear();
  eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
  eng::PrefStore again;
  ASSERT_TRUE(again.Open(path));
  eng::Log::SetSink(nullptr);
  EXPECT_EQ(again.GetInt("Level"), 1);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
