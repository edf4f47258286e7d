#pragma once
// The built-in defaults of every remote-configuration key, loaded from the resource
// "config/RemoteConfigData", with the few settings that are not remote keys.
#include <string>
#include <utility>
#include <vector>

struct RemoteConfigData {
  // (key, default text) in table order; each named field pair of the asset is "<Name>Key"/"<Name>Value".
  struct Entry {
    std::string name;  // the field pair's name, e.g. "AppRater"
    std::string key;   // the remote key, e.g. "app_rater"
    std::string value; // the default text
  };
  std::vector<Entry> entries;

  bool IsApplyKeepWakeInAndroid = true;
  bool OpenAdTubeIconAlpha = false;
  std::vector<std::string> EmailAddress;
  std::string EmailTitle = "Vialyn Puzzle -";
  std::string ShareAndroid;

  // The asset's field pairs, in the order the table lists them.
  static const std::vector<std::pair<const char*, const char*>>& FieldNames();  // (name, key)
  // Loads the resource; a missing or broken asset falls back to the built-in table (logged).
  static RemoteConfigData Load();
  // The record as the game ships it, without reading any file.
  static RemoteConfigData BuiltIn();
};
