#include "ui/LocalizedText.h"

#include "engine/Text.h"

#if __has_include("ui/localization/LocalizationHelper.h")
#include "ui/localization/LocalizationHelper.h"
#define VIALYN_HAS_LOCALIZATION 1
#endif

std::string LocalizedText::Lookup(const std::string& key) {
#ifdef VIALYN_HAS_LOCALIZATION
  return LocalizationHelper::GetLocalization(key);
#else
  return key;  // no language tables in this build: the key stands in for its text
#endif
}

void LocalizedText::SetKey(std::string key) {
  key_ = std::move(key);
  Refresh();
}

void LocalizedText::Refresh() {
  if (key_.empty()) return;
  if (auto* t = GetComponent<eng::Text>()) t->SetText(Lookup(key_));
}
