/*
 * Looks up the key's text and writes it to the Text on the same node.
 */
#include "ui/LocalizedText.h"

#include "engine/Text.h"
#include "ui/localization/LocalizationHelper.h"

std::string LocalizedText::Lookup(const std::string& key) { return LocalizationHelper::GetLocalization(key); }

void LocalizedText::SetKey(std::string key) {
  key_ = std::move(key);
  Refresh();
}

void LocalizedText::Refresh() {
  // Without a key the Text keeps its content.
  if (key_.empty()) return;
  if (auto* t = GetComponent<eng::Text>()) t->SetText(Lookup(key_));
}
