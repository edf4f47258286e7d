#pragma once
// The key/value preference store: 32-bit int, float and string values under string keys.
// Writes stay in memory until Save(), which commits them all in one transaction.
#include <string>

namespace eng {

class PrefStore {
 public:
  // The store every game layer uses. Open() points it at a file; until then it keeps values in memory.
  static PrefStore& Get();

  // Opens (or creates) the store file. A file that is not a readable store is set aside and a fresh one
  // started; returns false only when no store could be opened at all (values then live in memory).
  bool Open(const std::string& path);
  void Close();

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every pending change to disk in one transaction.
  void Save();

  // Forgets everything, in memory only (tests).
  void ResetForTests();
};

}  // namespace eng
