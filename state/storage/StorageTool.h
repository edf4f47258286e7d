#pragma once
// The game's layer over the preference store: typed single values, and whole records kept as JSON
// text under the record name + "_RELEASE". A missing key reads as 0, 0.0 or "".
// Single-value writes wait for the next flush; every record save flushes at once.
#include <string>
#include <string_view>

#include "state/storage/RecordJson.h"

class StorageTool {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def = 0.f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Flushes the store (one transaction).
  static void Save();

  static std::string RecordKey(std::string_view name) { return std::string(name) + "_RELEASE"; }

  // True and `model` filled when a non-empty text is stored for the record and reads as a JSON object;
  // otherwise false and `model` untouched (an unreadable text is logged).
  template <class T>
  static bool LoadClassFromPlayerPrefs(std::string_view name, T& model) {
    const std::string text = GetString(RecordKey(name));
    if (text.empty()) return false;
    record_json::Json j;
    if (!ParseRecord(name, text, j)) return false;
    T fresh{};
    if (!record_json::FromJson(j, fresh)) {
      LogError(name, "stored text is not a JSON object");
      return false;
    }
    model = std::move(fresh);
    return true;
  }

  // Writes the whole record and flushes the store; nothing is written when no text comes out.
  template <class T>
  static void SaveClassToPlayerPrefs(std::string_view name, const T& model) {
    std::string text;
    try {
      text = record_json::ToJson(model).dump();
    } catch (const std::exception& e) {
      LogError(name, e.what());
      return;
    }
    StoreRecordText(name, text);
  }

  // The stored text of a record as it would be written (tests, diagnostics).
  template <class T>
  static std::string ToJsonText(const T& model) {
    return record_json::ToJson(model).dump();
  }

 private:
  static bool ParseRecord(std::string_view name, const std::string& text, record_json::Json& out);
  static void StoreRecordText(std::string_view name, const std::string& text);
  static void LogError(std::string_view name, std::string_view what);
};
