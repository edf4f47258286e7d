/*
 * Serves texts from one shared state that holds the current language and its table. Each query
 * goes through Ready, which picks the language from the environment on first use; SetLanguage
 * replaces it at any time. Use does the switch and falls back to the default language when the
 * texts cannot be loaded.
 */
#include "ui/localization/LocalizationHelper.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/localization/LanguageCatalog.h"
#include "ui/localization/LocalizationTable.h"

namespace {
struct State {
  bool ready = false;
  LanguageInfo language;
  LocalizationTable table;
  std::set<std::string> reportedMissing;  // each missing key is logged once
};

State& S() {
  static State s;
  return s;
}

bool LoadTexts(const LanguageInfo& info) {
  State& s = S();
  // Cleared first, so that a missing file does not leave the previous language's texts in use.
  s.table.Clear();
  auto json = eng::Resources::LoadJson("localization/" + info.code);
  if (!json) return false;
  std::string error;
  if (!s.table.Load(*json, error)) {
    eng::Log::Error("localization: " + info.code + ": " + error);
    return false;
  }
  // A load can succeed and still report a problem, which is only a warning.
  if (!error.empty()) eng::Log::Warn("localization: " + info.code + ": " + error);
  return true;
}

void Use(const LanguageInfo& info) {
  State& s = S();
  s.ready = true;
  s.language = info;
  // A key missing in the old language may be reported again for the new one.
  s.reportedMissing.clear();
  if (LoadTexts(info)) return;
  const LanguageInfo& fallback = LanguageCatalog::FromLocale(LanguageCatalog::kDefault);
  // The default has nothing to fall back to; ready stays true, so later queries do not retry the
  // load.
  if (info.code == fallback.code) {
    eng::Log::Error("localization: no texts could be read; every text is empty");
    return;
  }
  eng::Log::Error("localization: the texts of " + info.code + " cannot be read; using " + fallback.code);
  // Changed along with the table, so the code, name and text direction match the texts in use.
  s.language = fallback;
  LoadTexts(fallback);
}

State& Ready() {
  State& s = S();
  if (!s.ready) Use(LanguageCatalog::FromEnvironment());
  return s;
}
}  // namespace

std::string LocalizationHelper::GetLocalization(const std::string& key) {
  State& s = Ready();
  if (!s.table.Has(key)) {
    // insert reports whether the key is new, which limits the warning to one per key and language
    // switch.
    if (s.reportedMissing.insert(key).second)
      eng::Log::Warn("localization: no text for '" + key + "' in " + s.language.code);
    return {};
  }
  return LocalizationTable::ForDisplay(s.table.Raw(key), s.language.rightToLeft);
}

void LocalizationHelper::SetLanguage(const std::string& code) {
  const LanguageInfo* info = LanguageCatalog::Find(code);
  if (!info) {
    eng::Log::Warn("localization: no texts for language '" + code + "'; using " + LanguageCatalog::kDefault);
    info = &LanguageCatalog::FromLocale(LanguageCatalog::kDefault);
  }
  Use(*info);
}

const std::string& LocalizationHelper::Language() { return Ready().language.code; }
const std::string& LocalizationHelper::LanguageName() { return Ready().language.name; }
bool LocalizationHelper::IsRightToLeft() { return Ready().language.rightToLeft; }

void LocalizationHelper::ResetForTests() { S() = State{}; }
