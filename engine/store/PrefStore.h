#pragma once
// The key/value preference store: 32-bit int, float and string values under string keys, kept in a
// SQLite file (one table, one row per key). Reads come from memory; writes stay in memory until
// Save(), which commits them all in one transaction (write-ahead log, full sync), so a process killed
// at any moment leaves the last committed state on disk, never part of a flush.
#include <memory>
#include <string>

namespace eng {

class PrefStore {
 public:
  // The store every game layer uses. Open() points it at a file; until then it keeps values in memory.
  static PrefStore& Get();

  PrefStore();
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (or creates) the store file. A file that cannot be opened for writing but reads is opened
  // read-only (IsReadOnly); a file that is not a readable store is set aside and a fresh one started;
  // returns false only when no store could be opened at all (values then live in memory).
  // Values written before Open stay pending over the ones read from the file.
  bool Open(const std::string& path);
  // Flushes pending writes and closes the file; values stay readable in memory.
  void Close();
  bool IsOpen() const;
  // True while the file could be read but not opened for writing (a full disk, a read-only folder):
  // its values are shown, changes wait in memory, and every Save tries to open it for writing again.
  bool IsReadOnly() const;
  // Where an unreadable store file was moved by the last Open ("" when none was).
  std::string SetAsidePath() const;

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every pending change to disk in one transaction. False when the commit failed (the changes
  // then stay pending for the next Save) or no file is open. Within a Batch it only asks for the
  // commit and returns true; a failure is then reported when the batch ends, as any failed save is.
  bool Save();

  // While one lives, the saves asked for are made as one commit when the outermost one ends: a first
  // start writes the new player's records in one transaction instead of one sync each.
  class Batch {
   public:
    explicit Batch(PrefStore& store = PrefStore::Get());
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefStore& store_;
  };
  // Keys changed since the last successful Save.
  size_t PendingCount() const;

  // Forgets everything and closes the file without flushing (tests).
  void ResetForTests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
